// What the page calls: plain C functions on the one window of the page. Texts
// go in as UTF-8 bytes with their length (a field may hold a NUL); every call
// that changes what the page shows answers with the window as JSON
// (window_state_json.h), valid until the next call.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chain_view.h"
#include "errors.h"
#include "project_file.h"
#include "report_document.h"
#include "section_view.h"
#include "site_load_view.h"
#include "title_block.h"
#include "web_window.h"
#include "window_state_json.h"

namespace {

using zantrel::web::JsonString;

std::unique_ptr<zantrel::web::TWebWindow> window;
zantrel::TTitleBlock openedTitle;  // of the project last opened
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
        window->EditFieldText(info->field, Text(text, textLength));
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

// A project file opened, by its name and text: answers with the window, whose
// "error" tells why a file that is no project changed nothing; the project's
// title block is then zw_opened_title's answer.
const char* zw_open_project(const char* name, int nameLength, const char* text, int textLength) {
    openedTitle = window->OpenProject(Text(text, textLength), Text(name, nameLength)).value_or(openedTitle);
    return Answer();
}

// {"project": "...", "location": "...", "engineer": "..."}
const char* zw_opened_title() {
    answer = "{\"project\":" + JsonString(openedTitle.project) + ",\"location\":" + JsonString(openedTitle.location) +
             ",\"engineer\":" + JsonString(openedTitle.engineer) + "}";
    return answer.c_str();
}

// The inputs as they stand, with the page's title block, as a project file:
// {"text": "...", "error": null}, or the error box's text of a project that
// cannot be written (a text that is no UTF-8).
const char* zw_project_text(const char* project, int projectLength, const char* location, int locationLength,
                            const char* engineer, int engineerLength) {
    try {
        answer = "{\"text\":" +
                 JsonString(window->ProjectFileText(
                     {Text(project, projectLength), Text(location, locationLength), Text(engineer, engineerLength)})) +
                 ",\"error\":null}";
    } catch (const zantrel::EProjectFileError& error) {
        answer = "{\"text\":\"\",\"error\":" + JsonString(zantrel::ErrorBoxText(error.what())) + "}";
    }
    return answer.c_str();
}

// The title block of a report printed now, as a JSON array of lines: those
// of the PDF ("计算程序：Zantrel 1.0.0", "日期：2026-12-17", "工程名称：…", …).
const char* zw_title_block(const char* project, int projectLength, const char* location, int locationLength,
                           const char* engineer, int engineerLength) {
    zantrel::TReportDocument document;
    zantrel::PutTitleBlock(
        document, {Text(project, projectLength), Text(location, locationLength), Text(engineer, engineerLength)});
    answer = "[";
    for (const std::string& line : zantrel::TitleBlockLines(document)) {
        if (answer.size() > 1) answer += ',';
        answer += JsonString(line);
    }
    answer += ']';
    return answer.c_str();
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

// ---- The load dialog. Its inputs go in as one JSON object of texts
// (site_load_view.h).
const char* zw_site_dialog() {
    answer = zantrel::web::SiteLoadDialogJson(*window);
    return answer.c_str();
}

const char* zw_site_preview(const char* site, int length) {
    answer = zantrel::web::SiteLoadPreviewJson(*window, zantrel::web::SiteLoadTextsOfJson(Text(site, length)));
    return answer.c_str();
}

// {"error": null or the error box's text, "state": the window}
const char* zw_apply_site(const char* site, int length) {
    const std::string error =
        zantrel::web::ApplySiteLoadTexts(*window, zantrel::web::SiteLoadTextsOfJson(Text(site, length)));
    answer = "{\"error\":" + (error.empty() ? std::string("null") : JsonString(error)) +
             ",\"state\":" + zantrel::web::WindowStateJson(*window) + "}";
    window->ForgetChanges();
    return answer.c_str();
}

// ---- The section dialog (section_view.h).
const char* zw_section_catalogue() {
    answer = zantrel::web::SectionCatalogueJson();
    return answer.c_str();
}

const char* zw_kept_section() {
    answer = zantrel::web::KeptSectionJson(*window);
    return answer.c_str();
}

const char* zw_section_preview(const char* request, int length) {
    answer = zantrel::web::SectionPreviewJson(*window, zantrel::web::SectionRequestOfJson(Text(request, length)));
    return answer.c_str();
}

// {"error": null or the error box's text, "state": the window}
const char* zw_apply_section(const char* request, int length) {
    const std::string error =
        zantrel::web::ApplySectionRequest(*window, zantrel::web::SectionRequestOfJson(Text(request, length)));
    answer = "{\"error\":" + (error.empty() ? std::string("null") : JsonString(error)) +
             ",\"state\":" + zantrel::web::WindowStateJson(*window) + "}";
    window->ForgetChanges();
    return answer.c_str();
}

// ---- The continuous mullion (chain_view.h).
const char* zw_chain_dialog() {
    answer = zantrel::web::ChainDialogJson(*window);
    return answer.c_str();
}

const char* zw_run_chain(const char* chain, int length) {
    answer = zantrel::web::RunChain(*window, zantrel::web::ChainTextsOfJson(Text(chain, length)));
    return answer.c_str();
}

}  // extern "C"
