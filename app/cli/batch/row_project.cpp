#include "row_project.h"

#include <filesystem>

#include "model_names.h"
#include "project_file.h"

namespace zantrel::cli {

TScheduleRow ScheduleRow(std::uint64_t row, std::string id, const TRowSettings& cells, const std::string& sourceName,
                         const TTitleBlock& title) {
    TScheduleRow read;
    read.row = row;
    read.id = std::move(id);
    read.modelText = cells.modelText;
    read.settings = cells.settings;
    read.error = cells.error;
    if (read.error) return read;
    read.title = title;
    if (!cells.projectFile.empty()) {
        std::filesystem::path path(cells.projectFile);
        if (path.is_relative() && sourceName != "<stdin>" && sourceName != "-")
            path = std::filesystem::path(sourceName).parent_path() / path;
        try {
            const TProject project = ReadProjectFile(path);
            read.settings = SettingsOverProject(project, cells.settings);
            if (read.settings.model) read.modelText = std::string(ModelName(*read.settings.model));
            for (const auto& [key, member] : kTitleBlockMembers)
                if (!(project.title.*member).empty()) read.title.*member = project.title.*member;
        } catch (const EProjectFileError& e) {
            read.error = TRowError{cells.projectFileColumn, e.what()};
            return read;
        }
    }
    if (cells.project) read.title.project = *cells.project;
    if (cells.location) read.title.location = *cells.location;
    if (cells.engineer) read.title.engineer = *cells.engineer;
    if (read.title.location.empty()) read.title.location = read.id;
    return read;
}

}  // namespace zantrel::cli
