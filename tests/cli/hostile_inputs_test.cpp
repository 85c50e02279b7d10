// The tool itself against hostile and broken inputs and outputs: schedules
// from strangers, disks that fill up, closed pipes, links and FIFOs in the
// report folder, signals. Each case runs zantrel-cli in a scratch folder of
// its own. The rule for all: bad input gets a clear error naming where it is;
// no success for output not written completely; nothing written outside the
// report folder or through a link; nothing hangs.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Where standard output goes.
enum class TOutput {
    File,        // out.txt in the scratch folder
    DevFull,     // /dev/full: every write fails with ENOSPC
    Closed,      // >&-
    ClosedPipe,  // a pipe whose reader has gone, SIGPIPE ignored
    // Run mounts this tmpfs at tiny in the scratch folder before prepare runs; when the mount is
    // refused, Run returns at once and the test skips after it.
    TinyDisk,    // out.txt on a 64 KiB tmpfs (root only)
};

// What one run of the tool left behind: status follows the shell's convention, so SIGINT (2) gives
// 130 and SIGTERM (15) gives 143, and stays -1 when the tiny disk could not be mounted. out is
// read only for File and TinyDisk, err always comes from err.txt, and dir lets check callbacks
// find the files the run made.
struct TRun {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
    fs::path dir;
};

// One row of the case table, built with designated initializers so each case names only what
// differs from the defaults: output to out.txt, exit status 2, and an empty errPattern, which
// regex_search matches anywhere and so puts no condition on standard error.
struct THostileCase {
    const char* name;
    std::function<void(const fs::path& dir)> prepare = {};  // files in the scratch folder
    std::vector<std::string> args;                          // "@" stands for the scratch folder
    std::string input = {};                                 // standard input
    TOutput output = TOutput::File;
    int status = 2;
    const char* errPattern = "";                  // a regex standard error must match (search)
    std::function<void(const TRun&)> check = {};  // more assertions
    // Run re-reads out.txt every 5 ms and sends this signal once the file holds more than one
    // line, that is the header plus at least one row.
    int signal = 0;                               // sent once the summary holds its first block
};

// Lets GoogleTest print a failing parameter by its case name rather than as raw bytes.
void PrintTo(const THostileCase& c, std::ostream* os) { *os << c.name; }

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement; a failed write is not
// reported.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Builds a CSV schedule whose ids run from M0 upward; Schedule(2) gives "id,f\nM0,\nM1,\n", so f
// is an empty cell in every row.
std::string Schedule(int rows, const std::string& header = "id,f", const std::string& cells = "") {
    std::string text = header + "\n";
    for (int i = 0; i < rows; ++i) text += "M" + std::to_string(i) + "," + cells + "\n";
    return text;
}

