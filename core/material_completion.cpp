/*
 * Reads a text for the material box against the item table in two ways. Typed text matches an
 * item's beginning with ASCII case ignored and takes the rest of the first such item. Put text
 * selects an item only when it is byte for byte equal to it.
 */
#include "material_completion.h"

#include "ascii_case.h"
#include "material_presets.h"

namespace zantrel {

namespace {

// UTF-8 continuation bytes have the top bits 10, so a typed prefix that ends before one would cut
// a character such as "≤" in half, and ItemBeginsWith refuses it.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool ItemBeginsWith(std::string_view item, std::string_view typed) {
    if (typed.empty() || typed.size() > item.size()) return false;
    if (!SameIgnoringAsciiCase(item.substr(0, typed.size()), typed)) return false;
    return typed.size() == item.size() || !IsContinuationByte(item[typed.size()]);
}

std::optional<int> FirstMaterialItemBeginningWith(std::string_view typed) {
    for (std::size_t i = 0; i < kMaterialItems.size(); ++i)
        if (ItemBeginsWith(kMaterialItems[i], typed)) return static_cast<int>(i);
    return std::nullopt;
}

TMaterialChoice CompleteMaterialText(std::string_view typed) {
    TMaterialChoice choice;
    choice.text = std::string(typed);
    if (const auto index = FirstMaterialItemBeginningWith(typed)) {
        choice.index = *index;
        // The tail is cut at typed.size() bytes, so the typed letters keep their case: "6063a"
        // plus "-T5(壁厚≤10)".
        choice.text += kMaterialItems[static_cast<std::size_t>(*index)].substr(typed.size());
    }
    return choice;
}

TMaterialChoice WholeMaterialText(std::string_view put) {
    TMaterialChoice choice;
    choice.text = std::string(put);
    for (std::size_t i = 0; i < kMaterialItems.size() && choice.index < 0; ++i)
        if (kMaterialItems[i] == put) choice.index = static_cast<int>(i);
    return choice;
}

TMaterialChoice ReadMaterialText(std::string_view text, TMaterialEntry entry) {
    return entry == TMaterialEntry::Put ? WholeMaterialText(text) : CompleteMaterialText(text);
}

}  // namespace zantrel
