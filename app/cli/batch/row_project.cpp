/*
 * Turns a row's parsed cells into the row as it will be checked. It copies the cells and stops at
 * a cell error. It then lays the cells over a named project file, resolves the row's drawing path
 * against the schedule's folder, and merges the chain cells. Last, it fills the title block. The
 * order matters: the project is read first so that the row's cells win over it, and the chain is
 * merged after it so that the project's chain is the base the cells amend.
 */
#include "row_project.h"

#include <filesystem>

#include "model_names.h"
#include "project_file.h"

namespace zantrel::cli {

namespace {

// A file a row names, relative to the schedule's folder.
std::string InScheduleFolder(const std::string& name, const std::string& sourceName) {
    // For example, "p.zproj" with the schedule "jobs/s.csv" becomes "jobs/p.zproj". Absolute
    // names, and names read from standard input, are returned as given.
    std::filesystem::path path(name);
    if (path.is_relative() && sourceName != "<stdin>" && sourceName != "-")
        path = std::filesystem::path(sourceName).parent_path() / path;
    return path.string();
}

// The row's chain: its model and storeys' cells over the project's chain. A
// single mullion's model drops the project's chain; storeys without a chain's
// model, or a chain lacking one of them, is the row's error.
std::optional<TRowError> ChainOfRow(TScheduleRow& read, const TRowSettings& cells) {
    // read.settings already holds the project's settings under the cells, so any chain or site the
    // project file gave is the starting point here.
    TExtraInputs extras = read.settings.extras.value_or(TExtraInputs{});
    // A row whose model cell names a single-mullion model sets settings.model, which discards an
    // inherited chain.
    if (cells.settings.model) extras.chain.reset();
    if (cells.chainModel) {
        if (!extras.chain) extras.chain = TChainTexts{};
        extras.chain->model = *cells.chainModel;
    }
    // Storey cells need a chain from somewhere, either the project or this row's model cell.
    // Otherwise the error points at the first storey column.
    const bool storeysGiven = cells.storeys || cells.heights || cells.joint;
    if (storeysGiven && !extras.chain)
        return TRowError{cells.chainColumn,
                         "storeys, storey_height and joint belong to the models chain and "
                         "chain-double (多跨静定, 多跨超静定)"};
    if (extras.chain) {
        if (cells.storeys) extras.chain->storeys = *cells.storeys;
        if (cells.heights) extras.chain->heights = *cells.heights;
        if (cells.joint) extras.chain->joint = *cells.joint;
        // After merging, all three parts must be non-empty. The error points at the model column
        // when this row chose the chain model, and otherwise at the first storey column.
        if (extras.chain->storeys.empty() || extras.chain->heights.empty() || extras.chain->joint.empty())
            return TRowError{cells.chainModel ? std::optional(cells.modelColumn) : cells.chainColumn,
                             "a chain needs storeys, storey_height and joint"};
        // Site loads that came only from the project are dropped here; only a site given in this
        // row's own cells stays.
        if (extras.siteLoads && !(cells.settings.extras && cells.settings.extras->siteLoads))
            extras.siteLoads.reset();  // the project's site wrote Wk and Ek already
        read.modelText = ChainModelName(extras.chain->model);
    }
    // Extras are stored only when something is present or extras existed before, so a row with
    // none leaves settings.extras empty.
    if (extras.Any() || read.settings.extras) read.settings.extras = extras;
    return std::nullopt;
}

}  // namespace

TScheduleRow ScheduleRow(std::uint64_t row, std::string id, const TRowSettings& cells, const std::string& sourceName,
                         const TTitleBlock& title) {
    TScheduleRow read;
    read.row = row;
    read.id = std::move(id);
    read.modelText = cells.modelText;
    read.settings = cells.settings;
    read.siteColumn = cells.siteColumn;
    read.sectionColumn = cells.sectionColumn;
    read.error = cells.error;
    if (read.error) return read;
    read.title = title;
    // A project file error is returned at once, with the project_file column. Later steps,
    // including the title block defaults, are skipped for that row.
    if (!cells.projectFile.empty()) {
        const std::filesystem::path path = InScheduleFolder(cells.projectFile, sourceName);
        try {
            const TProject project = ReadProjectFile(path);
            read.settings = SettingsOverProject(project, cells.settings);
            if (read.settings.model) read.modelText = std::string(ModelName(*read.settings.model));
            // For each title member, a non-empty value in the project overrides the command line's
            // value, and an empty one leaves it.
            for (const auto& [key, member] : kTitleBlockMembers)
                if (!(project.title.*member).empty()) read.title.*member = project.title.*member;
        } catch (const EProjectFileError& e) {
            read.error = TRowError{cells.projectFileColumn, e.what()};
            return read;
        }
    }
    // Only a drawing path given in this row's cells is resolved against the schedule's folder. A
    // drawing inherited from the project file keeps the path the project gave.
    if (read.settings.extras && read.settings.extras->section &&
        read.settings.extras->section->kind == TSectionSourceKind::Drawing && cells.settings.extras &&
        cells.settings.extras->section)
        read.settings.extras->section->file = InScheduleFolder(read.settings.extras->section->file, sourceName);
    if (auto error = ChainOfRow(read, cells)) {
        read.error = std::move(error);
        return read;
    }
    // The row's cells come last so that they override both the project and the command line.
    // Location falls back to the id only if every source left it empty.
    if (cells.project) read.title.project = *cells.project;
    if (cells.location) read.title.location = *cells.location;
    if (cells.engineer) read.title.engineer = *cells.engineer;
    if (read.title.location.empty()) read.title.location = read.id;
    return read;
}

}  // namespace zantrel::cli
