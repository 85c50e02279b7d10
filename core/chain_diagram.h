#pragma once
// The diagram of a solved continuous mullion: the chain drawn to scale with
// z upwards, and beside it its moment diagram and its deflected shape.
//
// Three columns side by side, sharing one vertical scale:
//   - the mullion (thick line) from the pinned foot (a triangle on the ground)
//     to the free tip, a bracket at every support (a filled triangle on its
//     right), the sleeve joints as small circles, the governing storey's piece
//     in the highlight ink and named "第k层(最不利)", the slabs as dashed
//     lines with their levels ("z=3.3m"), and on the left every reaction as
//     an arrow in its direction (against the load for a positive one) with
//     its value rounded to hundredths as the report writes it ("4.85");
//   - the moment diagram under the design load, sampled along every stretch
//     from the exact solution (and through each stretch's point of zero
//     shear), sagging moments to the right, filled; each span's largest
//     positive moment labelled ("3.67");
//   - the deflected shape under the standard load, the load's direction to
//     the right, each span's largest deflection labelled ("10.93").
// The load acts to the right on the page. With the initial inputs (3 storeys
// of 3.3 m, a = 0.3 m) the reaction labels read "4.85", "10.95", "11.04",
// "5.81" from the foot up, and the first span's moment label "3.67".

#include <string_view>

#include "chain_input.h"
#include "chain_solution.h"
#include "drawing.h"
#include "number_text.h"

namespace zantrel {

// The diagram of a chain solved from input (in points, about 460 wide and
// 540 high whatever the chain's height); separator is the decimal separator
// of its numbers.
TDrawing ChainDiagram(const TChainInput& input, const TChainResult& result,
                      std::string_view separator = kDefaultDecimalSeparator);

}  // namespace zantrel
