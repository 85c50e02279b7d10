// Differential fuzzing of the extended arithmetic, for libFuzzer: every input
// becomes a handful of calls (each operation of TExtended, the store to
// double, the roundings, ScaleByPowerOfTen, NumberText and ParseNumber), each
// run on the x87 build and on the software build of the same code. The two
// must give the same bits, double, integer and text, or the same error. A
// difference prints both sides and aborts; libFuzzer keeps the input.
//
// Operands lean towards the hard places: subnormals of both formats, the
// largest doubles and extended values, the overflow threshold, values a few
// ulps from ties and powers of two, and pairs of nearly equal magnitude.
//
// At exit the number of compared calls is printed.

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "extended_paths.h"

using namespace zantrel_fuzz;

namespace {

unsigned long long gComparisons = 0;

TBits BitsOf(long double x) {
    TBits b;
    std::memcpy(&b.significand, &x, sizeof b.significand);
    std::memcpy(&b.signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof b.signExponent);
    return b;
}

long double FromBits(TBits b) {
    long double x = 0;
    std::memcpy(&x, &b.significand, sizeof b.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &b.signExponent, sizeof b.signExponent);
    return x;
}

// A stored form the arithmetic can meet: finite, the integer bit set exactly
// when the exponent is not 0.
TBits Valid(TBits b) {
    if ((b.signExponent & 0x7FFF) == 0x7FFF) b.signExponent = static_cast<std::uint16_t>(b.signExponent - 1);
    if ((b.signExponent & 0x7FFF) == 0)
        b.significand &= ~(std::uint64_t{1} << 63);
    else
        b.significand |= std::uint64_t{1} << 63;
    return b;
}

const long double kEdges[] = {
    0.0L,
    0x1p-16445L,                      // smallest subnormal extended
    0x1p-16382L,                      // smallest normal extended
    LDBL_MAX,
    0x1p16383L,
    DBL_MAX,
    0x1p1024L,                        // just beyond the doubles
    DBL_MIN,
    DBL_TRUE_MIN,
    0x1p-1075L,                       // half the smallest double
    1.0L,
    0.5L,
    1.5L,
    2.5L,
    0.125L,
    100.0L,
    10.0L,
    0x1p63L,
    0x1p64L,
    1e18L,
    9.2233720368547758e18L,
    0x1p53L,
    1.0L + 0x1p-53L,                  // a tie when stored as a double
    0x1p16319L,                       // half an ulp of the largest value
};

long double Perturbed(long double x, int steps) {
    const long double toward = steps < 0 ? -LDBL_MAX : LDBL_MAX;
    for (int i = 0; i < std::abs(steps); ++i) x = std::nextafterl(x, toward);
    return x;
}

TBits Operand(FuzzedDataProvider& in, TBits other) {
    TBits b;
    switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0:  // any stored form
        b.signExponent = in.ConsumeIntegral<std::uint16_t>();
        b.significand = in.ConsumeIntegral<std::uint64_t>();
        return Valid(b);
    case 1: {  // a double
        double d = 0;
        const std::uint64_t raw = in.ConsumeIntegral<std::uint64_t>();
        std::memcpy(&d, &raw, sizeof d);
        if (!std::isfinite(d)) d = DBL_MAX;
        return BitsOf(d);
    }
    case 2: {  // an edge, a few ulps off, either sign
        const long double edge = kEdges[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
        long double x = Perturbed(edge, in.ConsumeIntegralInRange(-3, 3));
        if (in.ConsumeBool()) x = -x;
        return BitsOf(std::isfinite(x) ? x : LDBL_MAX);
    }
    case 3:  // a whole number
        return BitsOf(static_cast<long double>(in.ConsumeIntegral<std::int32_t>()));
    case 4:  // the other operand's exponent (cancellation, ties of a sum)
        b.signExponent = static_cast<std::uint16_t>((other.signExponent + in.ConsumeIntegralInRange(-2, 2)) & 0xFFFF);
        b.significand = in.ConsumeIntegral<std::uint64_t>();
        return Valid(b);
    case 5: {  // the other operand a few ulps off, or a power of two near it
        const long double x = FromBits(other);
        const long double y = in.ConsumeBool() ? Perturbed(x, in.ConsumeIntegralInRange(-2, 2))
                                               : std::ldexp(1.0L, std::ilogb(x == 0 ? 1.0L : x) + in.ConsumeIntegralInRange(-66, 2));
        return BitsOf(std::isfinite(y) ? y : LDBL_MAX);
    }
    default:  // an exponent near the edges of either format, any significand
        static constexpr std::uint16_t kExponents[] = {0x0000, 0x0001, 0x0002, 0x003F, 0x0040, 0x7FFE, 0x7FFD,
                                                       0x43FE, 0x43FF, 0x3C00, 0x3C01, 0x3BCC, 0x3BCD, 0x3BFF,
                                                       0x3FFF, 0x403E, 0x403D};
        b.signExponent = kExponents[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kExponents) - 1)];
        if (in.ConsumeBool()) b.signExponent |= 0x8000;
        b.significand = in.ConsumeIntegral<std::uint64_t>();
        return Valid(b);
    }
}

