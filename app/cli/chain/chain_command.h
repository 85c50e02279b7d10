#pragma once
// The report of a mullion running continuously through several storeys:
// the storeys, their heights and the joint from the command line, every
// other input as the window's fields hold them (La is the short-span field).

#include <optional>
#include <ostream>
#include <string>

#include "chain_input.h"
#include "chain_texts.h"
#include "report_command.h"

namespace zantrel::cli {

struct TChainCommand {
    TChainModel model = TChainModel::cmDeterminate;
    std::optional<int> storeys;
    // "3.3" for every storey, or "3.3,3.6,3.3" bottom to top (with the
    // decimal separator ",", the heights are parted by ";").
    std::optional<std::string> heights;
    std::optional<std::string> joint;
    bool json = false;  // the results as one JSON object instead of the report
};

// The storeys' texts of the options; --storeys, --storey-height and --joint
// are all needed (TUsageError).
TChainTexts ChainTextsOfOptions(const TChainCommand& chain);

// Solves the chain and prints its report and conclusion (or its JSON) to out,
// or, with a document format, writes its document to out or to the output
// file: the report, and in HTML, ODF and PDF the chain's diagram. Returns 0
// when every check is satisfied, 1 when one is not, 2 on an input or
// arithmetic error (its message to err, nothing to out) or when the file
// cannot be written.
int RunChainReport(const TSingleCommand& command, const TChainTexts& texts, bool json, std::ostream& out,
                   std::ostream& err);

}  // namespace zantrel::cli
