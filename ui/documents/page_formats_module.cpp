/*
 * Exports the page-format functions as one C-linkage table, returned by the visible
 * zantrel_page_formats_module.
 */
#include "page_formats_module.h"

#include "page_documents.h"

extern "C" __attribute__((visibility("default"))) const zantrel::TPageFormatsModule* zantrel_page_formats_module() {
    static const zantrel::TPageFormatsModule module{&zantrel::ui::EnsureGuiApplication,
                                                    &zantrel::ui::RenderAnyDocument};
    return &module;
}
