// Properties of reading a session document, for libFuzzer: whatever the
// bytes, session ends with status 0 or 2; a refused document writes nothing
// to standard output and one message line to standard error; an accepted one
// writes a JSON object.
//
// A violation prints the case and aborts; libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "extended.h"
#include "session_command.h"

namespace {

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
    std::istringstream in{std::string(reinterpret_cast<const char*>(data), size)};
    std::ostringstream out, err;
    const int status = zantrel::cli::RunSession(in, out, err);
    const std::string printed = out.str(), message = err.str();
    if (status == 2) {
        if (!printed.empty()) Violated("a refused document wrote output");
        if (message.empty() || message.back() != '\n' || message.find('\n') != message.size() - 1)
            Violated("a refusal is not one message line");
        for (char c : message.substr(0, message.size() - 1))
            if (static_cast<unsigned char>(c) < 0x20) Violated("a raw control character in the message");
    } else if (status == 0) {
        if (!printed.starts_with("{\"results\":[") || !printed.ends_with("]}\n")) Violated("no results object");
    } else {
        Violated("a status other than 0 or 2");
    }
    return 0;
}
