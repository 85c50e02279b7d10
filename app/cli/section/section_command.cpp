/*
 * Implements the section subcommand: it registers the options with CLI11, then builds one section
 * from a DXF drawing, a rectangular tube or a round tube, turns it by quarter turns and prints its
 * properties as text or JSON. Dimensions parses the dimension strings, ChosenSection gives the
 * section and its display name, and ComputeSectionProperties feeds WriteProperties or
 * PropertiesJson. With --insert, a steel tube inside the rectangular tube is computed separately
 * with the steel unit weight. Any ESectionError becomes a message on err and status 2.
 */
#include "section_command.h"

#include <array>
#include <optional>
#include <charconv>
#include <string_view>
#include <vector>

#include "drawing_section.h"
#include "exit_status.h"
#include "message_text.h"
#include "number_text.h"
#include "parametric_sections.h"
#include "portable_trigonometry.h"
#include "section_error.h"
#include "section_material.h"
#include "section_properties.h"
#include "section_texts.h"

namespace zantrel::cli {

namespace {

using section::ESectionError;

// "60x120x3" (or with × or X) as its numbers; count of them required.
std::vector<double> Dimensions(const std::string& text, std::size_t count, const char* what) {
    std::vector<double> values;
    std::string_view rest = text;
    // Each pass cuts at the first x, X or two-byte ×; for example, "60x120x3" gives 60, 120 and 3,
    // and "60×120" skips both bytes of the sign.
    while (true) {
        std::size_t cut = std::string_view::npos;
        std::size_t width = 1;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == 'x' || rest[i] == 'X') {
                cut = i;
                break;
            }
            if (rest.substr(i, 2) == "\xC3\x97") {  // ×
                cut = i;
                width = 2;
                break;
            }
        }
        const std::string_view part = rest.substr(0, cut);
        double v = 0;
        // from_chars is locale independent and accepts neither spaces nor a leading plus sign.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), v);
        // An empty part, as in "60xx3" or after a trailing x, is refused, and so is trailing text
        // after a number.
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            throw ESectionError(std::string(what) + " \"" + text + "\" is not " + std::to_string(count) +
                                " numbers joined by x");
        values.push_back(v);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + width);
    }
    // The count is checked only after all parts parse, so "60x120" for --tube fails here.
    if (values.size() != count)
        throw ESectionError(std::string(what) + " \"" + text + "\" is not " + std::to_string(count) +
                            " numbers joined by x");
    return values;
}

struct TNamedSection {
    std::string name;
    section::TSection section;
};

// RunSectionCommand has ensured exactly one source, so without a tube or a round tube a drawing is
// present.
TNamedSection ChosenSection(const TSectionCommandOptions& o) {
    if (o.tube) {
        const std::vector<double> d = Dimensions(*o.tube, 3, "--tube");
        std::string name = "rectangular tube " + *o.tube;
        // The radius joins the name only when it is nonzero.
        if (o.radius != 0) name += " r " + NumberText(o.radius);
        return {name, section::RectangularTube({d[0], d[1], d[2], o.radius})};
    }
    if (o.round) {
        const std::vector<double> d = Dimensions(*o.round, 2, "--round");
        return {"round tube " + *o.round, section::RoundTube({d[0], d[1]})};
    }
    std::string name = *o.drawing;
    if (!o.layer.empty()) name += ", layer " + o.layer;
    // An empty layer means all layers.
    return {name, section::SectionFromDxfFile(*o.drawing, {o.layer})};
}

std::string JsonNumber(double v) {
    std::array<char, 40> buffer{};
    // With 17 significant digits the value reads back as the same double; 40 bytes hold such a
    // number with its sign and exponent.
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::general, 17);
    return std::string(buffer.data(), r.ptr);
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

CLI::App* AddSectionCommand(CLI::App& app, TSectionCommandOptions& o) {
    CLI::App* cmd = app.add_subcommand("section",
                                       "A section's properties (mm) from a profile drawing (DXF) or a shape, "
                                       "and the report's Ix, Wx, An (status 0, 2 error)");
    cmd->add_option("drawing", o.drawing, "The profile drawing, an ASCII DXF");
    cmd->add_option("--layer", o.layer, "Only this layer of the drawing (any letter case); all layers without it");
    cmd->add_option("--rotate", o.rotate, "Turn the section anticlockwise by 90, 180 or 270 degrees")
        ->check(CLI::IsMember({0, 90, 180, 270, -90}));
    cmd->add_flag("--json", o.json, "Print JSON: A, cx, cy, Ix, Iy, Ixy, Wx, Wy, ... in mm");
    cmd->add_option("--tube", o.tube, "A rectangular tube BxHxT (width along x, depth along y, wall), in mm");
    cmd->add_option("--radius", o.radius, "The tube's outer corner radius, mm (inside: radius - wall, at least 0)");
    cmd->add_option("--insert", o.insert,
                    "A steel tube BxHxT inside the --tube's chamber, centred: its properties apart (78.5 kN/m³)");
    cmd->add_option("--round", o.round, "A round tube DxT (outer diameter, wall), in mm");
    // The default value is shown in the help text.
    cmd->add_option("--unit-weight", o.unitWeight, "The material's unit weight for the weight per metre, kN/m³")
        ->capture_default_str();
    return cmd;
}

