#pragma once

#include "table/table.h"

#include <random>

namespace quorvane::table {

/// A small register with a column of each type and a tag of each kind.
struct People : Schema {
    explicit People(std::string_view name = "personas") : Schema(name) {}

    Column office = text("oficina", 2);
    Column serial = number("numero", 6);
    Column surname = text("apellido", 60);
    Column name = text("nombre", 12);
    Column born = date("nacido");
    Column weight = number("peso", 7, 2);
    Column alive = logical("vivo");
    Column notes = memo("notas");

    Tag byKey = tag("clave", office + asText(serial));
    Tag bySurname = tag("apellido", upper(trimmed(surname)) + trimmed(name));
    Tag byBirth = tag("nacido", born);
    Tag byWeight = tag("peso", weight);
};
inline const People people;

/// One row, with the next serial number.
struct Counter : Schema {
    Counter() : Schema("contador") {}
    Column next = number("siguiente", 6);
};
inline const Counter counter;

inline Row person(int serial, std::string_view surname = "") {
    return Row(people).set(people.office, "01").set(people.serial, serial).set(people.surname, surname);
}

/// Keys that repeat, share beginnings, are blank and vary in length, as a register's do.
inline Row randomPerson(std::mt19937& random) {
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    const auto letters = [&](int length) {
        std::string text;
        while (length-- > 0)
            text += "ab \xF1\xD1Z"[below(6)];
        return text;
    };
    Row row = person(below(5000), letters(below(4) == 0 ? below(60) : below(4)));
    row.set(people.name, letters(below(3))).set(people.weight, (below(2000) - 1000) / 4.0);
    if (below(10) > 0)
        row.set(people.born, Date::fromDayNumber(2451545 + below(50)));
    if (below(10) == 0)
        row.set(people.notes, letters(below(200)));
    return row.set(people.alive, below(2) == 0);
}

} // namespace quorvane::table
