/*
 * Reads a schedule's header row into a list of classified columns, then reads each data row
 * against that list. The constructor names each header cell's kind and throws TScheduleError for
 * an unknown name, a second column for the same thing, or a header without an id. ReadRow first
 * screens the cells with FirstUnreadableCell, fills TRowSettings column by column, and leaves to
 * ReadExtras the rules that span several columns: the site against Wk and Ek, a profile against a
 * section_file, and the layer. Row errors are returned rather than thrown and carry the 0-based
 * column index.
 */
#include "schedule_columns.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "ascii_case.h"
#include "field_assignments.h"
#include "input_names.h"
#include "input_fields.h"
#include "message_text.h"
#include "model_names.h"
#include "text_decoder.h"

namespace zantrel::cli {

namespace {

// The columns of the extra inputs, by their one name.
struct TExtraColumnName {
    // Matched ignoring ASCII case. The kind is held as an int and cast back when the column is
    // classified.
    std::string_view name;
    int kind;  // TScheduleColumns::TKind
    // The TSiteLoadTexts member that a site column fills; null for the columns that are not site
    // columns.
    std::string TSiteLoadTexts::*site;
};

}  // namespace

TScheduleColumns::TScheduleColumns(std::span<const std::string> cells, std::uint64_t row, const std::string& sourceName,
                                   std::string catalogue)
    : catalogue_(std::move(catalogue)) {
    std::vector<TExtraColumnName> extraColumns = {
        {"storeys", static_cast<int>(TKind::Storeys), nullptr},
        {"storey_height", static_cast<int>(TKind::StoreyHeight), nullptr},
        {"joint", static_cast<int>(TKind::Joint), nullptr},
        {"profile", static_cast<int>(TKind::Profile), nullptr},
        {"section_file", static_cast<int>(TKind::SectionFile), nullptr},
        {"layer", static_cast<int>(TKind::Layer), nullptr},
    };
    // One site column per site-load key, each carrying the member it writes, so several columns
    // share the Site kind and differ only by member.
    for (const auto& [key, member] : kSiteLoadTextKeys)
        extraColumns.push_back({key, static_cast<int>(TKind::Site), member});
    std::optional<std::size_t> idColumn;
    // The tests run in a fixed order and the first match wins: the fixed names, then the input
    // fields, then the extra columns. where names the 1-based column, e.g. "s.csv: row 1, column
    // 3: ".
    for (std::size_t j = 0; j < cells.size(); ++j) {
        TColumn column;
        column.name = cells[j];
        const std::string where =
            sourceName + ": row " + std::to_string(row) + ", column " + std::to_string(j + 1) + ": ";
        const std::string_view name = column.name;
        // An empty header cell is allowed. FirstUnreadableCell later refuses any value found under
        // it.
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
        } else if (const auto extra =
                       std::find_if(extraColumns.begin(), extraColumns.end(),
                                    [&](const TExtraColumnName& e) { return SameIgnoringAsciiCase(name, e.name); });
                   extra != extraColumns.end()) {
            column.kind = static_cast<TKind>(extra->kind);
            column.site = extra->site;
        } else {
            // NUL bytes between the letters: UTF-16 saved without its byte-order mark.
            const std::string hint = column.name.find('\0') != std::string::npos
                                         ? "; the file looks like UTF-16 without a byte-order mark: save it as UTF-8"
                                         : "";
            throw TScheduleError(where + "unknown column \"" + EscapeControls(column.name) +
                                 "\" (the columns are id, model, material, " + InputSymbolList() +
                                 ", project, location, engineer, project_file, storeys, storey_height, joint, w0, "
                                 "terrain, height, zone, area, internal, method, intensity, profile, section_file, "
                                 "layer, in any letter case, or the report's names of the inputs)" +
                                 hint);
        }
        // One column for each thing, however it is named ("Wk", "wk", "风荷载标准值").
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            const TColumn& earlier = columns_[k];
            if (column.kind != TKind::Unnamed && earlier.kind == column.kind &&
                (column.kind != TKind::Field || earlier.field == column.field) &&
                (column.kind != TKind::Site || earlier.site == column.site))
                throw TScheduleError(where + "the column \"" + EscapeControls(column.name) + "\" names what " +
                                     ColumnName(k) + " names already");
        }
        // A second id column has already thrown as a duplicate above, so idColumn is set at most
        // once.
        if (column.kind == TKind::Id) idColumn = j;
        columns_.push_back(std::move(column));
    }
    if (!idColumn) throw TScheduleError(sourceName + ": row " + std::to_string(row) + ": no \"id\" column");
    idColumn_ = *idColumn;
}

