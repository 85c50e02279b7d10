#include "double_span_report.h"

#include "number_text.h"
#include "report_steps.h"

namespace zantrel {

TCalculationOutcome WriteDoubleSpanReport(TCommandView& view, const TDesignData& d, std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };
    TMemo& memo1 = view.Memo1();

    WriteLoadSteps(memo1, d, separator);
    memo1.Append("2.5、水平合力作用下弯矩M(中支点的弯矩最大)：");
    memo1.Append("    M=(qW+qE)×[La^3+(L-La)^3]/8/L");
    memo1.Append("     =(" + T(d.qW) + "+" + T(d.qE) + ")×[" + T(d.La) + "^3+(" + T(d.L) + "-" + T(d.La) + ")^3]/8/" +
                 T(d.L));
    memo1.Append("     =" + T(d.M) + "KN*m");
    WriteStrengthCheck(memo1, d, separator);
    memo1.Append("4、挠度校核......6.3.10[JGJ 102—2003]");
    memo1.Append("4.1、水平合力作用下挠度Umax：");
    memo1.Append("4.1.1、中支点支座反力RB：");
    memo1.Append("立柱长跨Lb=L-La=" + T(d.L) + "-" + T(d.La) + "=" + T(d.Lb) + "m");
    memo1.Append("RB=(qWK+qEk)×[Lb^2/2-(Lb^3+La^3)/(8×L)]/Lb");
    memo1.Append("  =(" + T(d.qWk) + "+" + T(d.qEk) + ")×[" + T(d.Lb) + "^2/2-(" + T(d.Lb) + "^3+" + T(d.La) + "^3)/(8×" +
                 T(d.L) + ")]/" + T(d.Lb));
    memo1.Append("  =" + T(d.RB) + "KN");
    memo1.Append("4.1.2、最大挠度Umax：");
    memo1.Append("Umax=[1.4355*RB-0.409×(WLk+ELk)×(L-La)]×(L-La)^3/(24×E×Ix)");
    memo1.Append("    =" + T(d.Umax) + "mm");

    const TCalculationOutcome outcome = WriteDeflectionResultAndConclusion(memo1, view.Memo3(), d, separator);
    return outcome;
}

}  // namespace zantrel
