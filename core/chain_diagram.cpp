/*
 * Builds the page drawing of a solved chain in three columns that share one vertical scale.
 * TChainPlot maps a height z to a page y, with the tip at the top, and formats numbers with the
 * caller's decimal separator. DrawStructure adds the slabs, the pieces, the foot, the brackets,
 * the joints and the reaction arrows. DrawMoments and DrawDeflection plot curves at the heights
 * SamplePoints returns, each scaled so that its largest magnitude fills its column.
 */
#include "chain_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chain_report.h"
#include "rounding.h"

namespace zantrel {
namespace {

// The page's layout, in points.
constexpr double kWidth = 470;
constexpr double kTop = 36;           // the free tip
constexpr double kChainHeight = 480;  // foot to tip
constexpr double kHeight = kTop + kChainHeight + 24;
constexpr double kTitleY = 14;
constexpr double kMullionX = 120;
constexpr double kMomentX = 255;
constexpr double kMomentWidth = 60;  // the largest |M|
constexpr double kDeflectionX = 385;
constexpr double kDeflectionWidth = 35;  // the largest |U|
constexpr double kArrowLength = 28;
constexpr int kSamplesPerStretch = 16;

double D(TExtended x) { return StoreDouble(x); }

class TChainPlot {
public:
    // The tip is the top end of the last span, so the result must hold at least one span; it is
    // the divisor of every height mapping.
    TChainPlot(const TChainResult& r, std::string_view separator) : separator_(separator), tip_(D(r.spans.back().to)) {}

