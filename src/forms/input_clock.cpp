// When a key was typed, as the hold after a refusal measures it.
//
// Two clocks are at work. The refusal happens on the program's monotonic clock; each key and click carries the display
// server's stamp, in milliseconds, 32 bits wide. Both count real milliseconds, so the program's time less the server's
// is a constant, plus however late the input was read: never less. The least difference seen so far is therefore that
// constant, to within the promptest read there has been, and a stamp plus that difference puts the key on the clock on
// which the refusal stands. A key typed during a stall is then put where it was typed, however late it is read.
//
// The refusal is not placed by the last input seen and the time since it was read: that input may itself have been
// read late, when the program stopped before the refusal and then read all that had been typed ahead at once, in the
// refusal itself. The refusal would stand too early, and a key typed just after the beep would end the hold.
//
// Every error that this leaves falls on the side of the hold:
// - Two keys are never put further apart than their stamps: the difference only ever shrinks, so a later key is put on
//   it with no more than an earlier one had. Keys typed within a second of each other never end a hold.
// - A key is put later than it was typed only by the promptest read there has been, a millisecond or so.
// - Were the server's clock to run slower than the program's, as a remote display's might, the difference kept would
//   grow stale and put keys early: the hold would last longer, never less.
// - The first stamped input sets the difference. A start that read it late would put keys late until a prompt read
//   corrects it; the first inputs are the login's, read while the program waits for them.
// - A stamp is read as the nearest time to what the server's clock must show now, so it is placed right across the
//   wrap of its 32 bits and after any idle time. Only a key that carries no stamp, as one posted by code, is put at the
//   moment it is read.

#include "forms/input_clock.h"

#include <QInputEvent>

#include <algorithm>

namespace quorvane::forms {

using std::chrono::milliseconds;

milliseconds between(quint64 earlier, quint64 later) {
    return milliseconds(static_cast<qint32>(static_cast<quint32>(later) - static_cast<quint32>(earlier)));
}

std::chrono::steady_clock::time_point InputClock::made(const QInputEvent& event) {
    return at(event.timestamp());
}

std::chrono::steady_clock::time_point InputClock::at(quint64 stamp) {
    const auto now = clock_();
    if (stamp == 0)
        return now;
    const auto read = std::chrono::floor<milliseconds>(now.time_since_epoch());
    milliseconds server(static_cast<quint32>(stamp));
    if (ahead_) {
        const milliseconds showing = read - *ahead_;
        server = showing + between(static_cast<quint64>(showing.count()), stamp);
    }
    ahead_ = std::min(ahead_.value_or(read - server), read - server);
    return std::chrono::steady_clock::time_point(server + *ahead_);
}

} // namespace quorvane::forms
