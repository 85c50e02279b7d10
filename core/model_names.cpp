/*
 * Looks model names up in the two tables, first match in table order: the English name matches
 * with ASCII case ignored, the Chinese name only exactly.
 */
#include "model_names.h"

#include "ascii_case.h"

namespace zantrel {

std::optional<TMechanicalModel> ModelFromName(std::string_view name) {
    for (const auto& entry : kModelNames)
        if (SameIgnoringAsciiCase(name, entry.name) || name == entry.chineseName) return entry.model;
    return std::nullopt;
}

std::string_view ModelName(TMechanicalModel model) {
    for (const auto& entry : kModelNames)
        if (entry.model == model) return entry.name;
    // A model found in no entry gets the first entry's name, "simple".
    return kModelNames.front().name;
}

std::optional<TChainModel> ChainModelFromName(std::string_view name) {
    for (const auto& entry : kChainModelNames)
        if (SameIgnoringAsciiCase(name, entry.name) || name == entry.chineseName) return entry.model;
    return std::nullopt;
}

std::string_view ChainModelName(TChainModel model) {
    for (const auto& entry : kChainModelNames)
        if (entry.model == model) return entry.name;
    // As above, a model found in no entry falls back to "chain".
    return kChainModelNames.front().name;
}

}  // namespace zantrel
