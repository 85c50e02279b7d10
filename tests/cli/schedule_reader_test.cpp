#include "schedule_reader.h"

#include <gtest/gtest.h>

namespace zantrel::cli {
namespace {

// Decodes the bytes whole and again one byte at a time: both must agree.
std::string DecodeBothWays(std::string_view bytes, TScheduleEncoding& encoding) {
    TTextDecoder whole;
    std::string wholeText;
    whole.Decode(bytes, wholeText);
    whole.Finish(wholeText);

    TTextDecoder piecewise;
    std::string pieceText;
    for (char c : bytes) piecewise.Decode(std::string_view(&c, 1), pieceText);
    piecewise.Finish(pieceText);

    EXPECT_EQ(pieceText, wholeText);
    EXPECT_EQ(piecewise.Encoding(), whole.Encoding());
    encoding = whole.Encoding();
    return wholeText;
}

struct TDecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
    TScheduleEncoding encoding;
};

TEST(TextDecoder, ReadsWhatSpreadsheetProgramsSave) {
    std::string kLongUtf8;
    for (int i = 0; i < 1500; ++i) kLongUtf8 += "单";
    const TDecodeCase cases[] = {
        {"ascii", "id,Wk\r\nA,1.5\r\n", "id,Wk\r\nA,1.5\r\n", TScheduleEncoding::Undecided},
        {"utf8", "id,model\nA,\xE5\x8D\x95\xE8\xB7\xA8\n", "id,model\nA,单跨\n", TScheduleEncoding::Utf8},
        {"utf8 bom", "\xEF\xBB\xBFid\nA\n", "id\nA\n", TScheduleEncoding::Utf8},
        {"gbk", "id,model\nA,\xB5\xA5\xBF\xE7\n", "id,model\nA,单跨\n", TScheduleEncoding::Gbk},
        // "小" in GBK is D0 A1, which alone would also be valid UTF-8; the
        // other characters of the chunk decide.
        {"gbk with utf8-like pair", "m\n\xD0\xA1\xA3\xBE\n", "m\n小＞\n", TScheduleEncoding::Gbk},
        {"utf16le bom", std::string("\xFF\xFEi\0d\0\n\0", 8), "id\n", TScheduleEncoding::Utf16LE},
        {"utf16be bom", std::string("\xFE\xFF\0i\0d\0\n", 8), "id\n", TScheduleEncoding::Utf16BE},
        // A stray byte beyond the text that decided for UTF-8.
        {"stray byte after utf8", kLongUtf8 + ",\xFF\n", kLongUtf8 + ",\xEF\xBF\xBD\n", TScheduleEncoding::Utf8},
        {"cut off at the end", "\xE5\x8D\x95\xE5\x8D", "单\xEF\xBF\xBD", TScheduleEncoding::Utf8},
        {"short", "a", "a", TScheduleEncoding::Undecided},
        {"empty", "", "", TScheduleEncoding::Undecided},
    };
    for (const auto& c : cases) {
        TScheduleEncoding encoding{};
        EXPECT_EQ(DecodeBothWays(c.bytes, encoding), c.text) << c.name;
        EXPECT_EQ(encoding, c.encoding) << c.name;
    }
}

struct TRecord {
    std::vector<std::string> cells;
    std::uint64_t row;
    bool operator==(const TRecord&) const = default;
};

std::vector<TRecord> Records(std::string_view text, std::size_t chunk, char* delimiter = nullptr) {
    std::vector<TRecord> records;
    TCsvRecords reader([&](std::span<const std::string> cells, std::uint64_t row) {
        records.push_back({std::vector<std::string>(cells.begin(), cells.end()), row});
    });
    for (std::size_t i = 0; i < text.size(); i += chunk) reader.Feed(text.substr(i, chunk));
    reader.Finish();
    if (delimiter != nullptr) *delimiter = reader.Delimiter();
    return records;
}

TEST(CsvRecords, QuotingLineEndsAndRowNumbers) {
    const std::string text =
        "id,material,Wk\r\n"
        "\"A, corner\",\"6063-T5(\"\"常用\"\")\", 1.5 \r\n"
        "\r\n"                      // an empty line takes up row 3
        "\"B\nsecond line\",,\r\n"  // a line break inside quotes stays in the cell
        ",,\n"
        "C";  // no line end at the end
    const std::vector<TRecord> expected = {
        {{"id", "material", "Wk"}, 1},
        {{"A, corner", "6063-T5(\"常用\")", " 1.5 "}, 2},
        {{"B\nsecond line", "", ""}, 4},
        {{"", "", ""}, 5},
        {{"C"}, 6},
    };
    for (std::size_t chunk : {text.size(), std::size_t{1}, std::size_t{7}})
        EXPECT_EQ(Records(text, chunk), expected) << chunk;
}

TEST(CsvRecords, TheFirstLineChoosesTheDelimiter) {
    const std::pair<std::string, char> cases[] = {
        {"id,Wk\nA,\"1;5\"\n", ','}, {"id;Wk\nA;1,5\n", ';'}, {"id\tWk\nA\t1,5\n", '\t'}, {"id\nA\n", ','}};
    for (const auto& [text, delimiter] : cases) {
        char found = 0;
        const auto records = Records(text, 3, &found);
        EXPECT_EQ(found, delimiter) << text;
        ASSERT_EQ(records.size(), 2U);
        EXPECT_EQ(records[1].cells.size(), records[0].cells.size()) << text;
    }
}

}  // namespace
}  // namespace zantrel::cli
