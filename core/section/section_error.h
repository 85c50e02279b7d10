#pragma once
// The errors the section side raises; each message is shown to the user as is.

#include <stdexcept>
#include <string>

namespace zantrel::section {

// A section, a shape's dimensions or a catalogue that cannot give properties.
class ESectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A drawing refused, naming the entity (its handle, or "?" when it has none)
// and its layer, e.g. "open outline: LINE 2F on layer PROFILE ends at (12, 40)
// with no entity joining it".
class EDrawingError : public ESectionError {
public:
    EDrawingError(const std::string& message, std::string handle, std::string layer)
        : ESectionError(message), handle_(std::move(handle)), layer_(std::move(layer)) {}
    const std::string& Handle() const { return handle_; }
    const std::string& Layer() const { return layer_; }

private:
    std::string handle_;
    std::string layer_;
};

}  // namespace zantrel::section
