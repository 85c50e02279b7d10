#include "json_text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zantrel::cli {
namespace {

std::string LibraryDump(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The session's output must stay what the library wrote: every kind of
// text, well-formed or not, gives the library's bytes.
TEST(JsonText, WritesWhatTheLibraryWrites) {
    const std::string texts[] = {
        "",
        "     =1.5×1.35",
        "结果：78.16N/mm^2≤f=85.5N/mm^2  强度满足!",
        "Q235(壁厚≤16)",
        "a\"b\\c/d",
        std::string("tab\there, line\nbreak, nul\0end, bell\x07, del\x7f",
                    sizeof "tab\there, line\nbreak, nul\0end, bell\x07, del\x7f" - 1),
        "emoji \xF0\x9F\x98\x80 and U+10FFFF \xF4\x8F\xBF\xBF",
        "beyond U+10FFFF \xF4\x90\x80\x80",
        "overlong \xC0\x80 and \xE0\x80\xAF and \xF0\x80\x80\xAF",
        "surrogate \xED\xA0\x80",
        "cut short \xE5\xBC",
        "lone continuation \x80 and lead \xC3",
        "GBK bytes \xC7\xBF\xB6\xC8",
        "\xFF\xFE",
        // Past the first eight bytes, where plain ASCII is taken eight at a time.
        "0123456789abcdef\"",
        "0123456789abcde\x01xyz",
        "abcdefgh\\ijklmnop",
        "abcdefghij\x7f",
        "abcdefghijklmno\x1f",
        "abcdefgh\xE5\xBC\xBA"
        "0123456789\xED\xA0\x80",
        // Three-byte sequences, taken whole when their lead allows any
        // continuation: a bad second or third byte, U+FFFF, a cut-off one
        // before ASCII.
        "强\xE5\x41\xBA度",
        "强\xE5\xBC\x41度",
        "\xEF\xBF\xBF\xE1\x80\x80",
        "\xE5\xBC!",
        // A run of Chinese characters ended by a sequence the run must not
        // take: cut off, a surrogate, an overlong form, a lone continuation.
        "强度满足\xE5\xBC",
        "强度\xED\xA0\x80",
        "强度\xE0\x80\xAF",
        "强度\x80满足",
        // Two-byte sequences: the first and last, a bad continuation, a lead
        // cut off at the end, an overlong lead.
        "σ=γ×Wx \xC2\x80\xDF\xBF",
        "\xC3\x41×",
        "×\xC3",
        "\xC1\xBF",
    };
    for (const std::string& text : texts) {
        std::string written = "[";
        AppendJsonString(written, text);
        EXPECT_EQ(written, "[" + LibraryDump(text)) << text;
    }
}

// Every document without a repeated key reads as the library reads it, and a
// malformed one fails with the library's message.
}  // namespace
}  // namespace zantrel::cli
