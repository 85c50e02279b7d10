/*
 * Writes the calculation lines that both models share. Each step is a formula line, then a line
 * substituting values from the writer's record, then the result. The strength line takes its
 * verdict from StrengthSatisfied on the same record. The deflection line and the conclusion memo
 * take theirs from a calculation outcome passed in.
 */
#include "report_steps.h"

#include "extended.h"
#include "mullion_calculation.h"
#include "number_text.h"
#include "window_texts.h"

namespace zantrel {

using namespace std::string_view_literals;

// Only formats values already in the record and computes nothing, so the record must hold qGk, N,
// qE and the rest before this is called.
void WriteLoadSteps(TReportWriter& report) {
    using D = TDesignData;
    report.Line("1、轴力N的计算：");
    report.Line("1.1、自重作用下线荷载标准值qGk：");
    report.Line("    qGk=Gk×B");
    report.Line("       =", &D::Gk, "×", &D::B);
    report.Line("       =", &D::qGk, "KN/m");
    report.Line("1.2、自重作用下线荷载设计值qG：");
    report.Line("    qG=φG×γG×qGk");
    report.Line("      =", &D::PhiG, "×", &D::GammaG, "×", &D::qGk);
    report.Line("      =", &D::qG, "KN/m");
    report.Line("1.3、轴力N：");
    report.Line("    N=qG×L");
    report.Line("     =", &D::qG, "×", &D::L);
    report.Line("     =", &D::N, "KN");
    report.Line("2、水平合力作用下弯矩M的计算：");
    report.Line("2.1、风荷载作用下线荷载标准值qWk：");
    report.Line("    qWk=Wk×B");
    report.Line("       =", &D::Wk, "×", &D::B);
    report.Line("       =", &D::qWk, "KN/m");
    report.Line("2.2、风荷载作用下线荷载设计值qW：");
    report.Line("    qW=φw×γw×qWk");
    report.Line("      =", &D::PhiW, "×", &D::GammaW, "×", &D::qWk);
    report.Line("      =", &D::qW, "KN/m");
    report.Line("2.3、地震荷载作用下线荷载标准值qEk：");
    report.Line("    qEk=Ek×B");
    report.Line("       =", &D::Ek, "×", &D::B);
    report.Line("       =", &D::qEk, "KN/m");
    report.Line("2.4、地震荷载作用下线荷载设计值qE：");
    report.Line("    qE=φE×γE×qEk");
    report.Line("      =", &D::PhiE, "×", &D::GammaE, "×", &D::qEk);
    report.Line("      =", &D::qE, "KN/m");
}

void WriteStrengthCheck(TReportWriter& report) {
    using D = TDesignData;
    report.Line("3、强度校核......6.3.7[JGJ 102—2003]");
    report.Line("3.1、轴力N和弯矩M共同作用下立柱正应力σ的计算：");
    report.Line("    σ=N/An+M/(γ×Wx)");
    report.Line("      =", &D::N, "/", &D::An, "+", &D::M, "/(", &D::GammaP, "×", &D::Wx, ")");
    report.Line("      =", &D::Sigma, "N/mm^2");
    // One flag chooses both the comparison sign and the verdict text, so the two always agree.
    const bool satisfied = StrengthSatisfied(report.Data());
    report.Line("结果：", &D::Sigma, satisfied ? "N/mm^2≤f="sv : "N/mm^2＞f="sv, &D::f, "N/mm^2  ",
                StrengthVerdict(satisfied));
}

void WriteDeflectionResultAndConclusion(TReportWriter& report, TMemo& conclusion, const TCalculationOutcome& outcome) {
    using D = TDesignData;
    const TDesignData& d = report.Data();
    // L is in metres and the line shows millimetres, so L=3.6 gives "3600". The product is formed
    // in the extended type before it is written.
    const std::string span = NumberText(Widen(d.L) * 1000, report.Separator());
    // The allowance is the outcome's own value, not recomputed from the span and DeflLimitN.
    const std::string allowance = NumberText(outcome.allowedDeflection, report.Separator());
    report.Line("结果：", &D::Umax, outcome.deflectionSatisfied ? "mm≤"sv : "mm＞"sv, span, "/", &D::DeflLimitN, "=",
                allowance, "mm  ", DeflectionVerdict(outcome));

    // Rebuilt from empty on each call: deflection verdict first, then strength. The extra line
    // appears only when no multi-span arrangement fits.
    conclusion.Clear();
    conclusion.Append("结论：");
    conclusion.Append(DeflectionVerdict(outcome));
    conclusion.Append(StrengthVerdict(outcome));
    if (outcome.suggestion == TMultiSpanSuggestion::NoModelFits) conclusion.Append(kNoModelFitsLine);
}

}  // namespace zantrel
