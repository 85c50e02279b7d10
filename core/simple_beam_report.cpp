#include "simple_beam_report.h"

#include "number_text.h"
#include "report_steps.h"

namespace zantrel {

TCalculationOutcome WriteSimpleBeamReport(TMemo& report, TMemo& conclusion, const TDesignData& d,
                                          std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };

    WriteLoadSteps(report, d, separator);
    report.Append("2.5、水平合力作用下弯矩M：");
    report.Append("    M=(qW+qE)×L^2/8");
    report.Append("     =(" + T(d.qW) + "+" + T(d.qE) + ")×" + T(d.L) + "^2/8");
    report.Append("     =" + T(d.M) + "KN*m");
    WriteStrengthCheck(report, d, separator);
    report.Append("4、挠度校核......6.3.10[JGJ 102—2003]");
    report.Append("4.1、水平合力作用下挠度Umax：");
    report.Append("    Umax=5×(qWk+qEk)×L^4/(384×E×Ix)");
    report.Append("        =5×(" + T(d.qWk) + "+" + T(d.qEk) + ")×" + T(d.L) + "^4/(384×" + T(d.E) + "×" + T(d.Ix) + ")");
    report.Append("        =" + T(d.Umax) + "mm");

    const TCalculationOutcome outcome = JudgeMullion(d, TMechanicalModel::mmSimpleBeam);
    WriteDeflectionResultAndConclusion(report, conclusion, d, outcome, separator);
    return outcome;
}

}  // namespace zantrel