bool TScheduleColumns::HasStoreyColumns() const {
    return std::any_of(columns_.begin(), columns_.end(), [](const TColumn& column) {
        return column.kind == TKind::Storeys || column.kind == TKind::StoreyHeight || column.kind == TKind::Joint;
    });
}

// The number is 1-based: j = 2 named "model" gives "column 3 (model)". An unnamed column, or one
// past the header, gets the number alone.
std::string TScheduleColumns::ColumnName(std::size_t j) const {
    std::string name = "column " + std::to_string(j + 1);
    if (j < columns_.size() && !columns_[j].name.empty()) name += " (" + columns_[j].name + ")";
    return name;
}

// The duplicate check in the constructor allows at most one column per field, so the first match
// is the only one.
std::optional<std::size_t> TScheduleColumns::FieldColumn(TInputField field) const {
    for (std::size_t j = 0; j < columns_.size(); ++j)
        if (columns_[j].kind == TKind::Field && columns_[j].field == field) return j;
    return std::nullopt;
}

// Empty cells are skipped. A value beyond the header's width, or under an unnamed column, is an
// error at its index. kReplacementCharacter marks bytes the decoder could not read.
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
        // The control-character search runs for every cell, but only non-field cells are refused;
        // field values are left to their own parsing.
        if (const auto control = FirstControlCharacter(cells[j]); text && control)
            return TRowError{j, "holds a line break or another control character (" + *control +
                                    "); text cells must be one plain line"};
    }
    return std::nullopt;
}

// An unreadable cell returns the row with nothing read. The loop stops at the shorter of header
// and row; cells past the header were already refused.
TRowSettings TScheduleColumns::ReadRow(std::span<const std::string> cells) const {
    TRowSettings row;
    row.error = FirstUnreadableCell(cells);
    if (row.error) return row;
    std::optional<TSiteLoadTexts> site;
    std::optional<TSectionSource> section;
    for (std::size_t j = 0; j < columns_.size() && j < cells.size(); ++j) {
        const std::string& cell = cells[j];
        if (cell.empty()) continue;
        const TColumn& column = columns_[j];
        switch (column.kind) {
        case TKind::Model:
            row.modelText = cell;
            row.modelColumn = j;
            // A chain model name sets chainModel and leaves settings.model unset. In ScheduleRow,
            // this is what keeps an inherited chain instead of dropping it.
            if (const auto chain = ChainModelFromName(cell)) {
                row.chainModel = chain;
                row.modelText = ChainModelName(*chain);
                break;
            }
            row.settings.model = ModelFromName(cell);
            if (!row.settings.model) {
                // An unknown model stops reading the row at once, so later columns are not read.
                row.error = TRowError{j, "unknown model \"" + cell + "\" (use " + std::string(kModelNameList) + ")"};
                return row;
            }
            row.modelText = ModelName(*row.settings.model);
            break;
        case TKind::Material: row.settings.material = cell; break;
        case TKind::Field: row.settings.fields.emplace_back(column.field, cell); break;
        case TKind::Project: row.project = cell; break;
        case TKind::Location: row.location = cell; break;
        case TKind::Engineer: row.engineer = cell; break;
        case TKind::ProjectFile:
            row.projectFile = cell;
            row.projectFileColumn = j;
            break;
        case TKind::Storeys:
        case TKind::StoreyHeight:
        case TKind::Joint:
            (column.kind == TKind::Storeys ? row.storeys
             : column.kind == TKind::Joint ? row.joint
                                           : row.heights) = cell;
            if (!row.chainColumn) row.chainColumn = j;
            break;
        case TKind::Site:
            if (!site) site = TSiteLoadTexts{};
            (*site).*column.site = cell;
            break;
        case TKind::Profile:
            if (!section) section = TSectionSource{};
            section->kind = TSectionSourceKind::Profile;
            // A profile's file is always the catalogue given at construction; the cell supplies
            // only the profile's name.
            section->file = catalogue_;
            section->name = cell;
            break;
        case TKind::SectionFile:
        case TKind::Layer: break;  // read below, once the profile is known
        case TKind::Id:
        case TKind::Unnamed: break;
        }
    }
    // The chain is left empty here; ScheduleRow merges the chain cells into it.
    if (site || section)
        row.settings.extras = TExtraInputs{.chain = std::nullopt, .siteLoads = site, .section = section};
    // row.error was empty at this point because earlier errors returned, so ReadExtras' result is
    // the row's only error.
    row.error = ReadExtras(row, cells);
    return row;
}

