#include "model_names.h"

namespace zantrel {
namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

std::optional<TMechanicalModel> ModelFromName(std::string_view name) {
    for (const auto& entry : kModelNames)
        if (EqualsIgnoringAsciiCase(name, entry.name) || name == entry.chineseName) return entry.model;
    return std::nullopt;
}

std::string_view ModelName(TMechanicalModel model) {
    for (const auto& entry : kModelNames)
        if (entry.model == model) return entry.name;
    return kModelNames.front().name;
}

std::optional<TChainModel> ChainModelFromName(std::string_view name) {
    for (const auto& entry : kChainModelNames)
        if (EqualsIgnoringAsciiCase(name, entry.name) || name == entry.chineseName) return entry.model;
    return std::nullopt;
}

std::string_view ChainModelName(TChainModel model) {
    for (const auto& entry : kChainModelNames)
        if (entry.model == model) return entry.name;
    return kChainModelNames.front().name;
}

}  // namespace zantrel
