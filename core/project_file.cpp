/*
 * Reads and writes a project as a JSON document and turns a project into window settings. Reading
 * goes through TProjectReader. It parses the text with duplicate keys rejected and checks "format"
 * and "version" before anything else. It then picks the allowed keys by version and fetches every
 * value through Text, which accepts only a one-line string. Every failure throws EProjectFileError
 * prefixed with the file name. ProjectText writes the same layout with its keys in order, as
 * version 1 when no extras are set. ReadProjectFile caps the size before parsing.
 * SettingsOverProject starts from ProjectSettings and lays another set of settings on top.
 */
#include "project_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "control_characters.h"
#include "json_unique_keys.h"
#include "material_completion.h"
#include "material_presets.h"
#include "model_names.h"
#include "whole_file.h"
#include "window_rules.h"

namespace zantrel {

namespace {

using TJson = nlohmann::json;

// 1 << 20 is 1048576 bytes. The read loop refuses only once the text grows beyond it, so a file of
// exactly 1 MiB is still read.
constexpr std::uintmax_t kLargestProjectFile = 1 << 20;

// The model under its English name, exactly as written.
std::optional<TMechanicalModel> ModelOfKey(std::string_view key) {
    // A linear, case-sensitive match, so "Simple" yields nullopt and the caller refuses the file.
    for (const auto& entry : kModelNames)
        if (entry.name == key) return entry.model;
    return std::nullopt;
}

// "\"simple\" or \"double\"".
std::string ModelKeyList() {
    std::string list;
    for (std::size_t i = 0; i < kModelNames.size(); ++i) {
        // ", " goes between names and " or " before the last one. With names a, b, c, i=1 adds ",
        // " and i=2 adds " or ", giving "a", "b" or "c". With only two names, the first separator
        // is already " or ".
        if (i > 0) list += i + 1 == kModelNames.size() ? " or " : ", ";
        list += "\"" + std::string(kModelNames[i].name) + "\"";
    }
    return list;
}

// Holds only the file name for messages. Every check calls Refuse, which always throws, so
// whatever Object or Text returns has passed its checks.
class TProjectReader {
public:
    explicit TProjectReader(const std::string& fileName) : fileName_(fileName) {}

