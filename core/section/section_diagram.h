#pragma once
// The outline of a section as a line drawing, to scale, with its centroidal
// axes: every loop (outlines and holes) as a thick closed line, arcs drawn as
// chords of at most a sixty-fourth turn each, the centroid as a small circle
// in the highlight ink, the x (strong) and y axes through it dashed and named,
// and the overall width and depth written under the outline and by its top
// right corner in mm ("60", "120"). The drawing is 300 × 300 points; the section is scaled to
// fit 220 points whatever its size.
//
//   SectionDiagram(RectangularTube({60, 120, 3}), its properties)
//   -> 2 closed lines (outline and hole) of 4 points, labels "x", "y", "60", "120"

#include "drawing.h"
#include "section_geometry.h"
#include "section_properties.h"

namespace zantrel::section {

TDrawing SectionDiagram(const TSection& section, const TSectionProperties& properties);

}  // namespace zantrel::section
