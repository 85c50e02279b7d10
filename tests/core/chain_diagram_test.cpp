#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chain_diagram.h"
#include "design_fixture.h"
#include "input_fields.h"

namespace zantrel {
namespace {

TDesignData InitialInputs() {
    TDesignData d;
    ReadDesignInputs(test::TTextFields(), d);
    return d;
}

// A solved chain and its diagram, with the diagram's vertical scale read
// back from the mullion's ends (the foot at z = 0, the tip at the top).
struct TDiagramFixture {
    TChainInput input;
    TChainResult result;
    TDrawing drawing;
    double yFoot = 0, yTip = 0, mullionX = 0;

    explicit TDiagramFixture(TChainInput in, std::string_view separator = ".")
        : input(std::move(in)),
          result(SolveChain(input, InitialInputs())),
          drawing(ChainDiagram(input, result, separator)) {
        // The mullion: the thick vertical lines; the foot is the lowest point.
        yFoot = -1e9, yTip = 1e9;
        for (const TDrawingLine& l : drawing.lines)
            if (l.stroke == TStroke::Thick && l.points.size() == 2 && l.points[0].x == l.points[1].x) {
                mullionX = l.points[0].x;
                for (const TDrawingPoint& p : l.points) yFoot = std::max(yFoot, p.y), yTip = std::min(yTip, p.y);
            }
    }
    double Y(TExtended z) const {
        return yFoot - (yFoot - yTip) * StoreDouble(z) / StoreDouble(result.spans.back().to);
    }
    std::vector<const TDrawingLine*> Lines(TInk ink, bool filled) const {
        std::vector<const TDrawingLine*> out;
        for (const TDrawingLine& l : drawing.lines)
            if (l.ink == ink && l.filled == filled) out.push_back(&l);
        return out;
    }
    std::vector<std::string> Labels(TInk ink) const {
        std::vector<std::string> out;
        for (const TDrawingLabel& l : drawing.labels)
            if (l.ink == ink) out.push_back(l.text);
        return out;
    }
};

const TChainInput kOneBracket{TChainModel::cmDeterminate, 3, {3.3}, 0.3, 0};
const TChainInput kTwoBrackets{TChainModel::cmOnceIndeterminate, 3, {3.3}, 0.3, 0.3};

TEST(ChainDiagram, SupportsJointsAndGoverningStoreyWhereTheChainHasThem) {
    for (const TChainInput& input :
         {kOneBracket, kTwoBrackets, TChainInput{TChainModel::cmDeterminate, 5, {3, 4.5, 3, 3.6, 3}, 0.5, 0}}) {
        const TDiagramFixture f(input);
        SCOPED_TRACE(f.drawing.title);
        EXPECT_GT(f.yFoot - f.yTip, 300);

        // A filled triangle beside the mullion at every support above the foot.
        std::vector<double> brackets;
        for (const TDrawingLine* l : f.Lines(TInk::Structure, true)) brackets.push_back(l->points.front().y);
        ASSERT_EQ(brackets.size(), f.result.supports.size() - 1);
        for (std::size_t i = 1; i < f.result.supports.size(); ++i)
            EXPECT_NEAR(brackets[i - 1], f.Y(f.result.supports[i].z), 0.01) << i;

        // A circle on the mullion at every sleeve joint.
        ASSERT_EQ(f.drawing.circles.size(), f.result.joints.size());
        for (std::size_t i = 0; i < f.result.joints.size(); ++i) {
            EXPECT_EQ(f.drawing.circles[i].centre.x, f.mullionX);
            EXPECT_NEAR(f.drawing.circles[i].centre.y, f.Y(f.result.joints[i].z), 0.01);
        }

        // The governing storey's piece, joint to joint, in the highlight ink.
        const std::size_t k = static_cast<std::size_t>(f.result.governingStorey);
        const TExtended from = k == 1 ? TExtended(0) : f.result.joints[k - 2].z;
        const TExtended to = k <= f.result.joints.size() ? f.result.joints[k - 1].z : f.result.spans.back().to;
        const auto highlighted = f.Lines(TInk::Highlight, false);
        ASSERT_EQ(highlighted.size(), 1u);
        EXPECT_NEAR(highlighted[0]->points[0].y, f.Y(from), 0.01);
        EXPECT_NEAR(highlighted[0]->points[1].y, f.Y(to), 0.01);
        EXPECT_EQ(f.Labels(TInk::Highlight),
                  std::vector<std::string>{"第" + std::to_string(f.result.governingStorey) + "层(最不利)"});
    }
}

TEST(ChainDiagram, MomentCurveFollowsTheSolution) {
    for (const TChainInput& input : {kOneBracket, kTwoBrackets}) {
        const TDiagramFixture f(input);
        SCOPED_TRACE(f.drawing.title);
        const auto moment = f.Lines(TInk::Moment, true);
        ASSERT_EQ(moment.size(), 1u);
        const std::vector<TDrawingPoint>& curve = moment[0]->points;
        const double base = curve.front().x;
        EXPECT_NEAR(curve.front().y, f.yFoot, 0.01);
        EXPECT_NEAR(curve.back().y, f.yTip, 0.01);
        EXPECT_NEAR(curve.back().x, base, 0.01);
        const auto at = [&](TExtended z) {
            const double y = f.Y(z);
            const auto p = std::min_element(curve.begin(), curve.end(), [&](const auto& a, const auto& b) {
                return std::fabs(a.y - y) < std::fabs(b.y - y);
            });
            EXPECT_NEAR(p->y, y, 0.01) << "no sample at z=" << StoreDouble(z);
            return p->x - base;
        };
        // Zero at every joint; the span peak and the support moment in the
        // solution's proportion, on either side of the axis.
        for (const TChainJoint& j : f.result.joints) EXPECT_NEAR(at(j.z), 0, 0.01);
        const TChainSpan& first = f.result.spans.front();
        const double peak = at(first.zMMax), support = at(first.zMMin);
        EXPECT_GT(peak, 0);
        EXPECT_LT(support, 0);
        EXPECT_NEAR(peak / support, StoreDouble(first.mMax / first.mMin), 1e-3);
        // The largest |M| reaches the column's full width, the same on every chain.
        double widest = 0;
        for (const TDrawingPoint& p : curve) widest = std::max(widest, std::fabs(p.x - base));
        EXPECT_NEAR(widest, 60, 0.01);
    }
}

TEST(ChainDiagram, LabelsRoundAsTheReport) {
    const TDiagramFixture f(kOneBracket);
    EXPECT_EQ(f.Labels(TInk::Reaction), (std::vector<std::string>{"4.85", "10.95", "11.04", "5.81"}));
    const std::vector<std::string> moments = f.Labels(TInk::Moment);
    EXPECT_EQ(std::vector<std::string>(moments.begin() + 1, moments.end()),
              (std::vector<std::string>{"3.67", "2.86", "3.53"}));
    const std::vector<std::string> deflections = f.Labels(TInk::Deflection);
    EXPECT_EQ(std::vector<std::string>(deflections.begin() + 1, deflections.end()),
              (std::vector<std::string>{"10.93", "5.59", "8.42", "2.71"}));

    // A comma separator, and a negative reaction's arrow pointing the other way.
    const TDiagramFixture comma(kTwoBrackets, ",");
    EXPECT_EQ(comma.Labels(TInk::Reaction),
              (std::vector<std::string>{"3,73", "13,27", "-2,12", "10,66", "-0,12", "14,17", "-6,95"}));
    std::vector<double> headSides;
    for (const TDrawingLine* l : comma.Lines(TInk::Reaction, false))
        if (l->points.size() == 3) headSides.push_back(l->points[1].x - l->points[0].x);
    ASSERT_EQ(headSides.size(), 7u);
    EXPECT_LT(headSides[0], 0);  // pointing left, against the load
    EXPECT_GT(headSides[2], 0);
}

}  // namespace
}  // namespace zantrel