    TProject Read(std::string_view text) {
        TJson document;
        try {
            // A duplicated key gets a message naming the key and its parent. Any other parse
            // failure raised by the library becomes one generic message.
            document = ParseJsonWithUniqueKeys(text);
        } catch (const EDuplicateJsonKey& e) {
            Refuse(Where(e.Key(), e.Parent()) + " is given twice (nothing was opened)");
        } catch (const nlohmann::json::exception&) {
            Refuse("not a JSON document");
        }
        if (!document.is_object()) Refuse("not a Zantrel project file (not a JSON object)");
        // What the file is comes first: a newer version may have keys this
        // one does not know, and that is the better message.
        const auto format = document.find("format");
        if (format == document.end()) Refuse("not a Zantrel project file (no \"format\")");
        if (!format->is_string() || format->get<std::string>() != kProjectFormat)
            Refuse("not a Zantrel project file (\"format\" is not \"" + std::string(kProjectFormat) + "\")");
        const auto version = document.find("version");
        if (version == document.end() || !version->is_number_integer())
            Refuse("\"version\" is missing or not a whole number");
        // An unsigned version is compared as uint64_t, so a huge value such as
        // 18446744073709551615 counts as newer instead of being read as long long. A signed one is
        // compared as long long, so 0 and negatives pass this test and are refused on the next
        // check.
        const bool newer = version->is_number_unsigned() ? version->get<std::uint64_t>() > kProjectVersion
                                                         : version->get<long long>() > kProjectVersion;
        if (newer)
            Refuse("written by a newer version of the program (project version " + version->dump() +
                   "; this version reads version " + std::to_string(kProjectVersion) + " and older)");
        // Reached only with a version no larger than kProjectVersion, so reading it as long long
        // is exact.
        if (version->get<long long>() < 1) Refuse("\"version\" " + version->dump() + " does not exist");

        // For version 1, "chain", "site_loads" and "section" are unknown keys, so a version 1 file
        // holding them is refused whole.
        const bool plain = version->get<long long>() < 2;
        if (plain)
            KnownKeysOnly(document, {"format", "version", "model", "material", "fields", "title"}, "");
        else
            KnownKeysOnly(
                document,
                {"format", "version", "model", "material", "fields", "title", "chain", "site_loads", "section"}, "");
        TProject project;
        const std::string model = Text(document, "model", "");
        const auto known = ModelOfKey(model);
        if (!known) Refuse("unknown \"model\" \"" + model + "\" (use " + ModelKeyList() + ")");
        project.model = *known;
        project.material = Text(document, "material", "");

        // "fields" is required. Unknown symbols are refused, and every symbol of kInputFields must
        // be present as a text.
        const TJson& fields = Object(document, "fields");
        std::vector<std::string_view> symbols;
        for (const auto& info : kInputFields) symbols.push_back(info.symbol);
        KnownKeysOnly(fields, symbols, "fields");
        for (const auto& info : kInputFields) project.Field(info.field) = Text(fields, info.symbol, "fields");

        // "title" is optional, and so is each of its members. A member the file omits keeps its
        // TTitleBlock default.
        if (document.contains("title")) {
            const TJson& title = Object(document, "title");
            std::vector<std::string_view> keys;
            for (const auto& entry : kTitleBlockMembers) keys.push_back(entry.key);
            KnownKeysOnly(title, keys, "title");
            for (const auto& [key, member] : kTitleBlockMembers)
                if (title.contains(key)) project.title.*member = Text(title, key, "title");
        }
        // Each extra group is read only when its key is present; otherwise the project's extras
        // leave it unset.
        if (document.contains("chain")) project.extras.chain = Chain(Object(document, "chain"));
        if (document.contains("site_loads")) project.extras.siteLoads = SiteLoads(Object(document, "site_loads"));
        if (document.contains("section")) project.extras.section = Section(Object(document, "section"));
        return project;
    }

private:
    TChainTexts Chain(const TJson& chain) {
        KnownKeysOnly(chain, {"model", "storeys", "heights", "joint"}, "chain");
        TChainTexts texts;
        const std::string model = Text(chain, "model", "chain");
        const auto known = ChainModelFromName(model);
        // Besides being recognised, the name must equal the canonical name of the model it maps
        // to. A spelling that ChainModelFromName accepts but that ChainModelName would not write
        // back is refused.
        if (!known || ChainModelName(*known) != model)
            Refuse("unknown \"model\" in \"chain\" \"" + model + "\" (use \"chain\" or \"chain-double\")");
        texts.model = *known;
        texts.storeys = Text(chain, "storeys", "chain");
        texts.heights = Text(chain, "heights", "chain");
        texts.joint = Text(chain, "joint", "chain");
        return texts;
    }

    TSiteLoadTexts SiteLoads(const TJson& site) {
        std::vector<std::string_view> keys;
        for (const auto& entry : kSiteLoadTextKeys) keys.push_back(entry.first);
        KnownKeysOnly(site, keys, "site_loads");
        TSiteLoadTexts texts;
        for (std::size_t i = 0; i < kSiteLoadTextKeys.size(); ++i) {
            const auto& [key, member] = kSiteLoadTextKeys[i];
            // The needed ones first; the others have defaults.
            if (i < kNeededSiteLoadTexts || site.contains(key)) texts.*member = Text(site, key, "site_loads");
        }
        return texts;
    }

    TSectionSource Section(const TJson& section) {
        KnownKeysOnly(section, {"source", "file", "name", "rotation"}, "section");
        TSectionSource source;
        const std::string kind = Text(section, "source", "section");
        const auto known = SectionSourceKindOfName(kind);
        if (!known)
            Refuse("unknown \"source\" in \"section\" \"" + kind + "\" (use \"profile\", \"shape\" or \"drawing\")");
        source.kind = *known;
        if (section.contains("file")) source.file = Text(section, "file", "section");
        source.name = Text(section, "name", "section");
        if (section.contains("rotation")) {
            const TJson& rotation = section["rotation"];
            // The value must be a JSON integer as well as one of the four angles, so 90.0, a
            // floating-point number, is refused.
            const bool valid =
                rotation.is_number_integer() && (rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270);
            if (!valid) Refuse("\"rotation\" in \"section\" is not 0, 90, 180 or 270");
            source.rotation = rotation.get<int>();
        }
        return source;
    }

