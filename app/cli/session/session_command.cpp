/*
 * Reads a session document, a JSON object with a "separator" and a list of "commands", and runs
 * each command in turn on one memory window, writing one JSON result per command.
 * ParseSessionDocument first tries the plain reader, which keeps only where each command starts in
 * the text. Otherwise it parses the whole tree with unique keys, checks every command with
 * ParseCommand and keeps only the commands array. TSessionDocument::ReadCommand reads command i
 * again, into one reused TSessionCommand, just before RunSession runs it. TResultWriter carries
 * memo line texts and record member texts from result to result, so parts left unchanged are
 * copied instead of being encoded again.
 */
#include "session_command.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "chain_json.h"
#include "chain_of_window.h"
#include "design_data.h"
#include "errors.h"
#include "exit_status.h"
#include "field_assignments.h"
#include "decimal_separator.h"
#include "hex_float.h"
#include "json_unique_keys.h"
#include "json_text.h"
#include "input_fields.h"
#include "memory_window.h"
#include "message_text.h"
#include "model_names.h"
#include "plain_session_reader.h"
#include "project_file.h"
#include "site_loads.h"
#include "usage_error.h"

namespace zantrel::cli {

namespace {

using nlohmann::json;

// Every refusal is a TUsageError whose text is "where: what", or only "what" when where is empty,
// as for document-level problems.
[[noreturn]] void Refuse(const std::string& where, const std::string& what) {
    throw TUsageError(where.empty() ? what : where + ": " + what);
}

std::string TypeName(const json& value) { return value.type_name(); }

// Returns a reference into value, so it is valid only while that json lives.
const std::string& ExpectString(const json& value, const std::string& where) {
    if (!value.is_string()) Refuse(where, "expected a string, found " + TypeName(value));
    return value.get_ref<const std::string&>();
}

// The members of an object, each a text, by name.
template <typename TTexts>
TTexts ParseTexts(const json& value, const std::string& where,
                  std::span<const std::pair<std::string_view, std::string TTexts::*>> members, TTexts texts = {}) {
    // Each key of the object must name one of members; its string value goes into that member. A
    // key that is absent leaves the member as it was in texts. The first unknown key is refused,
    // with the accepted names listed in their order.
    if (!value.is_object()) Refuse(where, "expected an object, found " + TypeName(value));
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        const json& text = item.value();
        const auto member =
            std::find_if(members.begin(), members.end(), [&key](const auto& m) { return m.first == key; });
        if (member == members.end()) {
            std::string names;
            // For the chain's members this builds "storeys", "storey_height", "joint".
            for (const auto& m : members) names += (names.empty() ? "\"" : ", \"") + std::string(m.first) + "\"";
            Refuse(where + "." + key, "unknown key (use " + names + ")");
        }
        texts.*member->second = ExpectString(text, where + "." + key);
    }
    return texts;
}

// "model" is not a text, so it is read here and erased from a copy; otherwise ParseTexts would
// refuse it as an unknown key. A value that is not an object is left for ParseTexts to refuse.
TChainTexts ParseChain(const json& value, const std::string& where) {
    json texts = value;
    TChainTexts chain;
    if (value.is_object() && value.contains("model")) {
        const std::string& name = ExpectString(value["model"], where + ".model");
        const auto model = ChainModelFromName(name);
        if (!model)
            Refuse(where + ".model",
                   "unknown chain model \"" + name + "\" (use chain, chain-double, 多跨静定 or 多跨超静定)");
        chain.model = *model;
        texts.erase("model");
    }
    static constexpr std::array<std::pair<std::string_view, std::string TChainTexts::*>, 3> kMembers{
        {{"storeys", &TChainTexts::storeys}, {"storey_height", &TChainTexts::heights}, {"joint", &TChainTexts::joint}}};
    // Passing chain as the starting texts keeps the model read above.
    return ParseTexts<TChainTexts>(texts, where, kMembers, chain);
}

TSiteLoadTexts ParseSite(const json& value, const std::string& where) {
    return ParseTexts<TSiteLoadTexts>(value, where, kSiteLoadTextKeys);
}

// The source's file, name and texts; its kind and rotation are read apart.
struct TSectionTexts {
    std::string file, name, Ix, Wx, An;
};

TSessionSection ParseSection(const json& value, const std::string& where) {
    // "kind" and "rotation" are not texts, so they are read and erased here, as in ParseChain;
    // every other key goes through ParseTexts.
    if (!value.is_object()) Refuse(where, "expected an object, found " + TypeName(value));
    json texts = value;
    TSessionSection section;
    if (value.contains("kind")) {
        const std::string& name = ExpectString(value["kind"], where + ".kind");
        const auto kind = SectionSourceKindOfName(name);
        if (!kind) Refuse(where + ".kind", "unknown kind \"" + name + "\" (use profile, shape or drawing)");
        section.source.kind = *kind;
        texts.erase("kind");
    }
    if (value.contains("rotation")) {
        const json& rotation = value["rotation"];
        // Accepts only integers that are multiples of 90 in [0, 360). For example, -90 passes the
        // % 90 test but fails the < 0 test, and 450 fails the >= 360 test.
        if (!rotation.is_number_integer() || rotation.get<int>() % 90 != 0 || rotation.get<int>() < 0 ||
            rotation.get<int>() >= 360)
            Refuse(where + ".rotation", "expected 0, 90, 180 or 270");
        section.source.rotation = rotation.get<int>();
        texts.erase("rotation");
    }
    static constexpr std::array<std::pair<std::string_view, std::string TSectionTexts::*>, 5> kMembers{
        {{"file", &TSectionTexts::file},
         {"name", &TSectionTexts::name},
         {"Ix", &TSectionTexts::Ix},
         {"Wx", &TSectionTexts::Wx},
         {"An", &TSectionTexts::An}}};
    // Any of file, name, Ix, Wx or An that is not given stays an empty string.
    const TSectionTexts read = ParseTexts<TSectionTexts>(texts, where, kMembers);
    section.source.file = read.file;
    section.source.name = read.name;
    section.Ix = read.Ix;
    section.Wx = read.Wx;
    section.An = read.An;
    return section;
}

// The place of a key in the command at where, written out only for a message.
std::string Place(const std::string& where, std::string_view key) { return where + "." + std::string(key); }

// The place is only built when the value is refused, so a well-formed command builds no strings
// for messages.
const std::string& ExpectString(const json& value, const std::string& where, std::string_view key) {
    if (!value.is_string()) Refuse(Place(where, key), "expected a string, found " + TypeName(value));
    return value.get_ref<const std::string&>();
}

// Reads the command at where over command, keeping the buffer of its fields.
void ParseCommand(const json& entry, const std::string& where, TSessionCommand& command) {
    // Each key sets one part of the command. An unknown key, a wrong type or an unknown name is
    // refused at its place, e.g. "commands[2].fields.XYZ". "command" is the only key that must be
    // present.
    if (!entry.is_object()) Refuse(where, "expected an object, found " + TypeName(entry));
    // The fields vector keeps its allocation across commands, while every other member goes back
    // to its default.
    auto fields = std::move(command.settings.fields);
    fields.clear();
    command = TSessionCommand{};
    command.settings.fields = std::move(fields);
    bool named = false;
    for (const auto& [key, value] : entry.items()) {
        if (key == "command") {
            const std::string& name = ExpectString(value, where, key);
            if (name == "calculate")
                command.preselect = false;
            else if (name == "preselect")
                command.preselect = true;
            else
                Refuse(Place(where, key), "unknown command \"" + name + "\" (use \"calculate\" or \"preselect\")");
            named = true;
        } else if (key == "model") {
            const std::string& name = ExpectString(value, where, key);
            command.settings.model = ModelFromName(name);
            if (!command.settings.model)
                Refuse(Place(where, key), "unknown model \"" + name + "\" (use " + std::string(kModelNameList) + ")");
        } else if (key == "material") {
            command.settings.material = ExpectString(value, where, key);
            if (const auto control = FirstControlCharacter(*command.settings.material))
                Refuse(Place(where, key), "holds a line break or another control character (" + *control +
                                              "); the material is echoed into the report as one line");
        } else if (key == "fields") {
            if (!value.is_object()) Refuse(Place(where, key), "expected an object, found " + TypeName(value));
            // items() of a default nlohmann object goes in key order, and the fields are appended
            // in that order; the plain reader sorts its fields so that they come out the same way.
            for (const auto& [name, text] : value.items()) {
                const TInputFieldInfo* info = FindInputField(name);
                if (info == nullptr)
                    Refuse(Place(Place(where, key), name),
                           "unknown field name (the fields are " + InputSymbolList() + ")");
                if (!text.is_string())
                    Refuse(Place(Place(where, key), name), "expected a string, found " + TypeName(text));
                command.settings.fields.emplace_back(info->field, text.get_ref<const std::string&>());
            }
        } else if (key == "open") {
            command.open = ExpectString(value, where, key);
        } else if (key == "save") {
            command.save = ExpectString(value, where, key);
        } else if (key == "chain") {
            // A null chain leaves the command without a chain, the same as when the key is absent.
            command.chain = value.is_null() ? std::optional<TChainTexts>() : ParseChain(value, Place(where, key));
        } else if (key == "site") {
            command.site = ParseSite(value, Place(where, key));
        } else if (key == "section") {
            command.section = ParseSection(value, Place(where, key));
        } else {
            Refuse(Place(where, key),
                   "unknown key (a command has \"command\", \"model\", \"material\", \"fields\", \"open\", "
                   "\"chain\", \"site\", \"section\" and \"save\")");
        }
    }
    if (!named) Refuse(where, "the key \"command\" is missing");
}

// For example, CommandPlace(3) gives "commands[3]", so a message reads "commands[3].model: ...".
std::string CommandPlace(std::size_t i) { return "commands[" + std::to_string(i) + "]"; }

// The parser's message without its "[json.exception.parse_error.101] " prefix.
std::string ParseErrorText(const json::exception& e) {
    std::string message = e.what();
    if (!message.empty() && message.front() == '[') {
        const auto end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

// Writes ["line1","line2"]; a memo with no lines gives [].
void AppendLines(std::string& out, const TStringMemo& memo) {
    out += '[';
    bool first = true;
    for (const std::string& line : memo.Lines()) {
        if (!first) out += ',';
        AppendJsonString(out, line);
        first = false;
    }
    out += ']';
}

// The JSON texts of a memo's lines as the commands before left them: most
// lines of a report stay as they were from command to command, and a line
// unchanged is copied instead of being escaped again. Each line number keeps
// the last two texts it held, so that commands switching between the two
// models, whose reports differ in length, still find their lines.
class TMemoJson {
public:
    // kept_ grows to the longest memo seen and never shrinks, so entries past lines.size() sit
    // unused until a longer report comes.
    void Append(std::string& out, const TStringMemo& memo) {
        const auto lines = memo.Lines();
        if (lines.size() > kept_.size()) kept_.resize(lines.size());
        out += '[';
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) out += ',';
            out += kept_[i].Json(lines[i]);
        }
        out += ']';
    }

private:
    // A line's JSON text; the line itself kept apart only when it needed an
    // escape or a repair (a plain line is the JSON text without its quotes).
    struct TText {
        std::string json, escapedLine;
        bool Holds(std::string_view line) const {
            // A kept line needed an escape, so it has at least one byte. An empty line has the
            // JSON text "" of size 0 + 2 and is handled as plain.
            if (!escapedLine.empty()) return escapedLine == line;  // never empty when it is kept
            // For example, the line Ix = 5 is plain when json is "Ix = 5" with its quotes: the
            // size is 6 + 2 and the bytes between the quotes match.
            return json.size() == line.size() + 2 && line == std::string_view(json).substr(1, line.size());
        }
    };
    // A line number's last two texts.
    struct TKept {
        std::array<TText, 2> texts;
        std::size_t latest = 0;
        const std::string& Json(std::string_view line) {
            for (std::size_t n = 0; n < texts.size(); ++n) {
                TText& text = texts[(latest + n) % texts.size()];
                if (text.Holds(line)) {
                    latest = (latest + n) % texts.size();
                    return text.json;
                }
            }
            // After a hit, latest points at the slot just used, so the next slot is the one used
            // less recently.
            latest = (latest + 1) % texts.size();  // over the older one
            TText& text = texts[latest];
            text.json.clear();
            AppendJsonString(text.json, line);
            // escaping and repairing lengthen a text: the same length is a plain line
            if (text.json.size() == line.size() + 2)
                text.escapedLine.clear();
            else
                text.escapedLine.assign(line);
            return text.json;
        }
    };
    std::vector<TKept> kept_;  // by line number
};

// The record's members as JSON, each written again only when its value has
// changed since the command before.
class TRecordJson {
public:
    // Each value is compared by its bits with the value last written. 0.0 and -0.0 therefore count
    // as a change, while a NaN with the same bits does not.
    void Append(std::string& out, const TDesignData& data) {
        out += '{';
        for (std::size_t i = 0; i < kDesignFields.size(); ++i) {
            const double value = data.*kDesignFields[i].member;
            TMember& member = members_[i];
            std::uint64_t bits = 0;  // memcpy: the web build's library has no std::bit_cast
            std::memcpy(&bits, &value, sizeof bits);
            // json is empty only before the first write, so the first command writes every member
            // in full.
            if (member.json.empty() || bits != member.bits) {
                if (member.json.empty()) {  // the name, written once
                    AppendJsonString(member.json, kDesignFields[i].name);
                    member.json += ":\"";  // the hexadecimal form needs no escape
                    member.nameLength = member.json.size();
                }
                member.bits = bits;
                // Cutting back to nameLength drops the old hexadecimal value and its closing
                // quote, leaving "name":" to append to.
                member.json.resize(member.nameLength);
                AppendHexFloat(member.json, value);
                member.json += '"';
            }
            if (i > 0) out += ',';
            out += member.json;
        }
        out += '}';
    }

private:
    struct TMember {
        std::uint64_t bits = 0;      // of the value written in json
        std::string json;            // "name":"hexadecimal"
        std::size_t nameLength = 0;  // of its "name":" part
    };
    // Indexed like kDesignFields; each TMember keeps the last text for its field.
    std::array<TMember, kDesignFields.size()> members_;
};

// What the results of a session keep from command to command.
struct TResultWriter {
    // Each memo gets its own TMemoJson because their lines are numbered separately.
    TMemoJson memo1, memo2, memo3;
    TRecordJson record;
};

// One command's result as one compact JSON object, written into out.
void AppendResult(std::string& out, TResultWriter& writer, const std::optional<std::string>& error,
                  TMemoryWindow& window, const TDesignData& data) {
    // Written the same way whether or not error is set, so a failed command still reports whatever
    // the window holds. The shape is
    // {"error":..,"memo1":[..],"memo2":[..],"memo3":[..],"checkbox2":..,"checkbox3":..,"record":{..}}.
    out += "{\"error\":";
    if (error)
        AppendJsonString(out, *error);
    else
        out += "null";
    out += ",\"memo1\":";
    writer.memo1.Append(out, window.Report());
    out += ",\"memo2\":";
    writer.memo2.Append(out, window.Preselection());
    out += ",\"memo3\":";
    writer.memo3.Append(out, window.Conclusion());
    out += window.MultiSpanBoxes().determinate ? ",\"checkbox2\":true" : ",\"checkbox2\":false";
    out += window.MultiSpanBoxes().onceIndeterminate ? ",\"checkbox3\":true" : ",\"checkbox3\":false";
    out += ",\"record\":";
    writer.record.Append(out, data);
    out += '}';
}

// Opens the command's project, then sets its settings and extra inputs.
void SetUpWindow(TMemoryWindow& window, const TSessionCommand& command) {
    // The project opens first, so the command's own settings, chain, site and section are applied
    // over it.
    if (command.open) ApplySettings(window, ProjectSettings(ReadProjectFile(*command.open)));
    ApplySettings(window, command.settings);
    if (command.chain) window.SetChain(*command.chain);
    if (command.site) {
        // Read after ApplySettings, so the site loads use the Gk, B and L that this command's
        // fields set.
        const std::string Gk = window.FieldText(TInputField::Gk), B = window.FieldText(TInputField::B),
                          L = window.FieldText(TInputField::L);
        const std::string separator = window.DecimalSeparator();
        const TSiteLoads loads =
            ComputeSiteLoads(SiteLoadInputsOfTexts(*command.site, {Gk, B, L}, separator), separator);
        window.ApplySiteLoads(*command.site, loads.WkText, loads.EkText);
    }
    if (command.section)
        window.ApplySection(command.section->source, command.section->Ix, command.section->Wx, command.section->An);
}

// The chain of the window: {"report": [...], "conclusion": [...], "results": {...}}.
std::string ChainResultText(const TMemoryWindow& window) {
    // Dereferences the chain unconditionally: it is called only when window.Extras().chain is set.
    const TChainCalculation chain = CalculateChain(window, *window.Extras().chain);
    TStringMemo report, conclusion;
    WriteWindowChainReport(report, conclusion, window, chain);
    std::string text = "{\"report\":";
    AppendLines(text, report);
    text += ",\"conclusion\":";
    AppendLines(text, conclusion);
    // The chain's results are added as the object ChainResultJson gives, not as lines.
    text += ",\"results\":" + ChainResultJson(chain.input, chain.result) + "}";
    return text;
}

}  // namespace

