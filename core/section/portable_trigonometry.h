#pragma once
// Arc tangent, sine and cosine that give the same bits on every processor and
// library: only IEEE double +, -, *, / and sqrt (each correctly rounded), in a
// fixed order, with no contraction into fused operations. The C library's
// functions are accurate but not identical across glibc, musl and Apple's
// library, and a section's properties are meant to be reproducible.
// Accuracy: a few units in the last place.
//
//   PortableAtan(1)          -> 0.78539816339744828 (π/4)
//   PortableAtan2(1, -1)     -> 2.3561944901923448 (3π/4)
//   PortableSinDegrees(30)   -> 0.5 (within an ulp)
//   PortableCosDegrees(90)   -> 0 (exactly, as every multiple of 90°)

namespace zantrel::section {

inline constexpr double kPi = 3.141592653589793;

double PortableAtan(double x);
// The angle of (x, y) in (-π, π]; 0 for (0, 0).
double PortableAtan2(double y, double x);
double PortableSinDegrees(double degrees);
double PortableCosDegrees(double degrees);

}  // namespace zantrel::section
