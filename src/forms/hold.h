#pragma once

#include <chrono>
#include <optional>

namespace quorvane::forms {

/// How long the keyboard must rest before a key counts again after a refusal. A clerk who hears the beep has stopped
/// within half a second; keying steadily, at 3 to 12 keys a second and slower while reading a hard hand, leaves gaps of
/// a third of a second at most, so no stream of keys ends the hold while it comes.
inline constexpr std::chrono::milliseconds stillness{1000};

/// Two presses closer together than this were not made so by a hand: they were typed while the machine stood still,
/// and let through at once when it went on. `hold.cpp` says why this much.
inline constexpr std::chrono::milliseconds together{8};

/// How long a refusal waits, by the keys that come, for the display server to say that it has shown it. A frozen
/// machine holds the answer back for as long as it holds the keys; a server that takes keys and never answers would
/// otherwise hold the keyboard for good.
inline constexpr std::chrono::seconds unseenAtMost{10};

/// Whether what comes after a refusal is held, and when the hold ends: at the first press after the keyboard has been
/// still for `stillness`, counted from the last key or click or from when the display server had shown the refusal,
/// whichever is later, unless the press after it comes within `together`, which shows the rest to have been a frozen
/// machine's. So that first press is judged only by what comes next, or by nothing coming for a moment.
///
/// The times are when each key or click was made, on the program's clock.
class Hold {
public:
    using Time = std::chrono::steady_clock::time_point;

    enum class Verdict {
        Held,   ///< Dropped: typed before the clerk had heard the beep and stopped, or as the machine stood still.
        Waits,  ///< The first press after a rest, or what came after it, is judged by the next press.
        Burst,  ///< What waited came with this press in one burst: all of it is dropped, and the hold goes on.
        Rested, ///< The rest was true: what waited counts, and so does this; the hold is over.
    };

    /// A refusal, made at `refused`. One that `unseen` waits for shown(): a key that comes before that ends nothing.
    void begin(Time refused, bool unseen = false);
    /// The display server had shown the refusal at that time: the rest is counted from then, or from a later key.
    void shown(Time at);
    [[nodiscard]] bool on() const { return on_; }
    [[nodiscard]] bool unseen() const { return unseen_; }
    [[nodiscard]] bool judging() const { return first_.has_value(); }

    /// A key or button pressed, while on().
    Verdict press(Time made);
    /// A key or button let go, while on(). A release keeps the hold, but never ends it: the first key of a burst may
    /// be the release of one pressed before the machine stood still, and a hand lets go of one key and strikes the next
    /// as close together as it likes.
    Verdict release(Time made);
    /// Nothing was pressed for a moment after the press that waits: the rest was true, and the hold is over.
    void quiet();

private:
    void stir(Time made);

    bool on_ = false;
    /// Whether the refusal waits to be shown, since when.
    bool unseen_ = false;
    Time refused_;
    /// When the hold began, or the latest of its keys and clicks was made.
    Time stirred_;
    /// When the press that waits for its judgement was made.
    std::optional<Time> first_;
};

} // namespace quorvane::forms
