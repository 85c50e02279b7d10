#pragma once
// Where the section's Ix, Wx and An came from, kept with the inputs while
// the three fields hold what was applied from it, and named in the documents.
//
//   {Profile, "generic-aluminium-tubes.csv", "RT 60x120x3"}
//       -> "目录型材 RT 60x120x3（generic-aluminium-tubes.csv）"
//   {Shape, "", "tube 60x120x3 r2"}          -> "参数截面 tube 60x120x3 r2"
//   {Drawing, "m.dxf", "PROFILE", 90}        -> "型材图纸 m.dxf（图层 PROFILE，转 90°）"
//   {Drawing, "m.dxf", "", 0}                -> "型材图纸 m.dxf"

#include <optional>
#include <string>
#include <string_view>

namespace zantrel {

enum class TSectionSourceKind { Profile, Shape, Drawing };

struct TSectionSource {
    TSectionSourceKind kind = TSectionSourceKind::Profile;
    std::string file = {};  // the catalogue (empty: the generic one) or the drawing; empty for a shape
    // The catalogue's profile, the shape as the tool writes it ("tube
    // 60x120x3 r2", "round 60x3"), or the drawing's layer (empty: all).
    std::string name = {};
    int rotation = 0;  // turned anticlockwise by 0, 90, 180 or 270 degrees
    bool operator==(const TSectionSource&) const = default;
};

// "profile", "shape", "drawing", as project files name the kinds.
std::string_view SectionSourceKindName(TSectionSourceKind kind);
std::optional<TSectionSourceKind> SectionSourceKindOfName(std::string_view name);

// The source as the documents name it (see the examples above); a file is
// named without its folders ("/p/tubes.csv" -> "tubes.csv").
std::string SectionSourceText(const TSectionSource& source);

// The line under the section's properties in the documents:
// "截面：目录型材 RT 60x120x3（generic-aluminium-tubes.csv）".
std::string SectionSourceLine(const TSectionSource& source);

}  // namespace zantrel
