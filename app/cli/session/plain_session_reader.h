#pragma once
// A session document read straight from its text, without building its
// tree, when it is written plainly: strings without escapes, and commands
// giving only "command", "model", "material" and "fields", each well. This
// is how scripts write long runs of calculations; any other document (and
// every refused one) is left to the full reader, which names what is wrong.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session_command.h"

namespace zantrel::cli {

struct TPlainSession {
    std::string separator = ".";
    std::vector<std::size_t> commands;  // where each command's '{' is in the text
};

// The document's separator and commands when the document is plain and the
// full reader would accept it, the commands then being those it would read;
// nullopt otherwise.
std::optional<TPlainSession> ReadPlainSession(std::string_view text);

// The command whose '{' is at offset, in a text ReadPlainSession accepted,
// read over command (the buffer of its fields kept).
void ReadPlainCommand(std::string_view text, std::size_t offset, TSessionCommand& command);

}  // namespace zantrel::cli
