#pragma once
// The scripts' use: a JSON document of commands run in order in one window,
// on one design record, printing one JSON result per command.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "window_settings.h"

namespace zantrel::cli {

// The largest document read, in bytes; a larger one is refused unparsed.
inline constexpr std::size_t kLongestSessionDocument = std::size_t{64} << 20;

struct TSessionCommand {
    bool preselect = false;  // "preselect", else "calculate"
    TWindowSettings settings;
};

struct TSessionDocument {
    std::string separator = ".";
    std::vector<TSessionCommand> commands;
};

// Reads and checks the whole document:
//   {"separator": ".", "commands": [{"command": "calculate" | "preselect",
//     "model": "simple" | "double" (or 单跨, 双跨; any ASCII case), "material": TEXT,
//     "fields": {NAME: TEXT}}]}
// "separator", "model", "material" and "fields" may be left out. Malformed
// JSON, a NUL byte, a key given twice in one object, a document beyond
// kLongestSessionDocument, a material holding a control character, an unknown key, a wrong type, an unknown command,
// model or field name raise TUsageError naming the place, e.g. "commands[2].fields.Wkk: ...".
TSessionDocument ParseSessionDocument(std::string_view text);

// Runs the commands on one TDesignSession and one TMemoryWindow, exactly as a
// user pressing the buttons in one window would: the record, the memos, the
// check boxes and the model carry over from command to command, while the
// fields and the material a command leaves out take the window's initial
// texts, as in `report`. Writes {"results": [...]}, one result per line:
// "error" (the error box text or null), "memo1", "memo2", "memo3" (arrays of
// lines), "checkbox2", "checkbox3" and "record" (the 31 fields of the design
// record as C99 hexadecimal floating-point texts). Returns 0, or 2 when the
// document is refused (message to err, nothing to out).
int RunSession(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zantrel::cli
