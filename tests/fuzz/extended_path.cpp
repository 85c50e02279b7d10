// One side of the differential fuzzer, compiled once for each path: the
// build names the function (ZANTREL_FUZZ_PATH) and, for the software side,
// selects the software format and renames the core's namespace.

#include <bit>

#include "errors.h"
#include "extended.h"
#include "extended_paths.h"
#include "number_text.h"
#include "parse_number.h"
#include "power_of_ten.h"
#include "rounding.h"

namespace zantrel_fuzz {
namespace {

using zantrel::TExtended;

// Make and BitsOf are inverses over the stored fields, so results compare bit for bit.
TExtended Make(TBits b) { return TExtended::FromBits(b.signExponent, b.significand); }
TBits BitsOf(TExtended x) { return {x.SignExponent(), x.Significand()}; }

TOutcome Run(const TCall& c) {
    TOutcome out;
    // Both operands are built for every operation; fields an operation leaves unset keep
    // TOutcome's defaults, so they match on both sides.
    const TExtended a = Make(c.a), b = Make(c.b);
    switch (c.operation) {
    case TOperation::Add: out.value = BitsOf(a + b); break;
    case TOperation::Subtract: out.value = BitsOf(a - b); break;
    case TOperation::Multiply: out.value = BitsOf(a * b); break;
    case TOperation::Divide: out.value = BitsOf(a / b); break;
    // Three flags in one integer: a < b gives 3, a == b gives 6 and a > b gives 0.
    case TOperation::Compare: out.integer = (a < b ? 1 : 0) | (a <= b ? 2 : 0) | (a == b ? 4 : 0); break;
    // The double is compared by its bits, so -0 and +0 count as different results.
    case TOperation::Store: out.doubleBits = std::bit_cast<std::uint64_t>(zantrel::StoreDouble(a)); break;
    case TOperation::RoundToIntegral: out.value = BitsOf(zantrel::RoundToIntegral(a)); break;
    case TOperation::RoundHalfEven: out.integer = zantrel::RoundHalfEven(a); break;
    case TOperation::ExtendedText: out.text = zantrel::NumberText(a, c.separator); break;
    case TOperation::Scale: out.value = BitsOf(zantrel::ScaleByPowerOfTen(a, c.power)); break;
    case TOperation::Widen: out.value = BitsOf(zantrel::Widen(c.number)); break;
    case TOperation::RoundCents: out.doubleBits = std::bit_cast<std::uint64_t>(zantrel::RoundCents(c.number)); break;
    case TOperation::DoubleText: out.text = zantrel::NumberText(c.number, c.separator); break;
    case TOperation::Parse: {
        const TExtended x = zantrel::ParseNumber(c.text, c.separator);
        out.value = BitsOf(x);
        // Both the extended bits and the double stored from them are reported.
        out.doubleBits = std::bit_cast<std::uint64_t>(zantrel::StoreDouble(x));
        break;
    }
    case TOperation::FromInteger: out.value = BitsOf(TExtended(c.integer)); break;
    // kCount is not an operation and leaves the outcome at its defaults.
    case TOperation::kCount: break;
    }
    return out;
}

}  // namespace

TOutcome ZANTREL_FUZZ_PATH(const TCall& call) {
    try {
        return Run(call);
    } catch (const zantrel::ECalculationError& e) {
        TOutcome out;
        out.error = e.what();
        return out;
    }
}

}  // namespace zantrel_fuzz
