#include "report_steps.h"

#include "extended.h"
#include "mullion_calculation.h"
#include "number_text.h"

namespace zantrel {

void WriteLoadSteps(TMemo& memo1, const TDesignData& d, std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };
    memo1.Append("1、轴力N的计算：");
    memo1.Append("1.1、自重作用下线荷载标准值qGk：");
    memo1.Append("    qGk=Gk×B");
    memo1.Append("       =" + T(d.Gk) + "×" + T(d.B));
    memo1.Append("       =" + T(d.qGk) + "KN/m");
    memo1.Append("1.2、自重作用下线荷载设计值qG：");
    memo1.Append("    qG=φG×γG×qGk");
    memo1.Append("      =" + T(d.PhiG) + "×" + T(d.GammaG) + "×" + T(d.qGk));
    memo1.Append("      =" + T(d.qG) + "KN/m");
    memo1.Append("1.3、轴力N：");
    memo1.Append("    N=qG×L");
    memo1.Append("     =" + T(d.qG) + "×" + T(d.L));
    memo1.Append("     =" + T(d.N) + "KN");
    memo1.Append("2、水平合力作用下弯矩M的计算：");
    memo1.Append("2.1、风荷载作用下线荷载标准值qWk：");
    memo1.Append("    qWk=Wk×B");
    memo1.Append("       =" + T(d.Wk) + "×" + T(d.B));
    memo1.Append("       =" + T(d.qWk) + "KN/m");
    memo1.Append("2.2、风荷载作用下线荷载设计值qW：");
    memo1.Append("    qW=φw×γw×qWk");
    memo1.Append("      =" + T(d.PhiW) + "×" + T(d.GammaW) + "×" + T(d.qWk));
    memo1.Append("      =" + T(d.qW) + "KN/m");
    memo1.Append("2.3、地震荷载作用下线荷载标准值qEk：");
    memo1.Append("    qEk=Ek×B");
    memo1.Append("       =" + T(d.Ek) + "×" + T(d.B));
    memo1.Append("       =" + T(d.qEk) + "KN/m");
    memo1.Append("2.4、地震荷载作用下线荷载设计值qE：");
    memo1.Append("    qE=φE×γE×qEk");
    memo1.Append("      =" + T(d.PhiE) + "×" + T(d.GammaE) + "×" + T(d.qEk));
    memo1.Append("      =" + T(d.qE) + "KN/m");
}

bool StrengthSatisfied(const TDesignData& d) { return !(d.Sigma > d.f); }

void WriteStrengthCheck(TMemo& memo1, const TDesignData& d, std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };
    memo1.Append("3、强度校核......6.3.7[JGJ 102—2003]");
    memo1.Append("3.1、轴力N和弯矩M共同作用下立柱正应力σ的计算：");
    memo1.Append("    σ=N/An+M/(γ×Wx)");
    memo1.Append("      =" + T(d.N) + "/" + T(d.An) + "+" + T(d.M) + "/(" + T(d.GammaP) + "×" + T(d.Wx) + ")");
    memo1.Append("      =" + T(d.Sigma) + "N/mm^2");
    if (StrengthSatisfied(d))
        memo1.Append("结果：" + T(d.Sigma) + "N/mm^2≤f=" + T(d.f) + "N/mm^2  强度满足!");
    else
        memo1.Append("结果：" + T(d.Sigma) + "N/mm^2＞f=" + T(d.f) + "N/mm^2  强度不满足!");
}

TCalculationOutcome WriteDeflectionResultAndConclusion(TMemo& memo1, TMemo& memo3, const TDesignData& d,
                                                       std::string_view separator) {
    TCalculationOutcome outcome;
    outcome.allowedDeflection = AllowedDeflection(d);
    outcome.deflectionSatisfied = TExtended(outcome.allowedDeflection) >= Widen(d.Umax);
    outcome.strengthSatisfied = StrengthSatisfied(d);

    const std::string limit = NumberText(Widen(d.L) * 1000, separator) + "/" +
                              NumberText(d.DeflLimitN, separator) + "=" +
                              NumberText(outcome.allowedDeflection, separator);
    const std::string umax = NumberText(d.Umax, separator);
    if (outcome.deflectionSatisfied)
        memo1.Append("结果：" + umax + "mm≤" + limit + "mm  挠度满足!");
    else
        memo1.Append("结果：" + umax + "mm＞" + limit + "mm  挠度不满足!");

    memo3.Clear();
    memo3.Append("结论：");
    memo3.Append(outcome.deflectionSatisfied ? "挠度满足!" : "挠度不满足!");
    memo3.Append(outcome.strengthSatisfied ? "强度满足!" : "强度不满足!");
    return outcome;
}

}  // namespace zantrel
