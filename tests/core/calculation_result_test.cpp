// What Calculate returns: the error with the field it arose in and how far
// the command had come, or the verdicts and the suggestion; and the same
// judgement without any memo.

#include <gtest/gtest.h>

#include "design_session.h"
#include "errors.h"
#include "memory_window.h"

namespace zantrel {
namespace {

using namespace std::string_literals;

// One failing input: a single field set to a text on an otherwise default window, and the error
// expected from it. blamed is nullopt when the error arises in the formulas rather than while
// reading a field.
struct TFailureCase {
    const char* name;
    TInputField field;
    std::string text;
    std::optional<TInputField> blamed;  // the field the error names
    TCalculationStage stage;
    std::string message;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const TFailureCase& c, std::ostream* os) { *os << c.name; }

class CalculateFailure : public testing::TestWithParam<TFailureCase> {};

TEST_P(CalculateFailure, CarriesTheFieldAndTheWholeMessage) {
    const TFailureCase& c = GetParam();
    TDesignSession session;
    TMemoryWindow window;
    window.SetFieldText(c.field, c.text);
    const TCalculationResult result = window.Calculate(session);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->field, c.blamed);
    EXPECT_EQ(result.error->stage, c.stage);
    EXPECT_EQ(result.error->message, c.message);
    EXPECT_THROW(result.ThrowIfFailed(), ECalculationError);
    // Nothing the check leaves out differs: the same error without memos.
    TDesignSession quiet;
    const TCalculationResult checked = quiet.Check(window, TMechanicalModel::mmSimpleBeam);
    ASSERT_TRUE(checked.error);
    EXPECT_EQ(checked.error->field, c.blamed);
    EXPECT_EQ(checked.error->message, c.message);
}

// In the NUL case, the literal is split so that "\0" and "5" are not read as one octal escape, and
// the "s" suffix keeps the embedded NUL and the 5 in the std::string. The overflow is reported at
// reading; a zero area fails in the formulas and a zero deflection limit fails after the report,
// and neither names a field.
const TFailureCase kFailureCases[] = {
    {"NotANumber", TInputField::GammaW, "abc", TInputField::GammaW, TCalculationStage::Reading,
     "'abc' is not a valid floating point value"},
    {"NulInTheText", TInputField::f,
     "1\0"
     "5"s,
     TInputField::f, TCalculationStage::Reading,
     "'1\0"
     "5' is not a valid floating point value"s},
    {"OverflowOnStore", TInputField::L, "1E400", TInputField::L, TCalculationStage::Reading, "Floating point overflow"},
    {"ZeroSectionAreaInTheFormulas", TInputField::An, "0", std::nullopt, TCalculationStage::Computing,
     "Floating point division by zero"},
    {"ZeroDeflectionLimitAfterTheReport", TInputField::DeflLimitN, "0", std::nullopt, TCalculationStage::Concluding,
     "Floating point division by zero"},
};

// The generator uses each case's name as the test suffix, so names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Inputs, CalculateFailure, testing::ValuesIn(kFailureCases),
                         [](const auto& param) { return std::string(param.param.name); });

// For four values of f, Calculate and the memo-free Check must agree on both verdicts, the allowed
// deflection, the suggestion and Sigma.
TEST(CalculateResult, TheMemoFreeCheckFindsWhatCalculateFinds) {
    for (const char* f : {"85.5", "70", "60", "40"}) {
        TDesignSession session, quiet;
        TMemoryWindow window;
        window.SetFieldText(TInputField::f, f);
        const TCalculationResult calculated = window.Calculate(session);
        // The report is copied before Check so that it can be shown afterwards that Check added
        // nothing.
        const std::vector<std::string> report = window.Report().LinesCopy();
        const TCalculationResult checked = quiet.Check(window, TMechanicalModel::mmSimpleBeam);
        ASSERT_FALSE(calculated.error || checked.error) << f;
        EXPECT_EQ(checked.outcome.strengthSatisfied, calculated.outcome.strengthSatisfied) << f;
        EXPECT_EQ(checked.outcome.deflectionSatisfied, calculated.outcome.deflectionSatisfied) << f;
        EXPECT_EQ(checked.outcome.allowedDeflection, calculated.outcome.allowedDeflection) << f;
        EXPECT_EQ(checked.outcome.suggestion, calculated.outcome.suggestion) << f;
        EXPECT_EQ(quiet.Data().Sigma, session.Data().Sigma) << f;
        EXPECT_EQ(window.Report().LinesCopy(), report) << f;  // Check wrote nothing
    }
}

