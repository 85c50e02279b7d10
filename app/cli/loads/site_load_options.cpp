/*
 * Turns the site options into the load helper's inputs for both loads and report. SiteLoadTexts
 * checks the options, FieldTextAfter finds the texts of Gk, B and L, and SiteLoadInputs hands both
 * to SiteLoadInputsOfTexts. ReportSite refuses a site combined with typed Wk or Ek.
 * DeriveSiteLoads then computes the loads and appends their texts, so a later lookup of Wk or Ek
 * finds them.
 */
#include "site_load_options.h"

#include <CLI/CLI.hpp>

#include "field_assignments.h"
#include "input_fields.h"
#include "parse_number.h"
#include "site_load_derivation.h"
#include "site_load_texts.h"
#include "site_loads.h"
#include "usage_error.h"

namespace zantrel::cli {

namespace {

// The texts of Gk, B and L the site is read with; they live as long as the
// settings.
struct TFieldTextsHeld {
    std::string Gk, B, L;
    // The conversion lets a TFieldTextsHeld be passed straight to SiteLoadInputsOfTexts, as
    // SiteLoadInputs does.
    operator TSiteLoadFieldTexts() const { return {Gk, B, L}; }
};

TFieldTextsHeld FieldTexts(const TWindowSettings& fields, const std::string& separator) {
    return {FieldTextAfter(fields, TInputField::Gk, separator), FieldTextAfter(fields, TInputField::B, separator),
            FieldTextAfter(fields, TInputField::L, separator)};
}

const std::string& Needed(const std::optional<std::string>& option, const char* name) {
    if (!option)
        throw TUsageError(std::string(name) +
                          " is needed: the site is --w0, --terrain, --height and --zone, "
                          "with --area, --internal, --method and --intensity if wanted");
    return *option;
}

}  // namespace

TSiteLoadTexts SiteLoadTexts(const TSiteLoadOptions& options) {
    TSiteLoadTexts texts;
    texts.w0 = Needed(options.w0, "--w0");
    texts.terrain = Needed(options.terrain, "--terrain");
    texts.height = Needed(options.height, "--height");
    texts.zone = Needed(options.zone, "--zone");
    // An option given the empty text is no default: it says nothing.
    const auto optional = [](const std::optional<std::string>& option, const char* name) {
        // Since an option given the empty text is refused here, an empty text in TSiteLoadTexts
        // can only come from an option left out.
        if (option && option->empty()) throw TUsageError(std::string(name) + " is given an empty text");
        return option.value_or("");
    };
    texts.area = optional(options.area, "--area");
    texts.internal = optional(options.internal, "--internal");
    texts.method = optional(options.method, "--method");
    texts.intensity = optional(options.intensity, "--intensity");
    return texts;
}

void AddSiteLoadOptions(CLI::App& command, TSiteLoadOptions& options, bool required) {
    // With required, CLI11 rejects a command line that lacks one of the four before any run;
    // without it, SiteLoadTexts raises TUsageError through Needed instead.
    command.add_option("--w0", options.w0, "Basic wind pressure w0 in kN/m^2 (50 years), at least 0.3")
        ->required(required);
    command.add_option("--terrain", options.terrain, "Terrain class: A, B, C or D")->required(required);
    command.add_option("--height", options.height, "Height z of the mullion's top above ground, m")->required(required);
    command.add_option("--zone", options.zone, "The mullion's zone: wall (墙面) or corner (墙角)")->required(required);
    command.add_option("--area", options.area, "Tributary area A in m^2 (default: B × L)");
    command.add_option("--internal", options.internal,
                       "Internal pressure: closed (±0.2, the default), none, or the opening ratio of a dominant "
                       "opening (0.05)");
    command.add_option("--method", options.method, "table (the default: Tables 8.2.1 and 8.6.1) or formula");
    command.add_option("--intensity", options.intensity,
                       "Seismic fortification intensity: " + std::string(kIntensityNameList) + " (the default)");
}

std::string FieldTextAfter(const TWindowSettings& settings, TInputField field, std::string_view separator) {
    // Scanning from the end makes the last assignment win: with B=1.2 and a later B=1.5 the text
    // is 1.5, as applying them in order would leave it.
    for (auto it = settings.fields.rbegin(); it != settings.fields.rend(); ++it)
        if (it->first == field) return it->second;
    // The initial text is passed through WithSeparator so that it is read with the same separator
    // as typed texts.
    return WithSeparator(InputFieldInfo(field).initialText, separator);
}

TSiteLoadInputs SiteLoadInputs(const TSiteLoadOptions& options, const TWindowSettings& fields,
                               const std::string& separator) {
    return SiteLoadInputsOfTexts(SiteLoadTexts(options), FieldTexts(fields, separator), separator);
}

std::optional<TSiteLoadOptions> ReportSite(const TSiteLoadOptions& options,
                                           const std::vector<std::string>& assignments) {
    // With no site option, report keeps whatever Wk and Ek the assignments give.
    if (!options.AnyGiven()) return std::nullopt;
    // Only Wk and Ek conflict; Gk, B and L assignments are accepted, since the derivation reads
    // them.
    for (const auto& [field, text] : ParseFieldAssignments(assignments))
        if (field == TInputField::Wk || field == TInputField::Ek)
            throw TUsageError("give either " + std::string(InputFieldInfo(field).symbol) +
                              " or the site (--w0, ...), not both: the site gives Wk and Ek");
    return options;
}

std::vector<std::string> DeriveSiteLoads(const TSiteLoadOptions& options, TWindowSettings& settings,
                                         const std::string& separator) {
    const TSiteLoads loads = ComputeSiteLoads(SiteLoadInputs(options, settings, separator), separator);
    // These are appended after every earlier entry, so FieldTextAfter and a window applying the
    // fields in order take these texts.
    settings.fields.emplace_back(TInputField::Wk, loads.WkText);
    settings.fields.emplace_back(TInputField::Ek, loads.EkText);
    return SiteLoadDerivation(loads, separator);
}

}  // namespace zantrel::cli
