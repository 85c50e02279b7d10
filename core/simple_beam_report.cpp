/*
 * Writes the simple-beam part of the report: the shared load steps, the moment qL²/8, the shared
 * strength check and the Umax formula. Each value comes from the report's design data through a
 * member pointer. The mullion is judged only after the Umax line is written, and the outcome is
 * returned.
 */
#include "simple_beam_report.h"

#include "report_steps.h"

namespace zantrel {

TCalculationOutcome WriteSimpleBeamReport(TReportWriter& report, TMemo& conclusion) {
    using D = TDesignData;
    WriteLoadSteps(report);
    report.Line("2.5、水平合力作用下弯矩M：");
    report.Line("    M=(qW+qE)×L^2/8");
    report.Line("     =(", &D::qW, "+", &D::qE, ")×", &D::L, "^2/8");
    report.Line("     =", &D::M, "KN*m");
    WriteStrengthCheck(report);
    report.Line("4、挠度校核......6.3.10[JGJ 102—2003]");
    report.Line("4.1、水平合力作用下挠度Umax：");
    report.Line("    Umax=5×(qWk+qEk)×L^4/(384×E×Ix)");
    report.Line("        =5×(", &D::qWk, "+", &D::qEk, ")×", &D::L, "^4/(384×", &D::E, "×", &D::Ix, ")");
    report.Line("        =", &D::Umax, "mm");

    const TCalculationOutcome outcome = JudgeMullion(report.Data(), TMechanicalModel::mmSimpleBeam);
    WriteDeflectionResultAndConclusion(report, conclusion, outcome);
    return outcome;
}

}  // namespace zantrel