TEST(CalculateResult, TheSuggestionSetsTheBoxesAndItsLine) {
    struct TCase {
        const char* f;
        TMultiSpanSuggestion suggestion;
        TMultiSpanBoxes boxes;
        const char* text;
    };
    // Each f gives one suggestion; the boxes it ticks on the window and its text are checked
    // together, from none at 85.5 to no model fitting at 40.
    for (const TCase& c :
         {TCase{"85.5", TMultiSpanSuggestion::None, {}, ""},
          TCase{"60",
                TMultiSpanSuggestion::DeterminateOrIndeterminate,
                {true, true},
                "多跨铰接连续：静定梁、一次超静定梁"},
          TCase{"47", TMultiSpanSuggestion::OnceIndeterminate, {false, true}, "多跨铰接连续：一次超静定梁"},
          TCase{"40", TMultiSpanSuggestion::NoModelFits, {}, "各力学模型可能均不满足!"}}) {
        TDesignSession session;
        TMemoryWindow window;
        window.SetFieldText(TInputField::f, c.f);
        const TCalculationResult result = window.Calculate(session);
        EXPECT_EQ(result.outcome.suggestion, c.suggestion) << c.f;
        EXPECT_EQ(window.MultiSpanBoxes(), c.boxes) << c.f;
        EXPECT_EQ(SuggestionText(result.outcome.suggestion), c.text) << c.f;
    }
}

// A double span that fails leaves an RB no rounding takes; the simple beam
// never reads it, so each later simple-beam Calculate is that of a fresh
// window, until a double span succeeds again.
TEST(CalculateResult, AFailedDoubleSpanLeavesTheSimpleBeamAsIfFresh) {
    for (const char* failing : {"La=1E20", "B=-1E300"}) {
        const std::string text(failing);
        // The text before '=' picks the field: "La=..." sets La, anything else sets B.
        const TInputField field = text[0] == 'L' ? TInputField::La : TInputField::B;
        TDesignSession session;
        TMemoryWindow window;
        window.SelectModel(TMechanicalModel::mmDoubleSpan);
        // Only the text after '=', such as "1E20", goes into the field.
        window.SetFieldText(field, text.substr(text.find('=') + 1));
        const TCalculationResult failed = window.Calculate(session);
        ASSERT_TRUE(failed.error) << failing;
        EXPECT_EQ(failed.error->message, "Invalid floating point operation") << failing;

        window.SelectModel(TMechanicalModel::mmSimpleBeam);
        window.ResetInputs();
        // Two runs in a row check that the first successful simple-beam run leaves nothing behind
        // for the second.
        for (int run = 0; run < 2; ++run) {
            const TCalculationResult again = window.Calculate(session);
            EXPECT_EQ(again.error ? again.error->message : "none", "none") << failing << " run " << run;
        }
        TDesignSession freshSession;
        TMemoryWindow fresh;
        ASSERT_FALSE(fresh.Calculate(freshSession).error);
        // Both the report and the conclusion must equal those of a fresh window run once.
        EXPECT_EQ(window.Report().LinesCopy(), fresh.Report().LinesCopy()) << failing;
        EXPECT_EQ(window.Conclusion().LinesCopy(), fresh.Conclusion().LinesCopy()) << failing;

        window.SelectModel(TMechanicalModel::mmDoubleSpan);
        ASSERT_FALSE(window.Calculate(session).error) << failing;
        // With default inputs the double span succeeds again and RB reads 3.
        EXPECT_EQ(session.Data().RB, 3) << failing;  // rounded again by the double span
    }
}

}  // namespace
}  // namespace zantrel
