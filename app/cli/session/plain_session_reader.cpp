#include "plain_session_reader.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "control_characters.h"
#include "decimal_separator.h"
#include "input_fields.h"
#include "model_names.h"
#include "utf8_text.h"

namespace zantrel::cli {

namespace {

// JSON read token by token; every method returns false where the text is
// not what a plain document holds there.
class TPlainReader {
public:
    explicit TPlainReader(std::string_view text, std::size_t at = 0) : text_(text), at_(at) {}

    std::size_t At() {
        SkipSpace();
        return at_;
    }
    bool AtEnd() { return At() == text_.size(); }

    // Takes c after any white space.
    bool Take(char c) {
        if (At() == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    // A string with no escape and no control character, in well-formed UTF-8.
    bool String(std::string_view& value) {
        if (!Take('"')) return false;
        const std::size_t start = at_;
        unsigned char bytes = 0;  // every byte's bits
        for (; at_ < text_.size(); ++at_) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') break;
            if (c == '\\' || c < 0x20) return false;
            bytes |= c;
        }
        if (at_ == text_.size()) return false;
        value = text_.substr(start, at_ - start);
        ++at_;
        return bytes < 0x80 || WellFormedUtf8Length(value) == value.size();  // ASCII is well-formed
    }

    // An object, member(key) reading the value of each member.
    template <class TMember>
    bool Object(TMember&& member) {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        do {
            std::string_view key;
            if (!String(key) || !Take(':') || !member(key)) return false;
        } while (Take(','));
        return Take('}');
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_;
};

// A field given in a command: its name and text.
struct TGivenField {
    const TInputFieldInfo* info;
    std::string_view text;
};

// One command over command. The fields are put in the order of their names'
// bytes, the order in which the full reader meets them. Without kBuild the
// command is only checked, as the whole document is before it runs, and
// command is left as it was.
template <bool kBuild>
bool ReadCommand(TPlainReader& reader, [[maybe_unused]] TSessionCommand& command) {
    if constexpr (kBuild) {
        auto fields = std::move(command.settings.fields);
        fields.clear();
        command = TSessionCommand{};
        command.settings.fields = std::move(fields);
    }
    std::array<TGivenField, kInputFields.size()> given{};
    std::size_t givenCount = 0;
    bool named = false, modelSeen = false, materialSeen = false, fieldsSeen = false;
    const bool read = reader.Object([&](std::string_view key) {
        std::string_view value;
        if (key == "command" && !named) {
            named = true;
            if (!reader.String(value)) return false;
            if (value != "calculate" && value != "preselect") return false;
            if constexpr (kBuild) command.preselect = value == "preselect";
            return true;
        }
        if (key == "model" && !modelSeen) {
            modelSeen = true;
            if (!reader.String(value)) return false;
            const auto model = ModelFromName(value);
            if constexpr (kBuild) command.settings.model = model;
            return model.has_value();
        }
        if (key == "material" && !materialSeen) {
            materialSeen = true;
            if (!reader.String(value) || FirstControlCharacter(value)) return false;
            if constexpr (kBuild) command.settings.material = std::string(value);
            return true;
        }
        if (key == "fields" && !fieldsSeen) {
            fieldsSeen = true;
            std::bitset<kInputFields.size()> seen;
            return reader.Object([&](std::string_view name) {
                const TInputFieldInfo* info = FindInputField(name);
                if (info == nullptr) return false;
                const auto index = static_cast<std::size_t>(info->field);
                if (seen.test(index)) return false;  // a name given twice
                seen.set(index);
                given[givenCount] = {info, {}};
                return reader.String(given[givenCount++].text);
            });
        }
        return false;
    });
    if (!read || !named) return false;
    if constexpr (kBuild) {
        std::sort(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(givenCount),
                  [](const TGivenField& a, const TGivenField& b) { return a.info->symbol < b.info->symbol; });
        for (std::size_t i = 0; i < givenCount; ++i)
            command.settings.fields.emplace_back(given[i].info->field, given[i].text);
    }
    return true;
}

}  // namespace

std::optional<TPlainSession> ReadPlainSession(std::string_view text) {
    TPlainReader reader(text);
    TPlainSession session;
    bool separatorSeen = false, commandsSeen = false;
    TSessionCommand unused;  // only checked here: each is built as it runs
    const bool read = reader.Object([&](std::string_view key) {
        if (key == "separator" && !separatorSeen) {
            separatorSeen = true;
            std::string_view separator;
            if (!reader.String(separator) || !SeparatorProblem(separator).empty()) return false;
            session.separator = separator;
            return true;
        }
        if (key == "commands" && !commandsSeen) {
            commandsSeen = true;
            if (!reader.Take('[')) return false;
            if (reader.Take(']')) return true;
            do {
                session.commands.push_back(reader.At());
                if (!ReadCommand<false>(reader, unused)) return false;
            } while (reader.Take(','));
            return reader.Take(']');
        }
        return false;
    });
    if (!read || !commandsSeen || !reader.AtEnd()) return std::nullopt;
    return session;
}

void ReadPlainCommand(std::string_view text, std::size_t offset, TSessionCommand& command) {
    TPlainReader reader(text, offset);
    ReadCommand<true>(reader, command);
}

}  // namespace zantrel::cli
