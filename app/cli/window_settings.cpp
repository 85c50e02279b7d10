/*
 * Shared helpers that act on one TMemoryWindow: settings go into it before a button is pressed,
 * and the report text, check-box suggestion and exit status are read back out of it afterwards.
 * Beside these sit the model names, the separator check, NAME=TEXT parsing and exact hexadecimal
 * doubles. No function keeps state of its own; all that is read or changed lives in the window or
 * outcome passed in.
 */
#include "window_settings.h"

#include <cstdio>
#include <set>

#include "window_texts.h"

namespace zantrel::cli {

namespace {

// The captions of the two suggestion check boxes and the labels that complete them.
constexpr std::string_view kMultiSpanCaption = "多跨铰接连续";
constexpr std::string_view kStaticallyDeterminateLabel = "静定梁";
constexpr std::string_view kOnceIndeterminateLabel = "一次超静定梁";

// Only A to Z are lowered, so any other byte must match exactly; texts of different lengths fail
// at once.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot lead one.
std::size_t Utf8SequenceLength(unsigned char lead) {
    // Bytes C0, C1 and F5 and above never lead a valid sequence, so they give 0 along with the
    // continuation bytes 80 to BF.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

void ApplySettings(TMemoryWindow& window, const TWindowSettings& settings) {
    // Each part is optional, and a part left out leaves the window as it is.
    if (settings.model) window.SelectModel(*settings.model);
    if (settings.material) window.SetMaterialText(*settings.material);
    for (const auto& [field, text] : settings.fields) window.SetFieldText(field, text);
}

std::optional<TMechanicalModel> ModelFromName(std::string_view name, bool acceptChinese) {
    // "SIMPLE" or "Double" match here; the Chinese names match only byte for byte and only with
    // acceptChinese.
    if (EqualsIgnoringAsciiCase(name, "simple")) return TMechanicalModel::mmSimpleBeam;
    if (EqualsIgnoringAsciiCase(name, "double")) return TMechanicalModel::mmDoubleSpan;
    if (acceptChinese) {
        if (name == "单跨") return TMechanicalModel::mmSimpleBeam;
        if (name == "双跨") return TMechanicalModel::mmDoubleSpan;
    }
    return std::nullopt;
}

std::string_view ModelName(TMechanicalModel model) {
    // Any model other than the double span is named "simple".
    return model == TMechanicalModel::mmDoubleSpan ? "double" : "simple";
}

std::string SeparatorProblem(std::string_view separator) {
    if (separator.empty()) return "the decimal separator is empty";
    const auto lead = static_cast<unsigned char>(separator.front());
    const std::size_t length = Utf8SequenceLength(lead);
    // Size must equal the lead's sequence length: "5," or ".." is refused as more than one
    // character.
    if (length == 0 || length != separator.size())
        return "the decimal separator must be exactly one character, not \"" + std::string(separator) + "\"";
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(separator[i]) & 0xC0) != 0x80)
            return "the decimal separator is not valid UTF-8";
    if (length == 1) {
        const char c = separator.front();
        // DEL and bytes below 0x20 are refused together with the characters that may appear in a
        // number.
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e' || c == ' ' ||
            static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "\"" + std::string(separator) + "\" cannot be the decimal separator (a digit, sign, blank, "
                   "exponent letter or control character would make numbers ambiguous)";
    }
    return {};
}

std::string InputSymbolList() {
    std::string list;
    for (const auto& info : kInputFields) {
        if (!list.empty()) list += ", ";
        list += info.symbol;
    }
    return list;
}

std::vector<std::pair<TInputField, std::string>> ParseFieldAssignments(const std::vector<std::string>& arguments) {
    std::vector<std::pair<TInputField, std::string>> fields;
    std::set<TInputField> seen;
    for (const std::string& argument : arguments) {
        const auto equals = argument.find('=');
        // The text after "=" is kept whole, so "An=a=b" gives An with "a=b".
        if (equals == std::string::npos)
            throw TUsageError("\"" + argument + "\" is not NAME=TEXT (NAME is one of " + InputSymbolList() + ")");
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const TInputFieldInfo* info = FindInputField(name);
        if (info == nullptr)
            throw TUsageError("unknown input field \"" + std::string(name) + "\" (the fields are " +
                              InputSymbolList() + ")");
        // A field met a second time is refused, and the throw discards the assignments gathered so
        // far.
        if (!seen.insert(info->field).second)
            throw TUsageError("the field " + std::string(name) + " is given twice");
        fields.emplace_back(info->field, argument.substr(equals + 1));
    }
    return fields;
}

std::string HexFloat(double value) {
    char buffer[64];
    // snprintf returns the length written, used as the string's size; the longest %a text of a
    // double fits well within 64 bytes.
    const int length = std::snprintf(buffer, sizeof buffer, "%a", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string CheckBoxSuggestion(const TMemoryWindow& window) {
    // Empty when neither box is ticked; otherwise the caption, a full-width colon and the ticked
    // labels, with the joining mark only when both are ticked.
    if (!window.CheckBox2() && !window.CheckBox3()) return {};
    std::string text(kMultiSpanCaption);
    text += "：";
    if (window.CheckBox2()) text += kStaticallyDeterminateLabel;
    if (window.CheckBox2() && window.CheckBox3()) text += "、";
    if (window.CheckBox3()) text += kOnceIndeterminateLabel;
    return text;
}

void WriteReportText(std::ostream& out, TMemoryWindow& window) {
    // Every line ends in its own newline, and the suggestion comes after the conclusion memo.
    for (const std::string& line : window.Memo1().Lines()) out << line << '\n';
    out << '\n';
    for (const std::string& line : window.Memo3().Lines()) out << line << '\n';
    const std::string suggestion = CheckBoxSuggestion(window);
    if (!suggestion.empty()) out << suggestion << '\n';
}

bool ReportWritten(TMemoryWindow& window) {
    const auto& lines = window.Memo1().Lines();
    // Untouched only while the memo holds exactly one line equal to kMemo1InitialText; any other
    // content, even no lines at all, counts as written.
    return !(lines.size() == 1 && lines.front() == kMemo1InitialText);
}

int OutcomeExitStatus(const TCalculationOutcome& outcome) {
    // Both flags must hold; either one false gives kExitCheckFailed.
    return outcome.strengthSatisfied && outcome.deflectionSatisfied ? kExitPassed : kExitCheckFailed;
}

}  // namespace zantrel::cli
