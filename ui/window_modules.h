#pragma once
// The parts of the window loaded the first time they are used, as modules of
// their own: printing (print_preview.h) and the report's ODF, PDF and Word
// formats (the tool's page-formats module, core/documents/page_formats_module.h).
// They bring Qt's print support, libzip and its compression and crypto
// libraries, which the window would otherwise load and relocate at every
// start although most sessions neither print nor save a report.
//
// A module is looked for next to the program (a build tree, where the build
// copies it), then where the package installs it, relative to the program.

namespace zantrel::ui {

// The table the module's entry function returns, or null when the module
// cannot be loaded or lacks the entry. Loaded modules stay loaded.
const void* LoadWindowModule(const char* file, const char* entry);

}  // namespace zantrel::ui