    // Every message starts with the file name, e.g. "a.json: not a JSON document".
    [[noreturn]] void Refuse(const std::string& what) const { throw EProjectFileError(fileName_ + ": " + what); }

    // Where("Wk", "fields") gives "\"Wk\" in \"fields\"", and an empty parent gives just "\"Wk\"".
    static std::string Where(std::string_view key, std::string_view parent) {
        return parent.empty() ? "\"" + std::string(key) + "\""
                              : "\"" + std::string(key) + "\" in \"" + std::string(parent) + "\"";
    }

    // Stops at the first key not in the list. It does not check that listed keys are present; Text
    // does that when each one is read.
    void KnownKeysOnly(const TJson& object, const std::vector<std::string_view>& keys, std::string_view parent) {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (std::string_view name : keys) known = known || key == name;
            if (!known)
                Refuse("unknown key " + Where(key, parent) +
                       " (a newer version of the program may have written it; nothing was opened)");
        }
    }

    // Used only on the document's top level, hence the empty parent in its messages.
    const TJson& Object(const TJson& parent, std::string_view key) {
        const auto place = parent.find(key);
        if (place == parent.end()) Refuse("no " + Where(key, ""));
        if (!place->is_object()) Refuse(Where(key, "") + " is not an object");
        return *place;
    }

    std::string Text(const TJson& parent, std::string_view key, std::string_view parentName) {
        const auto place = parent.find(key);
        if (place == parent.end()) Refuse(Where(key, parentName) + " is missing");
        if (!place->is_string()) Refuse(Where(key, parentName) + " is not a text");
        std::string text = place->get<std::string>();
        // Every text is echoed as one line: into the report's header, its
        // title block, a field's error message.
        if (const auto control = FirstControlCharacter(text))
            Refuse(Where(key, parentName) + " holds a line break or another control character (" + *control +
                   "); a project's texts are one plain line");
        return text;
    }

    // A reference, so the string the reader was built with must outlive it. ParseProject uses the
    // reader within that single call.
    const std::string& fileName_;
};

[[noreturn]] void RaiseSystemError(const std::string& what, const std::filesystem::path& path, int error) {
    // std::strerror turns the error number into the system's text, e.g. for EISDIR.
    throw EProjectFileError("cannot " + what + " " + path.string() + ": " + std::strerror(error));
}

}  // namespace

std::string ProjectText(const TProject& project) {
    using TOrderedJson = nlohmann::ordered_json;  // the keys in the order of the format
    TOrderedJson document;
    document["format"] = kProjectFormat;
    // A project with no extras is written as version 1, so readers that know only version 1 can
    // still open it.
    document["version"] = project.extras.Any() ? kProjectVersion : kPlainProjectVersion;
    document["model"] = ModelName(project.model);
    document["material"] = project.material;
    TOrderedJson fields = TOrderedJson::object();
    for (const auto& info : kInputFields) fields[std::string(info.symbol)] = project.Field(info.field);
    document["fields"] = std::move(fields);
    TOrderedJson title = TOrderedJson::object();
    for (const auto& [key, member] : kTitleBlockMembers) title[std::string(key)] = project.title.*member;
    // The title is always written, even when all its texts are empty, so reopening restores it
    // member by member.
    document["title"] = std::move(title);
    if (const auto& chain = project.extras.chain) {
        document["chain"] = {{"model", ChainModelName(chain->model)},
                             {"storeys", chain->storeys},
                             {"heights", chain->heights},
                             {"joint", chain->joint}};
    }
    if (const auto& site = project.extras.siteLoads) {
        auto& written = document["site_loads"];
        // Every site-load key is written, optional ones included, so a reopened project reads all
        // of them back instead of defaults.
        for (const auto& [key, member] : kSiteLoadTextKeys) written[std::string(key)] = (*site).*member;
    }
    if (const auto& section = project.extras.section) {
        document["section"] = {{"source", SectionSourceKindName(section->kind)},
                               {"file", section->file},
                               {"name", section->name},
                               {"rotation", section->rotation}};
    }
    try {
        // The library's dump throws type_error on a string that is not valid UTF-8. The catch
        // turns this into a refusal to save.
        return document.dump(2) + "\n";
    } catch (const nlohmann::json::type_error&) {
        throw EProjectFileError("a text of the project is not UTF-8; the project was not saved");
    }
}

