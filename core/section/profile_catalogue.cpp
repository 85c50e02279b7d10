/*
 * Reads and writes profile catalogues. For CSV, CsvRecords splits the text into records tagged
 * with their starting line, and the header row maps lower-cased, space-free column names to
 * positions. Each later row becomes a TCatalogueProfile; JSON takes the same fields from a
 * "profiles" array. Both readers keep each number's text as given beside its parsed value, and
 * require unique non-empty names and positive Ix, Wx, An and mass. ReadCatalogueFile picks the
 * reader by extension and puts the path in front of errors, and CatalogueCsv writes rows back in
 * columns these readers accept.
 */
#include "profile_catalogue.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "ascii_case.h"
#include "errors.h"
#include "extended.h"
#include "parse_number.h"
#include "section_error.h"

namespace zantrel::section {

namespace {

// RFC 4180 records: fields separated by commas, quoted fields may hold commas,
// doubled quotes and line breaks; lines end in LF or CR LF. Each record keeps
// the line it starts on.
struct TRecord {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

// A character-by-character state machine. quoted is true between an opening quote and its closing
// one. fieldStarted says whether the field has content yet, so a quote opens a quoted field only
// at the field's start and is plain text anywhere else.
std::vector<TRecord> CsvRecords(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<TRecord> records;
    TRecord record{1, {}};
    std::string field;
    bool quoted = false, fieldStarted = false;
    std::size_t line = 1;
    auto endField = [&] {
        record.fields.push_back(field);
        field.clear();
        fieldStarted = false;
    };
    auto endRecord = [&] {
        endField();
        // A record holding one empty field is an empty line. It is skipped, so blank lines
        // anywhere, including at the end, give no rows.
        const bool blank = record.fields.size() == 1 && record.fields[0].empty();
        if (!blank) records.push_back(record);
        // The next record starts on the line after the break, because line has already been
        // incremented.
        record = TRecord{line, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Inside quotes, a doubled quote is one literal quote. A single quote ends the
                // quoted part, and any characters after it join the same field, so "ab"c reads as
                // abc.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // A line break inside quotes is kept in the field but still counted, so later
                // records report their true line.
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else if (c == '\n') {
            ++line;
            endRecord();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The error names the line on which the unclosed record began.
    if (quoted) throw ESectionError("catalogue line " + std::to_string(record.line) + ": a quote is not closed");
    // Flushes a last record that has no line break after it. Text ending in LF leaves everything
    // empty here and adds nothing.
    if (fieldStarted || !field.empty() || !record.fields.empty()) endRecord();
    return records;
}

double PositiveValue(const std::string& text, const std::string& where) {
    try {
        // An ECalculationError from parsing or storing, and any result not above zero, all end at
        // the same message naming the cell.
        const TExtended v = ParseNumber(text);
        const double d = StoreDouble(v);
        if (d > 0) return d;
    } catch (const ECalculationError&) {
    }
    throw ESectionError(where + ": \"" + text + "\" is not a positive number");
}

void CheckUnique(std::set<std::string>& names, const std::string& name, const std::string& where) {
    if (name.empty()) throw ESectionError(where + ": the name is empty");
    // insert returns false on a repeat, so the second row with a name is refused. Names are
    // compared exactly, case included.
    if (!names.insert(name).second) throw ESectionError(where + ": the name \"" + name + "\" is given twice");
}

}  // namespace

std::vector<TCatalogueProfile> ReadCatalogueCsv(std::string_view text) {
    const std::vector<TRecord> records = CsvRecords(text);
    if (records.empty()) throw ESectionError("the catalogue is empty: it needs a header row");
    std::map<std::string, std::size_t> column;
    for (std::size_t i = 0; i < records[0].fields.size(); ++i) {
        std::string name;
        // Header names lose every space and are lower-cased, so " Ix " and "IX" both find "ix".
        // With a repeated header, emplace keeps the first column.
        for (const char c : records[0].fields[i])
            if (c != ' ') name += AsciiLower(c);
        column.emplace(name, i);
    }
    for (const char* required : {"name", "ix", "wx", "an", "mass"})
        if (!column.contains(required))
            throw ESectionError(std::string("the catalogue has no column \"") + required + "\"");
    std::vector<TCatalogueProfile> profiles;
    std::set<std::string> names;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const TRecord& record = records[r];
        // Rows are named by the file line they start on, not by their record index.
        const std::string line = "catalogue line " + std::to_string(record.line);
        auto cell = [&](const char* name) -> std::string {
            const auto found = column.find(name);
            // A missing optional column or a short row gives an empty cell. A required number left
            // empty then fails in PositiveValue, and an empty name fails in CheckUnique.
            if (found == column.end() || found->second >= record.fields.size()) return "";
            return record.fields[found->second];
        };
        TCatalogueProfile p;
        p.name = cell("name");
        CheckUnique(names, p.name, line);
        p.series = cell("series");
        p.drawing = cell("dxf");
        p.ixText = cell("ix");
        p.wxText = cell("wx");
        p.anText = cell("an");
        p.ix = PositiveValue(p.ixText, line + ", Ix");
        p.wx = PositiveValue(p.wxText, line + ", Wx");
        p.an = PositiveValue(p.anText, line + ", An");
        p.massText = cell("mass");
        p.mass = PositiveValue(p.massText, line + ", mass");
        profiles.push_back(std::move(p));
    }
    return profiles;
}

std::vector<TCatalogueProfile> ReadCatalogueJson(std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        throw ESectionError("the catalogue is not a JSON document");
    }
    if (!document.is_object() || !document.contains("profiles") || !document["profiles"].is_array())
        throw ESectionError("the catalogue has no \"profiles\" array");
    std::vector<TCatalogueProfile> profiles;
    std::set<std::string> names;
    std::size_t index = 0;
    for (const nlohmann::json& item : document["profiles"]) {
        const std::string where = "catalogue profiles[" + std::to_string(index++) + "]";
        if (!item.is_object()) throw ESectionError(where + " is not an object");
        // JSON keys are case-sensitive and spelled "Ix", "Wx", "An"; a missing optional key gives
        // an empty string.
        auto field = [&](const char* key, bool required) -> std::string {
            if (!item.contains(key)) {
                if (required) throw ESectionError(where + " has no \"" + key + "\"");
                return "";
            }
            const nlohmann::json& v = item[key];
            if (v.is_string()) return v.get<std::string>();
            // A JSON number as the shortest text that reads back to the same double.
            if (v.is_number()) return v.dump();
            throw ESectionError(where + "." + key + " is neither a text nor a number");
        };
        TCatalogueProfile p;
        p.name = field("name", true);
        CheckUnique(names, p.name, where);
        p.series = field("series", false);
        p.drawing = field("dxf", false);
        p.ixText = field("Ix", true);
        p.wxText = field("Wx", true);
        p.anText = field("An", true);
        p.ix = PositiveValue(p.ixText, where + ".Ix");
        p.wx = PositiveValue(p.wxText, where + ".Wx");
        p.an = PositiveValue(p.anText, where + ".An");
        p.massText = field("mass", true);
        p.mass = PositiveValue(p.massText, where + ".mass");
        profiles.push_back(std::move(p));
    }
    return profiles;
}

std::vector<TCatalogueProfile> ReadCatalogueFile(const std::filesystem::path& path) {
    // The file is read as binary so CR bytes reach the parsers unchanged; the parsers handle CR LF
    // themselves.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ESectionError("cannot open the catalogue " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Any extension other than .json, in any case, is read as CSV.
    std::string extension = path.extension().string();
    for (char& c : extension) c = AsciiLower(c);
    try {
        return extension == ".json" ? ReadCatalogueJson(bytes.str()) : ReadCatalogueCsv(bytes.str());
    } catch (const ESectionError& e) {
        throw ESectionError(path.string() + ": " + e.what());
    }
}

namespace {

std::string CsvField(const std::string& s) {
    // A field with a comma, quote, CR or LF is quoted, with inner quotes doubled; others are
    // written as they are, so reading the output back gives the same strings.
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string CatalogueCsv(const std::vector<TCatalogueProfile>& profiles, const std::string& note) {
    const bool withNote = !note.empty();
    // The note column appears only when a note is given, and then every row repeats the same note.
    std::string csv = std::string("name,series,Ix,Wx,An,mass,dxf") + (withNote ? ",note" : "") + "\n";
    for (const TCatalogueProfile& p : profiles) {
        // Ix, Wx, An and mass are written from their texts rather than their parsed values, so the
        // figures keep the catalogue's own digits.
        csv += CsvField(p.name) + "," + CsvField(p.series) + "," + p.ixText + "," + p.wxText + "," + p.anText + ",";
        csv += p.massText;
        csv += "," + CsvField(p.drawing) + (withNote ? "," + CsvField(note) : "") + "\n";
    }
    return csv;
}

}  // namespace zantrel::section
