#include "portable_trigonometry.h"

#include <cmath>

namespace zantrel::section {

namespace {

// atan t for |t| <= tan(π/32) ≈ 0.0985: the series to t^23, whose next term is
// below 2^-70 of t.
double SmallAtan(double t) {
    const double t2 = t * t;
    double sum = 0;
    for (int k = 11; k >= 1; --k) {
        const double sign = (k % 2 == 1) ? -1.0 : 1.0;
        sum = (sum + sign / static_cast<double>(2 * k + 1)) * t2;
    }
    return t + t * sum;
}

// sin and cos of r for |r| <= π/4: the series to r^21 and r^20.
double SmallSin(double r) {
    const double r2 = r * r;
    double term = r;
    double sum = r;
    for (int k = 1; k <= 10; ++k) {
        term = -term * r2 / static_cast<double>((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

double SmallCos(double r) {
    const double r2 = r * r;
    double term = 1;
    double sum = 1;
    for (int k = 1; k <= 10; ++k) {
        term = -term * r2 / static_cast<double>((2 * k - 1) * (2 * k));
        sum += term;
    }
    return sum;
}

}  // namespace

double PortableAtan(double x) {
    if (x != x) return x;
    if (x < 0) return -PortableAtan(-x);
    if (x > 1) return kPi / 2 - PortableAtan(1 / x);
    // Three halvings: atan x = 2 atan(x / (1 + sqrt(1 + x²))).
    double t = x;
    for (int i = 0; i < 3; ++i) t = t / (1 + std::sqrt(1 + t * t));
    return 8 * SmallAtan(t);
}

double PortableAtan2(double y, double x) {
    if (x == 0 && y == 0) return 0;
    if (x == 0) return y > 0 ? kPi / 2 : -kPi / 2;
    const double a = PortableAtan(y / x);
    if (x > 0) return a;
    return y >= 0 ? a + kPi : a - kPi;
}

namespace {

// Reduces degrees to an octant: r in [-45°, 45°] (as radians) and the quarter
// turn q in 0..3 with degrees = 90 q + r.
void ReduceDegrees(double degrees, double& r, int& q) {
    double d = std::fmod(degrees, 360.0);  // exact
    if (d < 0) d += 360;
    const double quarter = std::floor((d + 45) / 90);
    d -= 90 * quarter;
    q = static_cast<int>(quarter) % 4;
    r = d * (kPi / 180);
}

}  // namespace

double PortableSinDegrees(double degrees) {
    double r = 0;
    int q = 0;
    ReduceDegrees(degrees, r, q);
    if (r == 0) return q == 0 || q == 2 ? 0.0 : (q == 1 ? 1.0 : -1.0);
    switch (q) {
    case 0: return SmallSin(r);
    case 1: return SmallCos(r);
    case 2: return -SmallSin(r);
    default: return -SmallCos(r);
    }
}

double PortableCosDegrees(double degrees) {
    double r = 0;
    int q = 0;
    ReduceDegrees(degrees, r, q);
    if (r == 0) return q == 0 ? 1.0 : (q == 2 ? -1.0 : 0.0);
    switch (q) {
    case 0: return SmallCos(r);
    case 1: return -SmallSin(r);
    case 2: return -SmallCos(r);
    default: return SmallSin(r);
    }
}

}  // namespace zantrel::section
