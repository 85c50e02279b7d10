#include "summary_encoding.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <iconv.h>

#include "ascii_case.h"
#include "iconv_step.h"

namespace zantrel::cli {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The length of the UTF-8 character that begins with this byte (1 for a byte
// that begins none).
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::optional<TSummaryEncoding> SummaryEncodingFromName(std::string_view name) {
    if (SameIgnoringAsciiCase(name, "utf-8")) return TSummaryEncoding::Utf8;
    if (SameIgnoringAsciiCase(name, "utf-8-bom")) return TSummaryEncoding::Utf8Bom;
    if (SameIgnoringAsciiCase(name, "gbk")) return TSummaryEncoding::Gbk;
    return std::nullopt;
}

TSummaryEncoder::TSummaryEncoder(TSummaryEncoding encoding) : encoding_(encoding) {
    if (encoding_ != TSummaryEncoding::Gbk) return;
    const iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == kNoConverter) throw std::runtime_error("iconv cannot encode GBK");
    converter_ = converter;
}

TSummaryEncoder::~TSummaryEncoder() {
    if (converter_ != nullptr) iconv_close(static_cast<iconv_t>(converter_));
}

std::string_view TSummaryEncoder::Preamble() const {
    return encoding_ == TSummaryEncoding::Utf8Bom ? std::string_view("\xEF\xBB\xBF") : std::string_view();
}

std::string TSummaryEncoder::Encode(std::string_view text, std::string& lost) {
    if (converter_ == nullptr) return std::string(text);
    const auto converter = static_cast<iconv_t>(converter_);
    std::string out;
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
        // GBK takes at most two bytes for a character of at least one.
        const int error = ConvertSome(converter, in, inLeft, out, 2);
        if (error == 0) break;
        if (error == E2BIG) continue;
        // A character GBK has no code for (or a cut-off one): "?" in its place.
        const std::size_t skip = std::min(inLeft, CharacterLength(static_cast<unsigned char>(*in)));
        lost.append(in, skip);
        out += '?';
        in += skip;
        inLeft -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace zantrel::cli
