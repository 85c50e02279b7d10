/*
 * Tests the mullion calculation in the order it must run. ReadDesignInputs fills the inputs,
 * ComputeMullion derives the loads, forces, stress and deflection for the simple beam or the
 * double span, and RoundResults rounds the results to two decimals. Later formulas take the
 * unrounded values, so rounding has to come last. A failing floating-point operation raises the
 * error of that operation, and the fields from the failing one on keep their old values.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "design_fixture.h"
#include "mullion_calculation.h"
#include "number_text.h"

using namespace zantrel;
using zantrel::test::TTextFields;

namespace {

constexpr auto kSimple = TMechanicalModel::mmSimpleBeam;
constexpr auto kDouble = TMechanicalModel::mmDoubleSpan;

// Runs the read, compute and round steps in full. Taking d by value lets a test start from a
// record left by an earlier run.
TDesignData Calculated(TMechanicalModel model, const TTextFields& fields = TTextFields(), TDesignData d = {}) {
    ReadDesignInputs(fields, d);
    ComputeMullion(d, model);
    RoundResults(d, model);
    return d;
}

// Returns the message of the first calculation error, or "none". d is taken by reference, so the
// caller can see what was stored before the failure.
std::string ErrorOf(TMechanicalModel model, const TTextFields& fields, TDesignData& d) {
    try {
        ReadDesignInputs(fields, d);
        ComputeMullion(d, model);
        RoundResults(d, model);
    } catch (const ECalculationError& e) {
        return e.what();
    }
    return "none";
}

struct ResultRow {
    const char* field;
    double simple;
    double doubleSpan;
};

TEST(ComputeMullion, InitialInputsBothModels) {
    const TDesignData s = Calculated(kSimple);
    const TDesignData d = Calculated(kDouble);
    // The expected two-decimal results for the initial inputs. Lb is 3.3 for the simple beam and 3
    // for the double span, and RB is 0 for the simple beam.
    const ResultRow rows[] = {
        {"Lb", 3.3, 3},      {"qGk", 0.54, 0.54}, {"qG", 0.65, 0.65},      {"N", 2.14, 2.14},
        {"qWk", 2.03, 2.03}, {"qW", 2.84, 2.84},  {"qEk", 0.56, 0.56},     {"qE", 0.37, 0.37},
        {"M", 4.36, 3.28},   {"RB", 0, 3},        {"Sigma", 78.16, 59.12}, {"Umax", 13.59, 4.32},
    };
    for (const auto& row : rows) {
        for (const auto& field : kDesignFields) {
            // Each row is matched to its field by name in kDesignFields and then read through the
            // member pointer.
            if (field.name != row.field) continue;
            EXPECT_EQ(s.*field.member, row.simple) << row.field << " simple beam";
            EXPECT_EQ(d.*field.member, row.doubleSpan) << row.field << " double span";
        }
    }
    EXPECT_EQ(AllowedDeflection(s), 18);
    EXPECT_EQ(AllowedDeflection(d), 18);
}

TEST(ComputeMullion, UnroundedValuesFeedTheLaterFormulas) {
    TDesignData d;
    ReadDesignInputs(TTextFields(), d);
    ComputeMullion(d, kSimple);
    // N 2.1384 and M 4.35605445 are stored unrounded. The 2.14 and 4.36 of the first test appear
    // only after RoundResults.
    EXPECT_EQ(d.N, 2.1384);
    EXPECT_EQ(d.M, 4.35605445);
    EXPECT_EQ(NumberText(d.Sigma), "78.1628571428571");
    EXPECT_GT(d.qWk, 2.025);  // the double just above the tie

    TDesignData ds;
    ReadDesignInputs(TTextFields(), ds);
    ComputeMullion(ds, kDouble);
    // 2.99722275 is the unrounded RB behind the 3 seen for the double span.
    EXPECT_EQ(ds.RB, 2.99722275);
    EXPECT_GT(ds.Sigma, 59.115);
}

// The simple beam does not write RB, so the 3 from the double span survives in the record.
TEST(ComputeMullion, SimpleBeamLeavesRBFromAnEarlierDoubleSpan) {
    TDesignData d = Calculated(kDouble);
    d = Calculated(kSimple, TTextFields(), d);
    EXPECT_EQ(d.RB, 3);
    EXPECT_EQ(d.Sigma, 78.16);
}

TEST(ComputeMullion, LongSpanIsComputedInDoubleArithmetic) {
    TTextFields fields;
    fields.Set(TInputField::La, "0.2");
    // Lb = L - La is done in double: 3.3 - 0.2 gives 3.0999999999999996, and La = 3.8 gives a
    // negative span of -0.5 without an error.
    EXPECT_EQ(Calculated(kDouble, fields).Lb, 3.0999999999999996);
    fields.Set(TInputField::La, "3.8");
    EXPECT_EQ(Calculated(kDouble, fields).Lb, -0.5);
}

TEST(AllowedDeflection, FormedInExtendedPrecision) {
    TTextFields fields;
    fields.Set(TInputField::L, "3.33");
    EXPECT_EQ(AllowedDeflection(Calculated(kSimple, fields)), 19);
    fields.Set(TInputField::L, "2.25").Set(TInputField::DeflLimitN, "100");
    EXPECT_EQ(AllowedDeflection(Calculated(kSimple, fields)), 22);
    // A zero limit divides by zero. With L also 0 the quotient is 0/0, an invalid operation. A
    // limit of 1E-17 makes the quotient too large to round, which is also reported as invalid.
    fields.Set(TInputField::DeflLimitN, "0");
    EXPECT_THROW(AllowedDeflection(Calculated(kSimple, fields)), EZeroDivide);
    fields.Set(TInputField::L, "0");
    EXPECT_THROW(AllowedDeflection(Calculated(kSimple, fields)), EInvalidOp);
    fields.Set(TInputField::L, "3.3").Set(TInputField::DeflLimitN, "1E-17");
    EXPECT_THROW(AllowedDeflection(Calculated(kSimple, fields)), EInvalidOp);
}

struct FailureCase {
    const char* name;
    TMechanicalModel model;
    std::vector<std::pair<TInputField, const char*>> texts;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CalculationFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CalculationFailures, RaiseTheErrorOfTheFailingOperation) {
    TTextFields fields;
    // The case's texts replace the initial ones before the record is read.
    for (const auto& [field, text] : GetParam().texts) fields.Set(field, text);
    TDesignData d;
    EXPECT_EQ(ErrorOf(GetParam().model, fields, d), GetParam().message);
}

const char* const kZero = "Floating point division by zero";
const char* const kInvalid = "Invalid floating point operation";

// A zero divisor gives division by zero. 0/0 gives an invalid operation, as with An 0 and no axial
// load from Gk 0, or with Wx 0 when Wk and Ek give no moment. Ix 1E-14 leaves a deflection too
// large to round. A refused text reaches the same handler with its conversion message.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculationFailures,
    ::testing::Values(
        FailureCase{"An0", kSimple, {{TInputField::An, "0"}}, kZero},
        FailureCase{"An0Gk0", kSimple, {{TInputField::An, "0"}, {TInputField::Gk, "0"}}, kInvalid},
        FailureCase{"GammaP0", kSimple, {{TInputField::GammaP, "0"}}, kZero},
        FailureCase{
            "Wx0M0", kSimple, {{TInputField::Wx, "0"}, {TInputField::Wk, "0"}, {TInputField::Ek, "0"}}, kInvalid},
        FailureCase{"E0", kSimple, {{TInputField::E, "0"}}, kZero},
        FailureCase{"Ix0", kDouble, {{TInputField::Ix, "0"}}, kZero},
        FailureCase{"DoubleL0", kDouble, {{TInputField::L, "0"}}, kInvalid},
        FailureCase{"LaEqualsL", kDouble, {{TInputField::La, "3.3"}}, kZero},
        FailureCase{"LaEqualsLNoLoad",
                    kDouble,
                    {{TInputField::La, "3.3"}, {TInputField::Wk, "0"}, {TInputField::Ek, "0"}},
                    kInvalid},
        FailureCase{"TinyIxFailsRounding", kSimple, {{TInputField::Ix, "1E-14"}}, kInvalid},
        FailureCase{"HugeLoadOverflows",
                    kSimple,
                    {{TInputField::Wk, "1E300"}, {TInputField::B, "1E10"}},
                    "Floating point overflow"},
        FailureCase{"RefusedText", kSimple, {{TInputField::La, "x"}}, "'x' is not a valid floating point value"}),
    [](const auto& param) { return std::string(param.param.name); });

// With L = 0 the simple beam gives zero forces and zero deflection, and no operation fails.
TEST(ComputeMullion, SimpleBeamWithZeroLengthFailsNowhere) {
    TTextFields fields;
    fields.Set(TInputField::L, "0");
    const TDesignData d = Calculated(kSimple, fields);
    EXPECT_EQ(d.N, 0);
    EXPECT_EQ(d.M, 0);
    EXPECT_EQ(d.Umax, 0);
}

TEST(ComputeMullion, TinyIxStillRoundsAtAThousandTimesMore) {
    TTextFields fields;
    fields.Set(TInputField::Ix, "1E-12");
    // Ix 1E-12 gives a deflection near 5.7e15, which still rounds; the 1E-14 case above fails at
    // that step.
    EXPECT_NEAR(Calculated(kSimple, fields).Umax, 5.7e15, 0.1e15);
}

// A negative L makes N negative, while M and Umax come out as they do for L = 3.3.
TEST(ComputeMullion, NegativeLengthGivesNegativeAxialForce) {
    TTextFields fields;
    fields.Set(TInputField::L, "-3.3");
    const TDesignData d = Calculated(kSimple, fields);
    EXPECT_EQ(d.N, -2.14);
    EXPECT_EQ(d.M, 4.36);
    EXPECT_EQ(d.Umax, 13.59);
}

// M is written before the division by An fails, so it holds its unrounded value, while Sigma and
// Umax keep the values set here.
TEST(ComputeMullion, AFailureKeepsTheFieldsFromTheFailingOneOn) {
    TDesignData d;
    d.Sigma = 111;
    d.Umax = 222;
    TTextFields fields;
    fields.Set(TInputField::An, "0");
    ReadDesignInputs(fields, d);
    EXPECT_THROW(ComputeMullion(d, kSimple), EZeroDivide);
    EXPECT_EQ(d.M, 4.35605445);  // stored before, unrounded
    EXPECT_EQ(d.Sigma, 111);
    EXPECT_EQ(d.Umax, 222);
}

// Rounding goes field by field. qGk 0.125 becomes 0.12 and M 1.005 becomes 1.0, RB at 1e17 raises,
// and Sigma, which comes after RB, stays 0.375.
TEST(RoundResults, StopsAtTheFailingField) {
    TDesignData d;
    d.qGk = 0.125;
    d.M = 1.005;
    d.RB = 1e17;  // fails
    d.Sigma = 0.375;
    EXPECT_THROW(RoundResults(d, kDouble), EInvalidOp);
    EXPECT_EQ(d.qGk, 0.12);
    EXPECT_EQ(d.M, 1.0);
    EXPECT_EQ(d.RB, 1e17);
    EXPECT_EQ(d.Sigma, 0.375);
}

}  // namespace
