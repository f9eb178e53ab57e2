#pragma once

#include "common/Errors.h"

#include <string>
#include <utility>

namespace common {

// How a routine ended, the one way a routine reports a stop:
// - Done: it ran to its end.
// - Stopped: an input it cannot go on with; it has told the user why through
//   its view (the warning box, the focus on the field to correct).
// - Fault: arithmetic beyond the double range, or a number text it cannot
//   read; nothing was said yet, and the caller shows Text() in the error box.
// Texts written before a stop stay. Messages that do not stop a routine are
// view calls only.
class [[nodiscard]] Outcome {
public:
    enum class Kind { Done, Stopped, Fault };

    static Outcome Done() { return Outcome(Kind::Done, {}); }
    static Outcome Stopped() { return Outcome(Kind::Stopped, {}); }
    static Outcome Fault(std::string text) { return Outcome(Kind::Fault, std::move(text)); }

    Kind How() const { return kind_; }
    bool IsDone() const { return kind_ == Kind::Done; }
    bool IsFault() const { return kind_ == Kind::Fault; }
    // The error box's text of a fault; empty otherwise.
    const std::string& Text() const { return text_; }

    friend bool operator==(const Outcome&, const Outcome&) = default;

private:
    Outcome(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

    Kind kind_;
    std::string text_;
};

// Runs a routine's body, which returns its Outcome, and turns a common::Error
// thrown inside it into a Fault: errors stay inside the behaviour libraries.
template <typename Body> Outcome Guarded(Body&& body) {
    try {
        return std::forward<Body>(body)();
    } catch (const Error& error) {
        return Outcome::Fault(error.Text());
    }
}

} // namespace common
