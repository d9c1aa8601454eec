#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace quorvane::forms {

/// Tells when the display server had shown the clerk what the program has sent it so far: a refusal's message painted
/// and its beep rung. Until then she cannot have seen or heard it, however long her keyboard has been still.
class Witness {
public:
    /// The server's stamp, on the clock on which it stamps keys, or nothing when the server cannot be asked.
    using Answer = std::function<void(std::optional<quint64> stamp)>;

    virtual ~Witness() = default;

    /// Asks, and returns at once: `answer` comes later, on the program's thread, with the time at which the server had
    /// handled everything that the program had sent it before asking. Answers come in the order of the questions.
    virtual void ask(Answer answer) = 0;
};

/// The witness of the display server that the program's windows are on, or none when there is no such server, as
/// when the program runs with no display.
[[nodiscard]] std::unique_ptr<Witness> displayWitness();

} // namespace quorvane::forms
