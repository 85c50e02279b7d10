/*
 * Checks the drawing made from a section and its computed properties. Closed outlines come first
 * and holes after, scaled so the section's larger extent spans 220 drawing units about the point
 * (150, 150). Arcs are broken into chords whose ends lie on the true circle, the centroid is
 * marked by a circle, and labels name the axes and overall sizes.
 */
#include "section_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "parametric_sections.h"

namespace zantrel::section {
namespace {

TEST(SectionDiagram, TubeDrawnToScaleWithItsAxesAndSizes) {
    const TSection tube = RectangularTube({60, 120, 3});
    const TDrawing d = SectionDiagram(tube, ComputeSectionProperties(tube));
    ASSERT_GE(d.lines.size(), 2u);
    // The outline: 120 mm deep fills the 220 points, centred on the drawing.
    const auto& outline = d.lines[0].points;
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_TRUE(d.lines[0].closed);
    const auto [left, right] =
        std::minmax_element(outline.begin(), outline.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [top, bottom] =
        std::minmax_element(outline.begin(), outline.end(), [](auto a, auto b) { return a.y < b.y; });
    // The scale is 220/120 units per mm, so the 60 mm width becomes 110, that is 55 either side of
    // the centre.
    EXPECT_DOUBLE_EQ(left->x, 150 - 55);
    EXPECT_DOUBLE_EQ(right->x, 150 + 55);
    EXPECT_DOUBLE_EQ(top->y, 150 - 110);
    EXPECT_DOUBLE_EQ(bottom->y, 150 + 110);
    EXPECT_EQ(d.lines[1].points.size(), 4u);  // the hole
    ASSERT_EQ(d.circles.size(), 1u);          // the centroid, at the centre
    EXPECT_DOUBLE_EQ(d.circles[0].centre.x, 150);
    EXPECT_DOUBLE_EQ(d.circles[0].centre.y, 150);
    std::vector<std::string> texts;
    for (const auto& label : d.labels) texts.push_back(label.text);
    // The axis labels come before the width and the depth.
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "y", "60", "120"}));
}

TEST(SectionDiagram, ArcsAreChordsOnTheCircle) {
    const TSection round = RoundTube({50, 2});
    const TDrawing d = SectionDiagram(round, ComputeSectionProperties(round));
    // Each circle of two half circles: 32 chords of a sixty-fourth turn each.
    for (std::size_t loop = 0; loop < 2; ++loop) {
        const auto& points = d.lines[loop].points;
        ASSERT_EQ(points.size(), 64u) << loop;
        // The outer radius of 25 mm becomes 25·220/50 = 110; the inner 23 mm becomes 101.2.
        const double radius = (loop == 0 ? 25.0 : 23.0) * 220 / 50;
        for (const auto& p : points) EXPECT_NEAR(std::hypot(p.x - 150, p.y - 150), radius, 1e-9);
    }
}

}  // namespace
}  // namespace zantrel::section
