#pragma once
// Reading a mullion schedule as spreadsheet programs save it, once its bytes
// are decoded to UTF-8 (text_decoder.h): split into records by RFC 4180
// rules, one record at a time.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zantrel::cli {

// The longest cell and the longest line (record) a schedule may hold, in
// bytes of UTF-8: no mullion needs more, and a schedule that holds more is
// broken (a quote never closed, a file that is no schedule).
inline constexpr std::size_t kLongestScheduleLine = std::size_t{1} << 20;

// Text that is no CSV the reader accepts: a quote never closed, text after a
// closing quote, a quote inside an unquoted cell, a cell or line beyond
// kLongestScheduleLine. Names the row and the column where it went wrong
// ("row 3, column 1: ...").
class TCsvSyntaxError : public std::runtime_error {
public:
    TCsvSyntaxError(std::uint64_t row, std::size_t column, const std::string& problem)
        : std::runtime_error("row " + std::to_string(row) + (column > 0 ? ", column " + std::to_string(column) : "") +
                             ": " + problem),
          row_(row) {}
    std::uint64_t Row() const { return row_; }

private:
    std::uint64_t row_;
};

// One record of the schedule: its cells and its row number (the first record
// is row 1; empty lines count as rows, as a spreadsheet numbers them).
using TRecordHandler = std::function<void(std::span<const std::string> cells, std::uint64_t row)>;

// Splits UTF-8 text into CSV records with libcsv: cells separated by the
// delimiter, quoted cells with doubled quotes, line breaks and delimiters
// inside quotes, CRLF or LF line ends. Cells keep their blanks. The delimiter
// is the comma unless the first line holds none and holds a semicolon (as
// spreadsheet programs write under a decimal comma) or a tab. Empty lines are
// not passed on. Quoting is strict: a quote that is never closed, text after
// a closing quote ("5"x) and a quote inside a cell that does not begin with
// one raise TCsvSyntaxError, as does a cell or line longer than
// kLongestScheduleLine; the records before it have been passed on. An
// exception of the handler ends the reading: it is rethrown by Feed or Finish
// once libcsv has returned.
class TCsvRecords {
public:
    explicit TCsvRecords(TRecordHandler handler);
    ~TCsvRecords();
    TCsvRecords(const TCsvRecords&) = delete;
    TCsvRecords& operator=(const TCsvRecords&) = delete;

    void Feed(std::string_view text);
    void Finish();

    char Delimiter() const { return delimiter_; }

private:
    struct TParser;
    void Start(std::string_view firstLine);
    void Parse(std::string_view text);
    void ParseSlice(std::string_view text);
    [[noreturn]] void SyntaxError(bool atEnd) const;
    static void CellEnd(void* cell, std::size_t length, void* self);
    static void RecordEnd(int terminator, void* self);

    TRecordHandler handler_;
    std::unique_ptr<TParser> parser_;
    bool started_ = false;
    std::string head_;  // text held back until the first line end is known
    char delimiter_ = ',';
    std::vector<std::string> cells_;
    std::size_t cellCount_ = 0;
    std::size_t recordBytes_ = 0;  // of the cells of the record so far
    std::uint64_t row_ = 0;
    int lastTerminator_ = 0;
    std::exception_ptr failure_;  // raised by the handler, rethrown outside libcsv
};

}  // namespace zantrel::cli
