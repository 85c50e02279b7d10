/*
 * Runs the report command through Tool on the chain models and checks its exit status, printed
 * text, JSON results, refusals, and Markdown and HTML documents. Each test builds an argument list
 * and gets back a TRun holding status, out and err. The checks search those outputs for fragments
 * rather than comparing whole texts, so other wording in the report can change without breaking
 * them.
 */
#include "chain_command.h"

#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "command_line.h"
#include "tool_run.h"
#include "exit_status.h"

namespace zantrel::cli {
namespace {

TEST(ChainReport, PrintsTheReportAndConclusion) {
    // Three storeys of 3.3 m put the top support at z = 3 × 3.3 = 9.9 m, the height the expected
    // R3 line names.
    const TRun r = Tool({"report", "--model", "chain", "--storeys", "3", "--storey-height", "3.3", "--joint", "0.3"});
    EXPECT_EQ(r.status, kExitPassed) << r.err;
    EXPECT_NE(r.out.find("1、力学模型：多跨铰接连续静定梁\n"), std::string::npos);
    EXPECT_NE(r.out.find("    R3(z=9.9m)=5.81KN\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n结论：\n挠度满足!\n强度满足!\n最不利：第1层\n"), std::string::npos) << r.out;
}

TEST(ChainReport, JsonWithMixedHeightsAndTheChineseName) {
    // The Chinese model name is accepted as an alias and comes back as chain-double, while the
    // storey height is one value per storey in storey order.
    const TRun r = Tool({"report", "--model", "多跨超静定", "--storeys", "3", "--storey-height", "3.3,3.6,3.3",
                         "--joint", "0.3", "La=0.3", "--json"});
    EXPECT_EQ(r.status, kExitPassed) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j.at("model"), "chain-double");
    // The heights are compared as parsed JSON, so the check holds the values and their order
    // rather than how the numbers are spelt.
    EXPECT_EQ(j.at("heights"), nlohmann::json::parse("[3.3,3.6,3.3]"));
    EXPECT_EQ(j.at("supports").size(), 7u);
}

// Each case pairs an argument list with part of the message err must hold; in the La case the
// joint 0.3 plus La=3 gives 3.3 m, which is not below the 3.3 m storey.
TEST(ChainReport, RefusalsNameTheirField) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"report", "--model", "chain", "--storeys", "1", "--storey-height", "3.3", "--joint", "0.3"},
         "storeys: 1 is not between 2 and 50"},
        {{"report", "--model", "chain", "--storeys", "3", "--storey-height", "3.3,x", "--joint", "0.3"},
         "storey heights: 'x' is not a valid floating point value"},
        {{"report", "--model", "chain-double", "--storeys", "3", "--storey-height", "3.3", "--joint", "0.3", "La=3"},
         "La: a + La = 3.3 m must stay below the smallest storey height 3.3 m"},
        {{"report", "--model", "chain", "--storeys", "3"}, "a chain needs --storeys, --storey-height and --joint"},
        {{"report", "--model", "chain", "--storeys", "3", "--storey-height", "3.3", "--joint", "0.3", "--json",
          "--format", "html"},
         "--json prints the chain's results; --format and --output are for its report"},
        {{"report", "--storeys", "3"},
         "--storeys, --storey-height, --joint and --json belong to --model chain or "
         "chain-double"},
    };
    for (const auto& [arguments, message] : cases) {
        const TRun r = Tool(arguments);
        EXPECT_EQ(r.status, kExitError) << message;
        // A refused run prints nothing on out, so a caller never gets half a report.
        EXPECT_TRUE(r.out.empty()) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
}

// The chain's documents: Markdown holds the report's text as plain text does;
// HTML the cover naming the model, the report's sections as headings and
// the diagram with the reactions as the report rounds them.
TEST(ChainReport, DocumentsCarryTheReportAndTheDiagram) {
    // The plain, Markdown and HTML runs share these arguments, so the plain text can serve as the
    // expected body of the others.
    const std::vector<const char*> chain{"report", "--model", "chain", "--storeys", "3",         "--storey-height",
                                         "3.3",    "--joint", "0.3",   "--project", "某幕墙工程"};
    const TRun text = Tool(chain);
    auto withFormat = chain;
    withFormat.insert(withFormat.end(), {"--format", "md"});
    const TRun md = Tool(withFormat);
    EXPECT_EQ(md.status, kExitPassed) << md.err;
    // Only the plain report's first paragraph, up to its first blank line, is looked for inside a
    // fenced text block.
    EXPECT_NE(md.out.find("```text\n" + text.out.substr(0, text.out.find("\n\n")) + "\n```\n"), std::string::npos)
        << md.out;

    // The last element is still "md" from the insert above, so this swaps the format to html and
    // keeps the rest.
    withFormat.back() = "html";
    const TRun html = Tool(withFormat);
    EXPECT_EQ(html.status, kExitPassed) << html.err;
    // The labels inside the SVG are matched as the report rounds its numbers, so a change in
    // rounding shows up here.
    for (const char* part :
         {">幕墙立柱强度及挠度验算（多跨铰接连续静定梁）</td>", "<h2>[基本信息]</h2>", "<h2>[计算]</h2>",
          "<h3>2、内力计算(各层立柱经接头相连，自顶层向下逐段静力平衡，接头处弯矩为零)：</h3>",
          "<h2 style=\"page-break-before: always\">[计算简图]</h2>", "<div class=\"drawing\"><svg ", ">4.85</text>",
          ">10.95</text>", ">第1层(最不利)</text>",
          "<p class=\"caption\">图1 多跨铰接连续静定梁：计算简图、弯矩图与挠曲线</p>",
          "<pre class=\"conclusion\">结论：\n挠度满足!\n强度满足!\n最不利：第1层</pre>"})
        EXPECT_NE(html.out.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace zantrel::cli
