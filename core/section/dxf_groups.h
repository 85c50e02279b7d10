#pragma once
// The entities of an ASCII DXF file as group-code pairs: the HEADER's
// $INSUNITS and every entity of the ENTITIES section (blocks are not read).
//
//   "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2F\n8\nPROFILE\n10\n0\n20\n0\n11\n5\n21\n0\n0\nENDSEC\n0\nEOF\n"
//   -> units 0, entities {LINE, handle "2F", layer "PROFILE", groups {5:"2F", 8:"PROFILE", 10:"0", 20:"0", 11:"5",
//   21:"0"}}
//
// Lines may end in CR LF; codes and values are trimmed of blanks. A binary DXF,
// a group code that is not a whole number or a file cut off inside a pair
// raises EDrawingError.

#include <string>
#include <string_view>
#include <vector>

namespace zantrel::section {

struct TDxfGroup {
    int code = 0;
    std::string_view value;  // into the text given to ReadDxfGroups
};

struct TDxfEntity {
    std::string_view type;  // "LINE", "LWPOLYLINE", "VERTEX", ...
    std::string_view handle;
    std::string_view layer;
    std::vector<TDxfGroup> groups;  // after the type
};

struct TDxfContents {
    int insunits = 0;  // $INSUNITS, 0 when the header has none
    std::vector<TDxfEntity> entities;
};

// The views point into text, which must outlive the result.
TDxfContents ReadDxfGroups(std::string_view text);

}  // namespace zantrel::section
