/*
 * Turns a TDrawing into SVG text and supplies the maps from ink to colour and from stroke to
 * width. Every number passes through AppendNumber, the attribute and paint writers build on it,
 * and SvgText emits the lines, then the circles, then the labels.
 */
#include "drawing.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "markup_text.h"

namespace zantrel {
namespace {

// Two decimals written from an integer count of hundredths, so that no
// locale and no floating-point printer decides the digits: 1.005 -> "1",
// -0.5 -> "-0.5", 12 -> "12".
void AppendNumber(std::string& out, double value) {
    // Traced: 1.005 × 100 is just under 100.5 in binary, so llround gives 100 and the output is
    // "1". For -0.5, the value -50 gives the digits "0" and cents 50, so the output is "-0.5". A
    // value that rounds to 0 hundredths prints "0" with no sign.
    const std::int64_t hundredths = std::llround(value * 100);
    // The magnitude is taken in unsigned arithmetic, so even the most negative int64 is negated
    // without overflow.
    std::uint64_t magnitude =
        hundredths < 0 ? 0 - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
    if (hundredths < 0) out += '-';
    // 24 characters hold the 20 digits of any uint64.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, magnitude / 100).ptr;
    out.append(digits, end);
    const unsigned cents = static_cast<unsigned>(magnitude % 100);
    // Zero cents print no point, and a trailing zero is dropped: 1.50 prints as "1.5".
    if (cents != 0) {
        out += '.';
        out += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
    }
}

void AppendAttribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
}

// An unfilled mark gets fill "none". A dashed stroke adds a 4-on, 2-off pattern on top of its
// width.
void AppendPaint(std::string& out, TInk ink, TStroke stroke, bool filled) {
    out += " fill=\"";
    out += filled ? InkFillColour(ink) : "none";
    out += "\" stroke=\"";
    out += InkColour(ink);
    out += '"';
    AppendAttribute(out, "stroke-width", StrokeWidth(stroke));
    if (stroke == TStroke::Dashed) out += " stroke-dasharray=\"4 2\"";
}

const char* AnchorName(TAnchor anchor) {
    switch (anchor) {
    case TAnchor::Start: return "start";
    case TAnchor::Middle: return "middle";
    case TAnchor::End: return "end";
    }
    // This fallback is reached only for a value outside the enumerators.
    return "start";
}

}  // namespace

const char* InkColour(TInk ink) {
    switch (ink) {
    case TInk::Structure: return "#000000";
    case TInk::Dimension: return "#808080";
    case TInk::Moment: return "#0000FF";
    case TInk::Deflection: return "#008000";
    case TInk::Reaction: return "#FF0000";
    case TInk::Highlight: return "#FF8000";
    // The Fill ink's stroke is black; its grey is in InkFillColour.
    case TInk::Fill: return "#000000";
    }
    return "#000000";
}

const char* InkFillColour(TInk ink) {
    switch (ink) {
    case TInk::Structure: return "#000000";
    case TInk::Dimension: return "#C0C0C0";
    case TInk::Moment: return "#C8D8FF";
    case TInk::Deflection: return "#C8F0C8";
    case TInk::Reaction: return "#FFC8C8";
    case TInk::Highlight: return "#FFD8A8";
    case TInk::Fill: return "#D8D8D8";
    }
    return "#FFFFFF";
}

// Only Thick is wider; both Thin and Dashed are drawn at 0.75.
double StrokeWidth(TStroke stroke) { return stroke == TStroke::Thick ? 1.5 : 0.75; }

std::string SvgText(const TDrawing& drawing) {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    AppendNumber(out, drawing.width);
    out += "pt\" height=\"";
    AppendNumber(out, drawing.height);
    // The viewBox repeats the width and height, so one drawing unit prints as one point.
    out += "pt\" viewBox=\"0 0 ";
    AppendNumber(out, drawing.width);
    out += ' ';
    AppendNumber(out, drawing.height);
    out += "\">";
    if (!drawing.title.empty()) out += "<title>" + HtmlEscaped(drawing.title) + "</title>";
    for (const TDrawingLine& line : drawing.lines) {
        // A filled line is written as a polygon even when closed is false, since filling needs a
        // closed outline.
        out += line.closed || line.filled ? "<polygon points=\"" : "<polyline points=\"";
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            if (i != 0) out += ' ';
            AppendNumber(out, line.points[i].x);
            out += ',';
            AppendNumber(out, line.points[i].y);
        }
        out += '"';
        AppendPaint(out, line.ink, line.stroke, line.filled);
        out += "/>";
    }
    for (const TDrawingCircle& circle : drawing.circles) {
        out += "<circle";
        AppendAttribute(out, "cx", circle.centre.x);
        AppendAttribute(out, "cy", circle.centre.y);
        AppendAttribute(out, "r", circle.radius);
        // Circles always use the thin stroke, whatever their ink.
        AppendPaint(out, circle.ink, TStroke::Thin, circle.filled);
        out += "/>";
    }
    for (const TDrawingLabel& label : drawing.labels) {
        out += "<text";
        AppendAttribute(out, "x", label.at.x);
        AppendAttribute(out, "y", label.at.y);
        AppendAttribute(out, "font-size", label.size);
        out += " text-anchor=\"";
        out += AnchorName(label.anchor);
        out += "\" fill=\"";
        out += InkColour(label.ink);
        // The label's colour is the ink's stroke colour, not its fill.
        out += "\">" + HtmlEscaped(label.text) + "</text>";
    }
    out += "</svg>";
    return out;
}

}  // namespace zantrel
