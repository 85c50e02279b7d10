#include "errors.h"

namespace zantrel {

EConvertError::EConvertError(const std::string& text)
    : ECalculationError("'" + text + "' is not a valid floating point value") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

std::string ErrorBoxText(const std::string& message) {
    if (message.empty()) return message;
    // Bytes compare unsigned, so the last byte of a multi-byte UTF-8 character
    // (0x80 and up) counts as coming after the full stop.
    const auto last = static_cast<unsigned char>(message.back());
    if (last > static_cast<unsigned char>('.')) return message + ".";
    return message;
}

}  // namespace zantrel