void PrintOutcome(const char* side, const TOutcome& o) {
    std::fprintf(stderr, "  %s: bits {0x%04X, 0x%016llX} double 0x%016llX integer %lld text \"%s\" error \"%s\"\n", side,
                 o.value.signExponent, static_cast<unsigned long long>(o.value.significand),
                 static_cast<unsigned long long>(o.doubleBits), static_cast<long long>(o.integer), o.text.c_str(),
                 o.error.c_str());
}

void Compare(const TCall& call) {
    const TOutcome x87 = RunOnX87(call), software = RunInSoftware(call);
    ++gComparisons;
    if (x87 == software) return;
    std::fprintf(stderr,
                 "\nThe paths differ: operation %d, a {0x%04X, 0x%016llX}, b {0x%04X, 0x%016llX}, number %a, power %d, "
                 "integer %lld, text \"%s\", separator \"%s\"\n",
                 static_cast<int>(call.operation), call.a.signExponent,
                 static_cast<unsigned long long>(call.a.significand), call.b.signExponent,
                 static_cast<unsigned long long>(call.b.significand), call.number, call.power,
                 static_cast<long long>(call.integer), call.text.c_str(), call.separator.c_str());
    PrintOutcome("x87     ", x87);
    PrintOutcome("software", software);
    std::abort();
}

void PrintCount() { std::fprintf(stderr, "extended_fuzzer: %llu comparisons, no difference\n", gComparisons); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(PrintCount);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    TCall call;
    call.separator = in.ConsumeBool() ? "." : ",";
    call.a = Operand(in, {0x3FFF, std::uint64_t{1} << 63});
    call.b = Operand(in, call.a);
    const TBits a = call.a;
    call.number = static_cast<double>(FromBits(Operand(in, a)));  // a double near an edge, or any
    if (!std::isfinite(call.number)) call.number = DBL_MAX;
    call.power = in.ConsumeIntegralInRange(-5300, 5300);
    call.integer = in.ConsumeIntegral<std::int64_t>();
    call.text = in.ConsumeRemainingBytesAsString();

    // Every operation on these operands; the binary ones both ways round.
    for (int op = 0; op < static_cast<int>(TOperation::kCount); ++op) {
        call.operation = static_cast<TOperation>(op);
        Compare(call);
    }
    std::swap(call.a, call.b);
    for (const TOperation op : {TOperation::Add, TOperation::Subtract, TOperation::Multiply, TOperation::Divide,
                                TOperation::Compare, TOperation::Store, TOperation::ExtendedText, TOperation::RoundHalfEven}) {
        call.operation = op;
        Compare(call);
    }
    return 0;
}
