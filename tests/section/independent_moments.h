#pragma once
// A second computation of a section's properties, written apart from the
// engine: straight edges in exact rational arithmetic (GMP), arcs by
// Gauss-Legendre quadrature of Green's line integrals along the circle in long
// double, with the centre and angles found by trigonometry.

#include "section_geometry.h"

namespace zantrel::section::testing {

struct TReference {
    long double area = 0, cx = 0, cy = 0, ix = 0, iy = 0, ixy = 0;
};

TReference IndependentProperties(const TSection& section);

}  // namespace zantrel::section::testing
