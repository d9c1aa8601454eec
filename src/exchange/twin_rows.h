#pragma once

#include "site/site.h"

namespace quorvane::exchange {

/// A record that stands on more than one row: two certificates that one site gave one number.
struct TwinRows {
    std::string key;              ///< the bytes of the record's key
    std::vector<table::Row> rows; ///< those named, in the order of the table
    std::size_t count = 0;        ///< how many rows carry the key, those named or not
};

/// Records named in a message, at most, and rows of each: an office mends them one by one, and a longer list only
/// hides the first.
inline constexpr std::size_t twinsNamed = 10;
inline constexpr std::size_t rowsNamed = 10;

/// Names each record by its codes and each of its rows by the person, so that a clerk finds the certificates, at the
/// sending site and at the one that refused the package alike. `more` are the records left unnamed beyond these.
std::string describeTwins(const site::Register& which, const std::vector<TwinRows>& twins, std::size_t more);

/// The codes of a key, as the sender's table names them.
std::string codesOf(const table::KeyExpression& key, std::string_view bytes);

} // namespace quorvane::exchange
