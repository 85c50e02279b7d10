#pragma once
// Reading a JSON document in which no object names a key twice.

#include <string_view>

#include <nlohmann/json.hpp>

namespace zantrel::cli {

// The document as nlohmann::json::parse reads it (its exceptions for
// malformed text), except that a key given twice in one object raises
// TUsageError "the key \"k\" is given twice in one object" where the second
// one stands: {"a":1,"b":{"a":2}} is read, {"a":1,"a":2} is not.
nlohmann::json ParseWithUniqueKeys(std::string_view text);

}  // namespace zantrel::cli