TProject ParseProject(std::string_view text, const std::string& fileName) {
    return TProjectReader(fileName).Read(text);
}

TProject ReadProjectFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) RaiseSystemError("open", path, errno);
    std::error_code error;
    // The non-throwing overload of is_directory is used, so a failing query just returns false.
    // Refusing here covers systems where the stream opens a directory without error.
    if (std::filesystem::is_directory(path, error)) RaiseSystemError("open", path, EISDIR);
    std::string text;
    char buffer[4096];
    // Reads 4096-byte chunks. The last, partial read fails the stream but leaves gcount above
    // zero, so its bytes are still appended. The loop ends when a read brings nothing.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > kLargestProjectFile)
            throw EProjectFileError(path.string() + ": not a Zantrel project file (larger than 1 MiB)");
    }
    // bad() separates a read error from the normal end of file that ends the loop.
    if (file.bad()) RaiseSystemError("read", path, errno);
    return ParseProject(text, path.string());
}

void SaveProjectFile(const std::filesystem::path& path, const TProject& project) {
    try {
        // A write failure is rethrown as EProjectFileError with the same message. A UTF-8 refusal
        // from ProjectText is already that type and passes through unchanged.
        WriteWholeFile(path, ProjectText(project));
    } catch (const EFileWriteError& e) {
        throw EProjectFileError(e.what());
    }
}

TWindowSettings ProjectSettings(const TProject& project) {
    TWindowSettings settings;
    settings.model = project.model;
    settings.material = project.material;
    // Put marks the material text as taken whole rather than typed as a rule.
    settings.materialEntry = TMaterialEntry::Put;
    // One assignment per input field, in kInputFields order, so each of the project's field texts
    // is set.
    for (const auto& info : kInputFields) settings.fields.emplace_back(info.field, project.Field(info.field));
    settings.extras = project.extras;
    return settings;
}

TWindowSettings SettingsOverProject(const TProject& project, const TWindowSettings& over) {
    TWindowSettings settings = ProjectSettings(project);
    if (over.model) settings.model = over.model;
    if (over.material) {
        settings.material = over.material;
        settings.materialEntry = over.materialEntry;
        // When the other material is a preset grade, the project's assignments for the preset's
        // fields are erased. The preset's own values are then not overwritten by the project's
        // texts.
        if (const auto presets = MaterialPresetTexts(ReadMaterialText(*over.material, over.materialEntry).index)) {
            std::erase_if(settings.fields, [&presets](const auto& assignment) {
                for (const auto& preset : *presets)
                    if (preset.field == assignment.first) return true;
                return false;
            });
        }
    }
    // The other settings' field texts are appended after the project's, so they come later in the
    // list of assignments.
    settings.fields.insert(settings.fields.end(), over.fields.begin(), over.fields.end());
    // A field the other settings write drops any extra input that would write over it. Their own
    // extras are then laid over the project's.
    for (const auto& [field, text] : over.fields) DropExtrasWrittenOver(*settings.extras, field);
    if (over.extras) LayExtrasOver(*settings.extras, *over.extras);
    return settings;
}

TProject ProjectOfWindow(TMechanicalModel model, std::string material, const TFieldSource& fields, TTitleBlock title,
                         TExtraInputs extras) {
    TProject project;
    project.model = model;
    project.material = std::move(material);
    // Every field text is taken from the window as it stands, unparsed.
    for (const auto& info : kInputFields) project.Field(info.field) = fields.FieldText(info.field);
    project.title = std::move(title);
    project.extras = std::move(extras);
    return project;
}

}  // namespace zantrel
