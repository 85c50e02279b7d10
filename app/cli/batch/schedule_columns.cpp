#include "schedule_columns.h"

#include "ascii_case.h"
#include "field_assignments.h"
#include "input_names.h"
#include "input_fields.h"
#include "message_text.h"
#include "model_names.h"
#include "text_decoder.h"

namespace zantrel::cli {

TScheduleColumns::TScheduleColumns(std::span<const std::string> cells, std::uint64_t row,
                                   const std::string& sourceName) {
    std::optional<std::size_t> idColumn;
    for (std::size_t j = 0; j < cells.size(); ++j) {
        TColumn column;
        column.name = cells[j];
        const std::string where =
            sourceName + ": row " + std::to_string(row) + ", column " + std::to_string(j + 1) + ": ";
        const std::string_view name = column.name;
        if (name.empty()) {
            column.kind = TKind::Unnamed;
        } else if (SameIgnoringAsciiCase(name, "id")) {
            column.kind = TKind::Id;
        } else if (SameIgnoringAsciiCase(name, "model") || name == "力学模型") {
            column.kind = TKind::Model;
        } else if (SameIgnoringAsciiCase(name, "material") || name == "立柱材质") {
            column.kind = TKind::Material;
        } else if (SameIgnoringAsciiCase(name, "project")) {
            column.kind = TKind::Project;
        } else if (SameIgnoringAsciiCase(name, "location")) {
            column.kind = TKind::Location;
        } else if (SameIgnoringAsciiCase(name, "engineer")) {
            column.kind = TKind::Engineer;
        } else if (SameIgnoringAsciiCase(name, "project_file")) {
            column.kind = TKind::ProjectFile;
        } else if (const auto field = FindInputFieldByName(name)) {
            column.kind = TKind::Field;
            column.field = *field;
        } else {
            // NUL bytes between the letters: UTF-16 saved without its byte-order mark.
            const std::string hint = column.name.find('\0') != std::string::npos
                                         ? "; the file looks like UTF-16 without a byte-order mark: save it as UTF-8"
                                         : "";
            throw TScheduleError(where + "unknown column \"" + EscapeControls(column.name) +
                                 "\" (the columns are id, model, material, " + InputSymbolList() +
                                 ", project, location, engineer, project_file, in any letter case, or the report's "
                                 "names of the inputs)" +
                                 hint);
        }
        // One column for each thing, however it is named ("Wk", "wk", "风荷载标准值").
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            const TColumn& earlier = columns_[k];
            if (column.kind != TKind::Unnamed && earlier.kind == column.kind &&
                (column.kind != TKind::Field || earlier.field == column.field))
                throw TScheduleError(where + "the column \"" + EscapeControls(column.name) + "\" names what " +
                                     ColumnName(k) + " names already");
        }
        if (column.kind == TKind::Id) idColumn = j;
        columns_.push_back(std::move(column));
    }
    if (!idColumn) throw TScheduleError(sourceName + ": row " + std::to_string(row) + ": no \"id\" column");
    idColumn_ = *idColumn;
}

std::string TScheduleColumns::ColumnName(std::size_t j) const {
    std::string name = "column " + std::to_string(j + 1);
    if (j < columns_.size() && !columns_[j].name.empty()) name += " (" + columns_[j].name + ")";
    return name;
}

std::optional<std::size_t> TScheduleColumns::FieldColumn(TInputField field) const {
    for (std::size_t j = 0; j < columns_.size(); ++j)
        if (columns_[j].kind == TKind::Field && columns_[j].field == field) return j;
    return std::nullopt;
}

std::optional<TRowError> TScheduleColumns::FirstUnreadableCell(std::span<const std::string> cells) const {
    for (std::size_t j = 0; j < cells.size(); ++j) {
        if (cells[j].empty()) continue;
        if (j >= columns_.size() || columns_[j].kind == TKind::Unnamed)
            return TRowError{j, "a value in a column that has no name in the header row"};
        if (cells[j].find(kReplacementCharacter) != std::string::npos)
            return TRowError{j, "holds bytes that are neither UTF-8 nor GBK text"};
        // The id, the model and the material are echoed into the report and
        // the summary: a line break there could plant a line of its own.
        const bool text = columns_[j].kind != TKind::Field;
        if (const auto control = FirstControlCharacter(cells[j]); text && control)
            return TRowError{j, "holds a line break or another control character (" + *control +
                                    "); text cells must be one plain line"};
    }
    return std::nullopt;
}

TRowSettings TScheduleColumns::ReadRow(std::span<const std::string> cells) const {
    TRowSettings row;
    row.error = FirstUnreadableCell(cells);
    if (row.error) return row;
    for (std::size_t j = 0; j < columns_.size() && j < cells.size(); ++j) {
        const std::string& cell = cells[j];
        if (cell.empty()) continue;
        switch (columns_[j].kind) {
        case TKind::Model:
            row.modelText = cell;
            row.settings.model = ModelFromName(cell);
            if (!row.settings.model) {
                row.error = TRowError{j, "unknown model \"" + cell + "\" (use " + std::string(kModelNameList) + ")"};
                return row;
            }
            row.modelText = ModelName(*row.settings.model);
            break;
        case TKind::Material: row.settings.material = cell; break;
        case TKind::Field: row.settings.fields.emplace_back(columns_[j].field, cell); break;
        case TKind::Project: row.project = cell; break;
        case TKind::Location: row.location = cell; break;
        case TKind::Engineer: row.engineer = cell; break;
        case TKind::ProjectFile:
            row.projectFile = cell;
            row.projectFileColumn = j;
            break;
        case TKind::Id:
        case TKind::Unnamed: break;
        }
    }
    return row;
}

std::string TScheduleColumns::Cell(std::span<const std::string> cells, std::size_t j) {
    return j < cells.size() ? cells[j] : std::string();
}

}  // namespace zantrel::cli
