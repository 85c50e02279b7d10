#include "simple_beam_report.h"

#include "extended.h"
#include "number_text.h"
#include "report_steps.h"

namespace zantrel {
namespace {

// The reduced stresses of the hinged continuous arrangements.
const TExtended kDeterminateFactor = TExtended(76) / 100;
const TExtended kIndeterminateFactor = TExtended(6) / 10;

}  // namespace

TCalculationOutcome WriteSimpleBeamReport(TCommandView& view, const TDesignData& d, std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };
    TMemo& memo1 = view.Memo1();

    WriteLoadSteps(memo1, d, separator);
    memo1.Append("2.5、水平合力作用下弯矩M：");
    memo1.Append("    M=(qW+qE)×L^2/8");
    memo1.Append("     =(" + T(d.qW) + "+" + T(d.qE) + ")×" + T(d.L) + "^2/8");
    memo1.Append("     =" + T(d.M) + "KN*m");
    WriteStrengthCheck(memo1, d, separator);
    memo1.Append("4、挠度校核......6.3.10[JGJ 102—2003]");
    memo1.Append("4.1、水平合力作用下挠度Umax：");
    memo1.Append("    Umax=5×(qWk+qEk)×L^4/(384×E×Ix)");
    memo1.Append("        =5×(" + T(d.qWk) + "+" + T(d.qEk) + ")×" + T(d.L) + "^4/(384×" + T(d.E) + "×" + T(d.Ix) + ")");
    memo1.Append("        =" + T(d.Umax) + "mm");

    const TCalculationOutcome outcome = WriteDeflectionResultAndConclusion(memo1, view.Memo3(), d, separator);

    if (!outcome.strengthSatisfied) {
        const TExtended sigma = Widen(d.Sigma), f = Widen(d.f);
        if (kDeterminateFactor * sigma <= f) {
            view.SetCheckBox2(true);
            view.SetCheckBox3(true);
        } else if (kIndeterminateFactor * sigma <= f) {
            view.SetCheckBox2(false);
            view.SetCheckBox3(true);
        } else {
            view.SetCheckBox2(false);
            view.SetCheckBox3(false);
            view.Memo3().Append("各力学模型可能均不满足!");
        }
    }
    return outcome;
}

}  // namespace zantrel
