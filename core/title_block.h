#pragma once
// The title block of a report document: who and what the calculation is for.

#include <string>

namespace zantrel {

// Empty texts are left out of a document's title block.
struct TTitleBlock {
    std::string project;   // the project's name
    std::string location;  // the mullion's id or place in the building
    std::string engineer;
    bool operator==(const TTitleBlock&) const = default;
};

}  // namespace zantrel
