/*
 * Names a section's source for project files and for documents. One table pairs each kind with its
 * file name and is read in both directions, so a kind's name maps back to the same kind.
 * SectionSourceText builds the document text by kind and shows files without their folders;
 * SectionSourceLine puts a prefix in front of it.
 */
#include "section_source.h"

#include <array>
#include <utility>

namespace zantrel {
namespace {

constexpr std::array<std::pair<TSectionSourceKind, std::string_view>, 3> kKindNames = {{
    {TSectionSourceKind::Profile, "profile"},
    {TSectionSourceKind::Shape, "shape"},
    {TSectionSourceKind::Drawing, "drawing"},
}};

// The file's name without its folders, whichever slash parts them.
std::string FileName(const std::string& path) {
    // Both kinds of slash count, so "C:\p/tubes.csv" gives "tubes.csv". A path with no slash comes
    // back whole, and one that ends in a slash gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string_view SectionSourceKindName(TSectionSourceKind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    // A kind that is not in the table gives an empty name.
    return {};
}

std::optional<TSectionSourceKind> SectionSourceKindOfName(std::string_view name) {
    for (const auto& [kind, n] : kKindNames)
        if (n == name) return kind;
    // Matching is exact, letter case included; an unknown name gives nothing.
    return std::nullopt;
}

std::string SectionSourceText(const TSectionSource& source) {
    switch (source.kind) {
    case TSectionSourceKind::Profile:
        return "目录型材 " + source.name + (source.file.empty() ? "" : "（" + FileName(source.file) + "）");
    case TSectionSourceKind::Shape: return "参数截面 " + source.name;
    case TSectionSourceKind::Drawing: {
        std::string details;
        if (!source.name.empty()) details = "图层 " + source.name;
        // The layer and the rotation are each left out when empty or zero. They are joined by "，"
        // only when both appear.
        if (source.rotation != 0)
            details += (details.empty() ? "" : "，") + std::string("转 ") + std::to_string(source.rotation) + "°";
        return "型材图纸 " + FileName(source.file) + (details.empty() ? "" : "（" + details + "）");
    }
    }
    // This line is reached only for a value outside the enumeration, and it gives an empty text.
    return {};
}

std::string SectionSourceLine(const TSectionSource& source) { return "截面：" + SectionSourceText(source); }

}  // namespace zantrel
