/*
 * Loads a variable's source table into a list of classes once, then tells for each record which
 * positions of that list hold it. Sources with bounds compare a number, the others a code: classOf
 * prepares the classes, numberOf and codeOf the record. classesOf keeps the positions under the
 * stored answer and calls search only for a new one.
 */
#include "reports/crosstabs/classifier.h"

#include "catalogs/age.h"

namespace quorvane::reports {
namespace {

/// A blank answer stays blank: it is not the code of all zeros.
std::string zeroPadded(std::string_view stored, std::size_t width) {
    const std::string code(table::trim(stored));
    // min() keeps the unsigned subtraction from wrapping when the code is longer than the width.
    // With width 2, "7" becomes "07" and "123" stays as it is.
    return code.empty() ? code : std::string(width - std::min(width, code.size()), '0') + code;
}

std::optional<std::int64_t> ageInYears(const table::RowView& death) {
    const auto age = catalogs::Age::ofDeceased(static_cast<int>(death.integer(site::defunciones.da32edad)),
                                               text::of(death, site::defunciones.da32tiem));
    if (age.unit == catalogs::AgeUnit::None || age.unit == catalogs::AgeUnit::NotStated)
        return std::nullopt;
    // An age in another unit counts as 0 years: 5 months gives 0, not 5.
    return age.unit == catalogs::AgeUnit::Years ? age.number : 0;
}

Class classOf(const table::RowView& row, const Variable& variable) {
    const Source& source = variable.source;
    Class result{.record = row.record()};
    if (source.lowerBound) {
        result.lowerBound = row.integer(source.lowerBound);
        result.upperBound = row.integer(source.upperBound);
    } else {
        const std::string code = source.code.of(row);
        result.code = variable.reading == Reading::PaddedCode ? zeroPadded(code, variable.field.width())
                                                              : std::string(table::trim(code));
    }
    // A month class stored with 0 is taken as month 1.
    if (variable.reading == Reading::Month && result.lowerBound == 0)
        result.lowerBound = result.upperBound = 1;
    result.name = source.label ? text::fromStored(row.raw(source.label))
                               : QString("%1 hasta %2").arg(result.lowerBound).arg(result.upperBound);
    return result;
}

} // namespace

// The variable is kept by reference, so it must outlive the classifier.
Classifier::Classifier(const site::Site& site, const Variable& variable, int year, CauseLinks* causes)
    : variable_(variable), year_(year), causes_(causes) {
    const table::Table source = site.open(*variable.source.table);
    for (const table::Row& row : variable.source.order ? source.cursor(*variable.source.order) : source.cursor())
        classes_.push_back(classOf(row, variable));
}

const std::vector<std::size_t>& Classifier::classesOf(const table::RowView& record) {
    std::string answer(record.raw(variable_.field));
    // The number alone is ambiguous, as 5 may be years or months, so the unit joins the key.
    if (variable_.reading == Reading::AgeInYears)
        answer += record.raw(site::defunciones.da32tiem);
    const auto [known, isNew] = byAnswer_.try_emplace(std::move(answer));
    if (isNew)
        known->second = search(record);
    return known->second;
}

std::vector<std::size_t> Classifier::search(const table::RowView& record) const {
    const bool numeric = static_cast<bool>(variable_.source.lowerBound);
    const std::optional<std::int64_t> number = numeric ? numberOf(record) : std::nullopt;
    const std::string code = numeric ? std::string() : codeOf(record);
    const auto holds = [&](const Class& candidate) {
        if (numeric)
            return number && candidate.lowerBound <= *number && *number <= candidate.upperBound;
        // Outside Code, a class holds the answers that begin with its code, so "15" falls in both
        // "1" and "15".
        return variable_.reading == Reading::Code ? code == candidate.code : code.starts_with(candidate.code);
    };

    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        if (holds(classes_[i]))
            positions.push_back(i);
    }
    return positions;
}

std::optional<std::int64_t> Classifier::numberOf(const table::RowView& record) const {
    if (variable_.reading == Reading::AgeInYears)
        return ageInYears(record);
    if (variable_.reading != Reading::Month)
        return record.integer(variable_.field);
    const table::Date date = record.date(variable_.field);
    // A date outside the year gives no number, so its record falls in no month class.
    return date.year == year_ ? std::optional(date.month) : std::nullopt;
}

std::string Classifier::codeOf(const table::RowView& record) const {
    // Applies the same key expression as classOf, so the parts of a joined code stand in the same
    // order on both sides. The readings that follow the cause need a causes_ that is not null.
    const auto codeIn = [&](const table::RowView& row) {
        return std::string(table::trim(variable_.source.code.of(row)));
    };
    switch (variable_.reading) {
    case Reading::PaddedCode:
        return zeroPadded(record.raw(variable_.field), variable_.field.width());
    case Reading::Chapter:
        return codeIn(causes_->of(record).chapter);
    case Reading::Group:
        return codeIn(causes_->of(record).group);
    case Reading::Category:
        return codeIn(causes_->of(record).category);
    case Reading::BroadGroup667:
        return std::string(causes_->of(record).entry.text(site::cie10::catcie10.ops667));
    case Reading::Subgroup667:
        return std::string(causes_->of(record).entry.text(site::cie10::catcie10.subops667));
    default:
        return std::string(record.text(variable_.field));
    }
}

} // namespace quorvane::reports
