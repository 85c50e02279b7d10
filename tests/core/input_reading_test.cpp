/*
 * Checks ReadDesignInputs, which reads the window's field texts into a TDesignData, and
 * ErrorBoxText, which finishes an error message for display. Reading goes field by field and stops
 * at the first text that is refused or overflows. That field and the later ones keep their old
 * values, while derived fields and results are never written.
 */
#include <gtest/gtest.h>

#include "design_fixture.h"
#include "input_fields.h"

using namespace zantrel;
using zantrel::test::TTextFields;

namespace {

TEST(ReadDesignInputs, InitialTextsFillTheNineteenInputs) {
    TDesignData d;
    d.Lb = 7;
    d.Sigma = 9;
    ReadDesignInputs(TTextFields(), d);
    EXPECT_EQ(d.Wk, 1.5);
    EXPECT_EQ(d.E, 70000);
    EXPECT_EQ(d.PhiG, 1.0);
    EXPECT_EQ(d.GammaP, 1.05);
    EXPECT_EQ(d.Lb, 7);     // derived, not read
    EXPECT_EQ(d.Sigma, 9);  // results untouched
}

TEST(ReadDesignInputs, ARefusedFieldLeavesItAndTheLaterOnesOld) {
    TDesignData d;
    // Every input is set to -1 first, so the test can tell which fields were written before the
    // error.
    for (const auto& info : kInputFields) d.*info.member = -1;
    TTextFields fields;
    fields.Set(TInputField::GammaW, "abc");
    try {
        ReadDesignInputs(fields, d);
        FAIL() << "expected a conversion error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(d.Wk, 1.5);
    EXPECT_EQ(d.GammaG, 1.2);  // read just before GammaW
    EXPECT_EQ(d.GammaW, -1);
    EXPECT_EQ(d.GammaP, -1);
}

TEST(ReadDesignInputs, AnOverflowOnStoreKeepsThePreviousValue) {
    TDesignData d;
    d.L = 42;
    TTextFields fields;
    // 1E400 is read as a number but overflows a double when stored. L therefore keeps 42, while
    // Gk, read earlier, has its initial value.
    fields.Set(TInputField::L, "1E400");
    EXPECT_THROW(ReadDesignInputs(fields, d), EOverflow);
    EXPECT_EQ(d.Gk, 0.4);
    EXPECT_EQ(d.L, 42);
}

TEST(ReadDesignInputs, TheSeparatorComesFromTheSource) {
    // A window built with "," writes its initial texts with a comma, so they read back. A text
    // written with a point is then refused.
    TTextFields fields(",");  // the initial texts written with a comma
    TDesignData d;
    ReadDesignInputs(fields, d);
    EXPECT_EQ(d.B, 1.35);
    EXPECT_EQ(d.E, 70000);
    fields.Set(TInputField::B, "1.35");
    EXPECT_THROW(ReadDesignInputs(fields, d), EConvertError);
}

TEST(ErrorBoxText, AppendsAFullStopAfterALetter) {
    // A full stop is added only after a letter, a Chinese one included. A message ending in
    // punctuation or a blank is left as it is, and so is an empty message.
    EXPECT_EQ(ErrorBoxText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(ErrorBoxText("'' is not a valid floating point value"), "'' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText("done."), "done.");
    EXPECT_EQ(ErrorBoxText("stop!"), "stop!");
    EXPECT_EQ(ErrorBoxText("a -"), "a -");
    EXPECT_EQ(ErrorBoxText("强度"), "强度.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
