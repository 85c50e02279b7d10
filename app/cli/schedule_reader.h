#pragma once
// Reading a mullion schedule as spreadsheet programs save it: the bytes are
// decoded to UTF-8 (UTF-8 with or without a byte-order mark, GBK as Chinese
// spreadsheet programs write it, UTF-16 with a byte-order mark), then split
// into records by RFC 4180 rules, one record at a time.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zantrel::cli {

enum class TScheduleEncoding { Undecided, Utf8, Gbk, Utf16LE, Utf16BE };

std::string_view EncodingName(TScheduleEncoding encoding);

// The replacement character that stands for bytes that could not be decoded.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Turns the bytes of a schedule into UTF-8, chunk by chunk. A byte-order mark
// decides the encoding and is dropped. Without one, text stays undecided while
// it is plain ASCII; then the first 4 KiB from the first other byte on (or
// all that is left, if less) decide: UTF-8 if they are valid UTF-8, else GBK (decoded as GB18030, which reads every
// GBK text alike and more). Bytes that do not decode become U+FFFD. A
// character split between two chunks is completed by the next one.
class TTextDecoder {
public:
    TTextDecoder();
    ~TTextDecoder();
    TTextDecoder(const TTextDecoder&) = delete;
    TTextDecoder& operator=(const TTextDecoder&) = delete;

    // Appends the UTF-8 text of the next bytes to out.
    void Decode(std::string_view bytes, std::string& out);
    // The end of the input: an incomplete character left over becomes U+FFFD.
    void Finish(std::string& out);

    TScheduleEncoding Encoding() const { return encoding_; }

private:
    void Process(std::string_view bytes, std::string& out, bool final);
    void Decide(std::string_view bytes);
    void Convert(std::string_view bytes, std::string& out, bool final);
    void Open(const char* from);

    TScheduleEncoding encoding_ = TScheduleEncoding::Undecided;
    bool bomChecked_ = false;
    std::string pending_;  // bytes not yet converted
    void* converter_ = nullptr;
};

// One record of the schedule: its cells and its row number (the first record
// is row 1; empty lines count as rows, as a spreadsheet numbers them).
using TRecordHandler = std::function<void(std::span<const std::string> cells, std::uint64_t row)>;

// Splits UTF-8 text into CSV records with libcsv: cells separated by the
// delimiter, quoted cells with doubled quotes, line breaks and delimiters
// inside quotes, CRLF or LF line ends. Cells keep their blanks. The delimiter
// is the comma unless the first line holds none and holds a semicolon (as
// spreadsheet programs write under a decimal comma) or a tab. Empty lines are
// not passed on. An exception of the handler ends the reading: it is
// rethrown by Feed or Finish once libcsv has returned.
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
    static void CellEnd(void* cell, std::size_t length, void* self);
    static void RecordEnd(int terminator, void* self);

    TRecordHandler handler_;
    std::unique_ptr<TParser> parser_;
    bool started_ = false;
    std::string head_;  // text held back until the first line end is known
    char delimiter_ = ',';
    std::vector<std::string> cells_;
    std::size_t cellCount_ = 0;
    std::uint64_t row_ = 0;
    int lastTerminator_ = 0;
    std::exception_ptr failure_;  // raised by the handler, rethrown outside libcsv
};

}  // namespace zantrel::cli
