/*
 * Reads a continuous mullion's typed texts into the input the chain is solved from: the storey
 * count as a whole number, the heights split on whichever list separator the decimal separator
 * leaves free, and the joint a. Every number is parsed as Calculate parses numbers and kept as a
 * stored double, and any parse failure is raised as EChainInputError naming its field.
 */
#include "chain_texts.h"

#include <charconv>

#include "parse_number.h"

namespace zantrel {
namespace {

double Number(std::string_view text, const std::string& separator, TChainField field, const char* name) {
    try {
        return StoreDouble(ParseNumber(std::string(text), separator));
    } catch (const ECalculationError& e) {
        // The parser's message is kept after the field's name, as in "joint a: ...".
        throw EChainInputError(field, std::string(name) + ": " + e.Message());
    }
}

int Storeys(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    int storeys = 0;
    if (begin != std::string::npos) {
        const char* first = text.data() + begin;
        const char* last = text.data() + end + 1;
        // Only spaces are trimmed, and the count must fill the trimmed text: "3.5" stops at the
        // dot, so ptr falls short of last and the text is reported as not a whole number.
        const auto [ptr, error] = std::from_chars(first, last, storeys);
        if (error == std::errc() && ptr == last) return storeys;
        // The 2-to-50 range itself is not checked here; only a number too large for int gets this
        // message.
        if (error == std::errc::result_out_of_range)
            throw EChainInputError(TChainField::cfStoreys,
                                   "storeys: " + std::string(first, last) + " is not between 2 and 50");
    }
    throw EChainInputError(TChainField::cfStoreys, "storeys: \"" + text + "\" is not a whole number");
}

}  // namespace

// With the decimal comma, "3,3;3,6" parts on ';'; any other separator parts on ','.
char HeightListSeparator(std::string_view separator) { return separator == "," ? ';' : ','; }

TChainInput ChainInputOfTexts(const TChainTexts& texts, double La, const std::string& separator) {
    TChainInput input;
    input.model = texts.model;
    input.storeys = Storeys(texts.storeys);
    const char between = HeightListSeparator(separator);
    std::size_t start = 0;
    // At least one height is always read, so an empty heights text becomes one empty number that
    // Number rejects.
    while (true) {
        const std::size_t end = texts.heights.find(between, start);
        // For the last piece end is npos, and substr clamps the count to the rest of the text.
        input.heights.push_back(Number(std::string_view(texts.heights).substr(start, end - start), separator,
                                       TChainField::cfHeights, "storey heights"));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    input.joint = Number(texts.joint, separator, TChainField::cfJoint, "joint a");
    input.La = La;
    return input;
}

}  // namespace zantrel
