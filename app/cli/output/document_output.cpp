/*
 * Renders report documents in each format and stamps their title block. ODF and PDF come from a
 * module loaded with dlopen on first use and kept for the process, only in builds that define
 * ZANTREL_PAGE_FORMATS_DIR. Docx and the other formats are rendered in-process. PrepareFormat and
 * RenderForFile call RequireFormat before touching the module, so a module that did not load
 * raises TUsageError and is never dereferenced.
 */
#include "document_output.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "docx_document.h"
#include "page_formats_module.h"
#include "usage_error.h"
#include "version.h"

namespace zantrel::cli {

namespace {

#ifdef ZANTREL_PAGE_FORMATS_DIR
// The folder the running program lies in.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    // When the link cannot be read, the empty path makes LoadPageFormats give up.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

// The module next to the program (a build tree), else where the package
// installs it, relative to the program; nothing when neither loads.
const TPageFormatsModule* LoadPageFormats() {
    const std::filesystem::path folder = ProgramFolder();
    if (folder.empty()) return nullptr;
    for (const std::filesystem::path& candidate :
         {folder / kPageFormatsModuleFile, folder / ZANTREL_PAGE_FORMATS_DIR / kPageFormatsModuleFile}) {
        void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) continue;
        using TEntry = const TPageFormatsModule* (*)();
        // A module without the entry symbol is closed and the next place is tried; a module that
        // has the entry stays open.
        if (const auto entry = reinterpret_cast<TEntry>(::dlsym(module, kPageFormatsModuleEntry))) return entry();
        ::dlclose(module);
    }
    return nullptr;
}
#endif

// Loaded the first time a page format is wanted, and kept.
const TPageFormatsModule* PageFormats() {
#ifdef ZANTREL_PAGE_FORMATS_DIR
    // The static is initialised once, even with many threads, so the module is sought only on the
    // first call, even when that fails.
    static const TPageFormatsModule* const module = LoadPageFormats();
    return module;
#else
    return nullptr;
#endif
}

}  // namespace

bool PageFormatsAvailable() { return PageFormats() != nullptr; }

void RequireFormat(TDocumentFormat format) {
    if (!IsPagedFormat(format) || PageFormatsAvailable()) return;
#ifdef ZANTREL_PAGE_FORMATS_DIR
    throw TUsageError(std::string("this installation of the tool writes no ODF or PDF (its module ") +
                      kPageFormatsModuleFile + " cannot be loaded)");
#else
    throw TUsageError("this build of the tool writes no ODF or PDF (it was built without Qt)");
#endif
}

void PrepareFormat(TDocumentFormat format) {
    RequireFormat(format);
    if (IsPagedFormat(format)) PageFormats()->prepare();
}

std::string RenderForFile(const TReportDocument& document, TDocumentFormat format) {
    if (IsPagedFormat(format)) {
        RequireFormat(format);
        return PageFormats()->render(document, format);
    }
    if (format == TDocumentFormat::Docx) return RenderDocx(document);
    return RenderDocument(document, format);
}

void StampTitleBlock(TReportDocument& document, TTitleBlock title) {
    // today is computed once per process, so every document stamped in one run carries the same
    // date.
    static const std::string today = TodayText();
    document.program = ProgramName();
    document.date = today;
    document.titleBlock = std::move(title);
}

}  // namespace zantrel::cli
