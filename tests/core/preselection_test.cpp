/*
 * Checks the window's preselection step, which reads the load inputs into the session, derives the
 * required Wx and Ix and a reference series, and writes them as lines to the preselection memo.
 * The fixture restores the reference series before each test. Memo2 copies the memo lines so that
 * each check sees the memo as it stands. A failing Preselect throws and leaves the memo as it was,
 * although a Wx already stored before an Ix failure stays in the session.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "memory_window.h"
#include "window_texts.h"

using namespace zantrel;

namespace {

using Lines = std::vector<std::string>;

struct Preselection : ::testing::Test {
    TDesignSession session;
    TMemoryWindow window;
    void SetUp() override { session.RestoreReferenceSeries(); }
    // Returns a copy, so a later Preselect cannot change lines a test already holds.
    Lines Memo2() { return window.Preselection().LinesCopy(); }
};

TEST_F(Preselection, InitialInputsBothModels) {
    window.Preselect(session);
    EXPECT_EQ(Memo2(), (Lines{"从强度考虑", "    Wx>49", "从挠度考虑", "    Ix>311", "参考系列：130",
                              "    用户选定型材后并将相关截面特性输入程序后校核!"}));
    window.SelectModel(TMechanicalModel::mmDoubleSpan);
    window.Preselect(session);
    EXPECT_EQ(Memo2(), (Lines{"从强度考虑", "    Wx>36", "从挠度考虑", "    Ix>99", "参考系列：110",
                              "    用户选定型材后并将相关截面特性输入程序后校核!"}));
    EXPECT_EQ(session.Data().Wx, 36);
    EXPECT_EQ(session.Data().Ix, 99);
}

struct SeriesCase {
    const char* wk;
    const char* ix;
    const char* series;
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << "Wk " << c.wk; }

class SeriesBoundaries : public Preselection, public ::testing::WithParamInterface<SeriesCase> {};

// Only Wk is changed, so Ix and the series move with it alone. Wk 1 gives Ix>230 and series 110,
// while Wk 1.01 gives 232 and 120. A negative Wk of -6 passes through unchecked to Ix>-907 and the
// lowest series.
TEST_P(SeriesBoundaries, ThresholdBelongsToItsOwnSeries) {
    window.SetFieldText(TInputField::Wk, GetParam().wk);
    window.Preselect(session);
    EXPECT_EQ(Memo2().at(3), std::string("    Ix>") + GetParam().ix);
    EXPECT_EQ(Memo2().at(4), GetParam().series);
}

INSTANTIATE_TEST_SUITE_P(Wk, SeriesBoundaries,
                         ::testing::Values(SeriesCase{"1", "230", "参考系列：110"},
                                           SeriesCase{"1.01", "232", "参考系列：120"},
                                           SeriesCase{"5.5", "961", "参考系列：200"},
                                           SeriesCase{"6", "1042", "参考系列：200以上。"},
                                           SeriesCase{"-6", "-907", "参考系列：110"}));

// Preselect does not read the Ix, Wx or limit fields, so bad text there does not stop it and Ix
// stays at 311. Calculate does read them and fails on the Ix text.
TEST_F(Preselection, SectionFieldsAreNotReadAndTheLimitDoesNotEnter) {
    window.SetFieldText(TInputField::Ix, "not a number");
    window.SetFieldText(TInputField::Wx, "");
    window.SetFieldText(TInputField::DeflLimitN, "250");
    window.Preselect(session);
    EXPECT_EQ(Memo2().at(3), "    Ix>311");
    EXPECT_THROW(window.Calculate(session).ThrowIfFailed(), EConvertError);
}

TEST_F(Preselection, FailuresLeaveTheMemo) {
    const Lines initial(kPreselectionInitialLines.begin(), kPreselectionInitialLines.end());
    EXPECT_EQ(Memo2(), initial);
    window.SetFieldText(TInputField::La, "x");
    EXPECT_THROW(window.Preselect(session), EConvertError);
    window.SetFieldText(TInputField::La, "0.3");
    window.SetFieldText(TInputField::f, "0");
    EXPECT_THROW(window.Preselect(session), EZeroDivide);
    EXPECT_EQ(Memo2(), initial);
    window.SetFieldText(TInputField::f, "85.5");
    window.SelectModel(TMechanicalModel::mmDoubleSpan);
    window.SetFieldText(TInputField::La, "3.3");
    EXPECT_THROW(window.Preselect(session), EZeroDivide);
    EXPECT_EQ(Memo2(), initial);
}

// E of zero fails only the Ix step, which comes after Wx, so the session already holds the new Wx
// of 49.
TEST_F(Preselection, AnIxFailureKeepsTheNewWx) {
    window.SetFieldText(TInputField::E, "0");
    EXPECT_THROW(window.Preselect(session), EZeroDivide);
    EXPECT_EQ(session.Data().Wx, 49);
}

// Calculate takes Wx and Ix from the field texts again, so the session ends with 54 and 420 rather
// than the 49 and 311 that Preselect wrote.
TEST_F(Preselection, CalculateReadsTheSectionFieldsAfresh) {
    window.Preselect(session);
    window.Calculate(session);
    EXPECT_EQ(session.Data().Wx, 54);
    EXPECT_EQ(session.Data().Ix, 420);
    EXPECT_EQ(window.Report().LinesCopy().at(19), "1、绕强轴惯性矩Ix：420cm^4");
}

}  // namespace
