#pragma once
// Profile catalogues: the section values of named profiles as the report takes
// them (Ix cm⁴, Wx cm³, An cm²) with their mass per metre (kg/m), from a CSV
// or JSON file.
//
// CSV: a header row naming the columns in any letter case and order, then one
// profile a row; name, Ix, Wx, An and mass are required, series, dxf (a
// drawing, relative to the catalogue) and any other column are optional.
//   name,series,Ix,Wx,An,mass
//   RT 60x120x3,generic,197.31,32.88,10.44,2.98
// JSON: {"profiles": [{"name": "RT 60x120x3", "series": "generic", "Ix": 197.31,
// "Wx": 32.88, "An": 10.44, "mass": 2.98, "dxf": "rt60.dxf"}]} (numbers may
// also be texts).
//
// Values are read by the rule of the report's input fields; each must be
// positive. A missing column or key, an empty name, a value that is no
// positive number, a name given twice or malformed CSV/JSON raises
// ESectionError naming the row (CSV: its line) and the column.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zantrel::section {

struct TCatalogueProfile {
    std::string name;
    std::string series;
    // The texts as written (the report's fields take them) and their values.
    std::string ixText, wxText, anText, massText;
    double ix = 0;        // cm⁴
    double wx = 0;        // cm³
    double an = 0;        // cm²
    double mass = 0;      // kg/m
    std::string drawing;  // empty: none
};

std::vector<TCatalogueProfile> ReadCatalogueCsv(std::string_view text);
std::vector<TCatalogueProfile> ReadCatalogueJson(std::string_view text);
// By the file's extension: .json is JSON, anything else CSV. Errors name the
// file: "cannot open the catalogue tubes.csv", "tubes.csv: catalogue line 4, Wx: ...".
std::vector<TCatalogueProfile> ReadCatalogueFile(const std::filesystem::path& path);

// The profiles as CSV (name,series,Ix,Wx,An,mass,dxf, CRLF-free, fields with a
// comma, a quote or a line break quoted), read back by ReadCatalogueCsv.
std::string CatalogueCsv(const std::vector<TCatalogueProfile>& profiles, const std::string& note = "");

}  // namespace zantrel::section
