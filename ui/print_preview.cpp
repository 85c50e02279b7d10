/*
 * Loads the print module on the first call and hands it the report; the static pointer is set only
 * once, so a failed load is never retried and every later call throws again.
 */
#include "print_preview.h"

#include <stdexcept>
#include <string>

#include "window_modules.h"

namespace zantrel::ui {

void ShowPrintPreview(QWidget* parent, const TReportDocument& document) {
    static const auto* const module =
        static_cast<const TPrintPreviewModule*>(LoadWindowModule(kPrintPreviewModuleFile, kPrintPreviewModuleEntry));
    if (module == nullptr)
        throw std::runtime_error(std::string("printing is not available: its module ") + kPrintPreviewModuleFile +
                                 " cannot be loaded");
    module->preview(parent, document);
}

}  // namespace zantrel::ui
