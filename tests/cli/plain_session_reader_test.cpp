#include "plain_session_reader.h"

#include <sstream>

#include <gtest/gtest.h>

#include "exit_status.h"
#include "session_command.h"

namespace zantrel::cli {
namespace {

struct TRun {
    int status;
    std::string out, err;
};

TRun RunDocument(const std::string& document) {
    std::istringstream in(document);
    std::ostringstream out, err;
    const int status = RunSession(in, out, err);
    return {status, out.str(), err.str()};
}

// The same document with its "commands" and "command" keys written with an
// escape: the same commands to the full reader, no longer plain.
std::string Escaped(std::string document) {
    const std::string key = "\"command", escaped = "\"comm\\u0061nd";
    for (auto at = document.find(key); at != std::string::npos; at = document.find(key, at + escaped.size()))
        document.replace(at, key.size(), escaped);
    return document;
}

// Plain documents are read without their tree, with the same results as the
// full reader gives for them, byte for byte.
TEST(PlainSession, ReadsAsTheFullReaderDoes) {
    const char* documents[] = {
        // fields out of their names' order, both models, a preset and a typed material, an error
        R"doc({"separator": ",", "commands": [
            {"command": "calculate", "fields": {"Wx": "40", "Ix": "300", "B": "1,2", "Wk": "1,4"}},
            {"model": "double", "command": "calculate", "material": "Q235(壁厚≤16)", "fields": {"Wk": "1,5"}},
            {"command": "preselect", "model": "双跨", "fields": {"Wk": "2,2", "La": "0,4"}},
            {"command": "calculate", "material": "铝 自定义", "fields": {"f": "90", "E": "70000", "Wk": "x"}},
            {"command": "calculate", "model": "SIMPLE", "fields": {}}]})doc",
        // no separator, no white space, an empty list, white space of every kind
        R"({"commands":[{"command":"calculate","fields":{"L":"4.2"}}]})",
        R"({"commands": []})",
        "\t{\r\n\"commands\" :[ {\"command\" : \"preselect\" } ] ,\"separator\":\".\" }\n",
    };
    for (const std::string document : documents) {
        EXPECT_TRUE(ReadPlainSession(document)) << document;
        ASSERT_FALSE(ReadPlainSession(Escaped(document))) << document;
        const TRun plain = RunDocument(document), full = RunDocument(Escaped(document));
        EXPECT_EQ(plain.status, kExitPassed) << plain.err;
        EXPECT_EQ(plain.out, full.out) << document;
    }
}

// Whatever the plain reader does not hold, and every refused document, is
// left to the full reader, which names the fault or reads what it holds.
TEST(PlainSession, LeavesTheRestToTheFullReader) {
    const struct {
        const char* document;
        int status;
    } cases[] = {
        {R"({"commands": [{"command": "calculate", "command": "preselect"}]})", kExitError},
        {R"({"commands": [{"command": "calculate", "fields": {"Wk": "1", "Wk": "2"}}]})", kExitError},
        {R"({"commands": [], "commands": []})", kExitError},
        {R"({"commands": [{"command": "calculate", "fields": {"Wkk": "1"}}]})", kExitError},
        {R"({"commands": [{"command": "calculate", "fields": {"Wk": 1}}]})", kExitError},
        {R"({"commands": [{"command": "calculate", "model": "triple"}]})", kExitError},
        {R"({"commands": [{"command": "check"}]})", kExitError},
        {R"({"commands": [{"model": "double"}]})", kExitError},
        {"{\"commands\": [{\"command\": \"calculate\", \"material\": \"6063\x7f\"}]}", kExitError},
        {"{\"commands\": [{\"command\": \"calculate\", \"material\": \"6063\xc2\x85\"}]}", kExitError},
        {"{\"commands\": [{\"command\": \"calculate\", \"material\": \"\xe5\x8d\"}]}", kExitError},
        {R"({"separator": "1", "commands": []})", kExitError},
        {R"({"commands": []} [])", kExitError},
        {R"({"commands": [{"command": "calculate"},]})", kExitError},
        {R"({"separator": "."})", kExitError},
        {R"([])", kExitError},
        {"\xef\xbb\xbf{\"commands\": []}", kExitPassed},
        {R"({"commands": [{"command": "calculate", "material": "6063-T6\u0020"}]})", kExitPassed},
        {R"({"commands": [{"command": "calculate", "chain": null}]})", kExitPassed},
        {R"({"commands": [{"command": "calculate", "open": "/nonexistent/p.zantrel"}]})", kExitPassed},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadPlainSession(c.document)) << c.document;
        EXPECT_EQ(RunDocument(c.document).status, c.status) << c.document;
    }
}

}  // namespace
}  // namespace zantrel::cli
