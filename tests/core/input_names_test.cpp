/*
 * Checks FindInputFieldByName against the kInputNames table. Each field is found by its symbol in
 * any ASCII case, by its Chinese name, or by that name followed by a symbol. Near misses with
 * blanks, extra letters, fullwidth letters or a cut name give no field.
 */
#include "input_names.h"

#include <gtest/gtest.h>

#include "input_fields.h"

namespace zantrel {
namespace {

TEST(InputNames, EveryFieldByItsSymbolAndChineseNameInAnyForm) {
    for (const TInputName& name : kInputNames) {
        const std::string symbol(InputFieldInfo(name.field).symbol);
        std::string upper = symbol, lower = symbol;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string chinese(name.name);
        // Seven accepted forms for each field: the symbol as given, in upper case and in lower
        // case, the Chinese name alone, and the name joined to the report symbol, to the symbol or
        // to its lower case.
        for (const std::string& text : {symbol, upper, lower, chinese, chinese + std::string(name.reportSymbol),
                                        chinese + symbol, chinese + lower})
            EXPECT_EQ(FindInputFieldByName(text), name.field) << text;
    }
}

TEST(InputNames, TheReportsNamesAsItWritesThem) {
    EXPECT_EQ(FindInputFieldByName("风荷载标准值"), TInputField::Wk);
    EXPECT_EQ(FindInputFieldByName("风荷载标准值Wk"), TInputField::Wk);
    EXPECT_EQ(FindInputFieldByName("风荷载分项系数γw"), TInputField::GammaW);
    EXPECT_EQ(FindInputFieldByName("风荷载分项系数γW"), TInputField::GammaW);
    EXPECT_EQ(FindInputFieldByName("地震荷载组合系数φE"), TInputField::PhiE);
    EXPECT_EQ(FindInputFieldByName("材料塑性发展系数γ"), TInputField::GammaP);
    EXPECT_EQ(FindInputFieldByName("短跨长La"), TInputField::La);
}

TEST(InputNames, NearMissesAreNoField) {
    // Blanks are not trimmed, a symbol placed before the name is not read, and the GammaW name
    // without its w is refused.
    for (const char* text : {"", "Wkk", " Wk", "Wk ", "风荷载", "风荷载标准值Ek", "风荷载标准值(KN/m^2)", "Ｗｋ",
                             "风荷载分项系数γ", "Gamma", "La短跨长"})
        EXPECT_EQ(FindInputFieldByName(text), std::nullopt) << text;
}

TEST(InputNames, TitlesForMessages) {
    // A title joins the symbol to the Chinese name in brackets.
    EXPECT_EQ(InputFieldTitle(TInputField::Wk), "Wk (风荷载标准值)");
    EXPECT_EQ(InputFieldTitle(TInputField::DeflLimitN), "DeflLimitN (挠度限值)");
    EXPECT_EQ(InputFieldTitle(TInputField::GammaP), "GammaP (材料塑性发展系数)");
}

}  // namespace
}  // namespace zantrel
