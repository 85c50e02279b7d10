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
    for (std::size_t i = 0; i < kSwitchedControlNames.size(); ++i) {
        if (i) out += ',';
        out += JsonString(kSwitchedControlNames[i]) + ":" + Bool(window.Enabled(static_cast<TSwitchedControl>(i)));
    }
    out += "},\"checkBox2\":";
    out += Bool(window.CheckBox2());
    out += ",\"checkBox3\":";
    out += Bool(window.CheckBox3());
    out += ",\"multiSpanText\":" + JsonString(MultiSpanBoxesText(window.MultiSpanBoxes()));
    out += ",\"memo3Align\":";
    out += window.Memo3Align() == TMemo3Align::alTop ? "\"top\"" : "\"client\"";
    out += ",\"memo3TopHeight\":" + std::to_string(kMemo3TopHeight);
    out += ",\"memos\":[";
    for (int memo = 1; memo <= 3; ++memo) {
        if (memo > 1) out += ',';
        AppendMemo(out, window.WebMemo(memo));
    }
    out += "],\"error\":";
    out += window.ErrorText().empty() ? std::string("null") : JsonString(window.ErrorText());
    out += '}';
    return out;
}

}  // namespace zantrel::web
