#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>

class QInputEvent;

namespace quorvane::forms {

using Clock = std::function<std::chrono::steady_clock::time_point()>;

/// The time from one display server's stamp to a later one. The stamps count milliseconds in 32 bits and so begin
/// again every 49 days; two stamps less than 24 days apart are told apart across that wrap.
[[nodiscard]] std::chrono::milliseconds between(quint64 earlier, quint64 later);

/// When the clerk made each key and click, on the program's own clock.
///
/// The program may read a key long after it was typed: a busy machine or a slow shared folder stops it for a while,
/// and what was typed meanwhile is read all at once. The display server stamps each key and click when it is made,
/// on a clock of its own, so made() puts that stamp on the program's clock. An input with no stamp (0, as an event
/// posted by code has) is taken as made when it is read.
class InputClock {
public:
    [[nodiscard]] std::chrono::steady_clock::time_point now() const { return clock_(); }

    /// Where the program's time comes from: the monotonic clock, unless a test keeps a clock of its own.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    /// When the key or click was made, never later than now. Each stamped input read also tells the clock how the
    /// two clocks stand, so it is to be given every stamped key and click once, as it is read.
    std::chrono::steady_clock::time_point made(const QInputEvent& event);
    /// When the server's stamp, read now, was made, as made() places an input's.
    std::chrono::steady_clock::time_point at(quint64 stamp);

private:
    Clock clock_ = std::chrono::steady_clock::now;
    /// The program's time less the server's, as the promptest read so far has shown it.
    std::optional<std::chrono::milliseconds> ahead_;
};

} // namespace quorvane::forms
