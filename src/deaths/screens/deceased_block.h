#pragma once

#include "deaths/deceased.h"
#include "deaths/screens/sheet.h"
#include "registers/screens/coded_answer.h"

namespace quorvane::deaths {

/// Block 3: sex and age, and the answers that only a grown person can have. The unit of the age opens or closes them.
class DeceasedBlock {
public:
    explicit DeceasedBlock(Sheet& sheet);

    [[nodiscard]] forms::Item item() const;
    [[nodiscard]] Deceased deceased() const;

    forms::Box& sex;

private:
    void connectSex();
    void connectAge();
    void connectOccupation();
    void followUnit();
    void followAge();
    [[nodiscard]] forms::Verdict checkMaritalStatus();
    [[nodiscard]] forms::Verdict checkWorked();
    [[nodiscard]] forms::Verdict checkOccupation();
    void setOccupation(const QString& code);
    void searchOccupation();

    Sheet& sheet_;
    forms::Display& sexName_;
    forms::Box& age_;
    registers::CodedAnswer unit_;
    registers::CodedAnswer maritalStatus_;
    registers::CodedAnswer schooling_;
    registers::CodedAnswer worked_;
    forms::Box& occupation_;
    forms::Display& occupationName_;
    catalogs::Answers sexes_{sheet_.site, site::tiposexo};
    catalogs::Answers occupations_{sheet_.site, site::ocupacion};
    std::pair<int, QString> ageOfStatus_; ///< The age and unit for which the marital status was given.
};

} // namespace quorvane::deaths
