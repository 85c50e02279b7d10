#include "report_steps.h"

#include "extended.h"
#include "mullion_calculation.h"
#include "number_text.h"
#include "window_texts.h"

namespace zantrel {

void WriteLoadSteps(TMemo& report, const TDesignData& d, std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };
    report.Append("1、轴力N的计算：");
    report.Append("1.1、自重作用下线荷载标准值qGk：");
    report.Append("    qGk=Gk×B");
    report.Append("       =" + T(d.Gk) + "×" + T(d.B));
    report.Append("       =" + T(d.qGk) + "KN/m");
    report.Append("1.2、自重作用下线荷载设计值qG：");
    report.Append("    qG=φG×γG×qGk");
    report.Append("      =" + T(d.PhiG) + "×" + T(d.GammaG) + "×" + T(d.qGk));
    report.Append("      =" + T(d.qG) + "KN/m");
    report.Append("1.3、轴力N：");
    report.Append("    N=qG×L");
    report.Append("     =" + T(d.qG) + "×" + T(d.L));
    report.Append("     =" + T(d.N) + "KN");
    report.Append("2、水平合力作用下弯矩M的计算：");
    report.Append("2.1、风荷载作用下线荷载标准值qWk：");
    report.Append("    qWk=Wk×B");
    report.Append("       =" + T(d.Wk) + "×" + T(d.B));
    report.Append("       =" + T(d.qWk) + "KN/m");
    report.Append("2.2、风荷载作用下线荷载设计值qW：");
    report.Append("    qW=φw×γw×qWk");
    report.Append("      =" + T(d.PhiW) + "×" + T(d.GammaW) + "×" + T(d.qWk));
    report.Append("      =" + T(d.qW) + "KN/m");
    report.Append("2.3、地震荷载作用下线荷载标准值qEk：");
    report.Append("    qEk=Ek×B");
    report.Append("       =" + T(d.Ek) + "×" + T(d.B));
    report.Append("       =" + T(d.qEk) + "KN/m");
    report.Append("2.4、地震荷载作用下线荷载设计值qE：");
    report.Append("    qE=φE×γE×qEk");
    report.Append("      =" + T(d.PhiE) + "×" + T(d.GammaE) + "×" + T(d.qEk));
    report.Append("      =" + T(d.qE) + "KN/m");
}

void WriteStrengthCheck(TMemo& report, const TDesignData& d, std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };
    report.Append("3、强度校核......6.3.7[JGJ 102—2003]");
    report.Append("3.1、轴力N和弯矩M共同作用下立柱正应力σ的计算：");
    report.Append("    σ=N/An+M/(γ×Wx)");
    report.Append("      =" + T(d.N) + "/" + T(d.An) + "+" + T(d.M) + "/(" + T(d.GammaP) + "×" + T(d.Wx) + ")");
    report.Append("      =" + T(d.Sigma) + "N/mm^2");
    if (StrengthSatisfied(d))
        report.Append("结果：" + T(d.Sigma) + "N/mm^2≤f=" + T(d.f) + "N/mm^2  强度满足!");
    else
        report.Append("结果：" + T(d.Sigma) + "N/mm^2＞f=" + T(d.f) + "N/mm^2  强度不满足!");
}

void WriteDeflectionResultAndConclusion(TMemo& report, TMemo& conclusion, const TDesignData& d,
                                        const TCalculationOutcome& outcome, std::string_view separator) {

    const std::string limit = NumberText(Widen(d.L) * 1000, separator) + "/" +
                              NumberText(d.DeflLimitN, separator) + "=" +
                              NumberText(outcome.allowedDeflection, separator);
    const std::string umax = NumberText(d.Umax, separator);
    if (outcome.deflectionSatisfied)
        report.Append("结果：" + umax + "mm≤" + limit + "mm  挠度满足!");
    else
        report.Append("结果：" + umax + "mm＞" + limit + "mm  挠度不满足!");

    conclusion.Clear();
    conclusion.Append("结论：");
    conclusion.Append(DeflectionVerdict(outcome));
    conclusion.Append(StrengthVerdict(outcome));
    if (outcome.suggestion == TMultiSpanSuggestion::NoModelFits) conclusion.Append(kNoModelFitsLine);
}

}  // namespace zantrel
