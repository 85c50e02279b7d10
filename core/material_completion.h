#pragma once
// The two ways a text reaches the material box.
//
// Typed (a user's keys, a command line, a schedule cell, a session command):
// the box completes the text to the first item that begins with it, letter
// case ignored, the typed part keeping the user's letters, and selects that
// item; a text no item begins with selects none and stays as typed.
//
//   "Q235"            -> item 8, "Q235(壁厚≤16)"
//   "q235(壁厚≤16)"    -> item 8, "q235(壁厚≤16)"
//   "6063a"           -> item 4, "6063a-T5(壁厚≤10)"
//   "自"               -> item 10, "自定义" (no preset values)
//   "Q235(壁厚<=16)"   -> no item, "Q235(壁厚<=16)"
//   ""                -> no item, ""
//
// Put (a project opened): the text stands whole; only an item's exact text
// selects that item.
//
//   "Q235(壁厚≤16)"    -> item 8, "Q235(壁厚≤16)"
//   "Q"               -> no item, "Q"
//   "q235(壁厚≤16)"    -> no item, "q235(壁厚≤16)"

#include <optional>
#include <string>
#include <string_view>

namespace zantrel {

// Whether an item begins with the typed text, ASCII letters compared without
// regard to case and every other byte exactly. The text must end where a
// character of the item ends; an empty text begins no item.
bool ItemBeginsWith(std::string_view item, std::string_view typed);

// The index of the first material item that begins with the typed text.
std::optional<int> FirstMaterialItemBeginningWith(std::string_view typed);

struct TMaterialChoice {
    int index = -1;    // the selected item, -1 for none
    std::string text;  // what stands in the box: typed, then the item's tail
};

TMaterialChoice CompleteMaterialText(std::string_view typed);

TMaterialChoice WholeMaterialText(std::string_view put);

enum class TMaterialEntry { Typed, Put };

// The box's reading of a text that reaches it the given way.
TMaterialChoice ReadMaterialText(std::string_view text, TMaterialEntry entry);

}  // namespace zantrel
