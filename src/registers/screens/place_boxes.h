#pragma once

#include "registers/place_checks.h"
#include "registers/screens/record_boxes.h"

namespace quorvane::registers {

/// Department, province and district, each with its name. A code typed at one level empties those below it. F2 in
/// the department box searches a district; abroad it searches a country, and does so in the continent's box too.
class PlaceBoxes {
public:
    struct Options {
        std::array<table::Column, 3> columns;
        std::array<QString, 3> names{"txtdpto", "txtprov", "txtdist"};
        PlaceRules rules;
        QString hintName;
        QString departmentCaption = "Departamento";
        QString abroadCaption = "Extranjero"; ///< In capitals it is also the name of department "00".
        bool abroadEmptiesNothing = false;    ///< Typing "00" leaves the other two boxes as they are.
        bool searchesFromProvince = false;    ///< F1 there does what F2 does in the department box.
        /// Where a certificate has this flag, every search sets it, and while it is set a department empties nothing.
        bool* lflagblanqueo = nullptr;
    };

    PlaceBoxes(RecordBoxes& boxes, const catalogs::Places& catalog, Options options);
    PlaceBoxes(const PlaceBoxes&) = delete;

    /// Where the cursor goes once a search has filled the boxes; it stays where it is unless told.
    void afterPick(forms::Control& target) { afterPick(target, target); }
    void afterPick(forms::Control& fromDepartment, forms::Control& fromProvince);

    /// Runs when a level has changed, and what lies within it no longer holds.
    void onChanged(std::function<void(Level)> action) { changed_.push_back(std::move(action)); }

    [[nodiscard]] TypedPlace typed() const;
    [[nodiscard]] bool isAbroad() const { return options_.rules.isAbroad(typed()); }
    [[nodiscard]] bool isUnspecified() const { return options_.rules.isUnspecified(typed()); }
    [[nodiscard]] const catalogs::Places& catalog() const { return catalog_; }

    [[nodiscard]] forms::Box& box(Level level) const { return *at(level).code; }
    [[nodiscard]] QString name(Level level) const { return at(level).name->text(); }
    [[nodiscard]] QLabel& hint() const { return hint_; }

    /// For a forms::form: the caption of a level, and its code with its name.
    [[nodiscard]] std::vector<forms::Item> line(Level level) const;

private:
    struct Boxes {
        QLabel* caption;
        forms::Box* code;
        forms::Display* name;
        forms::Control* afterPick = nullptr;
    };

    [[nodiscard]] const Boxes& at(Level level) const { return levels_[static_cast<std::size_t>(level)]; }
    [[nodiscard]] QString lookUpName(Level level) const;
    void follow(Level level);
    void followDepartment();
    [[nodiscard]] forms::Verdict checkDepartment();
    void search(Level from);
    [[nodiscard]] bool pickCountry();
    [[nodiscard]] bool pickDistrict();

    forms::Screen& screen_;
    site::Site& site_;
    const catalogs::Places& catalog_;
    Options options_;
    QLabel& hint_;
    std::vector<Boxes> levels_;
    std::vector<std::function<void(Level)>> changed_;
};

} // namespace quorvane::registers
