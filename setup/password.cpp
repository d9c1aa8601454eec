/*
 * Settles the first password of an account and writes text out so that a failure is noticed. An
 * account name becomes a variable name, and the password comes from that variable, from the
 * terminal, or from the system's random generator. Only the last kind is flagged as generated,
 * which is what makes a failed write fatal to the installation in the caller.
 */
#include "setup/password.h"

#include "setup/refusal.h"
#include "text/spanish.h"

#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvane::setup {
namespace {

QString ask(const QString& prompt) {
    // getpass reuses one static buffer, so the text is copied into a QString before the second
    // prompt overwrites it. A null result becomes an empty password.
    const char* typed = getpass(prompt.toLocal8Bit().constData());
    return QString::fromLocal8Bit(typed ? typed : "");
}

QString generate() {
    // The login ignores case, and nobody should have to tell O from 0.
    const QString alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password(10, ' ');
    // bounded() excludes its upper limit, so each index falls within the 32 characters.
    for (QChar& character : password)
        character = alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return password;
}

} // namespace

QString passwordVariable(const QString& account) {
    QString name = text::folded(account.trimmed());
    // Different names can meet here: "ANA 1" and "ANA-1" both end in ANA_1, so the caller must
    // check for clashes.
    for (QChar& character : name)
        if (character == u'Ñ')
            character = 'N';
        else if (!(character >= 'A' && character <= 'Z') && !(character >= '0' && character <= '9'))
            character = '_';
    return adminPasswordVariable + '_' + name;
}

Password obtainPassword(const QString& account, const QString& variable) {
    // A variable that is set but empty counts as missing.
    if (const QString given = qEnvironmentVariable(variable.toLatin1().constData()); !given.isEmpty())
        return {.text = given};
    if (!isatty(STDIN_FILENO))
        return {.text = generate(), .generated = true};
    const QString typed = ask(QString("Clave de %1 (de 1 a 10 caracteres): ").arg(account));
    if (ask("Repita la clave: ") != typed)
        throw Refusal("Las claves de " + account + " no coinciden");
    return {.text = typed};
}

std::error_code writeWhole(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return {errno, std::system_category()};
        // Without this, a write that takes nothing would loop forever.
        if (written == 0)
            return std::make_error_code(std::errc::io_error);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // A file's blocks may still be refused on the way to the disk, by a share above all.
    struct stat status {};
    // EINVAL means that the file does not support syncing, not that data was lost.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::fsync(descriptor) != 0 && errno != EINVAL)
        return {errno, std::system_category()};
    return {};
}

QString unshownBecause(const std::error_code& failure) {
    const QString reason = failure == std::errc::bad_file_descriptor  ? "la salida está cerrada"
                           : failure == std::errc::no_space_on_device ? "no hay espacio donde se escribe la salida"
                           : failure == std::errc::broken_pipe        ? "nadie lee la salida"
                                                                      : "no se pudo escribir la salida";
    return "No se pudieron mostrar las claves generadas: " + reason + ", y sin ellas nadie podría entrar";
}

} // namespace quorvane::setup
