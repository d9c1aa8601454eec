#pragma once

namespace quorvane::site {
class Site;
}

namespace quorvane::catalogs {

struct Bounds {
    int minimum = 0;
    int maximum = 0;

    /// Both ends are within.
    [[nodiscard]] bool hold(int value) const { return minimum <= value && value <= maximum; }
};

/// `rango`: what the birth register accepts for each numeric answer. The central office sets it.
struct Limits {
    Bounds motherAge;
    Bounds weight; ///< in grams
    Bounds weeks;
    Bounds childrenAlive;
    Bounds childrenDead;
    Bounds abortions; ///< with the stillbirths
    Bounds pregnancies;
};

[[nodiscard]] Limits readLimits(const site::Site& site);

/// The smallest and the largest DISA code, between which the first two digits of a form's number must lie.
[[nodiscard]] Bounds disaBounds(const site::Site& site);

} // namespace quorvane::catalogs
