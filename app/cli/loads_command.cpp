/*
 * Defines the loads subcommand with its own site options: it reads them and the Gk, B and L
 * assignments, builds TSiteLoadInputs itself, and computes Wk and Ek. It prints the derivation
 * with the two texts, or one JSON object. SpanTexts starts from each field's initial text and
 * overrides it with assignments. Inputs reads every option and text into numbers, and RunLoads
 * turns any ECalculationError raised there into a message and kExitError.
 */
#include "loads_command.h"

#include <CLI/CLI.hpp>

#include "decimal_separator.h"
#include "errors.h"
#include "exit_status.h"
#include "field_assignments.h"
#include "input_fields.h"
#include "input_names.h"
#include "message_text.h"
#include "parse_number.h"
#include "site_load_derivation.h"
#include "site_loads.h"
#include "site_loads_json.h"
#include "tool_messages.h"
#include "usage_error.h"

namespace zantrel::cli {

namespace {

// The three fields the helper reads: Gk for the seismic action, B and L for
// the default tributary area.
struct TSpanTexts {
    std::string Gk, B, L;
};

TSpanTexts SpanTexts(const TLoadsOptions& options) {
    // Starting from the initial texts means a field left out reads as the window's default,
    // written with the chosen separator.
    TSpanTexts texts{WithSeparator(InputFieldInfo(TInputField::Gk).initialText, options.separator),
                     WithSeparator(InputFieldInfo(TInputField::B).initialText, options.separator),
                     WithSeparator(InputFieldInfo(TInputField::L).initialText, options.separator)};
    for (auto& [field, text] : ParseFieldAssignments(options.assignments)) {
        switch (field) {
        // A later assignment to the same field overwrites an earlier one, so the last wins.
        case TInputField::Gk: texts.Gk = text; break;
        case TInputField::B: texts.B = text; break;
        case TInputField::L: texts.L = text; break;
        // Every other field, Wk and Ek included, is a usage error, raised before any number is
        // read.
        default:
            throw TUsageError("loads reads only the fields Gk, B and L, not " +
                              std::string(InputFieldInfo(field).symbol));
        }
    }
    return texts;
}

// A field's text read as Calculate reads it; an error names the field.
double FieldValue(TInputField field, const std::string& text, const std::string& separator) {
    try {
        return StoreDouble(ParseNumber(text, separator));
    } catch (ECalculationError& error) {
        // The catch takes a non-const reference, so SetField changes the error object itself and
        // throw; rethrows that same object. RunLoads' ErrorMessage can then name B, L or Gk.
        error.SetField(field);
        throw;
    }
}

TSiteLoadInputs Inputs(const TLoadsOptions& options, const TSpanTexts& texts) {
    const std::string& separator = options.separator;
    TSiteLoadInputs in;
    in.w0 = ReadSiteLoadNumber(TSiteLoadInput::w0, options.w0, separator);
    in.terrain = ReadTerrain(options.terrain);
    in.height = ReadSiteLoadNumber(TSiteLoadInput::height, options.height, separator);
    in.zone = ReadWindZone(options.zone);
    // A given --area wins over the fields: B and L are then never read, so a text for them that is
    // no number is no error.
    if (options.area) {
        in.area = ReadSiteLoadNumber(TSiteLoadInput::area, *options.area, separator);
    } else {
        const double B = FieldValue(TInputField::B, texts.B, separator);
        const double L = FieldValue(TInputField::L, texts.L, separator);
        // Both values are widened before multiplying, and the product is stored back through
        // StoreDouble: with B 1.2 and L 3.5 the area is about 4.2 m^2.
        in.area = StoreDouble(Widen(B) * Widen(L));
    }
    in.internal = ReadInternalPressure(options.internal, separator);
    in.method = ReadLoadMethod(options.method);
    in.intensity = ReadIntensity(options.intensity);
    // Gk is read on every run, with or without --intensity, so a Gk text that is no number refuses
    // the run either way.
    in.Gk = FieldValue(TInputField::Gk, texts.Gk, separator);
    return in;
}

}  // namespace

CLI::App* AddLoadsCommand(CLI::App& app, TLoadsOptions& options) {
    CLI::App* loads = app.add_subcommand("loads",
                                         "Wind and seismic loads from the site: print the derivation and the "
                                         "texts of Wk and Ek (status 0, 2 error)");
    loads->add_option("--w0", options.w0, "Basic wind pressure w0 in kN/m^2 (50 years), at least 0.3")->required();
    loads->add_option("--terrain", options.terrain, "Terrain class: A, B, C or D")->required();
    loads->add_option("--height", options.height, "Height z of the mullion's top above ground, m")->required();
    loads->add_option("--zone", options.zone, "The mullion's zone: wall (墙面) or corner (墙角)")->required();
    loads->add_option("--area", options.area, "Tributary area A in m^2 (default: B × L)");
    loads->add_option("--internal", options.internal,
                      "Internal pressure: closed (±0.2, the default), none, or the opening ratio of a dominant "
                      "opening (0.05)");
    loads->add_option("--method", options.method, "table (the default: Tables 8.2.1 and 8.6.1) or formula");
    loads->add_option("--intensity", options.intensity,
                      "Seismic fortification intensity: " + std::string(kIntensityNameList) + " (the default)");
    loads->add_option("--separator", options.separator, "The decimal separator of the texts read and written");
    loads->add_flag("--json", options.json, "Print the result as one JSON object");
    loads->add_option("fields", options.assignments,
                      "Gk=TEXT, B=TEXT, L=TEXT: the texts of these input fields (default: the window's)");
    return loads;
}

int RunLoads(const TLoadsOptions& options, std::ostream& out, std::ostream& err) {
    // A bad separator is a usage error that throws, rather than a refused input returning
    // kExitError.
    if (const std::string problem = SeparatorProblem(options.separator); !problem.empty()) throw TUsageError(problem);
    const TSpanTexts texts = SpanTexts(options);
    TSiteLoads loads;
    try {
        // Only reading and computing sit inside the try; usage errors from SpanTexts have already
        // been raised outside it.
        loads = ComputeSiteLoads(Inputs(options, texts), options.separator);
    } catch (const ECalculationError& error) {
        err << EscapeControls(ErrorMessage(error.Message(), error.Field())) << '\n';
        return kExitError;
    }
    if (options.json) {
        out << SiteLoadsJson(loads) << '\n';
        return kExitPassed;
    }
    for (const std::string& line : SiteLoadDerivation(loads, options.separator)) out << line << '\n';
    // The empty line ends the derivation, and the NAME=TEXT lines after it can be passed on as
    // field assignments.
    out << '\n' << "Wk=" << loads.WkText << '\n' << "Ek=" << loads.EkText << '\n';
    return kExitPassed;
}

}  // namespace zantrel::cli
