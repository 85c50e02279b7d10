// report --catalogue FILE --profile NAME: the profile's values as the
// section's fields, and its source named in the documents (the refusals are
// with the other extra inputs' in extras_doors_test.cpp).

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_line.h"
#include "tool_run.h"
#include "exit_status.h"

namespace zantrel::cli {
namespace {

const std::string kCatalogue = ZANTREL_DATA_DIR "/profiles/generic-aluminium-tubes.csv";

TEST(SectionSource, TheProfilesValuesAndItsSourceUnderTheSectionProperties) {
    // The report's text is the one of the same values typed.
    const TRun typed = Tool({"report", "Ix=197.00", "Wx=32.83", "An=10.43"});
    const TRun text = Tool({"report", "--catalogue", kCatalogue.c_str(), "--profile", "RT 60x120x3"});
    EXPECT_EQ(text.status, typed.status) << text.err;
    EXPECT_EQ(text.out, typed.out);
    EXPECT_NE(text.out.find("1、绕强轴惯性矩Ix：197cm^4\n"), std::string::npos) << text.out;

    const TRun html =
        Tool({"report", "--catalogue", kCatalogue.c_str(), "--profile", "RT 60x120x3", "--format", "html"});
    EXPECT_NE(
        html.out.find("<h2>[立柱截面特性]</h2>\n<pre class=\"report\">截面：目录型材 RT 60x120x3（generic-aluminium-"
                      "tubes.csv）\n1、绕强轴惯性矩Ix：197cm^4"),
        std::string::npos)
        << html.out;
}

}  // namespace
}  // namespace zantrel::cli
