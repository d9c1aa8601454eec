#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>
#include <memory>

namespace quorvane::tests {

/// A function on a stack of its own, in the same thread, which can stop half-way and be resumed.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    /// Runs the body until it pauses or ends.
    void resume();

    /// Called by the body: returns from resume().
    void pause();

private:
    static void start(unsigned high, unsigned low);

    std::function<void()> body_;
    std::unique_ptr<char[]> stack_;
    ucontext_t own_{};
    ucontext_t caller_{};
    const void* callerStack_ = nullptr;
    std::size_t callerStackSize_ = 0;
    bool ended_ = false;
};

} // namespace quorvane::tests
