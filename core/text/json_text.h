#pragma once
// JSON text written straight into a buffer, for output streamed a record at
// a time instead of built as a tree: the same bytes as nlohmann::json's
// compact dump without ASCII escaping, invalid UTF-8 replaced by U+FFFD.

#include <string>
#include <string_view>

namespace zantrel {

// Appends text as a JSON string, quotes included:
// 强度满足! -> "强度满足!", a"b -> "a\"b", a line break -> "\n", 0x01 -> "\u0001".
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace zantrel
