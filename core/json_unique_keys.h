#pragma once
// Reading a JSON document in which no object names a key twice: a key given
// twice is refused, never one of its values silently kept.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zantrel {

// A key given twice in one object. Its message:
// "the key \"k\" is given twice in one object".
class EDuplicateJsonKey : public std::runtime_error {
public:
    EDuplicateJsonKey(std::string key, std::string parent);
    const std::string& Key() const { return key_; }
    // The key the object stands under in its parent object, or empty (the
    // document itself, or an element of an array).
    const std::string& Parent() const { return parent_; }

private:
    std::string key_;
    std::string parent_;
};

// The document as nlohmann::json::parse reads it (its exceptions for
// malformed text), except that a key given twice in one object raises
// EDuplicateJsonKey where the second one stands: {"a":1,"b":{"a":2}} is
// read, {"a":1,"a":2} is not, nor is {"b":{"a":1,"a":2}} (key "a", parent "b").
nlohmann::json ParseJsonWithUniqueKeys(std::string_view text);

}  // namespace zantrel
