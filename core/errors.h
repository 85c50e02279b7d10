#pragma once
// The errors a command can raise. Every message is the text the user sees in
// the error box, before the box adds its full stop.

#include <stdexcept>
#include <string>

namespace zantrel {

// Base of every error a command raises on its way; a handler that meets one
// stops and shows the message.
class ECalculationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
