#pragma once

#include "forms/screen.h"

namespace quorvane::shell {

/// What the system is, its version as it has always been called, and the version of this build, which its package
/// carries too: the one by which an office tells which build each workstation runs.
class AboutScreen final : public forms::Screen {
public:
    explicit AboutScreen(forms::Desk& desk);
};

} // namespace quorvane::shell
