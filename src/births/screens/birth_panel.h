/*
 * Joins the four groups of questions into one panel that a record screen can drive. The groups put
 * their boxes into the shared form, so clearing, loading, storing and locking are one call each on
 * its boxes.
 */
#pragma once

#include "births/screens/delivery_group.h"
#include "births/screens/inscription_group.h"
#include "births/screens/mother_group.h"
#include "births/screens/newborn_group.h"

namespace quorvane::births {

/// `FichaNacimiento`: the two pages of the birth form, for entry, modification and query alike.
class BirthPanel final : public registers::RecordPanel {
public:
    explicit BirthPanel(const registers::PanelHost& host);

    [[nodiscard]] forms::Pages& pages() override { return pages_; }
    // Leaves no starting answers, unlike startNew().
    void clear() override { form_.boxes.clear(); }
    void startNew() override;
    void load(const table::RowView& row) override { form_.boxes.load(row); }
    void store(table::Row& row) const override { form_.boxes.store(row); }
    void setEditable(bool editable) override { form_.boxes.setEditable(editable); }
    [[nodiscard]] forms::Control& firstBox() override;
    [[nodiscard]] forms::Control& resumeBox() override { return form_.box(Field::Sex); }
    [[nodiscard]] bool passesSaveChecks() override;

private:
    // Must stay declared before the groups: each takes it while being built and keeps using it
    // afterwards.
    BirthForm form_;
    NewbornGroup newborn_{form_};
    DeliveryGroup delivery_{form_};
    MotherGroup mother_{form_};
    InscriptionGroup inscription_{form_};
    forms::Pages& pages_;
};

} // namespace quorvane::births
