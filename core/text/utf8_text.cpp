/*
 * Counts how many leading bytes form well-formed UTF-8. ASCII is skipped eight bytes at a time,
 * and each multi-byte lead is checked by Utf8SequenceLength.
 */
#include "utf8_text.h"

#include <cstdint>
#include <cstring>

namespace zantrel {

std::size_t WellFormedUtf8Length(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        while (bytes.size() - i >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, bytes.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080) != 0) break;
            i += 8;
        }
        if (i == bytes.size()) break;
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const int length = Utf8SequenceLength(bytes.substr(i));
        // A bad sequence (0) or one cut off by the end (-1) stops the count at its lead byte.
        if (length <= 0) break;
        i += static_cast<std::size_t>(length);
    }
    return i;
}

}  // namespace zantrel
