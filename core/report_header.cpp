/*
 * Writes the opening of the calculation report: it clears the memo, writes the program name and
 * the chosen model's basic information, then the load and section echo that both models share.
 * Values are given as pointers to TDesignData members, which the writer turns into text from its
 * record.
 */
#include "report_header.h"

namespace zantrel {

std::string_view MechanicalModelTitle(TMechanicalModel model) {
    // Any model other than mmSimpleBeam gets the double-span title.
    return model == TMechanicalModel::mmSimpleBeam ? "简支梁" : "双跨梁";
}

void WriteReportHeader(TReportWriter& report, TMechanicalModel model, std::string_view materialText,
                       std::string_view plasticFactorText) {
    using D = TDesignData;
    const bool simple = model == TMechanicalModel::mmSimpleBeam;

    // Clearing first means each calculation rewrites the whole report from the top.
    report.Report().Clear();
    report.Line("Zantrel");
    report.Line("[基本信息]");
    // The simple beam writes 2 + 6 lines before the 15-line echo, 23 in all. The double span adds
    // La and Lb, which shifts material and plastic factor to 7 and 8: 2 + 8 + 15 = 25.
    if (simple) {
        report.Line("1、力学模型：", MechanicalModelTitle(model));
        report.Line("2、安装顺序：从下往上安装(构件受力为拉弯)");
        report.Line("3、立柱跨度L：", &D::L, "m");
        report.Line("4、立柱分格间距B：", &D::B, "m");
        report.Line("5、立柱材质：", materialText);
        report.Line("6、材料塑性发展系数γ：", plasticFactorText);
    } else {
        report.Line("1、力学模型：", MechanicalModelTitle(model));
        report.Line("2、安装顺序：从下往上安装(构件受力为拉弯)");
        report.Line("3、立柱跨度L：", &D::L, "m");
        report.Line("4、短跨长La：", &D::La, "m");
        report.Line("5、长跨长Lb：", &D::Lb, "m");
        report.Line("6、立柱分格间距B：", &D::B, "m");
        report.Line("7、立柱材质：", materialText);
        report.Line("8、材料塑性发展系数γ：", plasticFactorText);
    }
    WriteLoadAndSectionEcho(report);
}

// 1 + 9 load lines, 1 + 3 section lines and "[计算]" make the 15 lines.
void WriteLoadAndSectionEcho(TReportWriter& report) {
    using D = TDesignData;
    report.Line("[荷载信息]");
    report.Line("1、风荷载标准值Wk：", &D::Wk, "KN/m^2");
    report.Line("2、地震荷载标准值Ek：", &D::Ek, "KN/m^2");
    report.Line("3、自重荷载标准值Gk：", &D::Gk, "KN/m^2");
    report.Line("4、风荷载分项系数γw：", &D::GammaW);
    report.Line("5、地震荷载分项系数γE：", &D::GammaE);
    report.Line("6、自重荷载分项系数γG：", &D::GammaG);
    report.Line("7、风荷载组合系数φw：", &D::PhiW);
    report.Line("8、地震荷载组合系数φE：", &D::PhiE);
    report.Line("9、自重荷载组合系数φG：", &D::PhiG);
    report.Line("[立柱截面特性]");
    report.Line("1、绕强轴惯性矩Ix：", &D::Ix, "cm^4");
    report.Line("2、绕强轴抵抗矩Wx：", &D::Wx, "cm^3");
    report.Line("3、立柱净截面面积An：", &D::An, "cm^2");
    report.Line("[计算]");
}

}  // namespace zantrel
