/*
 * Checks that SvgText turns a TDrawing's lines, circles and labels into one SVG string.
 * Coordinates are written with at most two decimals, texts are escaped, and each ink and stroke is
 * written as a fixed colour, width and dash pattern.
 */
#include <gtest/gtest.h>

#include "drawing.h"

namespace zantrel {
namespace {

TEST(DrawingSvg, WritesEveryKindOfMarkWithTwoDecimalsAndEscapedTexts) {
    TDrawing drawing{120.5, 60, {}, {}, {}, {}};
    drawing.title = "弯矩图 <M>";
    // 10.004 comes out as 10 and 1/3 as 0.33. The dashed stroke writes width 0.75 and then adds a
    // stroke-dasharray of "4 2".
    drawing.lines.push_back({{{0, 0}, {10.004, -2.5}, {1.0 / 3, 7}}, TInk::Moment, TStroke::Dashed});
    // With both trailing flags set, the points come out as a polygon with the grey fill ink and a
    // black outline. The thick stroke writes width 1.5.
    drawing.lines.push_back({{{0, 0}, {4, 0}, {2, 3}}, TInk::Fill, TStroke::Thick, true, true});
    drawing.circles.push_back({{5, 6}, 1.25, TInk::Structure, true});
    // The ampersand is written as &amp; and the middle anchor as text-anchor="middle"; the title's
    // angle brackets above are escaped the same way.
    drawing.labels.push_back({{60, 30}, "R=4.85 & more", TInk::Reaction, TAnchor::Middle, 7});
    EXPECT_EQ(SvgText(drawing),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120.5pt\" height=\"60pt\" viewBox=\"0 0 120.5 60\">"
              "<title>弯矩图 &lt;M&gt;</title>"
              "<polyline points=\"0,0 10,-2.5 0.33,7\" fill=\"none\" stroke=\"#0000FF\" stroke-width=\"0.75\" "
              "stroke-dasharray=\"4 2\"/>"
              "<polygon points=\"0,0 4,0 2,3\" fill=\"#D8D8D8\" stroke=\"#000000\" stroke-width=\"1.5\"/>"
              "<circle cx=\"5\" cy=\"6\" r=\"1.25\" fill=\"#000000\" stroke=\"#000000\" stroke-width=\"0.75\"/>"
              "<text x=\"60\" y=\"30\" font-size=\"7\" text-anchor=\"middle\" fill=\"#FF0000\">R=4.85 &amp; more</text>"
              "</svg>");
}

TEST(DrawingSvg, RoundsHalfHundredthsAwayFromZeroAndNeverWritesMinusZero) {
    TDrawing drawing{1, 1, {}, {}, {}, {}};
    // 0.125 and -0.125 are ties that round away from zero to 0.13 and -0.13. -0.001 rounds to zero
    // and is written 0, not -0, and 2.999 becomes 3.
    drawing.lines.push_back({{{0.125, -0.125}, {-0.001, 2.999}}});
    const std::string svg = SvgText(drawing);
    EXPECT_NE(svg.find("points=\"0.13,-0.13 0,3\""), std::string::npos) << svg;
}

}  // namespace
}  // namespace zantrel
