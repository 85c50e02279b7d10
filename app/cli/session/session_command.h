#pragma once
// The scripts' use: a JSON document of commands run in order in one window,
// on one design record, printing one JSON result per command.

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "chain_texts.h"
#include "section_source.h"
#include "site_load_texts.h"
#include "window_settings.h"

namespace zantrel::cli {

// The largest document read, in bytes; a larger one is refused unparsed.
inline constexpr std::size_t kLongestSessionDocument = std::size_t{64} << 20;

// A section's source applied with the texts it gave (the section engine
// runs where the source was read, not here).
struct TSessionSection {
    TSectionSource source;
    std::string Ix, Wx, An;
};

struct TSessionCommand {
    bool preselect = false;           // "preselect", else "calculate"
    std::optional<std::string> open;  // a project file opened first
    TWindowSettings settings;
    // The chain set (a null chain drops it), the site applied (Wk and Ek
    // derived from it), the section's source applied, after the fields.
    std::optional<std::optional<TChainTexts>> chain;
    std::optional<TSiteLoadTexts> site;
    std::optional<TSessionSection> section;
    std::optional<std::string> save;  // the window saved as a project afterwards
};

// A document read and checked whole; its commands are read again one at a
// time as they run, into one command whose buffers are reused, so that a
// long document is never held as commands all at once.
class TSessionDocument {
public:
    TSessionDocument();
    TSessionDocument(TSessionDocument&&) noexcept;
    TSessionDocument& operator=(TSessionDocument&&) noexcept;
    ~TSessionDocument();

    const std::string& Separator() const { return separator_; }
    std::size_t Size() const;
    // The i-th command (i < Size()), read over command.
    void ReadCommand(std::size_t i, TSessionCommand& command) const;

private:
    friend TSessionDocument ParseSessionDocument(std::string_view text);

    std::string separator_ = ".";
    // A plain document's text and where its commands begin in it, or else
    // the checked array of commands.
    std::string plainText_;
    std::vector<std::size_t> plainCommands_;
    std::unique_ptr<nlohmann::json> commands_;
};

// Reads and checks the whole document:
//   {"separator": ".", "commands": [{"command": "calculate" | "preselect",
//     "model": "simple" | "double" (or 单跨, 双跨; any ASCII case), "material": TEXT,
//     "fields": {NAME: TEXT}, "open": FILE, "chain": {"model": "chain" |
//     "chain-double" (or 多跨静定, 多跨超静定), "storeys": TEXT, "storey_height":
//     TEXT, "joint": TEXT} | null, "site": {"w0", "terrain", "height", "zone",
//     "area", "internal", "method", "intensity": TEXT}, "section": {"kind":
//     "profile" | "shape" | "drawing", "file": TEXT, "name": TEXT, "rotation":
//     0 | 90 | 180 | 270, "Ix", "Wx", "An": TEXT}, "save": FILE}]}
// Everything but "command" may be left out. Malformed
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
// record as C99 hexadecimal floating-point texts). A command first opens its
// project ("open": the project's texts and extra inputs in place of the
// window's), then sets its model, material and fields, its chain, its site
// and its section; a calculate with a chain in the window calculates the
// chain and adds "chain": {"report": [...], "conclusion": [...], "results":
// the chain's JSON}, its memos left as they were; then "save" writes the
// window as a project, extra inputs included. A project that cannot be
// opened or saved, a refused site, is the command's "error". Returns 0, or 2
// when the document is refused (message to err, nothing to out).
int RunSession(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zantrel::cli
