/*
 * Writes a solved chain's calculation report and its one-line conclusion. WriteChainReport builds
 * a TReportWriter over the report memo and r.data, then calls the section writers in a fixed
 * order: header (which clears the memo), loads, internal forces, strength and deflection.
 * TChainLines formats numbers with the caller's decimal separator, rounding results to hundredths
 * and showing lengths in full. Pass and fail lines follow the flags already held in the result
 * rather than comparing the printed texts.
 */
#include "chain_report.h"

#include <string>

#include "calculation_outcome.h"
#include "number_text.h"
#include "report_header.h"
#include "report_writer.h"
#include "rounding.h"

namespace zantrel {
namespace {

class TChainLines {
public:
    explicit TChainLines(std::string_view separator) : separator_(separator) {}

    // A result as the report shows it: rounded to hundredths.
    std::string Cents(TExtended x) const { return NumberText(RoundCents(StoreDouble(x)), separator_); }
    // A length as entered or derived, in full.
    std::string Text(TExtended x) const { return NumberText(x, separator_); }
    std::string Text(double x) const { return NumberText(x, separator_); }

    // index is zero-based, so span 0 reads "第1跨(0~3.3m)". The overhang is named "悬臂段" with its
    // range and no number.
    std::string SpanName(const TChainSpan& span, std::size_t index) const {
        const std::string range = "(" + Text(span.from) + "~" + Text(span.to) + "m)";
        return span.overhang ? "悬臂段" + range : "第" + std::to_string(index + 1) + "跨" + range;
    }

private:
    std::string_view separator_;
};

void WriteChainHeader(TReportWriter& report, const TChainInput& input, const TChainLines& t,
                      std::string_view materialText, std::string_view plasticFactorText) {
    using D = TDesignData;
    // The short-span item appears only for the once-indeterminate model, so the numbering after
    // item 5 shifts by one: B is item 7 with La and item 6 without.
    const bool two = input.model == TChainModel::cmOnceIndeterminate;
    report.Report().Clear();
    report.Line("Zantrel");
    report.Line("[基本信息]");
    report.Line("1、力学模型：", ChainModelTitle(input.model));
    report.Line("2、安装顺序：从下往上安装(构件受力为拉弯)");
    report.Line("3、层数n：", std::to_string(input.storeys));
    // A single height entry is shown as one H. Several entries are joined with "、" under the label
    // H1~Hn.
    if (input.heights.size() == 1) {
        report.Line("4、层高H：", t.Text(input.heights.front()), "m");
    } else {
        std::string heights;
        for (std::size_t k = 0; k < input.heights.size(); ++k)
            heights += (k == 0 ? "" : "、") + t.Text(input.heights[k]);
        report.Line("4、层高H1~H", std::to_string(input.storeys), "：", heights, "m");
    }
    report.Line("5、接头距楼层高度a：", t.Text(input.joint), "m");
    int next = 6;
    if (two) report.Line(std::to_string(next++), "、短跨长La：", t.Text(input.La), "m");
    report.Line(std::to_string(next++), "、立柱分格间距B：", &D::B, "m");
    report.Line(std::to_string(next++), "、立柱材质：", materialText);
    report.Line(std::to_string(next++), "、材料塑性发展系数γ：", plasticFactorText);
    WriteLoadAndSectionEcho(report);
}

void WriteLoadLines(TReportWriter& report, const TChainResult& r, const TChainLines& t) {
    using D = TDesignData;
    report.Line("1、荷载计算：");
    report.Line("1.1、水平合力线荷载设计值q：");
    report.Line("    q=qW+qE=φw×γw×Wk×B+φE×γE×Ek×B");
    report.Line("     =", &D::PhiW, "×", &D::GammaW, "×", &D::Wk, "×", &D::B, "+", &D::PhiE, "×", &D::GammaE, "×",
                &D::Ek, "×", &D::B);
    report.Line("     =", t.Cents(r.loads.q), "KN/m");
    report.Line("1.2、水平合力线荷载标准值qk：");
    report.Line("    qk=qWk+qEk=(Wk+Ek)×B");
    report.Line("      =(", &D::Wk, "+", &D::Ek, ")×", &D::B);
    report.Line("      =", t.Cents(r.loads.qk), "KN/m");
    report.Line("1.3、自重线荷载设计值qG：");
    report.Line("    qG=φG×γG×Gk×B");
    report.Line("      =", &D::PhiG, "×", &D::GammaG, "×", &D::Gk, "×", &D::B);
    report.Line("      =", t.Cents(r.loads.qG), "KN/m");
    report.Line("1.4、立柱抗弯刚度EI：");
    report.Line("    EI=E×Ix");
    report.Line("      =", &D::E, "×", &D::Ix, "/100000");
    report.Line("      =", t.Cents(r.loads.EIx / 100000), "KN*m^2");
}

void WriteForceLines(TReportWriter& report, const TChainInput& input, const TChainResult& r, const TChainLines& t) {
    const bool two = input.model == TChainModel::cmOnceIndeterminate;
    report.Line(two ? "2、内力计算(各层立柱经接头相连，按整体一次超静定链求解，接头处弯矩为零)："
                    : "2、内力计算(各层立柱经接头相连，自顶层向下逐段静力平衡，接头处弯矩为零)：");
    report.Line("2.1、支座反力R(与荷载方向相反为正)：");
    // The reactions are summed as they are printed, so the check line can show ΣR beside q times
    // the chain's total height.
    TExtended sum = 0;
    for (std::size_t i = 0; i < r.supports.size(); ++i) {
        // Supports are numbered from R0, the foot; joints are numbered from V1.
        report.Line("    R", std::to_string(i), "(z=", t.Text(r.supports[i].z), "m)=", t.Cents(r.supports[i].R), "KN");
        sum = sum + r.supports[i].R;
    }
    // The last span ends at the top of the top piece, which is ΣH plus a; this needs at least one
    // span in the result.
    const TExtended top = r.spans.back().to;
    report.Line("    ΣR=q×(ΣH+a)=", t.Cents(r.loads.q), "×", t.Text(top), "=", t.Cents(sum), "KN");
    report.Line("2.2、接头剪力V(套芯须传递)：");
    for (std::size_t i = 0; i < r.joints.size(); ++i)
        report.Line("    V", std::to_string(i + 1), "(z=", t.Text(r.joints[i].z), "m)=", t.Cents(r.joints[i].V), "KN");
    report.Line("2.3、各跨弯矩M(跨中为正，支座为负)：");
    for (std::size_t i = 0; i < r.spans.size(); ++i) {
        const TChainSpan& s = r.spans[i];
        // A span with no positive moment shows only its support moment and that moment's position.
        if (s.mMax > 0)
            report.Line("    ", t.SpanName(s, i), "：Mmax=", t.Cents(s.mMax), "KN*m(z=", t.Cents(s.zMMax),
                        "m)，支座弯矩", t.Cents(s.mMin), "KN*m(z=", t.Cents(s.zMMin), "m)");
        else
            report.Line("    ", t.SpanName(s, i), "：无正弯矩，支座弯矩", t.Cents(s.mMin), "KN*m(z=", t.Cents(s.zMMin),
                        "m)");
    }
}

void WriteStrengthLines(TReportWriter& report, const TChainResult& r, const TChainLines& t) {
    using D = TDesignData;
    report.Line("3、强度校核......6.3.7[JGJ 102—2003]");
    report.Line("3.1、各层立柱轴力N和弯矩M共同作用下正应力σ(M取该层立柱内最大|M|)：");
    report.Line("    N=qG×H，σ=N/An+M/(γ×Wx)");
    for (const TChainPiece& p : r.pieces) {
        // Each value is rounded to text once and then reused in both the formula line and the
        // verdict line.
        const std::string sigma = t.Cents(p.sigma), N = t.Cents(p.N), M = t.Cents(p.M);
        report.Line("第", std::to_string(p.storey), "层：N=", t.Cents(r.loads.qG), "×", t.Text(p.height), "=", N,
                    "KN，M=", M, "KN*m(z=", t.Cents(p.zM), "m)");
        report.Line("      σ=", N, "/", &D::An, "+", M, "/(", &D::GammaP, "×", &D::Wx, ")=", sigma, "N/mm^2");
        // The verdict follows the piece's stored strengthOk, not a comparison of the printed
        // numbers.
        if (p.strengthOk)
            report.Line("结果：", sigma, "N/mm^2≤f=", &D::f, "N/mm^2  强度满足!");
        else
            report.Line("结果：", sigma, "N/mm^2＞f=", &D::f, "N/mm^2  强度不满足!");
    }
}

void WriteDeflectionLines(TReportWriter& report, const TChainInput& input, const TChainResult& r,
                          const TChainLines& t) {
    using D = TDesignData;
    report.Line("4、挠度校核......6.3.10[JGJ 102—2003]");
    report.Line("4.1、各跨水平合力标准值作用下最大挠度U(l为该跨支座间距离；悬臂段取l=2a)：");
    for (std::size_t i = 0; i < r.spans.size(); ++i) {
        const TChainSpan& s = r.spans[i];
        const std::string u = t.Cents(s.deflection), limit = t.Cents(s.limit);
        // The span length is shown in mm so that it matches the limit written as l divided by the
        // limit factor.
        const std::string span = t.Text(s.length * 1000);
        // An overhang's length is 2a and its deflection is taken at the tip, whose position is
        // printed in full. Other spans round the position to hundredths.
        if (s.overhang) {
            report.Line("    ", t.SpanName(s, i), "：l=2a=2×", t.Text(input.joint), "=", t.Text(s.length), "m");
            report.Line("    U=", u, "mm(悬臂端z=", t.Text(s.zDeflection), "m)");
        } else {
            report.Line("    ", t.SpanName(s, i), "：l=", t.Text(s.length), "m");
            report.Line("    Umax=", u, "mm(z=", t.Cents(s.zDeflection), "m)");
        }
        if (s.deflectionOk)
            report.Line("结果：", u, "mm≤", span, "/", &D::DeflLimitN, "=", limit, "mm  挠度满足!");
        else
            report.Line("结果：", u, "mm＞", span, "/", &D::DeflLimitN, "=", limit, "mm  挠度不满足!");
    }
}

}  // namespace

// Any model other than cmDeterminate gets the once-indeterminate title.
std::string_view ChainModelTitle(TChainModel model) {
    return model == TChainModel::cmDeterminate ? "多跨铰接连续静定梁" : "多跨铰接连续一次超静定梁";
}

void WriteChainReport(TMemo& report, TMemo& conclusion, const TChainInput& input, const TChainResult& r,
                      std::string_view materialText, std::string_view plasticFactorText, std::string_view separator) {
    TReportWriter writer(report, r.data, separator);
    const TChainLines t(separator);
    // The header runs first because it clears the report memo; the later sections only append to
    // it.
    WriteChainHeader(writer, input, t, materialText, plasticFactorText);
    WriteLoadLines(writer, r, t);
    WriteForceLines(writer, input, r, t);
    WriteStrengthLines(writer, r, t);
    WriteDeflectionLines(writer, input, r, t);

    // Only the two flags are set on the outcome that the verdict helpers read.
    TCalculationOutcome outcome;
    outcome.strengthSatisfied = r.strengthOk;
    outcome.deflectionSatisfied = r.deflectionOk;
    conclusion.Clear();
    conclusion.Append("结论：");
    conclusion.Append(DeflectionVerdict(outcome));
    conclusion.Append(StrengthVerdict(outcome));
    // The governing storey is the one with the largest sigma, with ties going to the lower storey.
    conclusion.Append("最不利：第" + std::to_string(r.governingStorey) + "层");
}

}  // namespace zantrel
