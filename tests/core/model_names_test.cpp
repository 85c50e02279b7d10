#include "model_names.h"

#include <gtest/gtest.h>

namespace zantrel {
namespace {

// Every door that takes a model name (report --model, a session's "model", a
// schedule's model column) reads it here, so they all agree.
TEST(ModelNames, EnglishInAnyAsciiCaseAndChinese) {
    const std::pair<const char*, TMechanicalModel> accepted[] = {
        {"simple", TMechanicalModel::mmSimpleBeam}, {"Simple", TMechanicalModel::mmSimpleBeam},
        {"SIMPLE", TMechanicalModel::mmSimpleBeam}, {"单跨", TMechanicalModel::mmSimpleBeam},
        {"double", TMechanicalModel::mmDoubleSpan}, {"Double", TMechanicalModel::mmDoubleSpan},
        {"dOUBLE", TMechanicalModel::mmDoubleSpan}, {"双跨", TMechanicalModel::mmDoubleSpan},
    };
    for (const auto& [name, model] : accepted) EXPECT_EQ(ModelFromName(name), model) << name;
    for (const char* refused : {"", "single", " simple", "simple ", "单跨简支(拉弯)", "simplé"})
        EXPECT_EQ(ModelFromName(refused), std::nullopt) << refused;
}

TEST(ModelNames, TheEnglishNameReadsBack) {
    for (const auto& entry : kModelNames) {
        EXPECT_EQ(ModelFromName(ModelName(entry.model)), entry.model);
        EXPECT_EQ(ModelFromName(entry.chineseName), entry.model);
    }
}

// The chains have names of their own; the single mullion's table keeps its two.
TEST(ModelNames, ChainNames) {
    const std::pair<const char*, TChainModel> accepted[] = {
        {"chain", TChainModel::cmDeterminate},
        {"CHAIN", TChainModel::cmDeterminate},
        {"多跨静定", TChainModel::cmDeterminate},
        {"chain-double", TChainModel::cmOnceIndeterminate},
        {"Chain-Double", TChainModel::cmOnceIndeterminate},
        {"多跨超静定", TChainModel::cmOnceIndeterminate},
    };
    for (const auto& [name, model] : accepted) EXPECT_EQ(ChainModelFromName(name), model) << name;
    for (const char* refused : {"", "simple", "double", "chain double", "chain-", "多跨"})
        EXPECT_EQ(ChainModelFromName(refused), std::nullopt) << refused;
    for (const auto& entry : kChainModelNames) EXPECT_EQ(ChainModelFromName(ChainModelName(entry.model)), entry.model);
    EXPECT_EQ(kModelNames.size(), 2u);
    EXPECT_EQ(ModelFromName("chain"), std::nullopt);
}

}  // namespace
}  // namespace zantrel
