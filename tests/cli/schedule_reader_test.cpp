#include "schedule_reader.h"
#include "text_decoder.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <random>
#include <string>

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

// What glibc's iconv makes of UTF-8 read as UTF-8, each byte it refuses
// and a character cut off at the end becoming U+FFFD.
std::string IconvUtf8(std::string_view bytes) {
    const iconv_t converter = iconv_open("UTF-8", "UTF-8");
    std::string text;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char buffer[256];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        text.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        text += "\xEF\xBF\xBD";
        if (errno == EINVAL) break;
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    return text;
}

// Text of every kind of UTF-8 character (noncharacters and the last code
// point too) with stray bytes, cut-off characters and surrogate and overlong
// forms among it, fed whole, a byte at a time and in random pieces: what
// comes out is what iconv itself makes of it.
TEST(TextDecoder, Utf8ComesOutAsIconvMakesIt) {
    const char* const pieces[] = {
        "id,Wk\n",          "A",         "7.5",  "\xC2\x80", "\xE5\x8D\x95", "\xEF\xBF\xBE", "\xF0\x90\x80\x80",
        "\xF4\x8F\xBF\xBF", "\x80",      "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xE5\x8D",     "\xF4\x90\x80\x80",
        "\xF0\x90",         "abcdefghij"};
    std::mt19937 random(20261217);
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const int count = 1 + static_cast<int>(random() % 200);
        for (int i = 0; i < count; ++i) {
            // Mostly well-formed, so that the text is read as UTF-8.
            const std::size_t pick = random() % 4 != 0 ? random() % 8 : random() % std::size(pieces);
            bytes += pieces[pick];
        }
        const std::string expected = IconvUtf8(bytes);
        const std::string withMark = "\xEF\xBB\xBF" + bytes;  // the byte-order mark settles the encoding
        TScheduleEncoding encoding{};
        ASSERT_EQ(DecodeBothWays(withMark, encoding), expected) << round;
        ASSERT_EQ(encoding, TScheduleEncoding::Utf8);
        TTextDecoder pieceByPiece;
        std::string text;
        for (std::size_t at = 0; at < withMark.size();) {
            const std::size_t size = std::min<std::size_t>(1 + random() % 9, withMark.size() - at);
            pieceByPiece.Decode(std::string_view(withMark).substr(at, size), text);
            at += size;
        }
        pieceByPiece.Finish(text);
        ASSERT_EQ(text, expected) << round;
    }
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
        // A stray byte early in a UTF-8 file: the whole sample decides, so
        // the file stays UTF-8 and only the cell with the byte is marked.
        {"stray byte early in utf8", "id,material\nA,\xFF\n" + kLongUtf8 + "\n",
         "id,material\nA,\xEF\xBF\xBD\n" + kLongUtf8 + "\n", TScheduleEncoding::Utf8},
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

struct TSyntaxCase {
    const char* name;
    std::string text;
    std::string message;        // the TCsvSyntaxError's text
    std::size_t recordsBefore;  // passed on before it
};

// Strict quoting, and the size limits: the error names the row and column,
// the records before it have been passed on, whatever the chunks.
TEST(CsvRecords, BrokenQuotingAndOverlongTextAreRefusedWhereTheyAre) {
    const TSyntaxCase cases[] = {
        {"unclosed quote", "id,f\nB,1\n\"A1,1\nA2,9\nA3,9\n",
         "row 3, column 1: the quote that opens this cell is never closed", 2},
        {"text after a closing quote", "id,f\nB,\"5\"x\nC,1\n",
         "row 2, column 2: text after the closing quote of a quoted cell", 1},
        {"quote inside an unquoted cell", "id\nA\"1\n",
         "row 2, column 1: a quote inside a cell that does not begin with one (quote the whole cell and double the "
         "quotes inside it)",
         1},
        {"overlong first line", std::string(kLongestScheduleLine + 10, 'x'),
         "row 1: a line longer than 1 MiB (the schedule holds no line end)", 0},
        {"overlong cell", "id\n\"" + std::string(kLongestScheduleLine + 10, 'x') + "\"\n",
         "row 2, column 1: a cell longer than 1 MiB", 1},
        {"overlong line of short cells",
         "id\n" +
             [] {
                 std::string line;
                 for (int i = 0; i < 200000; ++i) line += "abcdef,";
                 return line;
             }() +
             "\n",
         "row 2: a line longer than 1 MiB", 1},
    };
    for (const auto& c : cases) {
        for (std::size_t chunk : {c.text.size(), std::size_t{4096}, std::size_t{7}}) {
            std::size_t records = 0;
            try {
                const auto accepted = Records(c.text, chunk);
                ADD_FAILURE() << accepted.size() << c.name << ": accepted";
            } catch (const TCsvSyntaxError& e) {
                EXPECT_EQ(std::string(e.what()), c.message) << c.name << " in chunks of " << chunk;
            }
            TCsvRecords reader([&](std::span<const std::string>, std::uint64_t) { ++records; });
            try {
                for (std::size_t i = 0; i < c.text.size(); i += chunk)
                    reader.Feed(std::string_view(c.text).substr(i, chunk));
                reader.Finish();
            } catch (const TCsvSyntaxError&) {
            }
            EXPECT_EQ(records, c.recordsBefore) << c.name << " in chunks of " << chunk;
        }
    }
}

}  // namespace
}  // namespace zantrel::cli
