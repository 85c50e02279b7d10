/*
 * Runs the calculation through a window held in memory and checks the report and conclusion memos.
 * Whole reports are compared against golden files, and edge cases by single lines. The Window
 * fixture pairs one TDesignSession with one TMemoryWindow: Set edits an input field, Calculate
 * rewrites both memos, and Line reads a 1-based report line. Further tests cover the multi-span
 * suggestion boxes, rounding at the deflection allowance, failures that must leave the earlier
 * memos untouched, and the decimal separator each window writes.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <string>
#include <vector>

#include "memory_window.h"
#include "report_writer.h"

using namespace zantrel;

namespace {

constexpr auto kSimple = TMechanicalModel::mmSimpleBeam;
constexpr auto kDouble = TMechanicalModel::mmDoubleSpan;

std::vector<std::string> Golden(const std::string& name) {
    // ZANTREL_GOLDEN_DIR must expand to a path string. A missing file gives an empty vector rather
    // than an error, so the comparison fails instead.
    std::ifstream in(std::string(ZANTREL_GOLDEN_DIR) + "/" + name);
    std::vector<std::string> lines;
    // getline strips each newline, so the lines carry no line ends.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

// One window on one session, as a user has it.
struct Window : ::testing::Test {
    TDesignSession session;
    TMemoryWindow window;

    void Set(TInputField field, std::string text) { window.SetFieldText(field, std::move(text)); }
    Lines Report() { return window.Report().LinesCopy(); }
    Lines Conclusion() { return window.Conclusion().LinesCopy(); }
    // Numbers are 1-based, as the reports count them; at throws if the report is shorter.
    std::string Line(std::size_t number) { return Report().at(number - 1); }
    // Returns the text ErrorBoxText shows for the error, or "no error", so success and each
    // failure are asserted with one string comparison.
    std::string Fails() {
        const TCalculationResult result = window.Calculate(session);
        return result.error ? ErrorBoxText(result.error->message) : "no error";
    }
};

// A line of texts and record fields, as the writer's own example has it.
TEST_F(Window, AReportLineJoinsTextsAndFieldsAsNumberTextWritesThem) {
    ASSERT_EQ(Fails(), "no error");
    TStringMemo memo;
    // The writer writes into a bare memo from the session's calculated data, with "." as the
    // separator.
    TReportWriter writer(memo, session.Data(), ".");
    // A text, a pointer to a TDesignData member and a unit are joined in order. After the initial
    // inputs, M prints as 4.36.
    writer.Line("     =", &TDesignData::M, "KN*m");
    EXPECT_EQ(memo.LinesCopy(), Lines{"     =4.36KN*m"});
}

TEST_F(Window, SimpleBeamInitialInputsGiveTheWholeReport) {
    window.Calculate(session);
    EXPECT_EQ(Report(), Golden("simple_beam_initial.txt"));
    EXPECT_EQ(Conclusion(), (Lines{"结论：", "挠度满足!", "强度满足!"}));
    // The initial inputs pass the strength check, so neither box is ticked on a fresh window.
    EXPECT_FALSE(window.MultiSpanBoxes().determinate);
    EXPECT_FALSE(window.MultiSpanBoxes().onceIndeterminate);
}

TEST_F(Window, DoubleSpanInitialInputsGiveTheWholeReport) {
    window.SelectModel(kDouble);
    window.Calculate(session);
    EXPECT_EQ(Report(), Golden("double_span_initial.txt"));
    EXPECT_EQ(Conclusion(), (Lines{"结论：", "挠度满足!", "强度满足!"}));
}

struct SuggestionCase {
    const char* f;
    const char* line63;
    bool checkBox2, checkBox3;
    Lines conclusion;
};

// Names each case by its f in gtest output.
void PrintTo(const SuggestionCase& c, std::ostream* os) { *os << "f " << c.f; }

class Suggestion : public Window, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(Suggestion, StrengthFailureTicksTheMultiSpanBoxes) {
    Set(TInputField::f, GetParam().f);
    window.Calculate(session);
    EXPECT_EQ(Line(63), GetParam().line63);
    EXPECT_EQ(window.MultiSpanBoxes().determinate, GetParam().checkBox2);
    EXPECT_EQ(window.MultiSpanBoxes().onceIndeterminate, GetParam().checkBox3);
    EXPECT_EQ(Conclusion(), GetParam().conclusion);
}

// With σ = 78.16, f = 70 ticks both boxes, f = 50 only the second, and f = 40 neither, which also
// adds the final warning line. An f equal to σ passes through ≤ and leaves the boxes alone.
INSTANTIATE_TEST_SUITE_P(
    Strengths, Suggestion,
    ::testing::Values(
        SuggestionCase{
            "70", "结果：78.16N/mm^2＞f=70N/mm^2  强度不满足!", true, true, {"结论：", "挠度满足!", "强度不满足!"}},
        SuggestionCase{
            "50", "结果：78.16N/mm^2＞f=50N/mm^2  强度不满足!", false, true, {"结论：", "挠度满足!", "强度不满足!"}},
        SuggestionCase{"40",
                       "结果：78.16N/mm^2＞f=40N/mm^2  强度不满足!",
                       false,
                       false,
                       {"结论：", "挠度满足!", "强度不满足!", "各力学模型可能均不满足!"}},
        SuggestionCase{"78.16",
                       "结果：78.16N/mm^2≤f=78.16N/mm^2  强度满足!",
                       false,
                       false,
                       {"结论：", "挠度满足!", "强度满足!"}}));

// A passing strength check does not touch the boxes: ticks set before Calculate survive it.
TEST_F(Window, SatisfiedStrengthLeavesTheBoxesAsTheUserSetThem) {
    window.TickMultiSpanBoxes({true, false});
    window.Calculate(session);
    EXPECT_TRUE(window.MultiSpanBoxes().determinate);
    EXPECT_FALSE(window.MultiSpanBoxes().onceIndeterminate);
}

TEST_F(Window, SuggestionBoundariesAreDecidedInExtendedPrecision) {
    // No axial force, qW = 1, L = 4: M = 2 and Sigma = 2 / 20 * 1000 = 100.
    Set(TInputField::Gk, "0");
    Set(TInputField::Ek, "0");
    Set(TInputField::Wk, "1");
    Set(TInputField::B, "1");
    Set(TInputField::GammaW, "1");
    Set(TInputField::L, "4");
    Set(TInputField::GammaP, "1");
    Set(TInputField::Wx, "20");
    Set(TInputField::f, "76");
    window.Calculate(session);
    // σ must be exactly 100, because both boundary checks below rest on it.
    ASSERT_EQ(session.Data().Sigma, 100);
    // f = 76 meets 0.76 × 100 exactly, so the first box is ticked.
    EXPECT_TRUE(window.MultiSpanBoxes().determinate);  // 0.76 * 100 == 76 in extended
    EXPECT_TRUE(window.MultiSpanBoxes().onceIndeterminate);
    // Same session with only f changed: a strength failure at this f clears both ticks left by the
    // previous run.
    Set(TInputField::f, "60");
    window.Calculate(session);
    EXPECT_FALSE(window.MultiSpanBoxes().determinate);  // 0.6 * 100 lies just above 60
    EXPECT_FALSE(window.MultiSpanBoxes().onceIndeterminate);
    EXPECT_EQ(Conclusion().back(), "各力学模型可能均不满足!");
}

TEST_F(Window, DeflectionThatRoundsToTheLimitPasses) {
    // At Ix 316.95 the deflection shows as 18mm and is accepted against the 18mm allowance. At
    // 316.9 it shows 18.01mm and fails, which also turns the conclusion's deflection line.
    Set(TInputField::Ix, "316.95");
    window.Calculate(session);
    EXPECT_EQ(Line(68), "        =18mm");
    EXPECT_EQ(Line(69), "结果：18mm≤3300/180=18mm  挠度满足!");
    Set(TInputField::Ix, "316.9");
    window.Calculate(session);
    EXPECT_EQ(Line(69), "结果：18.01mm＞3300/180=18mm  挠度不满足!");
    EXPECT_EQ(Conclusion().at(1), "挠度不满足!");
}

// 2.25 m over 100 gives 2250/100 = 22.5, a tie that rounds half to even to 22. 3.33 m over 180
// lies just above 18.5 in extended precision, so it rounds to 19.
TEST_F(Window, AllowanceIsRoundedHalfToEvenInExtended) {
    Set(TInputField::L, "2.25");
    Set(TInputField::DeflLimitN, "100");
    window.Calculate(session);
    EXPECT_NE(Line(69).find("2250/100=22mm"), std::string::npos) << Line(69);
    Set(TInputField::L, "3.33");
    Set(TInputField::DeflLimitN, "180");
    window.SelectModel(kDouble);
    window.Calculate(session);
    EXPECT_NE(Line(76).find("3330/180=19mm  挠度满足!"), std::string::npos) << Line(76);
}

TEST_F(Window, DoubleSpanFailingBothChecks) {
    window.SelectModel(kDouble);
    Set(TInputField::Wk, "4");
    Set(TInputField::Ix, "200");
    window.Calculate(session);
    EXPECT_EQ(Line(65), "结果：144.43N/mm^2＞f=85.5N/mm^2  强度不满足!");
    EXPECT_EQ(Line(76), "结果：20.91mm＞3300/180=18mm  挠度不满足!");
    EXPECT_EQ(Conclusion(), (Lines{"结论：", "挠度不满足!", "强度不满足!"}));
    EXPECT_FALSE(window.MultiSpanBoxes().determinate);
}

// Each pass first runs the simple beam with a failing strength to leave a conclusion, then ticks
// the first box as the baseline.
TEST_F(Window, ZeroDeflectionLimitStopsAfterTheUmaxLine) {
    for (auto model : {kSimple, kDouble}) {
        window.SelectModel(kSimple);
        Set(TInputField::DeflLimitN, "180");
        Set(TInputField::f, "40");
        window.Calculate(session);  // a conclusion to keep, and both boxes cleared
        window.TickMultiSpanBoxes({true, false});
        const Lines conclusion = Conclusion();
        window.SelectModel(model);
        // For the simple beam the box is ticked again after SelectModel; for the double span it is
        // expected clear after the failed run.
        if (model == kSimple) window.TickMultiSpanBoxes({true, false});
        Set(TInputField::DeflLimitN, "0");
        // A zero limit divides by zero once the Umax line is written. The report ends there at 68
        // or 75 lines, and the earlier conclusion is kept.
        EXPECT_EQ(Fails(), "Floating point division by zero.");
        const std::size_t lines = model == kSimple ? 68 : 75;
        ASSERT_EQ(Report().size(), lines);
        EXPECT_EQ(Report().back(), model == kSimple ? "        =13.59mm" : "    =4.32mm");
        EXPECT_EQ(Conclusion(), conclusion);
        EXPECT_EQ(window.MultiSpanBoxes().determinate, model == kSimple);
    }
}

// Some header lines echo the text as typed: γ keeps "1.050" and the material keeps its text.
// Others print a number: φG "1.0" prints as 1, and Lb = L − La gives 3.1 for La 0.2. For La 3.8 a
// negative Lb of −0.5 is printed, not refused.
TEST_F(Window, HeaderEchoesTextsAndNumbers) {
    window.SelectModel(kDouble);
    Set(TInputField::La, "0.2");
    Set(TInputField::PhiG, "1.0");
    Set(TInputField::GammaP, "1.050");
    window.TypeMaterial("自定义");
    window.Calculate(session);
    EXPECT_EQ(Line(7), "5、长跨长Lb：3.1m");
    EXPECT_EQ(Line(9), "7、立柱材质：自定义");
    EXPECT_EQ(Line(10), "8、材料塑性发展系数γ：1.050");
    EXPECT_EQ(Line(20), "9、自重荷载组合系数φG：1");
    Set(TInputField::La, "3.8");
    window.TypeMaterial("my alloy ≤ 7");
    window.Calculate(session);
    EXPECT_EQ(Line(7), "5、长跨长Lb：-0.5m");
    EXPECT_EQ(Line(9), "7、立柱材质：my alloy ≤ 7");
}

// Each input error stops the run before the memos are rewritten: an unparsable γW, an An of zero
// that divides by zero, and an unparsable La. The report, the conclusion and σ checked here all
// stay those of the last good run.
TEST_F(Window, FailuresBeforeTheReportLeaveBothMemos) {
    window.Calculate(session);
    const Lines report = Report(), conclusion = Conclusion();
    const TDesignData before = session.Data();
    // "1,4" is not a number under the default '.' separator.
    Set(TInputField::GammaW, "1,4");
    EXPECT_EQ(Fails(), "'1,4' is not a valid floating point value.");
    EXPECT_EQ(Report(), report);
    EXPECT_EQ(Conclusion(), conclusion);
    Set(TInputField::GammaW, "1.4");
    Set(TInputField::An, "0");
    EXPECT_EQ(Fails(), "Floating point division by zero.");
    EXPECT_EQ(Report(), report);
    Set(TInputField::An, "16");
    Set(TInputField::La, "junk");
    EXPECT_EQ(Fails(), "'junk' is not a valid floating point value.");
    EXPECT_EQ(session.Data().Sigma, before.Sigma);
}

TEST_F(Window, CommaSeparatorThroughout) {
    TMemoryWindow comma(",");
    comma.Calculate(session);
    EXPECT_EQ(comma.Report().LinesCopy().at(4), "3、立柱跨度L：3,3m");
    EXPECT_EQ(comma.Report().LinesCopy().at(68), "结果：13,59mm≤3300/180=18mm  挠度满足!");
}

// The numbers a session wrote with one separator are not shown with another.
TEST_F(Window, OneSessionSwitchingSeparatorsWritesEachReportWithItsOwn) {
    // Two windows share one session; each Calculate writes with the calling window's separator, so
    // the comma window's run does not change how the other writes.
    TMemoryWindow comma(",");
    window.Calculate(session);
    comma.Calculate(session);
    EXPECT_EQ(comma.Report().LinesCopy().at(4), "3、立柱跨度L：3,3m");
    EXPECT_EQ(comma.Report().LinesCopy().at(68), "结果：13,59mm≤3300/180=18mm  挠度满足!");
    window.Calculate(session);
    EXPECT_EQ(Line(5), "3、立柱跨度L：3.3m");
}

}  // namespace
