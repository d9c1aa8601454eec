#pragma once

namespace quorvane::registers {

/// The screen that carries a certificate. Some checks, keys and wordings differ with it.
enum class Use { Entry, Modification, Query };

} // namespace quorvane::registers
