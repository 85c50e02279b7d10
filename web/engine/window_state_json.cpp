/*
 * Serialises the page's window by hand into one JSON object: model, material box with its items,
 * fields by symbol, enabled groups, the check boxes and their text, the conclusion placement, the
 * three memos' changes and the error. It only reads; ForgetChanges must follow so each memo change
 * and error is sent once.
 */
#include "window_state_json.h"

#include "json_text.h"
#include "material_presets.h"

namespace zantrel::web {

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

namespace {

const char* Bool(bool value) { return value ? "true" : "false"; }

std::string_view GroupName(TWindowGroup group) {
    switch (group) {
    case TWindowGroup::MaterialProperties: return "materialProperties";
    case TWindowGroup::ShortSpan: return "shortSpan";
    case TWindowGroup::MultiSpanSuggestion: return "multiSpanSuggestion";
    }
    // Reached only for a value outside the three cases; that group's key is then an empty string.
    return "";
}

void AppendMemo(std::string& out, const TWebMemo& memo) {
    out += "{\"cleared\":";
    out += Bool(memo.Cleared());
    out += ",\"lines\":[";
    bool first = true;
    for (const auto& line : memo.AppendedLines()) {
        if (!first) out += ',';
        first = false;
        out += JsonString(line);
    }
    out += "]}";
}

}  // namespace

std::string WindowStateJson(const TWebWindow& window) {
    std::string out = "{\"model\":";
    // The model as its integer, the same 0 or 1 that zw_select_model accepts.
    out += std::to_string(static_cast<int>(window.Model()));
    out += ",\"material\":{\"text\":" + JsonString(window.MaterialText());
    out += ",\"index\":" + std::to_string(window.MaterialIndex());
    out += ",\"completionStart\":" + std::to_string(window.CompletionStart());
    out += ",\"items\":[";
    for (std::size_t i = 0; i < kMaterialItems.size(); ++i) {
        if (i) out += ',';
        out += JsonString(kMaterialItems[i]);
    }
    out += "]},\"fields\":{";
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        if (i) out += ',';
        out += JsonString(kInputFields[i].symbol) + ":" + JsonString(window.FieldText(kInputFields[i].field));
    }
    out += "},\"enabled\":{";
    for (std::size_t i = 0; i < kWindowGroups.size(); ++i) {
        if (i) out += ',';
        out += JsonString(GroupName(kWindowGroups[i])) + ":" + Bool(window.Enabled(kWindowGroups[i]));
    }
    out += "},\"boxes\":{\"determinate\":";
    out += Bool(window.MultiSpanBoxes().determinate);
    out += ",\"onceIndeterminate\":";
    out += Bool(window.MultiSpanBoxes().onceIndeterminate);
    out += "},\"multiSpanText\":" + JsonString(MultiSpanBoxesText(window.MultiSpanBoxes()));
    out += ",\"conclusionPlacement\":";
    // Any placement other than AlongTop is written as "fillsPanel".
    out += window.ConclusionPlacement() == TConclusionPlacement::AlongTop ? "\"alongTop\"" : "\"fillsPanel\"";
    // The memos go as an unnamed array in fixed order, report, preselection, conclusion, so the
    // page reads them by position.
    out += ",\"memos\":[";
    AppendMemo(out, window.ReportMemo());
    out += ',';
    AppendMemo(out, window.PreselectionMemo());
    out += ',';
    AppendMemo(out, window.ConclusionMemo());
    out += "],\"error\":";
    // An empty error text is written as null.
    out += window.ErrorText().empty() ? std::string("null") : JsonString(window.ErrorText());
    out += '}';
    return out;
}

}  // namespace zantrel::web
