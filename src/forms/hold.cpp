// What ends the hold after a refusal.
//
// The hold ends when the clerk has been still for a second, by when each key was made (input_clock.cpp). The display
// server stamps a key when it takes it from the keyboard, and a server that stands still takes none: when the whole
// machine freezes for a moment, the keys typed meanwhile wait in the system and are taken, and stamped, in one burst
// when it goes on. By the stamps that burst is a rest followed by keys; by how they came it is no rest at all.
//
// A burst is told from a hand by how close its presses come:
// - The presses of a burst come within a millisecond or two, as fast as the server can take them.
// - A hand hardly strikes two keys so close. Fast typing rolls from one key to the next before letting go of the
//   first, and so puts two presses as close as 10 to 20 ms, seldom closer: the second finger must still travel.
// So presses less than `together`, 8 ms, apart are one burst. Presses are compared, not releases: a burst carries
// each key's release with its press, and a hand lets go of one key and strikes the next as close as it likes.
//
// A press after a rest of a second cannot be judged alone: it may be a burst's first. It waits for the next press,
// and is let through when that comes later than `together`, or when nothing is pressed for a moment (the queue waits
// a few tens of milliseconds, which nobody sees). Every error falls on the side of the hold:
// - A burst ends no hold; the hold goes on from its last key, so the clerk is free a second after truly stopping.
// - A hand that strikes two keys within 8 ms after a rest, as when one finger catches two keys, has both dropped with
//   their beeps; the clerk sees that nothing came and types again.
// - A release never ends a hold, though it keeps it: a key held down through the rest and let go is still a stir, and
//   a burst may begin with the release of a key struck before the machine stood still.
// - A machine that freezes when the clerk has typed a single key meanwhile, and on after it at the pace of a second a
//   key, lets that key through once the refusal is on the screen: it is indistinguishable from a rest, and no one keys
//   heads-down at that pace.
//
// The clerk stops at the beep or at the message, so neither her rest nor the keys she typed before it count until the
// display server has shown both: the second is counted from the later of her last key and that moment (witness.h).
// A machine that froze after the refusal but before the server had shown it answers when it goes on, and the keys
// that it stamps then, a whole rest's worth by their stamps, were typed before she could have seen it. Until the
// answer comes every key is held, as one typed before it; a healthy server answers within a few milliseconds of the
// paint, long before any rest is over, so this holds nothing that a rest would have let through. A server that never
// answers is given up after `unseenAtMost`, by the keys' own time, and the hold then counts from the last key.

#include "forms/hold.h"

#include <algorithm>

namespace quorvane::forms {

void Hold::begin(Time refused, bool unseen) {
    on_ = true;
    unseen_ = unseen;
    refused_ = refused;
    stirred_ = refused;
    first_.reset();
}

void Hold::shown(Time at) {
    unseen_ = false;
    stir(at);
}

Hold::Verdict Hold::press(Time made) {
    if (unseen_) {
        unseen_ = made - refused_ < unseenAtMost;
        stir(made);
        return Verdict::Held;
    }
    if (first_) {
        const bool burst = made - *first_ < together;
        stir(made);
        first_.reset();
        on_ = burst;
        return burst ? Verdict::Burst : Verdict::Rested;
    }
    const bool rested = made - stirred_ >= stillness;
    stir(made);
    if (!rested)
        return Verdict::Held;
    first_ = made;
    return Verdict::Waits;
}

Hold::Verdict Hold::release(Time made) {
    unseen_ = unseen_ && made - refused_ < unseenAtMost;
    stir(made);
    return first_ ? Verdict::Waits : Verdict::Held;
}

void Hold::quiet() {
    on_ = false;
    first_.reset();
}

void Hold::stir(Time made) {
    // A key typed before the refusal may still be read after it; the rest is counted from the latest.
    stirred_ = std::max(stirred_, made);
}

} // namespace quorvane::forms
