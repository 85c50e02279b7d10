/*
 * Merges a schedule row's optional project file and its title cells into the row's settings and
 * its report's title block.
 */
#include "row_project.h"

#include "model_names.h"
#include "project_file.h"

namespace zantrel::cli {

std::optional<TRowError> ApplyRowProject(TMullion& mullion, const TBatchOptions& options) {
    TRowSettings& row = mullion.settings;
    TTitleBlock title = options.title;
    if (!row.projectFile.empty()) {
        std::filesystem::path path(row.projectFile);
        const std::filesystem::path schedule(options.sourceName);
        // A schedule read from standard input has no folder, so its relative paths stay relative
        // to the working directory.
        if (path.is_relative() && options.sourceName != "<stdin>" && options.sourceName != "-")
            path = schedule.parent_path() / path;
        try {
            const TProject project = ReadProjectFile(path);
            row.settings = SettingsOverProject(project, row.settings);
            // The model may come from the project, so its text is refreshed.
            if (row.settings.model) row.modelText = std::string(ModelName(*row.settings.model));
            // Only non-empty project title members replace the command line's.
            for (const auto& [key, member] : kTitleBlockMembers)
                if (!(project.title.*member).empty()) title.*member = project.title.*member;
        } catch (const EProjectFileError& e) {
            return TRowError{row.projectFileColumn, e.what()};
        }
    }
    if (row.project) title.project = *row.project;
    if (row.location) title.location = *row.location;
    if (row.engineer) title.engineer = *row.engineer;
    // Without any location, the id titles the report.
    if (title.location.empty()) title.location = mullion.id;
    mullion.title = std::move(title);
    return std::nullopt;
}

}  // namespace zantrel::cli