    double Y(TExtended z) const { return Y(D(z)); }
    // Linear and inverted: z = tip gives kTop = 36 and z = 0 gives 36 + 480 = 516. For a 10.2 m
    // tip, z = 5.1 lands at 36 + 240 = 276.
    double Y(double z) const { return kTop + (tip_ - z) * kChainHeight / tip_; }
    // A result as the report rounds it.
    std::string Cents(TExtended x) const { return NumberText(RoundCents(StoreDouble(x)), separator_); }
    std::string Text(TExtended x) const { return NumberText(x, separator_); }

private:
    std::string_view separator_;
    double tip_;
};

// Where the curves are sampled: every stretch at even steps, its ends (the
// nodes once) and its point of zero shear, where a span's moment peaks.
std::vector<TExtended> SamplePoints(const TChainResult& r) {
    std::vector<TExtended> z;
    for (std::size_t i = 0; i < r.stretches.size(); ++i) {
        const TChainStretch& s = r.stretches[i];
        const TExtended length = s.zEnd - s.zStart;
        // Shear falls at the rate q along a stretch, so it crosses zero V0/q above the stretch's
        // start. With no load the peak is 0, which the strict test below never admits.
        const TExtended peak = r.loads.q > 0 ? s.V0 / r.loads.q : TExtended(0);
        // The first stretch starts at k = 0 to take in the foot. Later stretches start at k = 1
        // because their start is the previous stretch's end, already added, so each node appears
        // once.
        for (int k = i == 0 ? 0 : 1; k <= kSamplesPerStretch; ++k) {
            const TExtended t = length * k / kSamplesPerStretch;
            const TExtended before = length * (k - 1) / kSamplesPerStretch;
            // The zero-shear point goes between the two samples that bracket it, keeping the order
            // along the stretch. A peak that falls exactly on a sample, or outside the stretch,
            // adds nothing.
            if (k > 0 && peak > before && peak < t) z.push_back(s.zStart + peak);
            // The last step takes zEnd itself rather than zStart + length, so the node coincides
            // with the next stretch's start.
            z.push_back(k == kSamplesPerStretch ? s.zEnd : s.zStart + t);
        }
    }
    return z;
}

void AddLine(TDrawing& d, std::vector<TDrawingPoint> points, TInk ink, TStroke stroke = TStroke::Thin,
             bool closed = false, bool filled = false) {
    d.lines.push_back({std::move(points), ink, stroke, closed, filled});
}

void AddLabel(TDrawing& d, double x, double y, std::string text, TInk ink, TAnchor anchor, double size = 8) {
    d.labels.push_back({{x, y}, std::move(text), ink, anchor, size});
}

void DrawStructure(TDrawing& d, const TChainInput& input, const TChainResult& r, const TChainPlot& plot) {
    const double foot = plot.Y(0.0);
    // The slabs and their levels.
    TExtended slab = 0;
    // Slab levels are summed in extended precision from the bottom, so slab k sits at H1+…+Hk; the
    // labels print that sum.
    for (int k = 1; k <= input.storeys; ++k) {
        slab = slab + Widen(StoreyHeight(input, k));
        const double y = plot.Y(slab);
        AddLine(d, {{16, y}, {kWidth - 16, y}}, TInk::Dimension, TStroke::Dashed);
        AddLabel(d, 18, y - 2, "z=" + plot.Text(slab) + "m", TInk::Dimension, TAnchor::Start, 7);
    }
    // The pieces, joint to joint; the governing one highlighted.
    for (const TChainPiece& piece : r.pieces) {
        // Piece k runs from the joint above slab k-1 (the foot for storey 1) to the joint above
        // slab k. The top piece has no joint above it and ends at the tip of the last span.
        const std::size_t k = static_cast<std::size_t>(piece.storey);
        const TExtended from = k == 1 ? TExtended(0) : r.joints[k - 2].z;
        const TExtended to = k <= r.joints.size() ? r.joints[k - 1].z : r.spans.back().to;
        const bool governing = piece.storey == r.governingStorey;
        AddLine(d, {{kMullionX, plot.Y(from)}, {kMullionX, plot.Y(to)}}, governing ? TInk::Highlight : TInk::Structure,
                TStroke::Thick);
        if (governing)
            AddLabel(d, kMullionX + 12, (plot.Y(from) + plot.Y(to)) / 2 + 3,
                     "第" + std::to_string(piece.storey) + "层(最不利)", TInk::Highlight, TAnchor::Start);
    }
    // The pinned foot and the brackets.
    AddLine(d, {{kMullionX, foot}, {kMullionX - 6, foot + 10}, {kMullionX + 6, foot + 10}}, TInk::Structure,
            TStroke::Thin, true);
    AddLine(d, {{kMullionX - 12, foot + 10}, {kMullionX + 12, foot + 10}}, TInk::Structure, TStroke::Thick);
    // The first support is skipped here: its symbol is the pinned foot drawn just above.
    for (std::size_t i = 1; i < r.supports.size(); ++i) {
        const double y = plot.Y(r.supports[i].z);
        AddLine(d, {{kMullionX, y}, {kMullionX + 8, y - 4}, {kMullionX + 8, y + 4}}, TInk::Structure, TStroke::Thin,
                true, true);
    }
    for (const TChainJoint& joint : r.joints)
        d.circles.push_back({{kMullionX, plot.Y(joint.z)}, 2.5, TInk::Structure, false});
    // The reactions, against the load (to the left) when positive.
    for (const TChainSupport& s : r.supports) {
        const double y = plot.Y(s.z);
        const double tail = kMullionX - 4, head = tail - kArrowLength;
        // A zero reaction counts as positive and points left, against the load; only a negative
        // one turns right.
        const bool left = !(s.R < 0);
        const double tip = left ? head : tail, back = left ? head + 5 : tail - 5;
        AddLine(d, {{tail, y}, {head, y}}, TInk::Reaction);
        AddLine(d, {{back, y - 3}, {tip, y}, {back, y + 3}}, TInk::Reaction);
        // The value is written at the arrow's far end, right-aligned so that it stays left of the
        // arrow.
        AddLabel(d, head - 3, y + 3, plot.Cents(s.R), TInk::Reaction, TAnchor::End);
    }
}

// A curve beside the chain: value(z) scaled so the largest reaches width.
template <class Value>
std::vector<TDrawingPoint> Curve(const std::vector<TExtended>& zs, const TChainPlot& plot, double x0, double width,
                                 Value value, double& scale) {
    std::vector<double> v;
    double largest = 0;
    for (TExtended z : zs) {
        v.push_back(D(value(z)));
        largest = std::max(largest, std::fabs(v.back()));
    }
    // An all-zero curve gets scale 0 and lies on its axis instead of dividing by zero. For
    // example, a largest |M| of 3.67 with width 60 gives about 16.35 points per kN·m.
    scale = largest > 0 ? width / largest : 0;
    std::vector<TDrawingPoint> points;
    for (std::size_t i = 0; i < zs.size(); ++i) points.push_back({x0 + v[i] * scale, plot.Y(zs[i])});
    return points;
}

void DrawMoments(TDrawing& d, const TChainResult& r, const TChainPlot& plot, const std::vector<TExtended>& zs) {
    AddLabel(d, kMomentX, kTitleY, "弯矩M(KN*m)", TInk::Moment, TAnchor::Middle, 9);
    AddLine(d, {{kMomentX, plot.Y(r.spans.back().to)}, {kMomentX, plot.Y(0.0)}}, TInk::Dimension);
    double scale = 0;
    AddLine(d,
            Curve(
                zs, plot, kMomentX, kMomentWidth, [&](TExtended z) { return ChainMomentAt(r, z); }, scale),
            TInk::Moment, TStroke::Thin, true, true);
    // Starting lastY off the page lets the first label always be placed. After that, a label
    // within 8 points of the last one placed is skipped so labels do not overlap.
    double lastY = -100;
    for (const TChainSpan& s : r.spans) {
        // Only sagging (positive) span maxima are labelled.
        if (!(s.mMax > 0)) continue;
        const double y = plot.Y(s.zMMax);
        if (std::fabs(y - lastY) < 8) continue;
        // The label sits just right of the curve's extreme, using the scale the curve was drawn
        // with.
        AddLabel(d, kMomentX + D(s.mMax) * scale + 3, y + 3, plot.Cents(s.mMax), TInk::Moment, TAnchor::Start, 7);
        lastY = y;
    }
}

void DrawDeflection(TDrawing& d, const TChainResult& r, const TChainPlot& plot, const std::vector<TExtended>& zs) {
    AddLabel(d, kDeflectionX, kTitleY, "挠度U(mm)", TInk::Deflection, TAnchor::Middle, 9);
    AddLine(d, {{kDeflectionX, plot.Y(r.spans.back().to)}, {kDeflectionX, plot.Y(0.0)}}, TInk::Dimension);
    double scale = 0;
    AddLine(d,
            Curve(
                zs, plot, kDeflectionX, kDeflectionWidth, [&](TExtended z) { return ChainDeflectionAt(r, z); }, scale),
            TInk::Deflection);
    double lastY = -100;
    for (const TChainSpan& s : r.spans) {
        const double y = plot.Y(s.zDeflection);
        if (std::fabs(y - lastY) < 8) continue;
        // The side is taken from the plotted curve at that height, so the label sits outside the
        // bulge: right when w ≥ 0, left otherwise.
        const double w = D(ChainDeflectionAt(r, s.zDeflection)) * scale;
        const bool right = !(w < 0);
        AddLabel(d, kDeflectionX + w + (right ? 3 : -3), y + 3, plot.Cents(s.deflection), TInk::Deflection,
                 right ? TAnchor::Start : TAnchor::End, 7);
        lastY = y;
    }
}

}  // namespace

// The calls below fix the order in which lines and labels are appended: structure first, then
// moments, then deflection.
TDrawing ChainDiagram(const TChainInput& input, const TChainResult& result, std::string_view separator) {
    TDrawing d;
    d.width = kWidth;
    d.height = kHeight;
    d.title = std::string(ChainModelTitle(input.model)) + "：弯矩图与挠曲线";
    const TChainPlot plot(result, separator);
    AddLabel(d, kMullionX, kTitleY, "立柱及支座", TInk::Structure, TAnchor::Middle, 9);
    DrawStructure(d, input, result, plot);
    const std::vector<TExtended> zs = SamplePoints(result);
    DrawMoments(d, result, plot, zs);
    DrawDeflection(d, result, plot, zs);
    return d;
}

}  // namespace zantrel
