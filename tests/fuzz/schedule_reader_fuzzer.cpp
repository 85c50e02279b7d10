// Properties of reading a schedule, for libFuzzer.
//
// The first input byte picks a chunk size (1 to 256 bytes); the rest is a
// schedule as it might arrive by e-mail. Then:
//
//  (a) Decoding and splitting the bytes whole and in chunks of that size give
//      the same records with the same row numbers, and end alike (no error, or
//      the same error text).
//  (b) batch on the schedule ends with a status from 0 to 3, and every
//      summary line it writes is a line of its own (no cell breaks a line).
//
// A violation prints the case and aborts; libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch_command.h"
#include "extended.h"
#include "schedule_reader.h"
#include "text_decoder.h"

namespace {

using zantrel::cli::TCsvRecords;
using zantrel::cli::TTextDecoder;

struct TReading {
    std::vector<std::string> records;  // each: row, then the cells joined by NULs
    std::string error;
};

TReading Read(std::string_view bytes, std::size_t chunk) {
    TReading reading;
    try {
        TTextDecoder decoder;
        TCsvRecords records([&](std::span<const std::string> cells, std::uint64_t row) {
            std::string record = std::to_string(row);
            for (const std::string& cell : cells) record += '\0' + cell;
            reading.records.push_back(std::move(record));
        });
        std::string text;
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            text.clear();
            decoder.Decode(bytes.substr(at, chunk), text);
            records.Feed(text);
        }
        text.clear();
        decoder.Finish(text);
        records.Feed(text);
        records.Finish();
    } catch (const std::exception& e) {
        reading.error = e.what();
    }
    return reading;
}

[[noreturn]] void Violated(const char* what) {
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zantrel::InitFloatingPoint();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = std::size_t{data[0]} + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const TReading whole = Read(bytes, bytes.size() + 1);
    const TReading chunked = Read(bytes, chunk);
    if (whole.records != chunked.records) Violated("the chunks changed the records");
    if (whole.error != chunked.error) Violated("the chunks changed the error");

    std::istringstream in{std::string(bytes)};
    std::ostringstream out, err;
    zantrel::cli::TBatchOptions options;
    const int status = zantrel::cli::RunBatch(in, options, out, err);
    if (status < 0 || status > 3) Violated("a status beyond 0 to 3");
    // The summary: one line per row, each with the eleven columns' ten commas
    // outside quotes.
    std::istringstream summary(out.str());
    for (std::string line; std::getline(summary, line);) {
        int commas = 0;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) ++commas;
        }
        if (quoted || commas != 10) Violated("a summary line that is not one row of eleven cells");
    }
    return 0;
}
