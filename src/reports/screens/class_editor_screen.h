#pragma once

#include "forms/box.h"
#include "forms/button.h"
#include "forms/panels.h"
#include "forms/row_grid.h"
#include "forms/screen.h"
#include "site/site.h"

namespace quorvane::reports {

/// What sets the editor of one class table apart.
struct ClassEditor {
    QString screenName;
    QString title;
    const site::ClassTable* table = nullptr;
    /// Stored order when there is none.
    std::optional<table::Tag> order;
    QString lowerHeading;
    QString upperHeading;
};

/// Those of the ages, the birth weights and the weeks of pregnancy.
std::vector<ClassEditor> classEditors();

/// Changes the bounds of the classes by which the report generators count. Any two bounds are accepted: classes may
/// overlap or leave gaps.
class ClassEditorScreen final : public forms::Screen {
public:
    ClassEditorScreen(forms::Desk& desk, site::Site& site, const ClassEditor& editor);

private:
    void showCurrent();
    void edit();
    void save();
    void setEdited(table::RecordNumber record);

    const site::ClassTable& declared_;
    table::Table classes_;
    /// The row that "Editar" loaded, wherever the grid has moved since; 0 while none is being edited.
    table::RecordNumber edited_ = 0;

    forms::RowGrid& grid_;
    forms::Panel& shownPanel_ = add<forms::Panel>("cntconsulta");
    forms::Display& shownOrder_ = add<forms::Display>("txtorden", {.width = 6});
    forms::Display& shownLower_ = add<forms::Display>("txtinicial", {.width = 6});
    forms::Display& shownUpper_ = add<forms::Display>("txtfinal", {.width = 6});
    forms::Panel& editPanel_ = add<forms::Panel>("cntedicion");
    forms::Display& order_ = add<forms::Display>("txtorden", {.width = 6});
    forms::Box& lower_;
    forms::Box& upper_;
    forms::Button& editOrSave_ = add<forms::Button>("cmdeditar", {.action = [this] { edited_ ? save() : edit(); }});
    forms::Button& cancel_ =
        add<forms::Button>("cmdcancelar", {.caption = "Cancelar", .action = [this] { setEdited(0); }});
};

} // namespace quorvane::reports
