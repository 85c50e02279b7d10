/*
 * Runs one iconv call into spare room appended to the string, then trims whatever room iconv left
 * unwritten.
 */
#include "iconv_step.h"

#include <cerrno>

namespace zantrel::cli {

int ConvertSome(iconv_t converter, char*& in, std::size_t& inLeft, std::string& out, std::size_t bytesPerInputByte) {
    const std::size_t used = out.size();
    out.resize(used + bytesPerInputByte * inLeft + 16);
    char* target = out.data() + used;
    std::size_t targetLeft = out.size() - used;
    const std::size_t result = iconv(converter, &in, &inLeft, &target, &targetLeft);
    // errno is copied straight after iconv, before the resize can change it.
    const int error = errno;
    out.resize(out.size() - targetLeft);
    return result == static_cast<std::size_t>(-1) ? error : 0;
}

}  // namespace zantrel::cli