TSessionDocument::TSessionDocument() = default;
TSessionDocument::TSessionDocument(TSessionDocument&&) noexcept = default;
TSessionDocument& TSessionDocument::operator=(TSessionDocument&&) noexcept = default;
TSessionDocument::~TSessionDocument() = default;

// Exactly one of the two forms is filled, depending on which reader accepted the document.
std::size_t TSessionDocument::Size() const { return commands_ ? commands_->size() : plainCommands_.size(); }

// i must be below Size(). Both paths reset command and keep its fields buffer.
void TSessionDocument::ReadCommand(std::size_t i, TSessionCommand& command) const {
    if (commands_)
        ParseCommand((*commands_)[i], CommandPlace(i), command);
    else
        ReadPlainCommand(plainText_, plainCommands_[i], command);
}

TSessionDocument ParseSessionDocument(std::string_view text) {
    // The size is checked before any reading, so an oversized document is never parsed.
    if (text.size() > kLongestSessionDocument) Refuse("", "the document is larger than 64 MiB");
    // A NUL would end the text for the parser: whatever follows would go unread.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw TUsageError(
            "malformed JSON: a NUL byte at byte " + std::to_string(nul + 1) + " (line " +
            std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) + ")");
    // A plain document, as scripts write long runs, is read without its tree.
    if (auto plain = ReadPlainSession(text)) {
        // The plain reader has already checked everything the full reader would, so no tree is
        // built.
        TSessionDocument parsed;
        parsed.separator_ = std::move(plain->separator);
        parsed.plainText_ = text;
        parsed.plainCommands_ = std::move(plain->commands);
        return parsed;
    }
    json document;
    try {
        // A key given twice is refused, as report refuses a field given twice.
        document = ParseJsonWithUniqueKeys(text);
    } catch (const EDuplicateJsonKey& e) {
        throw TUsageError(e.what());
    } catch (const json::exception& e) {
        throw TUsageError("malformed JSON: " + ParseErrorText(e));
    }
    // Any other top-level value, such as an array, is refused before any key is looked at.
    if (!document.is_object()) Refuse("", "the document must be a JSON object, found " + TypeName(document));
    TSessionDocument parsed;
    bool hasCommands = false;
    for (const auto& [key, value] : document.items()) {
        if (key == "separator") {
            parsed.separator_ = ExpectString(value, key);
            if (const std::string problem = SeparatorProblem(parsed.separator_); !problem.empty()) Refuse(key, problem);
        } else if (key == "commands") {
            if (!value.is_array()) Refuse(key, "expected an array, found " + TypeName(value));
            // Every command is checked now; each is read again as it runs.
            TSessionCommand command;
            // One command is reused for every check, so a bad command is reported by its index
            // before anything runs.
            for (std::size_t i = 0; i < value.size(); ++i) ParseCommand(value[i], CommandPlace(i), command);
            hasCommands = true;
        } else {
            Refuse(key, "unknown key (the document has \"separator\" and \"commands\")");
        }
    }
    // A document with only a separator is refused, while an empty commands array is accepted.
    if (!hasCommands) Refuse("", "the key \"commands\" is missing");
    // Only the commands array is kept, moved out of the document; the separator is already in
    // separator_.
    parsed.commands_ = std::make_unique<json>(std::move(document["commands"]));
    return parsed;
}

