/*
 * Tests the command line's small readers. These cover the hexadecimal text of doubles, checked
 * against printf's %a; the check on a decimal separator; and how field=text arguments are split
 * into field and text, including the assignments that are refused.
 */
#include "decimal_separator.h"
#include "field_assignments.h"
#include "hex_float.h"
#include "usage_error.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace zantrel::cli {
namespace {

TEST(HexFloat, PrintsTheC99Form) {
    const std::pair<double, const char*> cases[] = {
        {3.3, "0x1.a666666666666p+1"},
        {-0.0, "-0x0p+0"},
        {0.0, "0x0p+0"},
        {1.5, "0x1.8p+0"},
        {-420.0, "-0x1.a4p+8"},
        {5e-324, "0x0.0000000000001p-1022"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(HexFloat(value), text) << value;
}

TEST(HexFloat, WritesWhatPrintfWrites) {
    // A fixed seed, so every run checks the same values.
    std::mt19937_64 random(17);
    std::vector<double> values{std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min() * 3, 0x1.0000000000001p0, 0x1.fp-1020};
    // Random 64-bit patterns reach every exponent; the infinities and NaNs among them are skipped
    // below.
    for (int i = 0; i < 100000; ++i) values.push_back(std::bit_cast<double>(random()));
    // Shifting right by 12 clears the sign and all 11 exponent bits, leaving only mantissa bits,
    // which read as subnormals or zero.
    for (int i = 0; i < 1000; ++i) values.push_back(std::bit_cast<double>(random() >> 12));  // subnormals
    char buffer[64];
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        std::snprintf(buffer, sizeof buffer, "%a", value);
        ASSERT_EQ(HexFloat(value), buffer);
    }
}

TEST(Separator, OneCharacterThatCannotBePartOfANumber) {
    // The accepted separators are single characters, one of them two bytes long in UTF-8.
    for (const char* accepted : {".", ",", "\xC2\xB7" /* middle dot */, "'"})
        EXPECT_EQ(SeparatorProblem(accepted), "") << accepted;
    for (const char* refused : {"", "..", ".,", "5", "-", "+", "e", "E", " ", "\t", "\xC2" /* cut off */, "\xC2\xB7x"})
        EXPECT_NE(SeparatorProblem(refused), "") << refused;
}

TEST(FieldAssignments, TextIsEverythingAfterTheFirstEqualsSign) {
    // Only the first equals sign splits, so spaces, an empty text and later equals signs all stay
    // in the text.
    const auto fields = ParseFieldAssignments({"Wk=1.5", "f=", "An=a=b", "GammaP= 1.050 "});
    ASSERT_EQ(fields.size(), 4U);
    EXPECT_EQ(fields[0], std::make_pair(TInputField::Wk, std::string("1.5")));
    EXPECT_EQ(fields[1], std::make_pair(TInputField::f, std::string("")));
    EXPECT_EQ(fields[2], std::make_pair(TInputField::An, std::string("a=b")));
    EXPECT_EQ(fields[3], std::make_pair(TInputField::GammaP, std::string(" 1.050 ")));
}

TEST(FieldAssignments, RefusesWhatNamesNoFieldOnce) {
    // Refused: no equals sign, an extra letter, a name in the wrong case, an empty name, names
    // that are not fields, and a field given twice.
    const std::vector<std::vector<std::string>> refused = {{"Wk"},   {"Wkk=1"},   {"wk=1"},        {"=1"},
                                                           {"Lb=3"}, {"Sigma=1"}, {"Wk=1", "Wk=2"}};
    for (const auto& arguments : refused)
        EXPECT_THROW(ParseFieldAssignments(arguments), TUsageError) << arguments.front();
}

}  // namespace
}  // namespace zantrel::cli
