#pragma once
// A continuous mullion's inputs as the user types them (the storeys, their
// heights and the joint), kept as texts like the fields, and read into the
// input the chain is solved from. La is the short-span field.
//
//   {cmOnceIndeterminate, "3", "3.3,3.6,3.3", "0.3"}, La 0.3
//     -> 3 storeys of 3.3, 3.6 and 3.3 m, a = 0.3 m, La = 0.3 m
//   heights with the separator ",": "3,3;3,6;3,3"
//   storeys "3.5" -> EChainInputError "storeys: \"3.5\" is not a whole number"

#include <string>
#include <string_view>

#include "chain_input.h"

namespace zantrel {

struct TChainTexts {
    TChainModel model = TChainModel::cmDeterminate;
    std::string storeys = {};  // "3"
    std::string heights = {};  // "3.3" for every storey, or one a storey from the bottom up
    std::string joint = {};    // a, from a slab up to the joint above it (m)
    bool operator==(const TChainTexts&) const = default;
};

// What parts the heights of a list: "," with the decimal point, ";" with the
// decimal comma.
char HeightListSeparator(std::string_view separator);

// The texts read as Calculate reads numbers; a text that is no number raises
// EChainInputError naming its field. The rules of ValidateChainInput are not
// checked here.
TChainInput ChainInputOfTexts(const TChainTexts& texts, double La, const std::string& separator);

}  // namespace zantrel
