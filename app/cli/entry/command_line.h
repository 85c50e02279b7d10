#pragma once
// The command line of zantrel-cli: report, preselect, loads, session and batch.

#include <istream>
#include <ostream>

namespace zantrel::cli {

// Parses the arguments and runs the subcommand; returns the exit status.
// Usage errors (an unknown option or field name, a bad value) are reported
// on err with status 2; --help prints the usage on out with status 0.
int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zantrel::cli
