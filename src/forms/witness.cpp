// Asking the display server when it had shown a refusal.
//
// The question is a property changed on a window of the witness's own, and the answer the notice of that change,
// which carries the server's time as keys carry it: the standard way of learning the server's time, it asks for
// nothing that the server may refuse. It is asked once the desk has painted the refusal, and Qt's own connection is
// flushed first, so that the paint and the bell have reached the server before the question does; the server
// handles what reaches it in the order in which it came.
//
// The question goes on a connection of the witness's own, so that its answer is read here and never among the events
// that Qt handles, and nothing waits for it: the program reads it when it comes.
//
// Where the errors fall:
// - A server that stands still answers when it goes on, and the hold counts from then: the keys typed meanwhile, which
//   it stamps as it goes on, end no hold (hold.h).
// - A server that has both connections' requests waiting when it goes on, as one that stood still does, may handle the
//   question a moment before the paint, in the same turn: the answer is early by that moment, well under the
//   millisecond in which stamps count.
// - A connection that cannot be made asks nothing, and the hold counts from the last key, as it does with no display
//   server at all; one that is lost answers nothing, and the hold counts from when that was found. A server that never
//   answers, though the connection stands, is given up by the hold.

#include "forms/witness.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <utility>

namespace quorvane::forms {
namespace {

class DisplayWitness final : public Witness {
public:
    DisplayWitness(xcb_connection_t& programs, xcb_connection_t* own) : programs_(programs), own_(own) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(own_)).data;
        window_ = xcb_generate_id(own_);
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(own_, XCB_COPY_FROM_PARENT, window_, screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_flush(own_);
        readable_.emplace(xcb_get_file_descriptor(own_), QSocketNotifier::Read);
        QObject::connect(&*readable_, &QSocketNotifier::activated, [this] { read(); });
    }

    ~DisplayWitness() override {
        readable_.reset();
        xcb_disconnect(own_);
    }

    DisplayWitness(const DisplayWitness&) = delete;
    DisplayWitness& operator=(const DisplayWitness&) = delete;

    void ask(Answer answer) override {
        if (xcb_connection_has_error(own_)) {
            answer(std::nullopt);
            return;
        }
        xcb_flush(&programs_);
        // An empty append changes nothing, and still tells.
        xcb_change_property(own_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(own_);
        waiting_.push_back(std::move(answer));
    }

private:
    void read() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(own_)) {
            if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && !waiting_.empty()) {
                const auto stamp = reinterpret_cast<const xcb_property_notify_event_t*>(event)->time;
                answered(stamp);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(own_)) {
            readable_->setEnabled(false);
            while (!waiting_.empty())
                answered(std::nullopt);
        }
    }

    void answered(std::optional<quint64> stamp) {
        const Answer answer = std::move(waiting_.front());
        waiting_.pop_front();
        answer(stamp);
    }

    xcb_connection_t& programs_;
    xcb_connection_t* own_;
    xcb_window_t window_ = 0;
    std::optional<QSocketNotifier> readable_;
    std::deque<Answer> waiting_;
};

} // namespace

std::unique_ptr<Witness> displayWitness() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(own)) {
        xcb_disconnect(own);
        return nullptr;
    }
    return std::make_unique<DisplayWitness>(*x11->connection(), own);
}

} // namespace quorvane::forms
