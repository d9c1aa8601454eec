#pragma once

#include "deaths/screens/cause_block.h"
#include "deaths/screens/certifier_blocks.h"
#include "deaths/screens/identity_block.h"
#include "deaths/screens/occurrence_block.h"
#include "deaths/screens/office_block.h"
#include "deaths/screens/residence_block.h"

namespace quorvane::deaths {

/// `FichaDefuncion`: the death certificate, as the entry, modification and query screens carry it. Enter leads
/// through it in the order of the paper form.
class DeathPanel final : public registers::RecordPanel {
public:
    explicit DeathPanel(const registers::PanelHost& host);

    [[nodiscard]] forms::Pages& pages() override { return pages_; }
    void clear() override { sheet_.boxes.clear(); }
    void load(const table::RowView& row) override { sheet_.boxes.load(row); }
    void store(table::Row& row) const override;
    void setEditable(bool editable) override;
    [[nodiscard]] forms::Control& firstBox() override;
    [[nodiscard]] bool passesSaveChecks() override;

private:
    [[nodiscard]] Essentials essentials() const;
    [[nodiscard]] forms::Box& boxOf(const Objection& objection) const;

    Sheet sheet_;
    forms::Pages& pages_;
    OfficeBlock office_{sheet_};
    IdentityBlock identity_{sheet_};
    DeceasedBlock deceased_{sheet_};
    ResidenceBlock residence_{sheet_};
    OccurrenceBlock occurrence_{sheet_};
    CauseBlock causes_{sheet_, deceased_};
    CertifierBlocks certifier_{sheet_, deceased_};
};

} // namespace quorvane::deaths
