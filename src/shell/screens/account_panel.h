#pragma once

#include "forms/box.h"
#include "forms/panels.h"
#include "shell/accounts.h"

namespace quorvane::shell {

/// The boxes in which an account is made or edited.
class AccountPanel {
public:
    /// `completed` runs whenever the boxes are found to hold a whole account.
    AccountPanel(forms::Screen& screen, const site::Site& site, forms::Action completed);

    [[nodiscard]] forms::Panel& widget() const { return panel_; }

    void beginNew();
    void beginEditing(const table::RowView& account);

    /// Nothing, after a message and with the cursor in the box at fault, while the account is not whole.
    [[nodiscard]] std::optional<Account> checkedAccount() const;

    [[nodiscard]] forms::Box& name() const { return name_; }

private:
    void begin(const Account& account, forms::Box& first);
    void describeProfile();
    [[nodiscard]] bool passwordsDiffer() const { return password_.trimmed() != repeated_.trimmed(); }
    void tellMismatch() const;

    forms::Screen& screen_;
    const site::Site& site_;
    forms::Panel& panel_;
    forms::Box& name_;
    forms::Box& document_;
    forms::Box& password_;
    forms::Box& repeated_;
    forms::OptionGroup& profile_;
    QLabel& description_;
};

} // namespace quorvane::shell
