#include "chain_command.h"

#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "command_line.h"
#include "exit_status.h"

namespace zantrel::cli {
namespace {

struct TRun {
    int status;
    std::string out, err;
};

TRun Tool(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zantrel-cli");
    std::istringstream in;
    std::ostringstream out, err;
    const int status = RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out, err);
    return {status, out.str(), err.str()};
}

TEST(ChainReport, PrintsTheReportAndConclusion) {
    const TRun r = Tool({"report", "--model", "chain", "--storeys", "3", "--storey-height", "3.3", "--joint", "0.3"});
    EXPECT_EQ(r.status, kExitPassed) << r.err;
    EXPECT_NE(r.out.find("1、力学模型：多跨铰接连续静定梁\n"), std::string::npos);
    EXPECT_NE(r.out.find("    R3(z=9.9m)=5.81KN\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n结论：\n挠度满足!\n强度满足!\n最不利：第1层\n"), std::string::npos) << r.out;
}

TEST(ChainReport, JsonWithMixedHeightsAndTheChineseName) {
    const TRun r = Tool({"report", "--model", "多跨超静定", "--storeys", "3", "--storey-height", "3.3,3.6,3.3",
                         "--joint", "0.3", "La=0.3", "--json"});
    EXPECT_EQ(r.status, kExitPassed) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j.at("model"), "chain-double");
    EXPECT_EQ(j.at("heights"), nlohmann::json::parse("[3.3,3.6,3.3]"));
    EXPECT_EQ(j.at("supports").size(), 7u);
}

TEST(ChainReport, RefusalsNameTheirField) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"report", "--model", "chain", "--storeys", "1", "--storey-height", "3.3", "--joint", "0.3"},
         "storeys: 1 is not between 2 and 50"},
        {{"report", "--model", "chain", "--storeys", "3", "--storey-height", "3.3,x", "--joint", "0.3"},
         "storey heights: 'x' is not a valid floating point value"},
        {{"report", "--model", "chain-double", "--storeys", "3", "--storey-height", "3.3", "--joint", "0.3", "La=3"},
         "La: a + La = 3.3 m must stay below the smallest storey height 3.3 m"},
        {{"report", "--model", "chain", "--storeys", "3"}, "a chain needs --storeys, --storey-height and --joint"},
        {{"report", "--storeys", "3"},
         "--storeys, --storey-height, --joint and --json belong to --model chain or "
         "chain-double"},
    };
    for (const auto& [arguments, message] : cases) {
        const TRun r = Tool(arguments);
        EXPECT_EQ(r.status, kExitError) << message;
        EXPECT_TRUE(r.out.empty()) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace zantrel::cli
