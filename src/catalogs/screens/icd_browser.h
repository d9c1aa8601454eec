#pragma once

#include "catalogs/screens/finder.h"
#include "forms/box.h"
#include "forms/memo.h"
#include "forms/screen.h"

namespace quorvane::catalogs {

/// `frmconcie10`: the ICD-10 catalog, with what the checks of a death make of the code last visited.
class IcdBrowser final : public forms::Screen {
public:
    IcdBrowser(forms::Desk& desk, const site::Site& site);

private:
    [[nodiscard]] forms::Item details();
    void showCurrent();

    Finder finder_;
    forms::Display& code_ = add<forms::Display>("txtcodigo", {.width = 5});
    forms::Memo& description_ = add<forms::Memo>("edtdescripcion", {.lines = 2});
    forms::Display& sex_ = add<forms::Display>("txtsexo", {.width = 10});
    forms::Display& minimumAge_ = add<forms::Display>("txtedadmin", {.width = 11});
    forms::Display& maximumAge_ = add<forms::Display>("txtedadmax", {.width = 11});
    forms::Display& standing_ = add<forms::Display>("txtconsiderado", {.width = 10});
};

} // namespace quorvane::catalogs
