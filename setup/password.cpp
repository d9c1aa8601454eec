#include "setup/password.h"

#include "setup/refusal.h"
#include "text/spanish.h"

#include <QRandomGenerator>

#include <unistd.h>

namespace quorvane::setup {
namespace {

QString ask(const QString& prompt) {
    const char* typed = getpass(prompt.toLocal8Bit().constData());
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

QString passwordVariable(const QString& account) {
    QString name = text::folded(account.trimmed());
    for (QChar& character : name)
        if (character == u'Ñ')
            character = 'N';
        else if (!(character >= 'A' && character <= 'Z') && !(character >= '0' && character <= '9'))
            character = '_';
    return adminPasswordVariable + '_' + name;
}

Password obtainPassword(const QString& account, const QString& variable) {
    if (const QString given = qEnvironmentVariable(variable.toLatin1().constData()); !given.isEmpty())
        return {.text = given};
    if (!isatty(STDIN_FILENO))
        return {.text = generate(), .generated = true};
    const QString typed = ask(QString("Clave de %1 (de 1 a 10 caracteres): ").arg(account));
    if (ask("Repita la clave: ") != typed)
        throw Refusal("Las claves de " + account + " no coinciden");
    return {.text = typed};
}

} // namespace quorvane::setup