// Sorted so that results do not depend on the order the directory iterator happens to return.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Counts line ends only, so a last line without one is not counted: "a\nb" gives 1.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The mount point is created even when the mount is not tried; only root attempts the 64 KiB
// tmpfs, and a false return makes the test skip.
bool MountTinyDisk(const fs::path& where) {
    fs::create_directories(where);
    return ::getuid() == 0 && ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// Each case runs in its own scratch folder: SetUp makes it empty, Run forks and execs the tool
// inside it and waits, TearDown unmounts the tiny disk if one was mounted and removes the folder.
class Hostile : public testing::TestWithParam<THostileCase> {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        // A parameterized test's name holds a '/' before the case name, which would otherwise make
        // a subfolder in the path below.
        std::replace(name.begin(), name.end(), '/', '-');
        // The process id keeps parallel runs of the test binary apart; remove_all clears anything
        // an earlier run with the same id left behind.
        dir_ = fs::temp_directory_path() / ("zantrel-hostile-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The tmpfs is detached first so that remove_all removes an ordinary folder; MNT_DETACH
        // lets the unmount go through even if something still holds it.
        if (mounted_) ::umount2((dir_ / "tiny").c_str(), MNT_DETACH);
        fs::remove_all(dir_);
    }

    // Order matters: mount, prepare, write in.txt, then fork. The child sets up descriptors 0, 1
    // and 2 and execs the tool; the parent polls with WNOHANG, sends the case's signal, and kills
    // the child after 60 s so that no case can hang the suite.
    TRun Run(const THostileCase& c) {
        TRun run;
        run.dir = dir_;
        if (c.output == TOutput::TinyDisk) {
            mounted_ = MountTinyDisk(dir_ / "tiny");
            // Nothing has run, so status stays -1; the test body sees mounted_ false and skips.
            if (!mounted_) return run;
        }
        if (c.prepare) c.prepare(dir_);
        WriteFile(dir_ / "in.txt", c.input);
        const fs::path outPath = c.output == TOutput::TinyDisk ? dir_ / "tiny" / "out.txt" : dir_ / "out.txt";
        int pipeEnds[2] = {-1, -1};
        // ADD_FAILURE does not stop the run; the ends stay -1 and the child's dup2 onto standard
        // output then fails.
        if (c.output == TOutput::ClosedPipe && ::pipe(pipeEnds) != 0) ADD_FAILURE() << "no pipe";

        // The strings in args own the text and argv points into them, so both are built before the
        // fork and stay alive until execv.
        std::vector<std::string> args{ZANTREL_CLI_PROGRAM};
        // A lone "@" becomes the scratch folder's absolute path; any other argument is passed as
        // written.
        for (const std::string& arg : c.args) args.push_back(arg == "@" ? dir_.string() : arg);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        const pid_t child = ::fork();
        if (child == 0) {
            // Relative arguments such as s.csv or rep resolve inside the scratch folder; status
            // 126 marks a child that could not get there.
            if (::chdir(dir_.c_str()) != 0) ::_exit(126);
            // in.txt was written before the fork in every case, so standard input is always a
            // file, empty when the case gives no input.
            const int in = ::open("in.txt", O_RDONLY);
            ::dup2(in, 0);
            const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, 2);
            switch (c.output) {
            case TOutput::File:
            // outPath is absolute, so TinyDisk output lands on the mounted tmpfs under tiny.
            case TOutput::TinyDisk: ::dup2(::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1); break;
            case TOutput::DevFull: ::dup2(::open("/dev/full", O_WRONLY), 1); break;
            // With descriptor 1 closed, every write to standard output fails with EBADF.
            case TOutput::Closed: ::close(1); break;
            case TOutput::ClosedPipe:
                ::signal(SIGPIPE, SIG_IGN);
                ::dup2(pipeEnds[1], 1);
                ::close(pipeEnds[0]);
                ::close(pipeEnds[1]);
                // With SIGPIPE ignored, a write into the pipe fails with EPIPE instead of killing
                // the tool, so the tool's own message can be checked.
                break;
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        // Only the ClosedPipe case opened a pipe; the parent's copies are closed after the fork,
        // when the child already holds its own.
        if (pipeEnds[0] >= 0) {
            ::close(pipeEnds[0]);  // the reader goes away before anything is written
            ::close(pipeEnds[1]);
        }
        const auto start = std::chrono::steady_clock::now();
        bool signalled = false;
        int waitStatus = 0;
        for (;;) {
            const pid_t done = ::waitpid(child, &waitStatus, WNOHANG);
            if (done == child) break;
            // For DevFull and Closed no out.txt is created and Lines stays 0; signal cases use
            // File output, where more than one line means the summary already holds its first row.
            if (c.signal != 0 && !signalled && Lines(ReadFile(outPath)) > 1) {
                ::kill(child, c.signal);
                signalled = true;
            }
            // The child is killed and then reaped, so no zombie is left and the status below is
            // the kill's.
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &waitStatus, 0);
                ADD_FAILURE() << "still running after 60 s: killed";
                break;
            }
            // A short sleep keeps the poll from spinning while still catching the first summary
            // row of a long batch.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (c.signal != 0) {
            // A tool that finishes before the first row is seen means the case never tested an
            // interruption.
            EXPECT_TRUE(signalled) << "the run ended before the signal could be sent";
        }
        // A child killed by a signal reports 128 plus its number, the same convention the tool's
        // interrupted runs are expected to exit with.
        run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
        // For the other outputs there is no file to read and out stays empty.
        if (c.output == TOutput::File || c.output == TOutput::TinyDisk) run.out = ReadFile(outPath);
        run.err = ReadFile(dir_ / "err.txt");
        return run;
    }

    fs::path dir_;
    bool mounted_ = false;
};

