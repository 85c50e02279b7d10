/*
 * Looks formats up in kDocumentFormats by enum value, by a --format name or by a file name's
 * extension, ignoring ASCII letter case. It also lists them for messages in the table's order or
 * the save dialog's. A format's name is its extension without the leading dot.
 */
#include "document_formats.h"

#include <algorithm>

#include "ascii_case.h"

namespace zantrel {

namespace {

// Skipping the first character drops the dot: ".html" gives "html".
std::string_view Name(const TDocumentFormatInfo& info) { return std::string_view(info.extension + 1); }

}  // namespace

const TDocumentFormatInfo& DocumentFormatInfo(TDocumentFormat format) {
    for (const auto& info : kDocumentFormats)
        if (info.format == format) return info;
    // A value missing from the table falls back to the first entry, Text.
    return kDocumentFormats.front();
}

std::array<TDocumentFormatInfo, kDocumentFormats.size()> DialogDocumentFormats() {
    auto formats = kDocumentFormats;
    // The ranks 0 to 5 are distinct, so the sort gives PDF, ODF, HTML, text, Markdown, Word.
    std::sort(formats.begin(), formats.end(), [](const auto& a, const auto& b) { return a.dialogRank < b.dialogRank; });
    return formats;
}

std::optional<TDocumentFormat> DocumentFormatOfName(std::string_view name) {
    for (const auto& info : kDocumentFormats)
        if (SameIgnoringAsciiCase(name, Name(info))) return info.format;
    return std::nullopt;
}

std::optional<TDocumentFormat> DocumentFormatOfFileName(std::string_view fileName) {
    // The last dot decides: "r.v2.HTM" gives "HTM", which matches Html through its other
    // extension.
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view extension = fileName.substr(dot + 1);
    for (const auto& info : kDocumentFormats)
        if (SameIgnoringAsciiCase(extension, Name(info)) ||
            (*info.otherExtension != '\0' && SameIgnoringAsciiCase(extension, info.otherExtension)))
            return info.format;
    return std::nullopt;
}

std::string_view DocumentExtension(TDocumentFormat format) { return DocumentFormatInfo(format).extension; }

std::string DocumentFormatList(std::string_view prefix, TDocumentFormatOrder order) {
    const auto formats = order == TDocumentFormatOrder::Dialog ? DialogDocumentFormats() : kDocumentFormats;
    std::string list;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // Every item after the first gets ", " except the last, which gets " or ".
        if (i > 0) list += i + 1 == formats.size() ? " or " : ", ";
        list += prefix;
        list += Name(formats[i]);
    }
    return list;
}

}  // namespace zantrel
