#pragma once
// The report's Ix, Wx and An texts of a section's source, as applying it in
// the window writes them: a catalogue's profile gives the texts written in the
// catalogue, a drawing the properties of its outline (on its layer, turned)
// rounded to hundredths.
//
//   {Profile, "", "RT 60x120x3"}            -> {"197.31", "32.88", "10.44"} (the generic catalogue)
//   {Profile, "shop.csv", "X-1"}            -> the row X-1 of shop.csv
//   {Drawing, "m.dxf", "PROFILE", 90}       -> the outline on PROFILE turned a quarter
//   {Profile, "", "RT 1x1x1"}               -> ESectionError "no profile \"RT 1x1x1\" in the generic catalogue"
//
// A shape is not read back from its name here: the shapes are drawn in the
// window's section dialog and the tool's section command.

#include "section_source.h"
#include "section_texts.h"

namespace zantrel::section {

// Raises ESectionError (EDrawingError for a drawing) when the catalogue or
// drawing cannot be read, the profile is not in it, or the source is a shape.
TReportTexts SectionSourceTexts(const TSectionSource& source);

}  // namespace zantrel::section
