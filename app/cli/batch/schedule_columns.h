#pragma once
// The columns of a schedule, named by its header row, and what a data row's
// cells set in the window.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "chain_input.h"
#include "input_field.h"
#include "site_load_texts.h"
#include "window_settings.h"

namespace zantrel::cli {

// A schedule that cannot be read at all (its header row, its bytes).
class TScheduleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a row could not be checked, and in which of its cells.
struct TRowError {
    std::optional<std::size_t> column;  // index into the row's cells
    std::string message;
};

// What a data row's cells set: the window settings and the model's name as
// the summary shows it ("simple" when the row names none), or the first cell
// that cannot be read (the model's name then as far as it was read).
struct TRowSettings {
    TWindowSettings settings;
    std::string modelText = "simple";
    // The title block's texts the row gives, and its project file.
    std::optional<std::string> project, location, engineer;
    std::string projectFile;
    std::size_t projectFileColumn = 0;
    // A continuous mullion's model and its storeys' cells, each with its
    // column; laid over the project file's chain, if the row names one.
    std::optional<TChainModel> chainModel;
    std::size_t modelColumn = 0;
    std::optional<std::string> storeys, heights, joint;
    std::optional<std::size_t> chainColumn;  // the first of the storeys' cells given
    // The first site cell, and the profile or section_file cell: where
    // deriving the loads or reading the section fails.
    std::optional<std::size_t> siteColumn, sectionColumn;
    std::optional<TRowError> error;
};

class TScheduleColumns {
public:
    // Reads the header row: "id", "model", "material", the input symbols, the
    // title block's "project", "location", "engineer" and "project_file", a
    // chain's "storeys", "storey_height" and "joint", the site's "w0",
    // "terrain", "height", "zone", "area", "internal", "method" and
    // "intensity", and the section's "profile" (in catalogue, the generic
    // tubes when empty) or "section_file" (a DXF) with its "layer",
    // ASCII letters in any case, or the report's Chinese names ("力学模型",
    // "立柱材质", "风荷载标准值" with or without "Wk"), each thing at most
    // once, empty names allowed. An unknown name, a second column for the same
    // thing, or no "id" column, raises TScheduleError naming the source, row
    // and column.
    TScheduleColumns(std::span<const std::string> header, std::uint64_t row, const std::string& sourceName,
                     std::string catalogue = {});

    std::size_t IdColumn() const { return idColumn_; }

    // A column for a chain's storeys, their heights or its joint: the summary
    // then shows each chain's governing storey.
    bool HasStoreyColumns() const;

    // "column 3" or "column 3 (Wk)" for messages.
    std::string ColumnName(std::size_t j) const;

    // The column that holds a field, if the schedule has one.
    std::optional<std::size_t> FieldColumn(TInputField field) const;

    // The checks of a data row that need no calculation: no value in a column
    // without a name, no undecodable bytes, no control character in a text
    // cell, a known model name, no site beside Wk or Ek, no section's source
    // beside Ix, Wx or An, no layer without a drawing; and what its cells set.
    TRowSettings ReadRow(std::span<const std::string> cells) const;

    // A cell of the row, or empty beyond its end.
    static std::string Cell(std::span<const std::string> cells, std::size_t j);
    static std::string_view CellView(std::span<const std::string> cells, std::size_t j) {
        return j < cells.size() ? std::string_view(cells[j]) : std::string_view();
    }

private:
    enum class TKind {
        Id,
        Model,
        Material,
        Field,
        Project,
        Location,
        Engineer,
        ProjectFile,
        Storeys,
        StoreyHeight,
        Joint,
        Site,
        Profile,
        SectionFile,
        Layer,
        Unnamed
    };
    struct TColumn {
        TKind kind = TKind::Unnamed;
        std::string name;
        TInputField field = TInputField::Wk;
        std::string TSiteLoadTexts::*site = nullptr;
    };

    std::optional<TRowError> ReadExtras(TRowSettings& row, std::span<const std::string> cells) const;

    std::optional<TRowError> FirstUnreadableCell(std::span<const std::string> cells) const;

    std::vector<TColumn> columns_;
    std::size_t idColumn_ = 0;
    std::string catalogue_;
};

}  // namespace zantrel::cli
