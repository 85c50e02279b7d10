/*
 * Maps a schedule's header row to column kinds once, then applies each data row's cells to a
 * TRowSettings. The constructor throws TScheduleError, prefixed with the source, row and column,
 * for an unknown or repeated name or a missing id column. ReadRow returns the first problem as a
 * TRowError carrying the column index, which ColumnName turns into a readable name.
 */
#include "schedule_columns.h"

#include "field_assignments.h"
#include "input_fields.h"
#include "model_names.h"
#include "schedule_reader.h"

namespace zantrel::cli {

TScheduleColumns::TScheduleColumns(std::span<const std::string> cells, std::uint64_t row,
                                   const std::string& sourceName) {
    std::vector<std::string> seen;
    std::optional<std::size_t> idColumn;
    for (std::size_t j = 0; j < cells.size(); ++j) {
        TColumn column;
        column.name = cells[j];
        const std::string where =
            sourceName + ": row " + std::to_string(row) + ", column " + std::to_string(j + 1) + ": ";
        // Unnamed columns are allowed and may repeat; they are skipped in the duplicate check
        // below.
        if (column.name.empty()) {
            column.kind = TKind::Unnamed;
        } else if (column.name == "id") {
            column.kind = TKind::Id;
        } else if (column.name == "model") {
            column.kind = TKind::Model;
        } else if (column.name == "material") {
            column.kind = TKind::Material;
        } else if (column.name == "project") {
            column.kind = TKind::Project;
        } else if (column.name == "location") {
            column.kind = TKind::Location;
        } else if (column.name == "engineer") {
            column.kind = TKind::Engineer;
        } else if (column.name == "project_file") {
            column.kind = TKind::ProjectFile;
        } else if (const TInputFieldInfo* info = FindInputField(column.name)) {
            column.kind = TKind::Field;
            column.field = info->field;
        } else {
            throw TScheduleError(where + "unknown column \"" + column.name +
                                 "\" (the columns are id, model, material, " + InputSymbolList() +
                                 ", project, location, engineer, project_file)");
        }
        if (!column.name.empty()) {
            for (const std::string& name : seen)
                if (name == column.name) throw TScheduleError(where + "the column \"" + name + "\" is named twice");
            seen.push_back(column.name);
        }
        if (column.kind == TKind::Id) idColumn = j;
        columns_.push_back(std::move(column));
    }
    // The row named here is the header's own.
    if (!idColumn) throw TScheduleError(sourceName + ": row " + std::to_string(row) + ": no \"id\" column");
    idColumn_ = *idColumn;
}

std::string TScheduleColumns::ColumnName(std::size_t j) const {
    // Numbered from 1: j = 2 with the name model gives "column 3 (model)".
    std::string name = "column " + std::to_string(j + 1);
    if (j < columns_.size() && !columns_[j].name.empty()) name += " (" + columns_[j].name + ")";
    return name;
}

std::optional<std::size_t> TScheduleColumns::FieldColumn(TInputField field) const {
    for (std::size_t j = 0; j < columns_.size(); ++j)
        if (columns_[j].kind == TKind::Field && columns_[j].field == field) return j;
    return std::nullopt;
}

std::optional<TRowError> TScheduleColumns::ReadRow(std::span<const std::string> cells, TRowSettings& row) const {
    // A first pass checks every filled cell before any is applied, so a refused row leaves the
    // settings untouched.
    for (std::size_t j = 0; j < cells.size(); ++j) {
        if (cells[j].empty()) continue;
        // Empty cells past the header or under unnamed columns are fine; only values there are
        // refused.
        if (j >= columns_.size() || columns_[j].kind == TKind::Unnamed)
            return TRowError{j, "a value in a column that has no name in the header row"};
        // TTextDecoder puts this character where bytes did not decode.
        if (cells[j].find(kReplacementCharacter) != std::string::npos)
            return TRowError{j, "holds bytes that are neither UTF-8 nor GBK text"};
    }
    for (std::size_t j = 0; j < columns_.size() && j < cells.size(); ++j) {
        const std::string& cell = cells[j];
        if (cell.empty()) continue;
        switch (columns_[j].kind) {
        case TKind::Model:
            // The raw text is stored first, so it remains in the row when the model is unknown; on
            // success it becomes the model's own name.
            row.modelText = cell;
            row.settings.model = ModelFromName(cell);
            if (!row.settings.model)
                return TRowError{j, "unknown model \"" + cell + "\" (use " + std::string(kModelNameList) + ")"};
            row.modelText = ModelName(*row.settings.model);
            break;
        case TKind::Material: row.settings.material = cell; break;
        // Fields are appended in column order.
        case TKind::Field: row.settings.fields.emplace_back(columns_[j].field, cell); break;
        case TKind::Project: row.project = cell; break;
        case TKind::Location: row.location = cell; break;
        case TKind::Engineer: row.engineer = cell; break;
        case TKind::ProjectFile:
            row.projectFile = cell;
            // Kept so that a project file error can point at this column.
            row.projectFileColumn = j;
            break;
        case TKind::Id:
        case TKind::Unnamed: break;
        }
    }
    return std::nullopt;
}

std::string TScheduleColumns::Cell(std::span<const std::string> cells, std::size_t j) {
    // Rows shorter than the header read as empty cells.
    return j < cells.size() ? cells[j] : std::string();
}

}  // namespace zantrel::cli
