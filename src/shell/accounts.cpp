/*
 * Finds, checks, creates and changes user accounts. Lookup and login bring a typed name to one
 * form, trimmed and in capitals. Creation takes its code under a lock on the single `parametro`
 * row, while a change goes straight to the record given and leaves fixed profiles as they are.
 */
#include "shell/accounts.h"

#include "site/scrambler.h"

namespace quorvane::shell {
namespace {

using site::parametro;
using site::usuario;

// Codes are padded to two digits, so 99 is the last one that fits.
constexpr int highestUserCode = 99;

QString plain(const QString& typed) {
    return text::upper(typed.trimmed());
}

// Shared by creation and change, so both store these two answers in the same way.
void putAnswers(const site::Site& site, table::Row& row, const Account& account) {
    text::put(row, usuario.documento, account.document);
    row.set(usuario.passw, site::Scrambler(site).Encripta(account.password.trimmed()));
}

} // namespace

std::optional<table::Row> findAccount(const table::Table& accounts, const QString& name) {
    return accounts.find(usuario.byName, text::toStored(plain(name)));
}

Login logIn(site::Site& site, const table::Table& accounts, const QString& name, const QString& password) {
    const auto account = findAccount(accounts, name);
    if (!account)
        return Login::UnknownUser;
    // Tested before the password; the site's user is set after all three tests have passed.
    if (!account->logical(usuario.flgactivo))
        return Login::Inactive;
    if (plain(site::Scrambler(site).desencripta(account->raw(usuario.passw))) != plain(password))
        return Login::WrongPassword;
    site.logIn({.glo_cusuario = plain(name),
                .glo_codusu = text::of(*account, usuario.codusuario),
                .glo_cperfil = text::of(*account, usuario.codperfil)});
    return Login::Accepted;
}

Saved createAccount(const site::Site& site, const Account& account) {
    // The lock on the counter also keeps a second administrator from taking the same name meanwhile.
    auto counter = site.lockOnlyRow(parametro);
    if (!counter)
        return Saved::HeldElsewhere;
    auto accounts = site.open(usuario);
    if (findAccount(accounts, account.name))
        return Saved::NameTaken;

    // A restored `usuario` can be ahead of the counter.
    int last = text::of(counter->row(), parametro.sec_usuari).toInt();
    // Deleted accounts count too, so their codes are not given again: with the counter at 07 and a
    // deleted 09, the next code is 10.
    for (const table::Row& row : accounts.cursor({.withDeleted = true}))
        last = std::max(last, text::of(row, usuario.codusuario).toInt());
    if (last >= highestUserCode)
        return Saved::NoCodeLeft;
    const QString code = text::zeroPadded(last + 1, 2);

    table::Row row = accounts.blankRow();
    text::put(row, usuario.codusuario, code);
    text::put(row, usuario.codperfil, account.profile);
    text::put(row, usuario.nombre, account.name);
    row.set(usuario.flgactivo, true);
    putAnswers(site, row, account);

    // The counter goes first: should the append fail, no account exists that the clerk was told had not been made.
    text::put(counter->row(), parametro.sec_usuari, code);
    // If the append then fails, this code stays used and the next account takes a higher one.
    counter->save();
    accounts.append(row);
    return Saved::Yes;
}

Saved changeAccount(const site::Site& site, table::RecordNumber record, const Account& account) {
    // The record as stored decides whether the profile is fixed: an account with profile 5 keeps
    // it whatever `account.profile` says.
    const bool changed = site.open(usuario).update(record, [&](table::Row& row) {
        putAnswers(site, row, account);
        if (!hasFixedProfile(row))
            text::put(row, usuario.codperfil, account.profile);
    });
    return changed ? Saved::Yes : Saved::HeldElsewhere;
}

bool isFirstAccount(const table::RowView& account) {
    return account.text(usuario.codusuario) == "01";
}

// Fixed for code 01 and for each profile other than 1 and 2, a blank one included.
bool hasFixedProfile(const table::RowView& account) {
    const std::string_view profile = account.text(usuario.codperfil);
    return isFirstAccount(account) || (profile != "1" && profile != "2");
}

} // namespace quorvane::shell
