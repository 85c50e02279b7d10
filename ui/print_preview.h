#pragma once
// Printing, with a preview, from a module the window loads the first time
// 打印… is chosen (window_modules.h).

class QWidget;

namespace zantrel {
struct TReportDocument;
}

namespace zantrel::ui {

// What the module exports: the preview dialog over parent, A4 portrait, the
// document laid out as the PDF's pages are.
struct TPrintPreviewModule {
    void (*preview)(QWidget* parent, const TReportDocument& document);
};

inline constexpr const char* kPrintPreviewModuleFile = "zantrel-print-preview.so";
inline constexpr const char* kPrintPreviewModuleEntry = "zantrel_print_preview_module";

// Loads the module once and shows its preview; raises std::runtime_error
// naming the module when it cannot be loaded.
void ShowPrintPreview(QWidget* parent, const TReportDocument& document);

}  // namespace zantrel::ui
