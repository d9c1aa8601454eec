#pragma once

#include <QString>

#include <optional>

namespace quorvane::site {
class Site;
}

namespace quorvane::forms {
class Desk;
}

namespace quorvane::causes {

/// Lists the external causes of the ICD-10 catalog, and gives the code picked.
[[nodiscard]] std::optional<QString> consultd(forms::Desk& desk, const site::Site& site);

} // namespace quorvane::causes
