#pragma once

#include "site/site.h"

#include <map>
#include <random>

namespace quorvane::tests {

/// Makes up the answers of certificates, from the catalogs of a site and a repeatable run of random numbers.
class Inventor {
public:
    Inventor(const site::Site& site, std::uint32_t seed);

    /// Each fills the certificate's items of a row, and leaves its identity, state and keying dates to the caller.
    void fillBirth(table::Row& row, QDate born);
    void fillDeath(table::Row& row, QDate died);

    /// Both included.
    int between(int least, int most) {
        return least + static_cast<int>(random_() % static_cast<unsigned>(most - least + 1));
    }

private:
    using Column = table::Column;

    bool percent(int chance) { return between(1, 100) <= chance; }
    const auto& oneOf(const auto& choices) { return choices[random_() % std::size(choices)]; }
    const table::Row& anyRow(const site::Declaration& catalog);
    std::string_view anyCode(const site::CodeTable& codes) { return anyRow(codes).text(codes.code); }

    std::string_view surname();
    std::string_view givenName(bool female);
    std::string digits(std::size_t count);
    /// The department, province and district of a row of `kutacenp`.
    static void putPlace(table::Row& row, const table::Row& centre, const Column& department, const Column& province,
                         const Column& district);

    void fillDelivery(table::Row& row);
    void fillMother(table::Row& row);
    void fillPlacesOfDeath(table::Row& row);
    void fillDeceased(table::Row& row, bool female, int ageInDays);
    void fillCertifier(table::Row& row);

    const site::Site& site_;
    std::mt19937 random_;
    std::map<const site::Declaration*, std::vector<table::Row>> catalogs_;
};

} // namespace quorvane::tests
