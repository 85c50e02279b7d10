/*
 * Feeds decoded UTF-8 text to libcsv, holding the text back until the first line end is seen so
 * that the delimiter can be chosen from that line, then parsing it in 64 KiB slices. libcsv calls
 * CellEnd for each cell and RecordEnd for each line end; the cells are copied into a reused
 * vector, and each record that holds cells goes to the handler with its row number. Anything that
 * goes wrong inside those callbacks is kept in failure_ and rethrown only after csv_parse or
 * csv_fini has returned, so no exception passes through libcsv. Finish ends the last record and
 * must come after the last Feed.
 */
#include "schedule_reader.h"

#include <cerrno>
#include <stdexcept>

#include <csv.h>

namespace zantrel::cli {

struct TCsvRecords::TParser {
    csv_parser parser{};
};

namespace {

// Reports no byte as blank, so libcsv trims nothing and cells keep their leading and trailing
// spaces.
int NoBlanks(unsigned char) { return 0; }

}  // namespace

TCsvRecords::TCsvRecords(TRecordHandler handler) : handler_(std::move(handler)), parser_(std::make_unique<TParser>()) {}

TCsvRecords::~TCsvRecords() {
    // Only Start calls csv_init, so only a started parser is freed.
    if (started_) csv_free(&parser_->parser);
}

void TCsvRecords::Start(std::string_view firstLine) {
    // A comma anywhere in the first line keeps the comma; otherwise a semicolon is chosen over a
    // tab. For example "id;Wk\tx" gives ';', and "id" alone keeps ','.
    if (firstLine.find(',') == std::string_view::npos) {
        if (firstLine.find(';') != std::string_view::npos)
            delimiter_ = ';';
        else if (firstLine.find('\t') != std::string_view::npos)
            delimiter_ = '\t';
    }
    // CSV_STRICT makes csv_parse stop early on bad quoting, CSV_STRICT_FINI makes csv_fini fail on
    // an unclosed quote, and CSV_REPALL_NL reports every line end to RecordEnd, including those
    // that close no record, which the row count needs.
    if (csv_init(&parser_->parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0)
        throw std::runtime_error("cannot start the CSV parser");
    csv_set_space_func(&parser_->parser, NoBlanks);
    csv_set_delim(&parser_->parser, static_cast<unsigned char>(delimiter_));
    started_ = true;
}

void TCsvRecords::Feed(std::string_view text) {
    if (started_) {
        Parse(text);
        return;
    }
    // Only the new text is searched, so a long first line costs its length once.
    const std::size_t searched = head_.size();
    head_.append(text);
    const auto lineEnd = head_.find_first_of("\r\n", searched);
    if (lineEnd == std::string::npos) {
        // With no line end yet, the held text can only grow, so it is refused as row 1 once it
        // passes the limit.
        if (head_.size() > kLongestScheduleLine)
            throw TCsvSyntaxError(1, 0, "a line longer than 1 MiB (the schedule holds no line end)");
        return;
    }
    // The first line is parsed along with the rest of the held text, and head_ is then released
    // because it is never used again.
    Start(std::string_view(head_).substr(0, lineEnd));
    Parse(head_);
    head_.clear();
    head_.shrink_to_fit();
}

void TCsvRecords::Finish() {
    if (!started_) {
        // Input with no line end at all (or none at all) is taken whole as the first line.
        Start(head_);
        Parse(head_);
        head_.clear();
    }
    const int status = csv_fini(&parser_->parser, CellEnd, RecordEnd, this);
    // An error from the handler is reported before a syntax error from the end of the input.
    if (failure_) std::rethrow_exception(failure_);
    if (status != 0) SyntaxError(true);
}

void TCsvRecords::SyntaxError(bool atEnd) const {
    // Both counts are 1-based. For example, a bad second cell on the third row has row_ 2 and
    // cellCount_ 1, giving "row 3, column 2".
    const std::uint64_t row = row_ + 1;
    const std::size_t column = cellCount_ + 1;
    if (atEnd) throw TCsvSyntaxError(row, column, "the quote that opens this cell is never closed");
    // The parser stopped inside a quoted cell, so a character must have followed its closing
    // quote.
    if (parser_->parser.quoted != 0)
        throw TCsvSyntaxError(row, column, "text after the closing quote of a quoted cell");
    throw TCsvSyntaxError(row, column,
                          "a quote inside a cell that does not begin with one (quote the whole cell and double "
                          "the quotes inside it)");
}

void TCsvRecords::Parse(std::string_view text) {
    // In slices, so that an overlong cell or line is refused soon after it
    // passes the limit, not after all of it has been gathered.
    constexpr std::size_t kSlice = 1 << 16;
    for (std::size_t at = 0; at < text.size(); at += kSlice) ParseSlice(text.substr(at, kSlice));
}

void TCsvRecords::ParseSlice(std::string_view text) {
    const std::size_t parsed = csv_parse(&parser_->parser, text.data(), text.size(), CellEnd, RecordEnd, this);
    if (failure_) std::rethrow_exception(failure_);
    if (parsed != text.size()) SyntaxError(false);
    // entry_pos counts the bytes of a cell that is still being gathered, so an unterminated cell
    // is refused within one slice of passing the limit.
    const std::size_t cell = parser_->parser.entry_pos;
    if (cell > kLongestScheduleLine) throw TCsvSyntaxError(row_ + 1, cellCount_ + 1, "a cell longer than 1 MiB");
    if (recordBytes_ + cell > kLongestScheduleLine) throw TCsvSyntaxError(row_ + 1, 0, "a line longer than 1 MiB");
}

void TCsvRecords::CellEnd(void* cell, std::size_t length, void* self) {
    auto& records = *static_cast<TCsvRecords*>(self);
    if (records.failure_) return;
    // A cell that ends within the slice that took it past the limit.
    if (length > kLongestScheduleLine || records.recordBytes_ + length > kLongestScheduleLine) {
        records.failure_ = std::make_exception_ptr(
            length > kLongestScheduleLine
                ? TCsvSyntaxError(records.row_ + 1, records.cellCount_ + 1, "a cell longer than 1 MiB")
                : TCsvSyntaxError(records.row_ + 1, 0, "a line longer than 1 MiB"));
        return;
    }
    const std::string_view text =
        cell == nullptr ? std::string_view() : std::string_view(static_cast<char*>(cell), length);
    // The strings are reused across records and keep their capacity; entries beyond count hold
    // older text that the handler never sees.
    if (records.cellCount_ < records.cells_.size())
        records.cells_[records.cellCount_].assign(text);
    else
        records.cells_.emplace_back(text);
    ++records.cellCount_;
    // The +1 counts the delimiter after each cell. For example, "ab,c" gives 3 + 2 = 5.
    records.recordBytes_ += length + 1;
}

void TCsvRecords::RecordEnd(int terminator, void* self) {
    auto& records = *static_cast<TCsvRecords*>(self);
    if (records.failure_) return;
    const int previous = records.lastTerminator_;
    records.lastTerminator_ = terminator;
    if (records.cellCount_ == 0) {
        records.recordBytes_ = 0;
        // A line end outside any record: the LF of a CRLF, the end of the
        // input, or an empty line, which only takes up a row number.
        if (!(terminator == '\n' && previous == '\r') && terminator != -1) ++records.row_;
        return;
    }
    ++records.row_;
    const std::size_t count = records.cellCount_;
    // The counters are reset before the handler runs, so a later record starts clean.
    records.cellCount_ = 0;
    records.recordBytes_ = 0;
    try {
        records.handler_(std::span<const std::string>(records.cells_.data(), count), records.row_);
    } catch (...) {
        records.failure_ = std::current_exception();
    }
}

}  // namespace zantrel::cli
