#pragma once
// The load helper's inputs as the user gives them, kept as texts like the
// fields (in a project, a schedule row, the helper's dialog), and read into
// the inputs the loads are derived from. Gk, B and L are the fields' texts.
//
//   {w0 "0.45", terrain "C", height "50", zone "corner"} with B "1.35",
//   L "3.3" -> A = B × L = 4.455 m^2, closed building, table method, no
//   seismic action
//   an empty w0 -> ESiteLoadError "w0 (基本风压) is not given"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "site_load_inputs.h"
#include "site_loads.h"

namespace zantrel {

struct TSiteLoadTexts {
    // Needed.
    std::string w0 = {}, terrain = {}, height = {}, zone = {};
    // Empty for the defaults: B × L, a closed building, the table method, no
    // seismic action.
    std::string area = {}, internal = {}, method = {}, intensity = {};
    bool operator==(const TSiteLoadTexts&) const = default;
};

// Each text by its key in projects, sessions and the page, in the order they
// are written; the first kNeededSiteLoadTexts are needed.
inline constexpr std::array<std::pair<std::string_view, std::string TSiteLoadTexts::*>, 8> kSiteLoadTextKeys{{
    {"w0", &TSiteLoadTexts::w0},
    {"terrain", &TSiteLoadTexts::terrain},
    {"height", &TSiteLoadTexts::height},
    {"zone", &TSiteLoadTexts::zone},
    {"area", &TSiteLoadTexts::area},
    {"internal", &TSiteLoadTexts::internal},
    {"method", &TSiteLoadTexts::method},
    {"intensity", &TSiteLoadTexts::intensity},
}};
inline constexpr std::size_t kNeededSiteLoadTexts = 4;

// The texts of the fields the helper reads besides its own.
struct TSiteLoadFieldTexts {
    std::string_view Gk, B, L;
};

// Reads the texts; a text that is no number, an unknown name or a missing
// needed input raises ESiteLoadError naming the input, a field text that is
// no number EConvertError naming the field.
TSiteLoadInputs SiteLoadInputsOfTexts(const TSiteLoadTexts& texts, const TSiteLoadFieldTexts& fields,
                                      const std::string& separator);

// The loads the kept inputs give with the fields as they stand, when they
// still give exactly the texts Wk and Ek hold: a derivation that no longer
// leads to the two fields (Gk, B or L edited since) is not shown as theirs.
std::optional<TSiteLoads> KeptSiteLoads(const TSiteLoadTexts& texts, const TSiteLoadFieldTexts& fields,
                                        std::string_view WkText, std::string_view EkText, const std::string& separator);

}  // namespace zantrel
