#include "report_header.h"

#include <string>

#include "number_text.h"

namespace zantrel {

void WriteReportHeader(TMemo& report, TMechanicalModel model, const TDesignData& d, std::string_view materialText,
                       std::string_view plasticFactorText, std::string_view separator) {
    const auto T = [separator](double x) { return NumberText(x, separator); };
    const auto S = [](std::string_view s) { return std::string(s); };
    const bool simple = model == TMechanicalModel::mmSimpleBeam;

    report.Clear();
    report.Append("Zantrel");
    report.Append("[基本信息]");
    if (simple) {
        report.Append("1、力学模型：简支梁");
        report.Append("2、安装顺序：从下往上安装(构件受力为拉弯)");
        report.Append("3、立柱跨度L：" + T(d.L) + "m");
        report.Append("4、立柱分格间距B：" + T(d.B) + "m");
        report.Append("5、立柱材质：" + S(materialText));
        report.Append("6、材料塑性发展系数γ：" + S(plasticFactorText));
    } else {
        report.Append("1、力学模型：双跨梁");
        report.Append("2、安装顺序：从下往上安装(构件受力为拉弯)");
        report.Append("3、立柱跨度L：" + T(d.L) + "m");
        report.Append("4、短跨长La：" + T(d.La) + "m");
        report.Append("5、长跨长Lb：" + T(d.Lb) + "m");
        report.Append("6、立柱分格间距B：" + T(d.B) + "m");
        report.Append("7、立柱材质：" + S(materialText));
        report.Append("8、材料塑性发展系数γ：" + S(plasticFactorText));
    }
    report.Append("[荷载信息]");
    report.Append("1、风荷载标准值Wk：" + T(d.Wk) + "KN/m^2");
    report.Append("2、地震荷载标准值Ek：" + T(d.Ek) + "KN/m^2");
    report.Append("3、自重荷载标准值Gk：" + T(d.Gk) + "KN/m^2");
    report.Append("4、风荷载分项系数γw：" + T(d.GammaW));
    report.Append("5、地震荷载分项系数γE：" + T(d.GammaE));
    report.Append("6、自重荷载分项系数γG：" + T(d.GammaG));
    report.Append("7、风荷载组合系数φw：" + T(d.PhiW));
    report.Append("8、地震荷载组合系数φE：" + T(d.PhiE));
    report.Append("9、自重荷载组合系数φG：" + T(d.PhiG));
    report.Append("[立柱截面特性]");
    report.Append("1、绕强轴惯性矩Ix：" + T(d.Ix) + "cm^4");
    report.Append("2、绕强轴抵抗矩Wx：" + T(d.Wx) + "cm^3");
    report.Append("3、立柱净截面面积An：" + T(d.An) + "cm^2");
    report.Append("[计算]");
}

}  // namespace zantrel
