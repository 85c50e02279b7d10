#include "session_command.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "design_data.h"
#include "errors.h"
#include "exit_status.h"
#include "field_assignments.h"
#include "decimal_separator.h"
#include "hex_float.h"
#include "json_unique_keys.h"
#include "json_text.h"
#include "memory_window.h"
#include "message_text.h"
#include "model_names.h"
#include "usage_error.h"

namespace zantrel::cli {

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& where, const std::string& what) {
    throw TUsageError(where.empty() ? what : where + ": " + what);
}

std::string TypeName(const json& value) { return value.type_name(); }

const std::string& ExpectString(const json& value, const std::string& where) {
    if (!value.is_string()) Refuse(where, "expected a string, found " + TypeName(value));
    return value.get_ref<const std::string&>();
}

TSessionCommand ParseCommand(const json& entry, const std::string& where) {
    if (!entry.is_object()) Refuse(where, "expected an object, found " + TypeName(entry));
    TSessionCommand command;
    bool named = false;
    for (const auto& [key, value] : entry.items()) {
        const std::string place = where + "." + key;
        if (key == "command") {
            const std::string& name = ExpectString(value, place);
            if (name == "calculate")
                command.preselect = false;
            else if (name == "preselect")
                command.preselect = true;
            else
                Refuse(place, "unknown command \"" + name + "\" (use \"calculate\" or \"preselect\")");
            named = true;
        } else if (key == "model") {
            const std::string& name = ExpectString(value, place);
            command.settings.model = ModelFromName(name);
            if (!command.settings.model)
                Refuse(place, "unknown model \"" + name + "\" (use " + std::string(kModelNameList) + ")");
        } else if (key == "material") {
            command.settings.material = ExpectString(value, place);
            if (const auto control = FirstControlCharacter(*command.settings.material))
                Refuse(place, "holds a line break or another control character (" + *control +
                                  "); the material is echoed into the report as one line");
        } else if (key == "fields") {
            if (!value.is_object()) Refuse(place, "expected an object, found " + TypeName(value));
            for (const auto& [name, text] : value.items()) {
                const TInputFieldInfo* info = FindInputField(name);
                if (info == nullptr)
                    Refuse(place + "." + name, "unknown field name (the fields are " + InputSymbolList() + ")");
                command.settings.fields.emplace_back(info->field, ExpectString(text, place + "." + name));
            }
        } else {
            Refuse(place, "unknown key (a command has \"command\", \"model\", \"material\" and \"fields\")");
        }
    }
    if (!named) Refuse(where, "the key \"command\" is missing");
    return command;
}

// The parser's message without its "[json.exception.parse_error.101] " prefix.
std::string ParseErrorText(const json::exception& e) {
    std::string message = e.what();
    if (!message.empty() && message.front() == '[') {
        const auto end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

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

// One command's result as one compact JSON object, written into out.
void AppendResult(std::string& out, const std::optional<std::string>& error, TMemoryWindow& window,
                  const TDesignData& data) {
    out += "{\"error\":";
    if (error)
        AppendJsonString(out, *error);
    else
        out += "null";
    out += ",\"memo1\":";
    AppendLines(out, window.Report());
    out += ",\"memo2\":";
    AppendLines(out, window.Preselection());
    out += ",\"memo3\":";
    AppendLines(out, window.Conclusion());
    out += window.MultiSpanBoxes().determinate ? ",\"checkbox2\":true" : ",\"checkbox2\":false";
    out += window.MultiSpanBoxes().onceIndeterminate ? ",\"checkbox3\":true" : ",\"checkbox3\":false";
    out += ",\"record\":{";
    bool first = true;
    for (const auto& field : kDesignFields) {
        if (!first) out += ',';
        AppendJsonString(out, field.name);
        out += ":\"";  // the hexadecimal form needs no escape
        AppendHexFloat(out, data.*field.member);
        out += '"';
        first = false;
    }
    out += "}}";
}

}  // namespace

TSessionDocument ParseSessionDocument(std::string_view text) {
    if (text.size() > kLongestSessionDocument) Refuse("", "the document is larger than 64 MiB");
    // A NUL would end the text for the parser: whatever follows would go unread.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw TUsageError(
            "malformed JSON: a NUL byte at byte " + std::to_string(nul + 1) + " (line " +
            std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) + ")");
    json document;
    try {
        // A key given twice is refused, as report refuses a field given twice.
        document = ParseJsonWithUniqueKeys(text);
    } catch (const EDuplicateJsonKey& e) {
        throw TUsageError(e.what());
    } catch (const json::exception& e) {
        throw TUsageError("malformed JSON: " + ParseErrorText(e));
    }
    if (!document.is_object()) Refuse("", "the document must be a JSON object, found " + TypeName(document));
    TSessionDocument parsed;
    bool hasCommands = false;
    for (const auto& [key, value] : document.items()) {
        if (key == "separator") {
            parsed.separator = ExpectString(value, key);
            if (const std::string problem = SeparatorProblem(parsed.separator); !problem.empty()) Refuse(key, problem);
        } else if (key == "commands") {
            if (!value.is_array()) Refuse(key, "expected an array, found " + TypeName(value));
            parsed.commands.reserve(value.size());
            for (std::size_t i = 0; i < value.size(); ++i)
                parsed.commands.push_back(ParseCommand(value[i], "commands[" + std::to_string(i) + "]"));
            hasCommands = true;
        } else {
            Refuse(key, "unknown key (the document has \"separator\" and \"commands\")");
        }
    }
    if (!hasCommands) Refuse("", "the key \"commands\" is missing");
    return parsed;
}

int RunSession(std::istream& in, std::ostream& out, std::ostream& err) {
    // Read no more than the longest document and one byte: beyond it the
    // document is refused before anything is parsed.
    std::string text;
    std::vector<char> chunk(1 << 16);
    while (in && text.size() <= kLongestSessionDocument) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        err << "zantrel-cli session: cannot read the document\n";
        return kExitError;
    }
    TSessionDocument document;
    try {
        document = ParseSessionDocument(text);
    } catch (const TUsageError& e) {
        err << "zantrel-cli session: " << EscapeControls(e.what()) << '\n';
        return kExitError;
    }

    TMemoryWindow window(document.separator);
    TDesignSession session;
    out << "{\"results\":[";
    bool first = true;
    std::string line;  // one result at a time, its buffer reused
    for (const TSessionCommand& command : document.commands) {
        window.ResetInputs();
        ApplySettings(window, command.settings);
        std::optional<std::string> error;
        if (command.preselect) {
            try {
                window.Preselect(session);
            } catch (const ECalculationError& e) {
                error = ErrorBoxText(e.Message());
            }
        } else if (const TCalculationResult result = window.Calculate(session); result.error) {
            error = ErrorBoxText(result.error->message);
        }
        line.assign(first ? "\n" : ",\n");
        AppendResult(line, error, window, session.Data());
        out << line;
        first = false;
    }
    out << "\n]}\n";
    return kExitPassed;
}

}  // namespace zantrel::cli
