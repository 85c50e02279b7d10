#pragma once
// `zantrel-cli section`: a section's properties from a profile drawing or a
// parametric shape, in mm, and the report's Ix, Wx and An texts.
//
//   zantrel-cli section --tube 60x120x3            the tube's properties, as text
//   zantrel-cli section --tube 60x150x3 --insert 50x100x5   and a steel insert's, apart
//   zantrel-cli section mullion.dxf --layer PROFILE --rotate 90 --json
//   -> {"A":1044,"cx":0,"cy":0,"Ix":1973052,...} (numbers with 17 significant digits)

#include <optional>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

namespace zantrel::cli {

struct TSectionCommandOptions {
    std::optional<std::string> drawing;
    std::string layer;
    int rotate = 0;  // degrees, a multiple of 90
    bool json = false;
    std::optional<std::string> tube;  // "BxHxT"
    double radius = 0;
    std::optional<std::string> insert;  // "BxHxT": a steel tube inside --tube
    std::optional<std::string> round;   // "DxT"
    double unitWeight = 28.0;           // kN/m³
};

// Adds the subcommand and its options to app.
CLI::App* AddSectionCommand(CLI::App& app, TSectionCommandOptions& options);

// Prints the properties; returns 0, or 2 with the reason on err when the
// drawing or the shape gives no section.
int RunSectionCommand(const TSectionCommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zantrel::cli
