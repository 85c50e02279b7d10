#pragma once
// One step of an iconv conversion, written onto the end of a growing string.

#include <cstddef>
#include <string>

#include <iconv.h>

namespace zantrel::cli {

// Converts the inLeft bytes at in as far as iconv goes, appending to out (room
// for bytesPerInputByte output bytes an input byte is made first, and what is
// not written is cut off again); in and inLeft move past what was converted.
// Returns 0 when iconv took everything, otherwise its errno: E2BIG (call
// again), EILSEQ (the bytes at in cannot be converted) or EINVAL (they are cut
// off by the end of the input).
int ConvertSome(iconv_t converter, char*& in, std::size_t& inLeft, std::string& out, std::size_t bytesPerInputByte);

}  // namespace zantrel::cli
