/*
 * Writes the double-span body of the report: the shared load steps, the moment at the middle
 * support, the shared strength check, and the deflection steps through RB and Umax. It then judges
 * the mullion with the double-span model and passes the outcome to the shared writer of the result
 * and conclusion.
 */
#include "double_span_report.h"

#include "report_steps.h"

namespace zantrel {

TCalculationOutcome WriteDoubleSpanReport(TReportWriter& report, TMemo& conclusion) {
    using D = TDesignData;
    WriteLoadSteps(report);
    report.Line("2.5、水平合力作用下弯矩M(中支点的弯矩最大)：");
    report.Line("    M=(qW+qE)×[La^3+(L-La)^3]/8/L");
    report.Line("     =(", &D::qW, "+", &D::qE, ")×[", &D::La, "^3+(", &D::L, "-", &D::La, ")^3]/8/", &D::L);
    report.Line("     =", &D::M, "KN*m");
    WriteStrengthCheck(report);
    report.Line("4、挠度校核......6.3.10[JGJ 102—2003]");
    report.Line("4.1、水平合力作用下挠度Umax：");
    report.Line("4.1.1、中支点支座反力RB：");
    report.Line("立柱长跨Lb=L-La=", &D::L, "-", &D::La, "=", &D::Lb, "m");
    report.Line("RB=(qWK+qEk)×[Lb^2/2-(Lb^3+La^3)/(8×L)]/Lb");
    report.Line("  =(", &D::qWk, "+", &D::qEk, ")×[", &D::Lb, "^2/2-(", &D::Lb, "^3+", &D::La, "^3)/(8×", &D::L, ")]/",
                &D::Lb);
    report.Line("  =", &D::RB, "KN");
    report.Line("4.1.2、最大挠度Umax：");
    report.Line("Umax=[1.4355*RB-0.409×(WLk+ELk)×(L-La)]×(L-La)^3/(24×E×Ix)");
    report.Line("    =", &D::Umax, "mm");

    // Judging comes after every line is written, and the same outcome is both written and
    // returned.
    const TCalculationOutcome outcome = JudgeMullion(report.Data(), TMechanicalModel::mmDoubleSpan);
    WriteDeflectionResultAndConclusion(report, conclusion, outcome);
    return outcome;
}

}  // namespace zantrel
