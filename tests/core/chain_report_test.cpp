#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "chain_report.h"
#include "design_fixture.h"
#include "input_fields.h"

using namespace zantrel;

namespace {

using Lines = std::vector<std::string>;

Lines Golden(const std::string& name) {
    std::ifstream in(std::string(ZANTREL_GOLDEN_DIR) + "/" + name);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct TReport {
    Lines report, conclusion;
};

TReport Written(const TChainInput& input, TDesignData d = {}) {
    if (d.E == 0) ReadDesignInputs(zantrel::test::TTextFields(), d);
    TStringMemo report({"计算书："}), conclusion({"结论："});
    WriteChainReport(report, conclusion, input, SolveChain(input, d), "铝合金6063-T5", "1.05");
    return {report.LinesCopy(), conclusion.LinesCopy()};
}

// The worked storeys (initial inputs, 3 storeys of 3.3 m, a = La = 0.3 m):
// the reports' values are those of the solution rounded to hundredths.
TEST(WriteChainReport, WorkedStoreysGiveTheWholeReport) {
    const TReport one = Written({TChainModel::cmDeterminate, 3, {3.3}, 0.3, 0});
    EXPECT_EQ(one.report, Golden("chain_initial.txt"));
    EXPECT_EQ(one.conclusion, (Lines{"结论：", "挠度满足!", "强度满足!", "最不利：第1层"}));

    const TReport two = Written({TChainModel::cmOnceIndeterminate, 3, {3.3}, 0.3, 0.3});
    EXPECT_EQ(two.report, Golden("chain_double_initial.txt"));
    EXPECT_EQ(two.conclusion, (Lines{"结论：", "挠度满足!", "强度满足!", "最不利：第1层"}));
}

// Mixed heights are listed; a weak section fails in the tall storey, which
// governs, and its long span fails the deflection check.
TEST(WriteChainReport, FailingChainNamesTheGoverningStorey) {
    TDesignData d;
    ReadDesignInputs(zantrel::test::TTextFields(), d);
    d.Wx = 20;
    const TReport r = Written({TChainModel::cmDeterminate, 3, {3.3, 4.5, 3.3}, 0.3, 0}, d);
    EXPECT_EQ(r.conclusion, (Lines{"结论：", "挠度不满足!", "强度不满足!", "最不利：第2层"}));
    EXPECT_EQ(r.report.at(5), "4、层高H1~H3：3.3、4.5、3.3m");
    const auto has = [&](const std::string& line) {
        return std::find(r.report.begin(), r.report.end(), line) != r.report.end();
    };
    EXPECT_TRUE(has("    第2跨(3.3~7.8m)：l=4.5m"));
    EXPECT_TRUE(has("结果：29.93mm＞4500/180=25mm  挠度不满足!")) << "the long span";
}

}  // namespace