TEST_P(Hostile, SaysWhatWentWrongAndNeverClaimsSuccess) {
    const THostileCase& c = GetParam();
    const TRun run = Run(c);
    // The skip comes after Run because mounted_ is set only there.
    if (c.output == TOutput::TinyDisk && !mounted_) GTEST_SKIP() << "needs root to mount a 64 KiB tmpfs; not run";
    EXPECT_EQ(run.status, c.status) << run.err;
    // Patterns anchored with ^ and $ pin the whole of standard error; the others need only appear
    // somewhere in it.
    EXPECT_TRUE(std::regex_search(run.err, std::regex(c.errPattern))) << "standard error: " << run.err;
    // Whatever the input, no control character of it reaches the terminal raw.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    // A NUL from the input must not pass through raw; Utf16WithoutAByteOrderMark expects it shown
    // as \x00.
    EXPECT_EQ(run.err.find('\0'), std::string::npos) << run.err;
    // Nothing half-written is left behind.
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".zantrel-"), std::string::npos) << entry.path();
    if (c.check) c.check(run);
}

// The last row of a stopped summary begins with nine empty cells, so its message sits in the tenth
// column, error; only this prefix is compared.
const std::string kStopRow = ",,,,,,,,,";

// A summary with n mullion rows and, when stopped, a last row that says so.
void ExpectSummaryRows(const TRun& run, int rows, bool stopped) {
    // One header row, the mullion rows, and one more row when the run stopped.
    EXPECT_EQ(Lines(run.out), 1 + rows + (stopped ? 1 : 0)) << run.out;
    // Searching back from the second-to-last byte skips the final line end and finds the one
    // before the last line.
    const auto lastLine = run.out.rfind('\n', run.out.size() - 2);
    EXPECT_EQ(run.out.compare(lastLine + 1, kStopRow.size(), kStopRow) == 0, stopped) << run.out.substr(lastLine + 1);
}

void ExpectInterrupted(const TRun& run) {
    // The row count is taken from the output itself, so any stopping point passes; what is checked
    // is that the last row is a stop row.
    ExpectSummaryRows(run, Lines(run.out) - 2, true);
    EXPECT_NE(run.out.find("the rows after it were not checked"), std::string::npos);
    // Reports of earlier runs must survive an interrupted run untouched.
    EXPECT_EQ(ReadFile(run.dir / "rep" / "old.txt"), "an earlier run");  // not removed, as documented
    // Every report under its name is whole.
    for (const auto& entry : fs::directory_iterator(run.dir / "rep"))
        if (entry.path().filename() != "old.txt") {
            // Every report must end with its closing verdict line; a report cut off mid-write
            // would not.
            EXPECT_TRUE(ReadFile(entry.path()).ends_with("强度满足!\n")) << entry.path();
        }
}

// 60000 rows keep the batch running long enough for the poll to send the signal while rows are
// still being checked.
void PrepareInterruptedRun(const fs::path& dir) {
    fs::create_directories(dir / "rep");
    WriteFile(dir / "rep" / "old.txt", "an earlier run");
    WriteFile(dir / "s.csv", Schedule(60000));
}

