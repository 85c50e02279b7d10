// What the page calls: plain C functions on the one window of the page. Texts
// go in as UTF-8 bytes with their length (a field may hold a NUL); every call
// that changes what the page shows answers with the window as JSON
// (window_state_json.h), valid until the next call.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report_document.h"
#include "web_window.h"
#include "window_settings.h"
#include "window_state_json.h"

namespace {

std::unique_ptr<zantrel::web::TWebWindow> window;
zantrel::TWindowSettings settings;
std::string answer;

std::string Text(const char* bytes, int length) {
    return length > 0 ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

// The window as the page is to show it; the memos' changes and the error are
// told once.
const char* Answer() {
    answer = zantrel::web::WindowStateJson(*window);
    window->ForgetChanges();
    return answer.c_str();
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find('\n', begin);
        lines.emplace_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return lines;
        begin = end + 1;
    }
}

}  // namespace

extern "C" {

// A new window, as the program starts, with the decimal separator of the
// user's language.
const char* zw_open(const char* separator, int length) {
    window = std::make_unique<zantrel::web::TWebWindow>(Text(separator, length));
    return Answer();
}

const char* zw_state() { return Answer(); }

void zw_set_field(const char* symbol, int symbolLength, const char* text, int textLength) {
    if (const auto* info = zantrel::FindInputField(Text(symbol, symbolLength)))
        window->SetFieldText(info->field, Text(text, textLength));
}

// The two multi-span check boxes as the user left them.
const char* zw_tick_boxes(int determinate, int onceIndeterminate) {
    window->TickMultiSpanBoxes({determinate != 0, onceIndeterminate != 0});
    return Answer();
}

const char* zw_select_model(int model) {
    if (model == 0 || model == 1) window->SelectModel(static_cast<zantrel::TMechanicalModel>(model));
    return Answer();
}

const char* zw_pick_material(int index) {
    window->PickMaterial(index);
    return Answer();
}

const char* zw_step_material(int step) {
    window->StepMaterial(step);
    return Answer();
}

const char* zw_edit_material(const char* text, int length, int typing) {
    window->EditMaterial(Text(text, length), typing != 0);
    return Answer();
}

const char* zw_put_material(const char* text, int length) {
    window->PutMaterial(Text(text, length));
    return Answer();
}

// A project opened: the settings gathered one by one, then applied as a
// user's clicks would be (model switch, material, then the field texts).
void zw_settings_begin() { settings = {}; }

void zw_settings_model(int model) {
    if (model == 0 || model == 1) settings.model = static_cast<zantrel::TMechanicalModel>(model);
}

// Put whole, as a project holds it.
void zw_settings_material(const char* text, int length) {
    settings.material = Text(text, length);
    settings.materialEntry = zantrel::TMaterialEntry::Put;
}

void zw_settings_field(const char* symbol, int symbolLength, const char* text, int textLength) {
    if (const auto* info = zantrel::FindInputField(Text(symbol, symbolLength)))
        settings.fields.emplace_back(info->field, Text(text, textLength));
}

const char* zw_settings_apply() {
    zantrel::ApplySettings(*window, settings);
    settings = {};
    return Answer();
}

// The report, the conclusion and the pre-selection as the memos hold them
// (the user may have edited them), with the ticked boxes' suggestion, as
// plain text: what "copy all" puts on the clipboard.
const char* zw_document_text(const char* report, int reportLength, const char* conclusion, int conclusionLength,
                             const char* preselection, int preselectionLength) {
    zantrel::TReportDocument document;
    document.report = Lines(Text(report, reportLength));
    document.conclusion = Lines(Text(conclusion, conclusionLength));
    document.suggestion = zantrel::MultiSpanBoxesText(window->MultiSpanBoxes());
    document.preselection = Lines(Text(preselection, preselectionLength));
    answer = zantrel::RenderPlainText(document);
    return answer.c_str();
}

const char* zw_calculate() {
    window->Calculate();
    return Answer();
}

const char* zw_preselect() {
    window->Preselect();
    return Answer();
}

}  // extern "C"
