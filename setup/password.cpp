#include "setup/password.h"

#include "setup/refusal.h"

#include <QRandomGenerator>

#include <unistd.h>

namespace quorvane::setup {
namespace {

QString ask(const char* prompt) {
    const char* typed = getpass(prompt);
    return QString::fromLocal8Bit(typed ? typed : "");
}

QString generate() {
    // The login ignores case, and nobody should have to tell O from 0.
    const QString alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password(10, ' ');
    for (QChar& character : password)
        character = alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return password;
}

} // namespace

Password obtainPassword() {
    if (const QString given = qEnvironmentVariable("QUORVANE_CLAVE"); !given.isEmpty())
        return {.text = given};
    if (!isatty(STDIN_FILENO))
        return {.text = generate(), .generated = true};
    const QString typed = ask("Clave de ADMIN (de 1 a 10 caracteres): ");
    if (ask("Repita la clave: ") != typed)
        throw Refusal("Las claves no coinciden");
    return {.text = typed};
}

} // namespace quorvane::setup
