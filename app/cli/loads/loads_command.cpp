/*
 * Defines the loads subcommand: site options, a separator, and Gk, B and L assignments in; the
 * derivation with the Wk and Ek texts, or one JSON object, out. RunLoads checks the separator and
 * collects the assignments into window settings. It then passes them with the site options through
 * SiteLoadInputs and ComputeSiteLoads. A refused input becomes a message on err and kExitError
 * rather than an exception.
 */
#include "loads_command.h"

#include <CLI/CLI.hpp>

#include "decimal_separator.h"
#include "errors.h"
#include "exit_status.h"
#include "field_assignments.h"
#include "input_fields.h"
#include "message_text.h"
#include "site_load_derivation.h"
#include "site_loads.h"
#include "site_loads_json.h"
#include "tool_messages.h"
#include "usage_error.h"

namespace zantrel::cli {

namespace {

// Gk for the seismic action, B and L for the default tributary area: the
// only fields the helper reads.
TWindowSettings FieldTexts(const std::vector<std::string>& assignments) {
    TWindowSettings settings;
    settings.fields = ParseFieldAssignments(assignments);
    // Any other field is refused before anything is computed, so an assignment such as Wk=1 is
    // never silently ignored.
    for (const auto& [field, text] : settings.fields)
        if (field != TInputField::Gk && field != TInputField::B && field != TInputField::L)
            throw TUsageError("loads reads only the fields Gk, B and L, not " +
                              std::string(InputFieldInfo(field).symbol));
    return settings;
}

}  // namespace

CLI::App* AddLoadsCommand(CLI::App& app, TLoadsOptions& options) {
    CLI::App* loads = app.add_subcommand("loads",
                                         "Wind and seismic loads from the site: print the derivation and the "
                                         "texts of Wk and Ek (status 0, 2 error)");
    // Passing true makes --w0, --terrain, --height and --zone required for this command.
    AddSiteLoadOptions(*loads, options.site, true);
    loads->add_option("--separator", options.separator, "The decimal separator of the texts read and written");
    loads->add_flag("--json", options.json, "Print the result as one JSON object");
    loads->add_option("fields", options.assignments,
                      "Gk=TEXT, B=TEXT, L=TEXT: the texts of these input fields (default: the window's)");
    return loads;
}

int RunLoads(const TLoadsOptions& options, std::ostream& out, std::ostream& err) {
    if (const std::string problem = SeparatorProblem(options.separator); !problem.empty()) throw TUsageError(problem);
    const TWindowSettings fields = FieldTexts(options.assignments);
    TSiteLoads loads;
    try {
        loads = ComputeSiteLoads(SiteLoadInputs(options.site, fields, options.separator), options.separator);
    } catch (const ECalculationError& error) {
        // Nothing has reached out yet, so a refused input leaves out empty.
        err << EscapeControls(ErrorMessage(error.Message(), error.Field())) << '\n';
        return kExitError;
    }
    if (options.json) {
        out << SiteLoadsJson(loads) << '\n';
        return kExitPassed;
    }
    for (const std::string& line : SiteLoadDerivation(loads, options.separator)) out << line << '\n';
    // The empty line ends the derivation, and the NAME=TEXT lines after it can be passed to report
    // as field assignments.
    out << '\n' << "Wk=" << loads.WkText << '\n' << "Ek=" << loads.EkText << '\n';
    return kExitPassed;
}

}  // namespace zantrel::cli
