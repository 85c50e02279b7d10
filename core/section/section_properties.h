#pragma once
// The geometric properties of a section, by Green's theorem over its edges:
// each straight edge and each circular segment (between an arc and its chord)
// adds its closed-form area, first and second moments; nothing is subdivided.
//
// All values in mm, mm², mm³, mm⁴, about the centroid. x is the report's
// strong axis: Ix = ∫(y - cy)² dA, the moment about the centroidal x axis.
// Example, a 60 × 120 tube with 3 mm walls (outline 60 × 120, hole 54 × 114):
//   area 1044, cx 0, cy 0, ix 1973052, iy 664092, ixy 0,
//   yExtreme 60, wx 32884.2, xExtreme 30, wy 22136.4
//
// Arithmetic: IEEE double, each operation in a fixed order with no fused
// operations, sqrt and the portable arc tangent only, so the same drawing gives
// the same bits on x86-64, arm64 and WebAssembly. The values are exact to a few
// parts in 10^15 of the section's own scale; the report takes them rounded
// (section_texts.h).

#include "section_geometry.h"

namespace zantrel::section {

struct TSectionProperties {
    double area = 0;
    double cx = 0;  // centroid, in the drawing's coordinates
    double cy = 0;
    double ix = 0;   // ∫(y - cy)² dA
    double iy = 0;   // ∫(x - cx)² dA
    double ixy = 0;  // ∫(x - cx)(y - cy) dA
    double i1 = 0;   // the larger principal moment
    double i2 = 0;   // the smaller principal moment
    // The angle from the x axis to the axis of i1, anticlockwise, in radians,
    // in (-π/2, π/2]; 0 when ixy is 0 and ix >= iy.
    double principalAngle = 0;
    double yExtreme = 0;  // the largest |y - cy| on the outline (arcs' tops included)
    double xExtreme = 0;  // the largest |x - cx| on the outline
    double wx = 0;        // ix / yExtreme: the smaller of the two moduli about x
    double wy = 0;        // iy / xExtreme
};

// Every loop needs at least two vertices and an area; outlines add, holes
// subtract (whatever their direction), and the total area must be positive.
// A loop with a non-finite coordinate or bulge, no area, or a total area not
// above zero raises ESectionError.
TSectionProperties ComputeSectionProperties(const TSection& section);

}  // namespace zantrel::section
