#pragma once
// A project: the inputs of one mullion as the user typed them, and the title
// block of its report, saved as a small JSON document and opened again.
//
// {"format": "zantrel-project", "version": 1, "model": "simple",
//  "material": "6063-T5(常用)", "fields": {"Wk": "1.5", ..., "GammaP": "1.05"},
//  "title": {"project": "", "location": "", "engineer": ""}}
//
// Version 2 adds, each only when the project has it:
//  "chain": {"model": "chain-double", "storeys": "3", "heights": "3.3", "joint": "0.3"},
//  "site_loads": {"w0": "0.45", "terrain": "C", "height": "50", "zone": "corner",
//                 "area": "", "internal": "", "method": "", "intensity": ""},
//  "section": {"source": "profile", "file": "tubes.csv", "name": "RT 60x120x3", "rotation": 0}
// A project with none of them is written as version 1, which every earlier
// release opens; version 1 files open as they always did.
//
// The texts are kept as typed, never as parsed numbers: "0.7E5" reopens as
// "0.7E5". A file of another format, of a newer version, with keys this
// version does not know, or with a field missing is refused whole; nothing of
// it is applied.

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "design_data.h"
#include "extra_inputs.h"
#include "input_fields.h"
#include "title_block.h"
#include "window_settings.h"

namespace zantrel {

inline constexpr std::string_view kProjectFormat = "zantrel-project";
inline constexpr int kProjectVersion = 2;
// The version a project without extra inputs is written as.
inline constexpr int kPlainProjectVersion = 1;

struct TProject {
    TMechanicalModel model = TMechanicalModel::mmSimpleBeam;
    std::string material;
    std::array<std::string, kInputFields.size()> fields;  // by TInputField
    TTitleBlock title;
    TExtraInputs extras;

    const std::string& Field(TInputField field) const { return fields[static_cast<std::size_t>(field)]; }
    std::string& Field(TInputField field) { return fields[static_cast<std::size_t>(field)]; }
    bool operator==(const TProject&) const = default;
};

// A project file that cannot be read, or is no project file this version
// reads. The message names the file and what is wrong with it.
class EProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document of a project, UTF-8, keys in the order above, ending with a
// line feed. Raises EProjectFileError when a text is not UTF-8.
std::string ProjectText(const TProject& project);

// Reads a project document; fileName is only for the messages.
// ParseProject("{}", "a.json") raises "a.json: not a Zantrel project file (no \"format\")".
TProject ParseProject(std::string_view text, const std::string& fileName);

// Reads a project file (at most 1 MiB).
TProject ReadProjectFile(const std::filesystem::path& path);

// Writes a project file through a temporary file in the same folder, flushed
// to the disk and then renamed over the old file: a crash or a full disk
// leaves the old file as it was, never a part of the new one. Raises
// EProjectFileError naming the file.
void SaveProjectFile(const std::filesystem::path& path, const TProject& project);

// What opening a project sets in a window: the model, the material text put
// whole (only an item's exact text selects that item), then all nineteen
// field texts, then its extra inputs in place of the window's.
TWindowSettings ProjectSettings(const TProject& project);

// A project's settings with others laid over them (a command line's, a
// schedule row's): their model and material win (a material of theirs is
// read their way, typed as a rule), a material of theirs that is a preset
// grade brings its own f, DeflLimitN and E in place of the project's, and
// their field texts win over everything.
TWindowSettings SettingsOverProject(const TProject& project, const TWindowSettings& over);

// A window's inputs as a project: the texts as they stand in it.
TProject ProjectOfWindow(TMechanicalModel model, std::string material, const TFieldSource& fields,
                         TTitleBlock title = {}, TExtraInputs extras = {});

}  // namespace zantrel
