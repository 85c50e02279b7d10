#pragma once
// The errors a command can raise. Every message is the text the user sees in
// the error box, before the box adds its full stop.

#include <optional>
#include <stdexcept>
#include <string>

#include "input_field.h"

namespace zantrel {

// Base of every error a command raises on its way; a handler that meets one
// stops and shows the message. An error raised while an input field was read
// names that field.
class ECalculationError : public std::runtime_error {
public:
    explicit ECalculationError(const std::string& message) : std::runtime_error(message), message_(message) {}

    // The whole message, NUL bytes of a field text included (what() stops at
    // the first one).
    const std::string& Message() const { return message_; }
    // The input field being read when the error arose, if one was.
    const std::optional<TInputField>& Field() const { return field_; }
    void SetField(TInputField field) { field_ = field; }

private:
    std::string message_;
    std::optional<TInputField> field_;
};

// A field text that is not a number.
class EConvertError : public ECalculationError {
public:
    explicit EConvertError(const std::string& text);
};

// The floating-point faults, raised by the operation that fails.
class EMathError : public ECalculationError {
public:
    using ECalculationError::ECalculationError;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

// The text of the error box: the message with a full stop appended, unless the
// message is empty or its last character is a full stop or comes before it in
// the character code (a blank, "!", ")", ",", "-", ...).
std::string ErrorBoxText(const std::string& message);

}  // namespace zantrel
