#pragma once

#include "catalogs/icd_catalog.h"
#include "catalogs/places.h"
#include "deaths/screens/profile.h"
#include "registers/screens/record_boxes.h"
#include "registers/screens/record_panel.h"

namespace quorvane::deaths {

// Refusals that two of the three places of a certificate have in common.
inline const auto departmentMissing = text::Verdict::refuse("Debe especificar un Codigo de Departamento");
inline const auto departmentNotFound =
    text::Verdict::refuse("Codigo de Departamento No existe", "Presione F2 para Ubigeo");

/// What the blocks of one certificate share.
struct Sheet : registers::PanelHost {
    explicit Sheet(const PanelHost& host) : PanelHost(host) {}

    /// The frame of a block, round its content. `aside` stands at the right end of the heading.
    [[nodiscard]] forms::Item block(const QString& name, const QString& heading, const forms::Item& content,
                                    const forms::Item& aside = {}) const;

    /// Whoever points at this is on the way to another box, and is not to be held back by a check.
    void skipChecksOver(const QWidget& widget) const;

    Profile profile = profileOf(use);
    registers::RecordBoxes boxes{screen, site};
    catalogs::Places places{site};
    catalogs::IcdCatalog cie10{site};
};

/// A form whose boxes begin where those of the other blocks of its page do: after the longest label of that page.
/// Its spare room goes to the column that follows the labels.
[[nodiscard]] forms::Item questions(const std::vector<std::vector<forms::Item>>& lines,
                                    const QString& longest = "Nombre de Establecimiento");

/// The longest label of page 2.
inline const QString fillerQuestion = "La persona que llena estos datos es:";

} // namespace quorvane::deaths