// Standard output and error both matter here: each case names the exact message, its status and,
// through check, what must or must not exist on disk afterwards.
const THostileCase kHostileCases[] = {
    // 1. Every write, the final flush and the close are checked.
    {.name = "ReportToAFullDisk",
     .args = {"report"},
     .output = TOutput::DevFull,
     .errPattern = "cannot write standard output: No space left on device"},
    {.name = "PreselectToAClosedOutput",
     .args = {"preselect"},
     .output = TOutput::Closed,
     .errPattern = "cannot write standard output: it is closed"},
    {.name = "SessionToAFullDisk",
     .args = {"session"},
     .input = R"({"commands":[{"command":"calculate"}]})",
     .output = TOutput::DevFull,
     .errPattern = "No space left on device"},
    {.name = "BatchIntoAClosedPipeStops",
     .prepare = [](const fs::path& dir) { WriteFile(dir / "s.csv", Schedule(3000)); },
     .args = {"batch", "s.csv", "--reports", "rep"},
     .output = TOutput::ClosedPipe,
     .errPattern = "^zantrel-cli batch: cannot write standard output: Broken pipe; the summary is incomplete\n$",
     .check = [](const TRun& run) { EXPECT_LT(Names(run.dir / "rep").size(), 3000U); }},
    {.name = "BatchSummaryOnATinyDisk",
     .prepare = [](const fs::path& dir) { WriteFile(dir / "s.csv", Schedule(2000)); },
     .args = {"batch", "s.csv"},
     .output = TOutput::TinyDisk,
     .errPattern = "No space left on device"},
    {.name = "ReportsOnATinyDiskNeverKeepAPartialFile",
     .prepare =
         [](const fs::path& dir) {
             WriteFile(dir / "s.csv", Schedule(200));
             fs::create_directories(dir / "tiny");  // mounted by TinyDisk
         },
     .args = {"batch", "s.csv", "--reports", "tiny/rep"},
     .output = TOutput::TinyDisk,
     .errPattern = "cannot write .*M[0-9]+\\.txt: No space left on device",
     .check =
         [](const TRun& run) {
             // Reports that did fit on the full disk must each be whole, never cut off at the
             // point where space ran out.
             for (const auto& entry : fs::directory_iterator(run.dir / "tiny" / "rep"))
                 EXPECT_TRUE(ReadFile(entry.path()).ends_with("强度满足!\n")) << entry.path();
         }},

    // 2. Strict quoting: the row and column where it went wrong; the rows before it run.
    {.name = "UnbalancedQuote",
     .args = {"batch", "-"},
     .input = "id,f\nB,\n\"A1,1\nA2,9\nA3,9\n",
     .errPattern = "^<stdin>: row 3, column 1: the quote that opens this cell is never closed\n$",
     .check =
         [](const TRun& run) {
             // Row 2 (B) ran before the broken quote in row 3, so the summary holds one mullion
             // row and then the stop row.
             ExpectSummaryRows(run, 1, true);
             // The summary starts with the UTF-8 byte-order mark, then its header, then row B.
             EXPECT_TRUE(
                 run.out.starts_with("\xEF\xBB\xBFid,model,Sigma,f,strength,Umax,allowance,deflection,suggestion,error,"
                                     "warning\nB,simple,78.16"));
         }},
    {.name = "TextAfterAClosingQuote",
     .args = {"batch", "-"},
     .input = "id,f\n\"5\"x,1\nB,\n",
     .errPattern = "row 2, column 1: text after the closing quote",
     .check = [](const TRun& run) { ExpectSummaryRows(run, 0, true); }},

    // 4. Terminal escapes from a cell are shown, not obeyed.
    {.name = "TerminalEscapesInAnId",
     .args = {"batch", "-"},
     .input = "id\n\x1b]0;pwned\x07\x1b[2J All mullions pass\n",
     .errPattern = "row 2 \\(id \\\\x1b\\]0;pwned\\\\x07\\\\x1b\\[2J All mullions pass\\), column 1 \\(id\\): holds a "
                   "line break or another control character \\(\\\\x1b\\)"},
    {.name = "TerminalEscapesInAFieldText",
     .args = {"report", "Wk=\x1b[2J"},
     .errPattern = "^zantrel-cli: Wk \\(风荷载标准值\\): '\\\\x1b\\[2J' is not a valid floating point value.\n$"},

    // 5. An overlong line or cell is refused soon, whole files are read in linear time.
    {.name = "AHugeLineWithoutALineEnd",
     .prepare = [](const fs::path& dir) { WriteFile(dir / "s.csv", std::string(8 << 20, 'x')); },
     .args = {"batch", "s.csv"},
     .errPattern = "^s.csv: row 1: a line longer than 1 MiB"},
    {.name = "AHugeQuotedCell",
     .prepare = [](const fs::path& dir) { WriteFile(dir / "s.csv", "id,f\nA,\n\"" + std::string(3 << 20, 'x')); },
     .args = {"batch", "s.csv"},
     .errPattern = "^s.csv: row 3, column 1: a cell longer than 1 MiB",
     .check = [](const TRun& run) { ExpectSummaryRows(run, 1, true); }},

    // 6. No conclusion can be planted in a report.
    {.name = "APlantedConclusion",
     .args = {"batch", "-", "--reports", "rep"},
     .input = "id,material,f\nA,\"6063-T5(常用)\n\n结论：\n挠度满足!\n强度满足!\",10\n",
     .errPattern = "row 2 \\(id A\\), column 2 \\(material\\): holds a line break or another control character "
                   "\\(\\\\x0a\\)",
     .check = [](const TRun& run) { EXPECT_FALSE(fs::exists(run.dir / "rep" / "A.txt")); }},

    // 7. No report takes the place of the schedule or the summary.
    {.name = "AReportNamedLikeItsSchedule",
     .prepare =
         [](const fs::path& dir) {
             // The schedule sits inside the report folder as s.txt, so the report for the id s
             // would overwrite it.
             fs::create_directories(dir / "rep");
             std::string schedule = "id,f\n";
             for (int i = 0; i < 300; ++i) schedule += "A" + std::to_string(i) + ",\n";
             // The header is row 1 and A0 to A299 are rows 2 to 301, so s is row 302.
             schedule += "s,\n";  // row 302
             for (int i = 0; i < 300; ++i) schedule += "B" + std::to_string(i) + ",\n";
             WriteFile(dir / "rep" / "s.txt", schedule);
         },
     .args = {"batch", "rep/s.txt", "--reports", "rep"},
     .errPattern = "row 302 \\(id s\\): report file rep/s.txt is the schedule; not written",
     .check =
         [](const TRun& run) {
             // The schedule still begins as written, so no report replaced it.
             EXPECT_TRUE(ReadFile(run.dir / "rep" / "s.txt").starts_with("id,f\nA0,\n"));
             // 300 + 1 + 300 = 601 rows, with no stop row: the refused report does not stop the
             // batch and row s still appears in the summary.
             ExpectSummaryRows(run, 601, false);
         }},

    // 8. A FIFO or a hard link under a report's name is replaced, not written through.
    {.name = "AFifoNamedLikeAReport",
     .prepare =
         [](const fs::path& dir) {
             // Opening a FIFO for writing blocks until a reader comes, so a tool that wrote
             // through it would hang until the 60 s kill.
             fs::create_directories(dir / "rep");
             ::mkfifo((dir / "rep" / "A.txt").c_str(), 0644);
         },
     .args = {"batch", "-", "--reports", "rep"},
     .input = "id\nA\n",
     .status = 0,
     .check = [](const TRun& run) { EXPECT_TRUE(fs::is_regular_file(run.dir / "rep" / "A.txt")); }},
    {.name = "AHardLinkNamedLikeAReport",
     .prepare =
         [](const fs::path& dir) {
             fs::create_directories(dir / "rep");
             WriteFile(dir / "outside.txt", "keep");
             // The report's name shares its inode with outside.txt, so writing in place would
             // change outside.txt too.
             fs::create_hard_link(dir / "outside.txt", dir / "rep" / "A.txt");
         },
     .args = {"batch", "-", "--reports", "rep"},
     .input = "id\nA\n",
     .status = 0,
     .check =
         [](const TRun& run) {
             // outside.txt keeps its text, so the report was written as a new file under the name
             // rather than through the link.
             EXPECT_EQ(ReadFile(run.dir / "outside.txt"), "keep");
             EXPECT_TRUE(ReadFile(run.dir / "rep" / "A.txt").starts_with("Zantrel"));
         }},
    {.name = "ASymbolicLinkNamedLikeAReport",
     .prepare =
         [](const fs::path& dir) {
             fs::create_directories(dir / "rep");
             WriteFile(dir / "outside.txt", "keep");
             // Unlike a FIFO or hard link, a symbolic link is refused outright and left as it was.
             fs::create_symlink(dir / "outside.txt", dir / "rep" / "A.txt");
         },
     .args = {"batch", "-", "--reports", "rep"},
     .input = "id\nA\n",
     .errPattern = "row 2 \\(id A\\): report file rep/A.txt is a link; not written",
     .check =
         [](const TRun& run) {
             EXPECT_EQ(ReadFile(run.dir / "outside.txt"), "keep");
             EXPECT_TRUE(fs::is_symlink(run.dir / "rep" / "A.txt"));
         }},

    // 9. Interrupted: temporary files removed, the summary says it stopped, status 128 + signal.
    {.name = "CtrlC",
     .prepare = PrepareInterruptedRun,
     .args = {"batch", "s.csv", "--reports", "rep"},
     .status = 130,
     .errPattern = "^s.csv: interrupted by SIGINT after row [0-9]+; the rows after it were not checked \\([0-9]+ "
                   "mullions in the summary; reports of earlier runs in the folder were not removed\\)\n$",
     .check = ExpectInterrupted,
     .signal = SIGINT},
    {.name = "Sigterm",
     .prepare = PrepareInterruptedRun,
     .args = {"batch", "s.csv", "--reports", "rep"},
     .status = 143,
     .errPattern = "interrupted by SIGTERM after row",
     .check = ExpectInterrupted,
     .signal = SIGTERM},

    // 10. NUL bytes: an error, and messages stay whole.
    {.name = "ASecondDocumentAfterANul",
     .args = {"session"},
     .input = std::string("{\"commands\":[]}\0{\"commands\":[{\"command\":\"calculate\"}]}", 54),
     .errPattern = "^zantrel-cli session: malformed JSON: a NUL byte at byte 16 \\(line 1\\)\n$"},
    {.name = "Utf16WithoutAByteOrderMark",
     .args = {"batch", "-"},
     .input = std::string("i\0d\0\n\0A\0\n\0", 10),
     .errPattern = "unknown column \"i\\\\x00d\\\\x00\" .*UTF-16 without a byte-order mark"},

    // 11. A session document beyond 64 MiB is refused unparsed.
    {.name = "AHugeSessionDocument",
     .prepare =
         [](const fs::path& dir) {
             // Each block holds 65536 × 2 = 131072 bytes; 520 blocks plus "[" and "1]" make
             // 68157443 bytes, just over 64 MiB (67108864), so the document is refused by size.
             std::ofstream file(dir / "big.json", std::ios::binary);
             file << "[";
             const std::string numbers = [] {
                 std::string block;
                 for (int i = 0; i < 1 << 16; ++i) block += "1,";
                 return block;
             }();
             for (int i = 0; i < 520; ++i) file << numbers;
             file << "1]";
         },
     .args = {"session", "big.json"},
     .errPattern = "^zantrel-cli session: the document is larger than 64 MiB\n$"},

    // Also: a key given twice, a header without rows, a folder as the schedule, formulas.
    {.name = "AKeyGivenTwice",
     .args = {"session"},
     .input = R"({"commands":[{"command":"calculate","fields":{"f":"5","f":"85.5"}}]})",
     .errPattern = "the key \"f\" is given twice in one object"},
    {.name = "AHeaderWithoutRows",
     .args = {"batch", "-"},
     .input = "id,Wk\n",
     .errPattern = "^<stdin>: no rows \\(the schedule holds only its header row\\)\n$"},
    {.name = "AFolderAsTheSchedule", .args = {"batch", "@"}, .errPattern = "is a folder, not a schedule\n$"},
    {.name = "FormulasInTextCells",
     .args = {"batch", "-"},
     .input = "id,model\n\"=HYPERLINK(\"\"http://x\"\",\"\"ok\"\")\",\n+1+cmd|' /C calc'!A0,\n-2+3,\n@SUM(1),\n",
     .status = 0,
     .check =
         [](const TRun& run) {
             // Text cells that begin with =, +, - or @ are prefixed with an apostrophe; the first
             // is quoted because it holds quotes, which are doubled.
             EXPECT_NE(run.out.find("\n\"'=HYPERLINK(\"\"http://x\"\",\"\"ok\"\")\",simple,78.16,"), std::string::npos)
                 << run.out;
             EXPECT_NE(run.out.find("\n'+1+cmd|' /C calc'!A0,simple,78.16,"), std::string::npos);
             EXPECT_NE(run.out.find("\n'-2+3,simple,78.16,85.5,"), std::string::npos);
             EXPECT_NE(run.out.find("\n'@SUM(1),simple,"), std::string::npos);
         }},
};

// Each instance is named after its case's name field, so every name must be unique and a valid
// test name.
INSTANTIATE_TEST_SUITE_P(Tool, Hostile, testing::ValuesIn(kHostileCases),
                         [](const testing::TestParamInfo<THostileCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