namespace {

// The JSON members of one section's properties (no braces).
std::string PropertiesJson(const section::TSectionProperties& p, double unitWeight) {
    // The texts give Ix, Wx and An in the report's form next to the raw numbers; the principal
    // angle goes from radians to degrees.
    const section::TReportTexts texts = section::ReportTexts(p);
    return "\"A\":" + JsonNumber(p.area) + ",\"cx\":" + JsonNumber(p.cx) + ",\"cy\":" + JsonNumber(p.cy) +
           ",\"Ix\":" + JsonNumber(p.ix) + ",\"Iy\":" + JsonNumber(p.iy) + ",\"Ixy\":" + JsonNumber(p.ixy) +
           ",\"Wx\":" + JsonNumber(p.wx) + ",\"Wy\":" + JsonNumber(p.wy) + ",\"I1\":" + JsonNumber(p.i1) +
           ",\"I2\":" + JsonNumber(p.i2) +
           ",\"principalAngle\":" + JsonNumber(p.principalAngle * (180 / section::kPi)) +
           ",\"yExtreme\":" + JsonNumber(p.yExtreme) + ",\"xExtreme\":" + JsonNumber(p.xExtreme) +
           ",\"weightPerMetre\":" + JsonNumber(section::WeightPerMetre(p.area, unitWeight)) +
           ",\"report\":{\"Ix\":" + JsonString(texts.ix) + ",\"Wx\":" + JsonString(texts.wx) +
           ",\"An\":" + JsonString(texts.an) + "}";
}

void WriteProperties(const section::TSectionProperties& p, double unitWeight, std::ostream& out) {
    // The raw values are in millimetres, while the report line gives cm⁴, cm³ and cm² from
    // ReportTexts.
    const section::TReportTexts texts = section::ReportTexts(p);
    out << "A   = " << NumberText(p.area) << " mm²\n"
        << "cx  = " << NumberText(p.cx) << " mm, cy = " << NumberText(p.cy) << " mm\n"
        << "Ix  = " << NumberText(p.ix) << " mm⁴\n"
        << "Iy  = " << NumberText(p.iy) << " mm⁴\n"
        << "Ixy = " << NumberText(p.ixy) << " mm⁴\n"
        << "I1  = " << NumberText(p.i1) << " mm⁴, I2 = " << NumberText(p.i2) << " mm⁴, I1's axis at "
        << NumberText(p.principalAngle * (180 / section::kPi)) << "° from x\n"
        << "Wx  = " << NumberText(p.wx) << " mm³ (furthest fibre " << NumberText(p.yExtreme) << " mm from x)\n"
        << "Wy  = " << NumberText(p.wy) << " mm³ (furthest fibre " << NumberText(p.xExtreme) << " mm from y)\n"
        << "weight = " << NumberText(section::WeightPerMetre(p.area, unitWeight)) << " kN/m (" << NumberText(unitWeight)
        << " kN/m³)\n"
        << "report: Ix = " << texts.ix << " cm⁴, Wx = " << texts.wx << " cm³, An = " << texts.an << " cm²\n";
}

section::TSection Turned(section::TSection s, int rotate) {
    // (rotate + 360) % 360 / 90 is the count of quarter turns: -90 gives 270 and so 3, 180 gives
    // 2, and 0 gives none.
    for (int turn = 0; turn < ((rotate + 360) % 360) / 90; ++turn) s = section::QuarterTurned(s);
    return s;
}

}  // namespace

int RunSectionCommand(const TSectionCommandOptions& o, std::ostream& out, std::ostream& err) {
    // Counts the sources given; none or more than one is refused before anything is read.
    const int sources = (o.drawing ? 1 : 0) + (o.tube ? 1 : 0) + (o.round ? 1 : 0);
    if (sources != 1) {
        err << "zantrel-cli section: give one drawing, --tube or --round\n";
        return kExitError;
    }
    // A nonzero radius counts as given.
    if ((o.radius != 0 || o.insert) && !o.tube) {
        err << "zantrel-cli section: --radius and --insert belong to --tube\n";
        return kExitError;
    }
    // Written as !(x > 0) so that a NaN is refused too.
    if (!(o.unitWeight > 0)) {
        err << "zantrel-cli section: --unit-weight must be positive\n";
        return kExitError;
    }
    try {
        TNamedSection named = ChosenSection(o);
        // A steel insert: its own properties, not combined with the tube's.
        std::optional<section::TSectionProperties> steel;
        if (o.insert) {
            const std::vector<double> d = Dimensions(*o.insert, 3, "--insert");
            // The tube is parsed again because ChosenSection returns only the built section; the
            // checks above guarantee that --tube is present.
            const std::vector<double> t = Dimensions(*o.tube, 3, "--tube");
            const section::TTubeWithInsert both =
                section::RectangularTubeWithInsert({t[0], t[1], t[2], o.radius}, {d[0], d[1], d[2]});
            // The insert is turned like the tube, so both share the same axes.
            steel = section::ComputeSectionProperties(Turned(both.steel, o.rotate));
        }
        const section::TSectionProperties p = section::ComputeSectionProperties(Turned(named.section, o.rotate));
        if (o.json) {
            out << "{" << PropertiesJson(p, o.unitWeight);
            // The insert always uses the steel unit weight, not --unit-weight.
            if (steel) out << ",\"steel\":{" << PropertiesJson(*steel, section::kSteelUnitWeight) << "}";
            out << ",\"section\":" << JsonString(named.name) << "}\n";
            return kExitPassed;
        }
        // The same turn note follows both headings.
        const std::string turned = o.rotate != 0 ? ", turned " + std::to_string(o.rotate) + "°" : "";
        out << "section: " << EscapeControls(named.name) << turned << '\n';
        WriteProperties(p, o.unitWeight, out);
        if (steel) {
            out << "\nsteel insert " << EscapeControls(*o.insert) << turned << " (not combined with the tube)\n";
            WriteProperties(*steel, section::kSteelUnitWeight, out);
        }
        return kExitPassed;
    } catch (const ESectionError& e) {
        err << "zantrel-cli section: " << EscapeControls(e.what()) << '\n';
    }
    // Reached only after a section error was reported.
    return kExitError;
}

}  // namespace zantrel::cli
