#include "double_span_report.h"

#include "number_text.h"
#include "report_steps.h"

namespace zantrel {

TCalculationOutcome WriteDoubleSpanReport(TMemo& report, TMemo& conclusion, const TDesignData& d,
                                          std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };

    WriteLoadSteps(report, d, separator);
    report.Append("2.5、水平合力作用下弯矩M(中支点的弯矩最大)：");
    report.Append("    M=(qW+qE)×[La^3+(L-La)^3]/8/L");
    report.Append("     =(" + T(d.qW) + "+" + T(d.qE) + ")×[" + T(d.La) + "^3+(" + T(d.L) + "-" + T(d.La) + ")^3]/8/" +
                 T(d.L));
    report.Append("     =" + T(d.M) + "KN*m");
    WriteStrengthCheck(report, d, separator);
    report.Append("4、挠度校核......6.3.10[JGJ 102—2003]");
    report.Append("4.1、水平合力作用下挠度Umax：");
    report.Append("4.1.1、中支点支座反力RB：");
    report.Append("立柱长跨Lb=L-La=" + T(d.L) + "-" + T(d.La) + "=" + T(d.Lb) + "m");
    report.Append("RB=(qWK+qEk)×[Lb^2/2-(Lb^3+La^3)/(8×L)]/Lb");
    report.Append("  =(" + T(d.qWk) + "+" + T(d.qEk) + ")×[" + T(d.Lb) + "^2/2-(" + T(d.Lb) + "^3+" + T(d.La) + "^3)/(8×" +
                 T(d.L) + ")]/" + T(d.Lb));
    report.Append("  =" + T(d.RB) + "KN");
    report.Append("4.1.2、最大挠度Umax：");
    report.Append("Umax=[1.4355*RB-0.409×(WLk+ELk)×(L-La)]×(L-La)^3/(24×E×Ix)");
    report.Append("    =" + T(d.Umax) + "mm");

    const TCalculationOutcome outcome = JudgeMullion(d, TMechanicalModel::mmDoubleSpan);
    WriteDeflectionResultAndConclusion(report, conclusion, d, outcome, separator);
    return outcome;
}

}  // namespace zantrel