int RunSession(std::istream& in, std::ostream& out, std::ostream& err) {
    // Read no more than the longest document and one byte: beyond it the
    // document is refused before anything is parsed.
    std::string text;
    // The text is read in 64 KiB chunks. The loop stops once the text is longer than the limit or
    // the stream ends, and ParseSessionDocument then refuses an oversized text.
    std::vector<char> chunk(1 << 16);
    while (in && text.size() <= kLongestSessionDocument) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of input sets only eof and fail, so only bad() means the read itself
    // failed.
    if (in.bad()) {
        err << "zantrel-cli session: cannot read the document\n";
        return kExitError;
    }
    TSessionDocument document;
    try {
        document = ParseSessionDocument(text);
    } catch (const TUsageError& e) {
        // A refused document writes nothing to out and returns kExitError.
        err << "zantrel-cli session: " << EscapeControls(e.what()) << '\n';
        return kExitError;
    }

    // One window and one design session serve every command; only the window's inputs are reset
    // between commands.
    TMemoryWindow window(document.Separator());
    TDesignSession session;
    out << "{\"results\":[";
    bool first = true;
    std::string line;  // one result at a time, its buffer reused
    TSessionCommand command;
    TResultWriter writer;
    for (std::size_t i = 0; i < document.Size(); ++i) {
        document.ReadCommand(i, command);
        // The reset comes before SetUpWindow, so nothing a command entered carries over into the
        // next one.
        window.ResetInputs();
        std::optional<std::string> error;
        std::string chainResult;
        try {
            SetUpWindow(window, command);
        } catch (const EProjectFileError& e) {
            error = e.what();
        } catch (const ECalculationError& e) {
            error = ErrorBoxText(e.Message());
        }
        if (error) {
            // the command does not run on a window only half set up
        } else if (!command.preselect && window.Extras().chain) {
            try {
                chainResult = ChainResultText(window);
            } catch (const ECalculationError& e) {
                error = ErrorBoxText(e.Message());
            }
        } else if (command.preselect) {
            try {
                window.Preselect(session);
            } catch (const ECalculationError& e) {
                error = ErrorBoxText(e.Message());
            }
        } else if (const TCalculationResult result = window.Calculate(session); result.error) {
            error = ErrorBoxText(result.error->message);
        }
        // The project is saved only after a run with no error, and a failed save becomes the
        // command's error.
        if (!error && command.save) {
            try {
                SaveProjectFile(*command.save,
                                ProjectOfWindow(window.Model(), window.MaterialText(), window, {}, window.Extras()));
            } catch (const EProjectFileError& e) {
                error = e.what();
            }
        }
        // Each result goes on its own line, with a comma before every result but the first.
        line.assign(first ? "\n" : ",\n");
        AppendResult(line, writer, error, window, session.Data());
        if (!chainResult.empty()) {
            // This removes the '}' that AppendResult wrote last, so the chain member lands inside
            // the object: ...,"record":{..},"chain":{..}}.
            line.pop_back();  // the result's closing brace
            line += ",\"chain\":" + chainResult + '}';
        }
        out << line;
        first = false;
    }
    out << "\n]}\n";
    // Returns kExitPassed even when commands failed, because each command's error is in its own
    // result.
    return kExitPassed;
}

}  // namespace zantrel::cli
