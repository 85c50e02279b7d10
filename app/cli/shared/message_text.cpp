/*
 * Prefixes an apostrophe to a cell whose first character a spreadsheet would treat as a formula.
 */
#include "message_text.h"

namespace zantrel::cli {

std::string DefuseFormula(std::string_view cell) {
    if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos)
        return "'" + std::string(cell);
    return std::string(cell);
}

}  // namespace zantrel::cli
