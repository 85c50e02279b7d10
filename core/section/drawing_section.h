#pragma once
// A section from a profile drawing (ASCII DXF, R12 or later).
//
// Outlines are closed LWPOLYLINEs and POLYLINEs (with bulges), CIRCLEs, and
// closed chains of LINEs, ARCs and open polylines whose ends meet; on one layer
// (named in any ASCII case) or on all. Every other entity (dimensions, text,
// hatches, blocks) is passed over. Coordinates are scaled to mm by the header's
// $INSUNITS (none or 0: mm). Nesting decides the rest: a loop inside an odd
// number of others is a hole.
//
// Ends closer than a millionth of the drawing's extent count as meeting. A
// drawing is refused with EDrawingError naming the entity and its layer when
// a chain is open, more than two ends meet at a point, an outline crosses
// itself, two outlines cross or touch, an entity is not in the XY plane or a
// POLYLINE is a mesh; and when nothing closed is found, e.g.
//   "open outline: LINE 2F on layer PROFILE ends at (12, 40) with no entity joining it"

#include <filesystem>
#include <string>
#include <string_view>

#include "section_geometry.h"

namespace zantrel::section {

struct TDrawingOptions {
    std::string layer;  // empty: every layer
};

TSection SectionFromDxf(std::string_view text, const TDrawingOptions& options = {});

// The file read whole; one that cannot be read raises EDrawingError.
TSection SectionFromDxfFile(const std::filesystem::path& path, const TDrawingOptions& options = {});

}  // namespace zantrel::section
