#pragma once
// The title block of a report document: who and what the calculation is for.

#include <array>
#include <string>
#include <string_view>

namespace zantrel {

// Empty texts are left out of a document's title block.
struct TTitleBlock {
    std::string project;   // the project's name
    std::string location;  // the mullion's id or place in the building
    std::string engineer;
    bool operator==(const TTitleBlock&) const = default;
};

// The texts of a title block, each under the key a project file gives it.
struct TTitleBlockMember {
    std::string_view key;
    std::string TTitleBlock::*member;
};
inline constexpr std::array<TTitleBlockMember, 3> kTitleBlockMembers{{
    {"project", &TTitleBlock::project},
    {"location", &TTitleBlock::location},
    {"engineer", &TTitleBlock::engineer},
}};

}  // namespace zantrel
