#pragma once
// The two builds of the arithmetic that the differential fuzzer compares: the
// core's number code built for the x87 unit and the same code built with the
// software extended format (in a namespace of its own, so both link into one
// program). Each side runs one call and reports everything it gives: the
// bits, the double, the integer, the text, or the error's message.

#include <cstdint>
#include <string>

namespace zantrel_fuzz {

struct TBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    friend bool operator==(TBits, TBits) = default;
};

enum class TOperation : std::uint8_t {
    Add,                // a + b
    Subtract,           // a - b
    Multiply,           // a * b
    Divide,             // a / b
    Compare,            // a < b, a <= b, a == b as three bits of the integer
    Store,              // StoreDouble(a)
    RoundToIntegral,    // RoundToIntegral(a)
    RoundHalfEven,      // RoundHalfEven(a)
    ExtendedText,       // NumberText(a), separator from the call
    Scale,              // ScaleByPowerOfTen(a, power)
    Widen,              // Widen(number)
    RoundCents,         // RoundCents(number)
    DoubleText,         // NumberText(number)
    Parse,              // ParseNumber(text, separator), then stored as a design field is
    FromInteger,        // TExtended(integer)
    kCount
};

struct TCall {
    TOperation operation = TOperation::Add;
    TBits a, b;
    double number = 0;
    int power = 0;
    std::int64_t integer = 0;
    std::string text;
    std::string separator = ".";
};

struct TOutcome {
    TBits value;
    std::uint64_t doubleBits = 0;
    std::int64_t integer = 0;
    std::string text;
    std::string error;  // the message, empty when none was raised
    friend bool operator==(const TOutcome&, const TOutcome&) = default;
};

TOutcome RunOnX87(const TCall& call);
TOutcome RunInSoftware(const TCall& call);

}  // namespace zantrel_fuzz
