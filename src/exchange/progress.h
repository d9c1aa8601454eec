#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace quorvane::exchange {

/// Ends an operation that will not go on, and has changed no table. what() tells the clerk why.
class Stopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The stages of long work. Only those on an archive can be cancelled: the others are whole or nothing.
enum class Stage { Copying, Compressing, Verifying, Unpacking, Checking, Merging, Marking, Indexing };

constexpr bool cancellable(Stage stage) {
    return stage == Stage::Compressing || stage == Stage::Verifying || stage == Stage::Unpacking;
}

/// Told often how far a stage has come; answers false to cancel. May be empty.
using Progress = std::function<bool(Stage stage, std::uint64_t done, std::uint64_t total)>;

/// Counts the work of one stage for a Progress.
class Meter {
public:
    Meter(Progress progress, Stage stage, std::uint64_t total)
        : progress_(std::move(progress)), stage_(stage), total_(total) {
        advance(0);
    }

    /// Throws Stopped when the clerk has cancelled.
    void advance(std::uint64_t amount = 1) {
        done_ += amount;
        if (progress_ && !progress_(stage_, done_, total_) && cancellable(stage_))
            throw Stopped("El proceso fue cancelado.");
    }

private:
    Progress progress_;
    Stage stage_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
};

} // namespace quorvane::exchange
