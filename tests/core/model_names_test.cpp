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

}  // namespace
}  // namespace zantrel
