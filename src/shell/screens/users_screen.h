/*
 * Declares a screen with two faces, a list and an entry panel, and the mode that tells which is in
 * use. Its widgets are made by the member initializers, so the order of the members is the order
 * in which they come to exist.
 */
#pragma once

#include "forms/button.h"
#include "forms/row_grid.h"
#include "forms/screen.h"
#include "shell/screens/account_panel.h"

namespace quorvane::shell {

/// `usuariosdisa`: lists the accounts, makes new ones and edits them.
class UsersScreen final : public forms::Screen {
public:
    UsersScreen(forms::Desk& desk, const site::Site& site);

private:
    // Making and Editing both show entry_; save tells them apart to create an account or change
    // the current one.
    enum class Mode { Browsing, Making, Editing };

    forms::Item mover(const QString& caption, forms::Action move);
    [[nodiscard]] QString ofProfile(const table::RowView& account, const table::Column& column) const;
    void showAccount();
    void setMode(Mode mode);
    void beginNew();
    void beginEditing();
    void save();

    const site::Site& site_;
    table::Table accounts_;
    table::Table profiles_;
    Mode mode_ = Mode::Browsing;

    // Its profile column calls ofProfile, which reads profiles_, so that table is declared first.
    forms::RowGrid& list_;
    forms::Panel& details_ = add<forms::Panel>("cntdetalle");
    forms::Display& name_ = add<forms::Display>("nombre", {.width = 20});
    forms::Display& document_ = add<forms::Display>("documento", {.width = 20});
    forms::Display& profile_ = add<forms::Display>("nombperfil", {.width = 20});
    QLabel& description_ = forms::hint({}, "descperfil");
    forms::Panel& navigation_ = add<forms::Panel>("cntnavegacion", {.framed = false});
    forms::Button& newOrSave_ = add<forms::Button>("cmdnuevo");
    forms::Button& editOrCancel_ = add<forms::Button>("cmdeditar");
    // Comes last because its callback uses newOrSave_.
    AccountPanel entry_;
};

} // namespace quorvane::shell
