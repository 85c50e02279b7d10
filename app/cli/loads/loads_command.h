#pragma once
// loads: Wk and Ek from the site, with their derivation.
//
//   zantrel-cli loads --w0 0.45 --terrain C --height 50 --zone corner --method formula
//
// prints the derivation (GB 50009-2012, JGJ 102-2003), an empty line and the
// two field texts as NAME=TEXT, ready to be given to report:
//
//   [荷载计算]
//   ...
//       Ek=0.000KN/m^2
//
//   Wk=1.321
//   Ek=0.000
//
// --json prints the result as one JSON object instead (the numbers at full
// precision, Wk and Ek as the texts). The tributary area is B × L unless
// --area gives it; B, L and Gk keep the window's initial texts unless given
// as NAME=TEXT.

#include <ostream>
#include <string>
#include <vector>

#include "site_load_options.h"

namespace zantrel::cli {

struct TLoadsOptions {
    TSiteLoadOptions site;
    std::vector<std::string> assignments;  // Gk=, B=, L=
    std::string separator = ".";
    bool json = false;
};

// The subcommand "loads" with its options, filling options when parsed.
CLI::App* AddLoadsCommand(CLI::App& app, TLoadsOptions& options);

// Computes and prints; returns 0, or 2 when an input is refused (the message,
// naming the input, on err; nothing on out). A usage error (a field other than
// Gk, B and L, a bad separator) raises TUsageError.
int RunLoads(const TLoadsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zantrel::cli
