#pragma once
// A schedule row that names a project file: the project's texts under the
// row's own cells, and the title block of its report.

#include <cstdint>
#include <string>

#include "schedule_columns.h"
#include "schedule_row.h"
#include "title_block.h"

namespace zantrel::cli {

// The row as it will be checked. Reads the row's project file, if it names
// one (relative to the schedule's folder, sourceName; "<stdin>" and "-" are
// no folder), lays the row's settings over it, and sets the report's title
// block: the row's cells, else the project file's, else the command line's
// (title); the location defaults to the id. A file that cannot be read or is
// no project file is the row's error, in its project_file column, as is an
// error of the cells.
TScheduleRow ScheduleRow(std::uint64_t row, std::string id, const TRowSettings& cells, const std::string& sourceName,
                         const TTitleBlock& title);

}  // namespace zantrel::cli
