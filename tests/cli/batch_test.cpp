/*
 * Runs the batch command on schedules held in strings and checks its summary, its messages on
 * standard error and its exit status; in a scratch directory it also checks the report files it
 * writes. Batch feeds a schedule through RunBatch under the name s.csv, which begins every
 * expected message. Summary builds the expected summary with its header and byte-order mark. The
 * cases cover rows starting fresh, how statuses rank, header and cell errors, separators,
 * encodings, materials, warnings, report ids, and an interruption while reading.
 */
#include "batch_command.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "exit_status.h"
#include "interruption.h"
#include "report_files.h"

namespace zantrel::cli {
namespace {

namespace fs = std::filesystem;

// What one run gave: the status RunBatch returned and the text written to each of its two streams.
struct TBatchRun {
    int status;
    std::string out;
    std::string err;
};

TBatchRun Batch(const std::string& schedule, TBatchOptions options = {}) {
    std::istringstream in(schedule);
    std::ostringstream out, err;
    // The prefix of every message, set here so that the expectations can spell it out.
    options.sourceName = "s.csv";
    const int status = RunBatch(in, options, out, err);
    return {status, out.str(), err.str()};
}

// The summary as written by default: UTF-8 with a byte-order mark.
std::string Summary(const std::vector<std::string>& rows) {
    std::string text = "\xEF\xBB\xBF" + std::string(kSummaryHeader) + "\n";
    // Every row ends in a newline, so an empty list gives only the header line.
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

std::string ReadFile(const fs::path& path) {
    // Binary mode, so the bytes compare exactly with the fixture and no line ending is translated.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A scratch directory of its own for each test.
class ReportFiles : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id go into the directory name, so different tests and
        // concurrent runs of the binary never share a directory.
        root_ =
            fs::temp_directory_path() / (std::string("zantrel-cli-") + info->name() + "-" + std::to_string(::getpid()));
        // Anything an earlier run left behind is cleared first.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

// The columns after id and model for the initial inputs: a value beside f and its verdict, the
// deflection beside its limit and its verdict, then empty suggestion, error and warning columns.
constexpr const char* kInitialRow = "78.16,85.5,强度满足!,13.59,18,挠度满足!,,,";

TEST(Batch, EveryRowStartsFromAFreshWindowAndRecord) {
    // The first row changes loads, model, material and the suggestion boxes;
    // the second, given nothing, must be the initial mullion all the same.
    const TBatchRun run = Batch(
        "id,model,material,Wk,f,Ix\n"
        "A,double,Q235(壁厚≤16),4,70,200\n"
        "B\n"
        "C,simple,,,70,\n"
        "D,simple\n");
    // Rows A and C fail strength, for example C's 78.16 against f = 70, so the worst row gives
    // status 1.
    EXPECT_EQ(run.status, 1);
    // Row C leaves material and Ix empty and so keeps the initial values; only its f of 70 differs
    // from B, which failing strength on the simple beam adds the suggestion.
    EXPECT_EQ(run.out, Summary({
                           "A,double,144.43,70,强度不满足!,7.1,13,挠度满足!,,,",
                           std::string("B,simple,") + kInitialRow,
                           "C,simple,78.16,70,强度不满足!,13.59,18,挠度满足!,多跨铰接连续：静定梁、一次超静定梁,,",
                           std::string("D,simple,") + kInitialRow,
                       }));
    EXPECT_EQ(run.err, "");
}

TEST(Batch, ExitStatusIsTheWorstRow) {
    // The ranking shown here: 0 when every row passes, 1 for a failed check, 2 for an error.
    EXPECT_EQ(Batch("id\nA\nB\n").status, 0);
    // An empty Ix cell keeps the initial text, so only row B's Ix can make a check fail.
    EXPECT_EQ(Batch("id,Ix\nA,\nB,316.9\n").status, 1);
    // Row B's unreadable Ix is an error, which outranks row A's failed check.
    EXPECT_EQ(Batch("id,Ix\nA,316.9\nB,x\nC,\n").status, 2);
    // A schedule without a single mullion checks nothing: it is refused.
    const TBatchRun headerOnly = Batch("id,model\n\n,\n");
    EXPECT_EQ(headerOnly.status, 2);
    EXPECT_EQ(headerOnly.out, Summary({}));
    EXPECT_EQ(headerOnly.err, "s.csv: no rows (the schedule holds only its header row)\n");
}

struct THeaderCase {
    const char* name;
    const char* schedule;
    const char* message;  // how standard error begins
};

// Makes gtest print a case by its name when an expectation fails.
void PrintTo(const THeaderCase& c, std::ostream* os) { *os << c.name; }

class BatchHeader : public testing::TestWithParam<THeaderCase> {};

TEST_P(BatchHeader, ThatCannotBeReadStopsBeforeAnyOutput) {
    const THeaderCase& c = GetParam();
    const TBatchRun run = Batch(c.schedule);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // rfind from position 0 checks that standard error begins with the message.
    EXPECT_EQ(run.err.rfind(c.message, 0), 0U) << run.err;
}

// Names are compared ignoring letter case, and a Chinese name stands for the same column as its
// plain name; a Chinese name followed by another field's symbol is unknown. Each case's name also
// names its generated test.
INSTANTIATE_TEST_SUITE_P(
    Refused, BatchHeader,
    testing::Values(THeaderCase{"UnknownColumn", "id,Wkk\nA,1\n", "s.csv: row 1, column 2: unknown column \"Wkk\""},
                    THeaderCase{"ColumnNamedTwice", "id,Wk,Wk\nA,1,2\n",
                                "s.csv: row 1, column 3: the column \"Wk\" names what column 2 (Wk) names already"},
                    THeaderCase{"ColumnNamedTwiceInAnotherCase", "id,Wk,wK\nA,1,2\n",
                                "s.csv: row 1, column 3: the column \"wK\" names what column 2 (Wk) names already"},
                    THeaderCase{"ColumnNamedTwiceInChinese", "ID,风荷载标准值,Wk\nA,1,2\n",
                                "s.csv: row 1, column 3: the column \"Wk\" names what column 2 (风荷载标准值) names "
                                "already"},
                    THeaderCase{"IdNamedTwice", "id,Id\nA,B\n",
                                "s.csv: row 1, column 2: the column \"Id\" names what column 1 (id) names already"},
                    THeaderCase{"ProjectColumnNamedTwiceInAnotherCase", "id,project,Project\nA,B,C\n",
                                "s.csv: row 1, column 3: the column \"Project\" names what column 2 (project) names "
                                "already"},
                    THeaderCase{"ChineseNameWithAnotherSymbol", "id,风荷载标准值Ek\nA,1\n",
                                "s.csv: row 1, column 2: unknown column \"风荷载标准值Ek\""},
                    THeaderCase{"NoIdColumn", "model,Wk\nsimple,1\n", "s.csv: row 1: no \"id\" column"},
                    THeaderCase{"Empty", "", "s.csv: the schedule is empty"},
                    THeaderCase{"OnlyEmptyCells", ",,\n\n", "s.csv: the schedule is empty"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Batch, RowsOfEmptyCellsAndUnnamedEmptyColumnsArePassedOver) {
    // CRLF line endings are read; the row of empty cells and the blank line are skipped; the
    // unnamed columns 2 and 4 are ignored with their cells. B's Wk of 1.5 is the initial value, so
    // its row matches the initial one.
    const TBatchRun run = Batch("id,,Wk,\r\nA,,,\r\n,,,\r\n\r\nB,,1.5\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Summary({std::string("A,simple,") + kInitialRow, std::string("B,simple,") + kInitialRow}));
}

TEST(Batch, DecimalCommaWithSemicolons) {
    TBatchOptions options;
    options.separator = ",";
    // With the comma as separator, cells are split at semicolons and numbers need the comma, so
    // B's 1.5 cannot be read.
    const TBatchRun run = Batch("id;Wk;f\nA;1,5;70\nB;1.5;\n", options);
    EXPECT_EQ(run.status, 2);
    // The summary itself stays comma-separated, so values that hold the decimal comma are quoted.
    EXPECT_EQ(run.out,
              Summary({"A,simple,\"78,16\",70,强度不满足!,\"13,59\",18,挠度满足!,多跨铰接连续：静定梁、一次超静定梁,,",
                       "B,simple,,,,,,,,column 2 (Wk): '1.5' is not a valid floating point value.,"}));
    // Row numbers count the header as row 1, so B is row 3.
    EXPECT_EQ(run.err, "s.csv: row 3 (id B), column 2 (Wk): '1.5' is not a valid floating point value.\n");
}

TEST(Batch, AnOverflowIsPutDownToItsColumnOnlyWhenReadingTheFieldCausedIt) {
    // GammaP is the last field read: its own overflow, then one of the
    // calculation right after it.
    const TBatchRun run = Batch("id,GammaP,Wk\nA,1E400,\nB,,1E308\n");  // B: 1.4 x 1.35E308 overflows
    // 1E400 is out of range while reading the text, so it names GammaP's column; 1E308 reads, so
    // only the calculation overflows and no column is named.
    EXPECT_EQ(run.err,
              "s.csv: row 2 (id A), column 2 (GammaP): Floating point overflow.\n"
              "s.csv: row 3 (id B): Floating point overflow.\n");
}

TEST(ReportIds, OnlyPlainFileNames) {
    // Commas, spaces, Chinese characters, a leading dot and double dots inside a name are all
    // accepted.
    for (const char* accepted : {"M-01", "M-04, corner", "立柱-A", ".hidden", "a..b"})
        EXPECT_EQ(IdProblem(accepted), "") << accepted;
    const std::string refused[] = {
        "", ".", "..", "a/b", "../x", "a\\b", std::string("a\0b", 3), "a\tb", "a\nb", "\x7F", std::string(201, 'x')};
    for (const std::string& id : refused) EXPECT_NE(IdProblem(id), "") << id;
}

TEST_F(ReportFiles, TextReportsAreWhatReportPrints) {
    TBatchOptions options;
    options.reportsDirectory = root_ / "reports";  // created on demand
    const TBatchRun run = Batch("id,f\nM-01,\nM-05,70\n", options);
    EXPECT_EQ(run.status, 1);
    // M-01 keeps the initial inputs, so its file must match the report fixture byte for byte.
    EXPECT_EQ(ReadFile(root_ / "reports" / "M-01.txt"), ReadFile(fs::path(ZANTREL_CLI_FIXTURES) / "report-simple.txt"));
    const std::string failed = ReadFile(root_ / "reports" / "M-05.txt");
    // M-05's f of 70 fails strength, so its report ends with the failing verdict and the
    // suggestion line.
    EXPECT_TRUE(failed.ends_with("\n\n结论：\n挠度满足!\n强度不满足!\n多跨铰接连续：静定梁、一次超静定梁\n")) << failed;
}

TEST_F(ReportFiles, MarkdownFencesTheReport) {
    TBatchOptions options;
    options.reportsDirectory = root_;
    options.format = TReportFormat::Markdown;
    // All three preset fields are given, so no defaults are used and no warning lifts the status
    // above strength's failure at f = 40.
    ASSERT_EQ(Batch("id,material,f,E,DeflLimitN\nM_1,``` x,40,0.7E5,180\n", options).status, 1);
    const std::string page = ReadFile(root_ / "M_1.md");
    // A material text with a run of three backticks gets a longer fence.
    EXPECT_TRUE(page.starts_with("# M\\_1\n\n````text\nZantrel\n[基本信息]\n")) << page;
    EXPECT_NE(page.find("\n5、立柱材质：``` x\n"), std::string::npos);
    EXPECT_TRUE(
        page.ends_with("结果：13.59mm≤3300/180=18mm  挠度满足!\n````\n\n## 结论：\n\n- 挠度满足!\n"
                       "- 强度不满足!\n- 各力学模型可能均不满足!\n"))
        << page;
}

TEST_F(ReportFiles, UnsafeAndRepeatedIdsAreRefusedAndNothingIsWrittenOutside) {
    const fs::path outside = root_ / "outside.txt";
    // A file outside the reports directory, reached through a symbolic link named after row L's
    // report.
    std::ofstream(outside) << "keep";
    const fs::path reports = root_ / "reports";
    fs::create_directories(reports);
    fs::create_symlink(outside, reports / "L.txt");

    TBatchOptions options;
    options.reportsDirectory = reports;
    // A's report is written; "../outside" and ".." are refused as ids; L is refused because its
    // file is a link; the second A is refused as a repeat.
    const TBatchRun run = Batch("id\nA\n../outside\n..\nL\nA\n", options);
    EXPECT_EQ(run.status, 2);
    // The link's target still holds what it held before.
    EXPECT_EQ(ReadFile(outside), "keep");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(reports)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only A's report is new; L.txt is still the link.
    EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "L.txt"}));
    EXPECT_TRUE(fs::is_symlink(reports / "L.txt"));

    std::istringstream lines(run.err);
    std::vector<std::string> messages;
    for (std::string line; std::getline(lines, line);) messages.push_back(line);
    // One message for each refused row, in row order.
    ASSERT_EQ(messages.size(), 4U) << run.err;
    EXPECT_NE(messages[0].find("row 3 (id ../outside), column 1 (id): the id \"../outside\" holds a path separator"),
              std::string::npos);
    EXPECT_NE(messages[1].find("row 4 (id ..), column 1 (id): the id \"..\" is not a file name"), std::string::npos);
    EXPECT_NE(messages[2].find("row 5 (id L): report file " + (reports / "L.txt").string() + " is a link; not written"),
              std::string::npos);
    EXPECT_NE(messages[3].find("row 6 (id A), column 1 (id): the id \"A\" was used on row 2 already"),
              std::string::npos);
}

// The column of an error is the field the error arose in, whatever the
// order of the columns; errors of the formulas name no column. The NUL is
// shown escaped, and the text after it is kept.
TEST(Batch, AnErrorNamesTheColumnOfItsFieldAndKeepsItsWholeText) {
    using namespace std::string_literals;
    // The literal is split after the NUL so the following 5 cannot be read as part of an octal
    // escape, and the s suffix keeps the NUL in the string.
    const TBatchRun run = Batch(
        "f,id,Wk,An\n"
        "1\0"
        "5,A,,\n"
        ",B,1E400,\n"
        ",C,,0\n"
        "85.5,D,1.5,16\n"s);
    EXPECT_EQ(run.status, 2);
    // Row C's An of 0 is a warning in the last column, and the division by zero it leads to fills
    // the error column.
    EXPECT_EQ(run.out, Summary({"A,simple,,,,,,,,column 1 (f): '1\\x005' is not a valid floating point value.,",
                                "B,simple,,,,,,,,column 3 (Wk): Floating point overflow.,",
                                "C,simple,,,,,,,,Floating point division by zero.,"
                                "An (立柱净截面面积) = 0: a section value must be positive",
                                std::string("D,simple,") + kInitialRow}));
    // Row C's warning names An's column 4 and comes before its error, which names no column.
    EXPECT_EQ(run.err,
              "s.csv: row 2 (id A), column 1 (f): '1\\x005' is not a valid floating point value.\n"
              "s.csv: row 3 (id B), column 3 (Wk): Floating point overflow.\n"
              "s.csv: row 4 (id C), column 4 (An): warning: An (立柱净截面面积) = 0: a section value must "
              "be positive\n"
              "s.csv: row 4 (id C): Floating point division by zero.\n"s);
}

TEST(Batch, ModelNamesAreThoseOfEveryOtherDoor) {
    // The model's names are read in any case and in Chinese; D's unknown name is an error whose
    // text holds quotes, so the summary quotes it with the quotes doubled.
    const TBatchRun run = Batch("id,model\nA,Double\nB,双跨\nC,SIMPLE\nD,triple\n");
    EXPECT_EQ(run.status, 2);
    const std::string out = run.out;
    EXPECT_NE(out.find("\nA,double,"), std::string::npos) << out;
    EXPECT_NE(out.find("\nB,double,"), std::string::npos) << out;
    EXPECT_NE(out.find("\nC,simple,"), std::string::npos) << out;
    EXPECT_NE(out.find("D,triple,,,,,,,,\"column 2 (model): unknown model \"\"triple\"\" (use simple, double, 单跨 or "
                       "双跨)\",\n"),
              std::string::npos)
        << out;
}

// Headers as people type them: any letter case, the report's Chinese names
// with or without the symbol. The summary is that of the plain names.
TEST(Batch, ColumnsAreNamedInAnyCaseAndByTheReportsNames) {
    const char* rows = "A,double,Q345(壁厚≤16),4,3.6,1.3,1.1\nB,simple,,2,3,1.4,1.05\n";
    // The run with the plain names is the reference every header below must reproduce.
    const TBatchRun plain = Batch(std::string("id,model,material,Wk,L,GammaW,GammaP\n") + rows);
    ASSERT_EQ(plain.err, "");
    for (const char* header : {"ID,MODEL,Material,wk,l,gammaw,GAMMAP\n",
                               "id,力学模型,立柱材质,风荷载标准值,立柱跨度,风荷载分项系数,材料塑性发展系数\n",
                               "id,力学模型,立柱材质,风荷载标准值Wk,立柱跨度L,风荷载分项系数γw,材料塑性发展系数γ\n",
                               "id,model,material,风荷载标准值WK,立柱跨度l,风荷载分项系数GammaW,GammaP\n"}) {
        const TBatchRun run = Batch(std::string(header) + rows);
        EXPECT_EQ(run.status, plain.status) << header;
        EXPECT_EQ(run.out, plain.out) << header;
        EXPECT_EQ(run.err, "") << header;
    }
}

// A material cell is read as the window's box completes typing; a text that
// stays no preset grade says which defaults it used.
TEST(Batch, MaterialsAreCompletedAndDefaultsAreWarnedOf) {
    // A is completed to the first grade beginning with Q235, and B is that item's text in another
    // case; C names no item, and D is "自定义" with its own f.
    const TBatchRun run = Batch("id,material,f\nA,Q235\nB,q235(壁厚≤16)\nC,Q235(壁厚<=16)\nD,自定义,215\n");
    // Warnings with no failed check and no error give status 3.
    EXPECT_EQ(run.status, 3);
    // The preset's DeflLimitN of 250 gives the limit 3300/250 = 13.2, shown as 13, where the
    // default of 180 gives 18.
    EXPECT_EQ(run.out, Summary({"A,simple,78.16,215,强度满足!,4.62,13,挠度满足!,,,",
                                "B,simple,78.16,215,强度满足!,4.62,13,挠度满足!,,,",
                                "C,simple,78.16,85.5,强度满足!,13.59,18,挠度满足!,,,\"material \"\"Q235(壁厚<=16)\"\" "
                                "is no preset grade; the defaults used: f = 85.5, DeflLimitN = 180, E = 0.7E5\"",
                                "D,simple,78.16,215,强度满足!,13.59,18,挠度满足!,,,\"material \"\"自定义\"\" has no "
                                "preset values; the defaults used: DeflLimitN = 180, E = 0.7E5\""}));
    EXPECT_EQ(run.err,
              "s.csv: row 4 (id C): warning: material \"Q235(壁厚<=16)\" is no preset grade; the defaults used: "
              "f = 85.5, DeflLimitN = 180, E = 0.7E5\n"
              "s.csv: row 5 (id D): warning: material \"自定义\" has no preset values; the defaults used: "
              "DeflLimitN = 180, E = 0.7E5\n");
}

// Every warning of a row, in the warning column and on standard error with
// its column; a warning outranks a failed check in the status, an error
// outranks a warning.
TEST(Batch, ImplausibleInputsAreWarnedOfBesideTheirResults) {
    // Row A gives two negative loads and a zero span, each of which is warned of; rows B and C use
    // plain values.
    const TBatchRun run = Batch("id,L,Wk,Ek\nA,0,-1,-0.5\nB,,,\nC,3.3,,\n");
    EXPECT_EQ(run.status, 3);
    const std::string warningA =
        "Wk (风荷载标准值) = -1: a load cannot be negative; Ek (地震荷载标准值) = -0.5: a load cannot be negative; "
        "L (立柱跨度) = 0: a span must be positive";
    EXPECT_NE(run.out.find("\nA,simple,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(",,," + warningA + "\n"), std::string::npos) << run.out;
    // Standard error lists the warnings in the order Wk, Ek, L rather than in column order, and
    // each names its own column.
    EXPECT_EQ(run.err,
              "s.csv: row 2 (id A), column 3 (Wk): warning: Wk (风荷载标准值) = -1: a load cannot be negative\n"
              "s.csv: row 2 (id A), column 4 (Ek): warning: Ek (地震荷载标准值) = -0.5: a load cannot be "
              "negative\n"
              "s.csv: row 2 (id A), column 2 (L): warning: L (立柱跨度) = 0: a span must be positive\n");

    // A warning beside a failed check gives 3; a warning beside an error gives 2.
    EXPECT_EQ(Batch("id,Wk,f\nA,-1,\nB,,40\n").status, 3);
    EXPECT_EQ(Batch("id,Wk,f\nA,-1,\nB,,x\n").status, 2);
}

std::string Encoded(const std::string& schedule, const char* name) {
    TBatchOptions options;
    // Only names that SummaryEncodingFromName accepts may be passed here.
    options.encoding = *SummaryEncodingFromName(name);
    return Batch(schedule, options).out;
}

TEST(Batch, TheSummaryInEachEncoding) {
    const std::string schedule = "id,f\n立柱-1,70\n";
    const std::string row = "78.16,70,强度不满足!,13.59,18,挠度满足!,多跨铰接连续：静定梁、一次超静定梁,,\n";
    const std::string utf8 = std::string(kSummaryHeader) + "\n立柱-1,simple," + row;
    // "utf-8-bom" writes the byte-order mark first and "utf-8" writes none; under GBK the rows'
    // Chinese texts are written in GBK's bytes, and an unknown name gives nothing.
    EXPECT_EQ(Encoded(schedule, "utf-8-bom"), "\xEF\xBB\xBF" + utf8);
    EXPECT_EQ(Encoded(schedule, "utf-8"), utf8);
    EXPECT_EQ(Encoded(schedule, "GBK"), std::string(kSummaryHeader) +
                                            "\n\xC1\xA2\xD6\xF9-1,simple,78.16,70,"
                                            "\xC7\xBF\xB6\xC8\xB2\xBB\xC2\xFA\xD7\xE3!,13.59,18,"
                                            "\xC4\xD3\xB6\xC8\xC2\xFA\xD7\xE3!,"
                                            "\xB6\xE0\xBF\xE7\xBD\xC2\xBD\xD3\xC1\xAC\xD0\xF8\xA3\xBA"
                                            "\xBE\xB2\xB6\xA8\xC1\xBA\xA1\xA2"
                                            "\xD2\xBB\xB4\xCE\xB3\xAC\xBE\xB2\xB6\xA8\xC1\xBA,,\n");
    EXPECT_EQ(SummaryEncodingFromName("latin1"), std::nullopt);
}

TEST(Batch, ACharacterGbkCannotHoldIsMarkedAndReported) {
    TBatchOptions options;
    options.encoding = TSummaryEncoding::Gbk;
    // The first id holds a character that GBK cannot encode.
    const TBatchRun run = Batch("id\nM-\xF0\x9F\x98\x80-1\nM-2\n", options);
    // The lost character is an error (status 2), yet its row is still summarised with "?" and M-2
    // follows it.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("\nM-?-1,simple,78.16,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nM-2,simple,78.16,"), std::string::npos) << run.out;
    EXPECT_EQ(run.err,
              "s.csv: row 2 (id M-\xF0\x9F\x98\x80-1): the summary's encoding cannot hold "
              "\"\xF0\x9F\x98\x80\"; written as \"?\"\n");
}

}  // namespace
}  // namespace zantrel::cli

namespace zantrel::cli {
namespace {

// Without report files the rows are only checked, not reported: the summary,
// the messages and the status are the same as when every report is written,
// for passing and failing rows, a suggestion of each kind, an error in a
// field, in the formulas and in judging after the report was begun, and the
// warnings of implausible inputs.
TEST_F(ReportFiles, CheckingWithoutReportsSummarisesAsCalculatingWithThem) {
    std::string schedule = "id,model,Wk,f,DeflLimitN,An,Ix\n";
    for (int i = 0; i < 300; ++i) {
        // Rows alternate between simple (i a multiple of 3) and double, with Wk from 1 to 9 and Ix
        // from 100 to 599. Every 17th f is unreadable, and every 23rd DeflLimitN and every 29th An
        // are 0, so errors, warnings and each verdict all occur.
        schedule += "M" + std::to_string(i) + (i % 3 ? ",double," : ",simple,") + std::to_string(1 + i % 9) + "," +
                    (i % 17 == 0 ? "x" : std::to_string(30 + i % 80)) + "," + (i % 23 == 0 ? "0" : "180") + "," +
                    (i % 29 == 0 ? "0" : "16") + "," + std::to_string(100 + i % 500) + "\n";
    }
    TBatchOptions options;
    options.reportsDirectory = root_ / "reports";
    const TBatchRun reported = Batch(schedule, options);
    const TBatchRun checked = Batch(schedule);
    EXPECT_EQ(checked.status, reported.status);
    EXPECT_EQ(checked.out, reported.out);
    EXPECT_EQ(checked.err, reported.err);
    // Shows that the schedule reaches each kind of outcome, so the equalities above compare more
    // than passing rows.
    for (const char* found : {"强度不满足!", "挠度不满足!", "：静定梁、一次超静定梁,", "：一次超静定梁,",
                              "各力学模型可能均不满足!", "Floating point division by zero", "column 4 (f)",
                              ",An (立柱净截面面积) = 0: a section value must be positive\n"})
        EXPECT_NE(checked.out.find(found), std::string::npos) << found;
}

// A schedule whose reading is interrupted by a signal that arrives while its
// bytes are being read.
class TInterruptedWhileRead : public std::streambuf {
public:
    explicit TInterruptedWhileRead(std::string text) : text_(std::move(text)) {}

protected:
    // Hands over the whole text on the first call, after recording SIGINT through
    // SetInterruptSignal; every later call reports the end of input.
    int_type underflow() override {
        if (gave_) return traits_type::eof();
        gave_ = true;
        SetInterruptSignal(SIGINT);
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        // Returns the first character without consuming it, as underflow must.
        return traits_type::to_int_type(text_.front());
    }

private:
    std::string text_;
    bool gave_ = false;
};

// Ctrl-C while a schedule that cannot be read on is read: the rows not yet
// calculated are left, a last row says the run was interrupted, both
// problems are reported, and the status is that of the signal.
TEST(Batch, AnInterruptionDuringASyntaxErrorEndsTheRunAsInterrupted) {
    // Row 3's cell "x"y has text after its closing quote, which is the syntax error reported at
    // column 2.
    TInterruptedWhileRead buffer("id\nA\nB,\"x\"y\nC\n");
    std::istream in(&buffer);
    std::ostringstream out, err;
    TBatchOptions options;
    options.sourceName = "s.csv";
    struct TLowered {
        // Clears the recorded signal when the test's scope ends, even if an ASSERT returned early,
        // so that later tests do not see it.
        ~TLowered() { SetInterruptSignal(0); }
    } lowered;
    const int status = RunBatch(in, options, out, err);
    // 128 plus the signal's number, the status shells give a process that a signal ended.
    EXPECT_EQ(status, 128 + SIGINT);
    // No row was calculated: the only row is the interruption's, with every cell before its error
    // column empty.
    EXPECT_EQ(out.str(),
              Summary({",,,,,,,,,interrupted by SIGINT before any row; the rows after it were not checked,"}));
    EXPECT_NE(err.str().find("s.csv: row 3, column 2: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("s.csv: interrupted by SIGINT before any row"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace zantrel::cli
