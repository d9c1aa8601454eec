/*
 * Writes the first accounts of an installation into the table of users, ADMIN ahead of the rest.
 * Names and passwords go through the same checks that callers can apply beforehand; repeated names
 * and unknown profiles show only against the tables, so perfil must be filled by then. Each
 * account also moves the user code kept in parametro.
 */
#include "setup/accounts.h"

#include "setup/refusal.h"
#include "site/scrambler.h"

#include <utility>

namespace quorvane::setup {
namespace {

using site::usuario;

void requireFit(const QString& value, const table::Column& column, const QString& what) {
    if (value.isEmpty() || std::cmp_greater(value.size(), column.width()) || !text::storable(value))
        throw Refusal(QString("%1 debe tener de 1 a %2 caracteres que las tablas puedan guardar")
                          .arg(what, QString::number(column.width())));
}

void addAccount(const site::Site& site, const Account& account) {
    table::Table users = site.open(usuario);
    const QString name = loginName(account.name);
    // The code is the count of users plus one: 01 for the first, 10 after nine. After 99 it would
    // be 100, which the width check below refuses before anything is written.
    const QString code = text::zeroPadded(users.size() + 1, 2);
    requireUsableName(name);
    requireUsablePassword(name, account.password);
    // The name is already trimmed and in capitals, so "admin " among the other accounts is refused
    // as a repeat of ADMIN.
    if (users.find(usuario.byName, text::toStored(name)))
        throw Refusal(QString("El usuario %1 está repetido").arg(name));
    if (!site.open(site::perfil).find(site::perfil.byCode, text::toStored(account.profile)))
        throw Refusal(QString("El perfil \"%1\" del usuario %2 no existe").arg(account.profile, name));
    if (std::cmp_greater(code.size(), usuario.codusuario.width()))
        throw Refusal("No puede haber más de 99 usuarios");

    table::Row row(usuario);
    text::put(row, usuario.codusuario, code);
    text::put(row, usuario.codperfil, account.profile);
    text::put(row, usuario.nombre, name);
    // The user administration saves no account without a document, not even to change its password.
    row.set(usuario.documento, "SIN DOCUMENTO")
        .set(usuario.passw, site::Scrambler(site).Encripta(account.password.trimmed()))
        .set(usuario.flgactivo, true);
    users.append(row);

    // parametro holds the last code given out, so it has to follow each append.
    table::RowLock parameters = site.lockOnlyRow(site::parametro).value();
    text::put(parameters.row(), site::parametro.sec_usuari, code);
    parameters.save();
}

} // namespace

QString loginName(const QString& typed) {
    return text::upper(typed.trimmed());
}

// Expects a name that has been through loginName, since blanks around it would count towards the
// width.
void requireUsableName(const QString& name) {
    requireFit(name, usuario.nombre, QString("El nombre de usuario \"%1\"").arg(name));
}

// Trims just as addAccount does before it stores the password, so one made only of blanks is
// refused as empty.
void requireUsablePassword(const QString& name, const QString& password) {
    requireFit(password.trimmed(), usuario.passw, "La clave de " + name);
}

// A Refusal halfway leaves the earlier accounts written; install then takes out the work folder
// that holds them.
void createAccounts(const site::Site& site, const std::vector<Account>& others, const QString& password) {
    addAccount(site, {.name = "ADMIN", .profile = "7", .password = password});
    for (const Account& account : others)
        addAccount(site, account);
}

} // namespace quorvane::setup
