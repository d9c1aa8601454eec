/*
 * Runs a function on a stack of its own, within the same thread, by swapping ucontext contexts.
 * The constructor only prepares the context; the first resume() enters start(), which runs the
 * body, and pause() swaps back into the resume() that waits. Each swap stands between leaveFor and
 * arriveFrom, which tell AddressSanitizer of the change.
 */
#include "support/fiber.h"

#include <cstdint>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace quorvane::tests {
namespace {

constexpr std::size_t stackSize = 8 << 20;

// AddressSanitizer must be told when the stack changes under it.

void leaveFor([[maybe_unused]] const void* stack, [[maybe_unused]] std::size_t size) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(nullptr, stack, size);
#endif
}

void arriveFrom([[maybe_unused]] const void** stack, [[maybe_unused]] std::size_t* size) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(nullptr, stack, size);
#endif
}

} // namespace

Fiber::Fiber(std::function<void()> body) : body_(std::move(body)), stack_(new char[stackSize]) {
    getcontext(&own_);
    own_.uc_stack.ss_sp = stack_.get();
    own_.uc_stack.ss_size = stackSize;
    // The context keeps this address as two 32-bit halves, so the fiber must stay where it was
    // built: 0x7f1234567890 travels as 0x7f12 and 0x34567890.
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    makecontext(&own_, reinterpret_cast<void (*)()>(&start), 2, static_cast<unsigned>(address >> 32),
                static_cast<unsigned>(address));
}

void Fiber::start(unsigned high, unsigned low) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): makecontext passes only integers.
    auto& fiber = *reinterpret_cast<Fiber*>(std::uintptr_t{high} << 32 | low);
    arriveFrom(&fiber.callerStack_, &fiber.callerStackSize_);
    fiber.body_();
    // The function leaves by a last swap instead of returning, and ended_ keeps resume() from ever
    // coming back here.
    fiber.ended_ = true;
    fiber.pause();
}

void Fiber::resume() {
    if (ended_)
        return;
    leaveFor(stack_.get(), stackSize);
    swapcontext(&caller_, &own_);
    arriveFrom(nullptr, nullptr);
}

void Fiber::pause() {
    leaveFor(callerStack_, callerStackSize_);
    swapcontext(&own_, &caller_);
    arriveFrom(&callerStack_, &callerStackSize_);
}

} // namespace quorvane::tests