std::optional<TRowError> TScheduleColumns::ReadExtras(TRowSettings& row, std::span<const std::string> cells) const {
    // Finds the first column of a kind with a non-empty cell. Site spans several columns, so
    // given(Site) is the first filled site column.
    const auto given = [&](TKind kind) -> std::optional<std::size_t> {
        for (std::size_t j = 0; j < columns_.size() && j < cells.size(); ++j)
            if (columns_[j].kind == kind && !cells[j].empty()) return j;
        return std::nullopt;
    };
    const auto field = [&](std::initializer_list<TInputField> fields) -> std::optional<std::size_t> {
        for (const TInputField f : fields)
            if (const auto j = FieldColumn(f); j && *j < cells.size() && !cells[*j].empty()) return j;
        return std::nullopt;
    };
    // The site computes Wk and Ek, so a filled Wk or Ek column conflicts with it; the error points
    // at that field's column.
    if (const auto site = given(TKind::Site)) {
        if (const auto j = field({TInputField::Wk, TInputField::Ek}))
            return TRowError{*j, "give either " + columns_[*j].name +
                                     " or the site (w0, ...), not both: the site "
                                     "gives Wk and Ek"};
        if (row.chainModel) return TRowError{*site, "a chain takes Wk and Ek as fields, not from the site"};
    }
    const auto profile = given(TKind::Profile);
    const auto drawing = given(TKind::SectionFile);
    const auto layer = given(TKind::Layer);
    // Both locations are recorded before the conflict checks below, so they are set even on a row
    // that then fails.
    row.siteColumn = given(TKind::Site);
    row.sectionColumn = profile ? profile : drawing;
    // The conflict is reported at the section_file column.
    if (profile && drawing) return TRowError{*drawing, "give either a profile or a section_file, not both"};
    if (layer && !drawing) return TRowError{*layer, "a layer belongs to a section_file"};
    // The drawing is built here rather than in ReadRow's loop because it needs the layer. Its file
    // keeps the cell's text; ScheduleRow resolves it against the schedule's folder.
    if (drawing) {
        TSectionSource source;
        source.kind = TSectionSourceKind::Drawing;
        source.file = cells[*drawing];
        if (layer) source.name = cells[*layer];
        if (!row.settings.extras) row.settings.extras = TExtraInputs{};
        row.settings.extras->section = source;
    }
    // Either section source supplies Ix, Wx and An, so a filled column for any of them is refused,
    // checked in that order.
    if (profile || drawing)
        if (const auto j = field({TInputField::Ix, TInputField::Wx, TInputField::An}))
            return TRowError{*j, "give either " + columns_[*j].name + " or the section (" +
                                     (profile ? "profile" : "section_file") +
                                     "), not both: the section gives "
                                     "Ix, Wx and An"};
    return std::nullopt;
}

// An index past a short row gives an empty string, so missing trailing cells read as blanks.
std::string TScheduleColumns::Cell(std::span<const std::string> cells, std::size_t j) {
    return j < cells.size() ? cells[j] : std::string();
}

}  // namespace zantrel::cli
