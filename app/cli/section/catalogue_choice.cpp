/*
 * Adds a catalogue to the pre-selection: the catalogue is read first, and a failure ends with
 * status 2 before any pre-selection runs. Otherwise an appendix writes the lightest catalogue
 * profiles that meet the Wx and Ix the pre-selection put in the session's data.
 */
#include "catalogue_choice.h"

#include <filesystem>

#include "exit_status.h"
#include "message_text.h"
#include "number_text.h"
#include "profile_catalogue.h"
#include "rounding.h"
#include "section_error.h"
#include "usage_error.h"

namespace zantrel::cli {

void WriteProfileChoices(const std::vector<section::TProfileChoice>& choices, double requiredWx, double requiredIx,
                         const std::string& separator, std::ostream& out) {
    out << "目录中满足 Wx≥" << NumberText(requiredWx, separator) << " cm³、Ix≥" << NumberText(requiredIx, separator)
        << " cm⁴ 的最轻型材：\n";
    // With no profile meeting both values, a single line says so.
    if (choices.empty()) {
        out << "    目录中没有满足要求的型材\n";
        return;
    }
    // Catalogue texts are printed as written, escaped; only the utilisations are computed, rounded
    // by RoundCents.
    for (const section::TProfileChoice& c : choices)
        out << "    " << EscapeControls(c.profile.name) << "：" << EscapeControls(c.profile.massText)
            << " kg/m，Wx=" << EscapeControls(c.profile.wxText) << " cm³（利用率 "
            << NumberText(RoundCents(c.wxUtilisation), separator) << "），Ix=" << EscapeControls(c.profile.ixText)
            << " cm⁴（利用率 " << NumberText(RoundCents(c.ixUtilisation), separator) << "）\n";
}

int RunPreselectCommand(const TSingleCommand& command, const std::optional<std::string>& catalogue, std::ostream& out,
                        std::ostream& err) {
    if (!catalogue) return RunPreselect(command, out, err);
    std::vector<section::TCatalogueProfile> profiles;
    try {
        profiles = section::ReadCatalogueFile(*catalogue);
    } catch (const section::ESectionError& e) {
        err << "zantrel-cli preselect: " << EscapeControls(e.what()) << '\n';
        return kExitError;
    }
    // The lambda captures by reference, which holds because RunPreselect calls it before
    // returning.
    return RunPreselect(command, out, err, [&](const TDesignData& data, std::ostream& o) {
        // At most kListedProfiles profiles are asked for.
        WriteProfileChoices(section::LightestProfiles(profiles, data.Wx, data.Ix, kListedProfiles), data.Wx, data.Ix,
                            command.separator, o);
    });
}

}  // namespace zantrel::cli
