/*
 * Turns the command-line options for a section's source into a TSectionSource. It first raises
 * TUsageError for options that mix the two sources or their sub-options, and for Ix, Wx or An
 * typed as assignments while a source is named. It returns nothing when no source is named.
 */
#include "section_source_options.h"

#include "field_assignments.h"
#include "input_fields.h"
#include "usage_error.h"

namespace zantrel::cli {

std::optional<TSectionSource> SectionSourceOfOptions(const TSectionSourceOptions& options,
                                                     const std::vector<std::string>& assignments) {
    if (options.drawing && options.profile) throw TUsageError("give either --section or --profile, not both");
    if (!options.drawing && (options.layer || options.rotate != 0))
        throw TUsageError("--layer and --rotate belong to --section");
    if (!options.profile && options.catalogue) throw TUsageError("--catalogue belongs to --profile");
    // This return comes before the assignment check, so Ix, Wx and An typed alone stay allowed
    // when no source is named.
    if (!options.drawing && !options.profile) return std::nullopt;
    for (const auto& [field, text] : ParseFieldAssignments(assignments))
        if (field == TInputField::Ix || field == TInputField::Wx || field == TInputField::An)
            throw TUsageError("give either " + std::string(InputFieldInfo(field).symbol) +
                              " or the section (--section, --profile), not both: the section gives Ix, Wx and An");
    TSectionSource source;
    if (options.drawing) {
        source.kind = TSectionSourceKind::Drawing;
        source.file = *options.drawing;
        source.name = options.layer.value_or("");
        // Adding 360 before the remainder maps turns from -360 upward into 0..359: -90 gives 270,
        // and 450 gives (450+360)%360 = 90.
        source.rotation = (options.rotate + 360) % 360;
    } else {
        source.kind = TSectionSourceKind::Profile;
        source.file = options.catalogue.value_or("");
        source.name = *options.profile;
    }
    return source;
}

}  // namespace zantrel::cli
