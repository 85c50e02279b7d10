#pragma once
// A schedule row that names a project file: the project's texts under the
// row's own cells, and the title block of its report.

#include <optional>

#include "batch_command.h"
#include "block_calculation.h"

namespace zantrel::cli {

// Reads the row's project file, if it names one (relative to the schedule's
// folder), lays the row's settings over it, and sets the report's title
// block: the row's cells, else the project file's, else the command line's;
// the location defaults to the id. A file that cannot be read or is no
// project file is the row's error, in its project_file column.
std::optional<TRowError> ApplyRowProject(TMullion& mullion, const TBatchOptions& options);

}  // namespace zantrel::cli
