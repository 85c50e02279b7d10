// What the page calls: plain C functions on the one window of the page. Texts
// go in as UTF-8 bytes with their length (a field may hold a NUL); every call
// that changes what the page shows answers with the window as JSON
// (window_state_json.h), valid until the next call.

#include <memory>
#include <string>

#include "web_window.h"
#include "window_state_json.h"

namespace {

std::unique_ptr<zantrel::web::TWebWindow> window;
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

const char* zw_tick_check_box(int which, int checked) {
    window->TickCheckBox(which, checked != 0);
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

const char* zw_set_material_text(const char* text, int length) {
    window->SetMaterialText(Text(text, length));
    return Answer();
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
