/*
 * Parses the load helper's typed inputs and names them in errors. Each reader turns a text into a
 * value or throws ESiteLoadError, whose message starts with the input's title from kInputTitles,
 * so the user sees which input was refused. Choices match an English name in any ASCII letter case
 * or an exact Chinese name. Numbers go through ParseNumber with the given separator, and their
 * ranges are left to ComputeSiteLoads.
 */
#include "site_load_inputs.h"

#include <array>

#include "ascii_case.h"
#include "parse_number.h"

namespace zantrel {

namespace {

// Indexed by the TSiteLoadInput value, so its order must follow the enum's: w0 first, Gk last.
constexpr std::array<std::string_view, 9> kInputTitles{
    "w0 (基本风压)",     "terrain (地面粗糙度类别)", "height (计算高度z)",
    "zone (风压分区)",   "area (从属面积A)",         "internal (内压)",
    "method (计算方法)", "intensity (抗震设防烈度)", "Gk (自重荷载标准值)",
};

struct TZoneName {
    TWindZone zone;
    std::string_view name, chineseName;
};
// WindZoneName indexes this by the enum's value, so the entries stay in TWindZone order.
constexpr std::array<TZoneName, 2> kZoneNames{
    {{TWindZone::Wall, "wall", "墙面"}, {TWindZone::Corner, "corner", "墙角"}}};

struct TMethodName {
    TLoadMethod method;
    std::string_view name, chineseName;
};
// LoadMethodName indexes this the same way, in TLoadMethod order.
constexpr std::array<TMethodName, 2> kMethodNames{
    {{TLoadMethod::Table, "table", "查表"}, {TLoadMethod::Formula, "formula", "公式"}}};

}  // namespace

ESiteLoadError::ESiteLoadError(TSiteLoadInput input, const std::string& detail)
    : ECalculationError(SiteLoadInputTitle(input) + detail), input_(input) {}

std::string SiteLoadInputTitle(TSiteLoadInput input) {
    return std::string(kInputTitles[static_cast<std::size_t>(input)]);
}

std::optional<TWindZone> WindZoneFromName(std::string_view name) {
    for (const auto& zone : kZoneNames)
        if (SameIgnoringAsciiCase(name, zone.name) || name == zone.chineseName) return zone.zone;
    return std::nullopt;
}

std::optional<TLoadMethod> LoadMethodFromName(std::string_view name) {
    for (const auto& method : kMethodNames)
        if (SameIgnoringAsciiCase(name, method.name) || name == method.chineseName) return method.method;
    return std::nullopt;
}

std::string_view WindZoneName(TWindZone zone) { return kZoneNames[static_cast<std::size_t>(zone)].name; }
std::string_view LoadMethodName(TLoadMethod method) { return kMethodNames[static_cast<std::size_t>(method)].name; }

double ReadSiteLoadNumber(TSiteLoadInput input, std::string_view text, std::string_view separator) {
    try {
        return StoreDouble(ParseNumber(text, separator));
    } catch (const ECalculationError& error) {
        // Rethrown under the input's name: a height of "abc" becomes "height (计算高度z): " followed
        // by the parser's own message.
        throw ESiteLoadError(input, ": " + error.Message());
    }
}

TInternalPressure ReadInternalPressure(std::string_view text, std::string_view separator) {
    if (SameIgnoringAsciiCase(text, "closed") || text == "封闭") return {TInternalKind::Closed, 0};
    if (SameIgnoringAsciiCase(text, "none") || text == "无") return {TInternalKind::None, 0};
    // Any other text is taken as an opening ratio. Whether it lies within (0.02, 1] is checked
    // later by ComputeSiteLoads, so "0.01" is accepted here.
    try {
        return {TInternalKind::DominantOpening, StoreDouble(ParseNumber(text, separator))};
    } catch (const ECalculationError&) {
        throw ESiteLoadError(TSiteLoadInput::internal,
                             ": unknown \"" + std::string(text) +
                                 "\" (use closed, none, or the opening ratio of a dominant opening such as 0.05)");
    }
}

TTerrain ReadTerrain(std::string_view text) {
    if (auto terrain = TerrainFromName(text)) return *terrain;
    throw ESiteLoadError(TSiteLoadInput::terrain, ": unknown class \"" + std::string(text) + "\" (use A, B, C or D)");
}

TWindZone ReadWindZone(std::string_view text) {
    if (auto zone = WindZoneFromName(text)) return *zone;
    throw ESiteLoadError(TSiteLoadInput::zone,
                         ": unknown zone \"" + std::string(text) + "\" (use wall (墙面) or corner (墙角))");
}

TLoadMethod ReadLoadMethod(std::string_view text) {
    if (auto method = LoadMethodFromName(text)) return *method;
    throw ESiteLoadError(TSiteLoadInput::method,
                         ": unknown method \"" + std::string(text) + "\" (use table (查表) or formula (公式))");
}

TIntensity ReadIntensity(std::string_view text) {
    if (auto intensity = IntensityFromName(text)) return *intensity;
    throw ESiteLoadError(TSiteLoadInput::intensity, ": unknown intensity \"" + std::string(text) + "\" (use " +
                                                        std::string(kIntensityNameList) + ")");
}

}  // namespace zantrel
