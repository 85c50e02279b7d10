#pragma once
// A line drawing made of a few kinds of marks, in the drawing's own units
// (points, 1/72 inch, at the size a document prints it), x to the right and y
// downwards. The chain's diagrams and a section's outline are built as one,
// and every front end draws it the same way: the page and the HTML document
// as SVG, the window and the PDF with a painter.
//
//   TDrawing d{200, 100};
//   d.lines.push_back({{{10, 10}, {190, 10}}, TInk::Structure, TStroke::Thick});
//   d.labels.push_back({{100, 30}, "3.6717", TInk::Moment, TAnchor::Middle});

#include <string>
#include <vector>

namespace zantrel {

struct TDrawingPoint {
    double x = 0;
    double y = 0;
    bool operator==(const TDrawingPoint&) const = default;
};

// What a mark shows; every front end maps these to the same colours.
enum class TInk {
    Structure,   // the member, its supports and joints (black)
    Dimension,   // axes, dimension lines and their texts (grey)
    Moment,      // the moment diagram (blue)
    Deflection,  // the deflected shape (green)
    Reaction,    // reactions (red)
    Highlight,   // the governing piece, the centroid (orange)
    Fill,        // a section's material (light grey fill, black edge)
};

enum class TStroke { Thin, Thick, Dashed };

// A text's horizontal anchor at its point; the point is on the baseline.
enum class TAnchor { Start, Middle, End };

struct TDrawingLine {
    std::vector<TDrawingPoint> points = {};
    TInk ink = TInk::Structure;
    TStroke stroke = TStroke::Thin;
    bool closed = false;  // the last point joined to the first
    bool filled = false;  // closed and filled with the ink's fill colour
};

struct TDrawingCircle {
    TDrawingPoint centre;
    double radius = 0;
    TInk ink = TInk::Structure;
    bool filled = false;
};

struct TDrawingLabel {
    TDrawingPoint at;
    std::string text = {};  // UTF-8
    TInk ink = TInk::Dimension;
    TAnchor anchor = TAnchor::Start;
    double size = 8;  // the font size, in the drawing's units
};

struct TDrawing {
    double width = 0;
    double height = 0;
    std::string title = {};  // what it shows, for the accessible name and the SVG title
    std::vector<TDrawingLine> lines = {};
    std::vector<TDrawingCircle> circles = {};
    std::vector<TDrawingLabel> labels = {};
};

// The colour of an ink, "#rrggbb".
const char* InkColour(TInk ink);
// The fill of a filled mark of that ink, "#rrggbb".
const char* InkFillColour(TInk ink);
// The pen width of a stroke, in the drawing's units.
double StrokeWidth(TStroke stroke);

// The drawing as one SVG element (UTF-8, no XML declaration), sized in
// points, with its lines, then circles, then labels in the order given.
// Coordinates are written with two decimals, whatever the locale:
//   {width 10, height 5, lines {{{0,0},{10,5}}}}
//   -> <svg xmlns="http://www.w3.org/2000/svg" width="10pt" height="5pt" viewBox="0 0 10 5">
//      <polyline points="0,0 10,5" fill="none" stroke="#000000" stroke-width="0.75"/></svg>
std::string SvgText(const TDrawing& drawing);

}  // namespace zantrel
