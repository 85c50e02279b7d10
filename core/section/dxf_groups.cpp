/*
 * Splits ASCII DXF text into code/value pairs and keeps only what the section reader uses.
 * TLineReader walks the text two lines at a time, pairing a trimmed integer code with its trimmed
 * value. ReadDxfGroups tracks which SECTION it is in, reads $INSUNITS from the HEADER, and opens a
 * new entity at each code 0 inside ENTITIES, then appends every later pair to it until the next
 * code 0. Every value is a view into the given text.
 */
#include "dxf_groups.h"

#include <charconv>

#include "section_error.h"

namespace zantrel::section {

namespace {

// Strips spaces and tabs in front, and spaces, tabs and a CR at the end, so a CR LF line ending
// gives the same value as an LF ending.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

class TLineReader {
public:
    explicit TLineReader(std::string_view text) : text_(text) {}

    // Reads two lines as one group. Returns false only at the end of the text, or when the code
    // line is the last line and is blank. A code line with no value line after it throws.
    bool Next(TDxfGroup& group) {
        std::string_view code;
        if (!Line(code)) return false;
        code = Trimmed(code);
        if (code.empty() && pos_ >= text_.size()) return false;  // a final blank line
        std::string_view value;
        if (!Line(value))
            throw EDrawingError("the drawing ends inside a group (line " + std::to_string(line_) + ")", "", "");
        int number = 0;
        // from_chars takes a leading '-' but not '+'. Requiring end to reach the end of the
        // trimmed code rejects trailing text such as "10a".
        const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
        if (error != std::errc() || end != code.data() + code.size())
            throw EDrawingError("line " + std::to_string(line_ - 1) + " of the drawing is not a group code", "", "");
        group.code = number;
        group.value = Trimmed(value);
        return true;
    }

private:
    // Returns the text up to the next LF, without the LF, and moves past it; the last line may
    // have no LF. line_ counts the lines read, so it is 1-based after the first call.
    bool Line(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', pos_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        line = text_.substr(pos_, stop - pos_);
        pos_ = stop == text_.size() ? stop : stop + 1;
        ++line_;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
};

}  // namespace

TDxfContents ReadDxfGroups(std::string_view text) {
    if (text.starts_with("AutoCAD Binary DXF"))
        throw EDrawingError("the drawing is a binary DXF; save it as an ASCII DXF", "", "");
    // A UTF-8 byte order mark some writers put first.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    TDxfContents contents;
    TLineReader reader(text);
    TDxfGroup group;
    // Only HEADER and ENTITIES are read; BLOCKS and every other section fall into kOther and are
    // skipped.
    enum class TPlace { kOutside, kHeader, kEntities, kOther } place = TPlace::kOutside;
    bool sectionName = false;
    bool insunitsNext = false;
    TDxfEntity* entity = nullptr;
    while (reader.Next(group)) {
        // The group after "0 SECTION" names the section. If its code is not 2, place stays as it
        // was and the group is dropped.
        if (sectionName) {
            sectionName = false;
            if (group.code == 2)
                place = group.value == "HEADER"     ? TPlace::kHeader
                        : group.value == "ENTITIES" ? TPlace::kEntities
                                                    : TPlace::kOther;
            continue;
        }
        if (group.code == 0) {
            // Any code 0 ends the current entity, so groups after ENDSEC, or after an entity
            // outside ENTITIES, attach to nothing.
            entity = nullptr;
            if (group.value == "SECTION") {
                sectionName = true;
                continue;
            }
            if (group.value == "ENDSEC") {
                place = TPlace::kOutside;
                continue;
            }
            // Nothing after EOF is read, even text that is not valid groups.
            if (group.value == "EOF") break;
            if (place == TPlace::kEntities) {
                // VERTEX and SEQEND records also land here as entities of their own, after their
                // POLYLINE.
                contents.entities.push_back(TDxfEntity{group.value, {}, {}, {}});
                entity = &contents.entities.back();
            }
            continue;
        }
        if (place == TPlace::kHeader) {
            // A code 9 names the next header variable. Only the 70 that follows $INSUNITS is
            // taken; a 70 under any other variable is ignored.
            if (group.code == 9) {
                insunitsNext = group.value == "$INSUNITS";
            } else if (insunitsNext && group.code == 70) {
                int units = 0;
                const auto [end, error] =
                    std::from_chars(group.value.data(), group.value.data() + group.value.size(), units);
                if (error != std::errc() || end != group.value.data() + group.value.size())
                    throw EDrawingError("the drawing's $INSUNITS is not a whole number", "", "");
                contents.insunits = units;
                insunitsNext = false;
            }
            continue;
        }
        // Groups before the first entity, or outside ENTITIES, are dropped.
        if (entity == nullptr) continue;
        // The handle (5) and layer (8) are copied into their fields and also kept in groups.
        if (group.code == 5) entity->handle = group.value;
        if (group.code == 8) entity->layer = group.value;
        entity->groups.push_back(group);
    }
    return contents;
}

}  // namespace zantrel::section
