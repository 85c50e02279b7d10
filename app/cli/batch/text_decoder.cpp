#include "text_decoder.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <iconv.h>

#include "iconv_step.h"
#include "utf8_text.h"

namespace zantrel::cli {

namespace {

// How much text from its first non-ASCII byte on decides the encoding.
constexpr std::size_t kDecisionBytes = 4096;

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

iconv_t OpenConverter(const char* from) {
    const iconv_t converter = iconv_open("UTF-8", from);
    if (converter == kNoConverter) throw std::runtime_error(std::string("iconv cannot decode ") + from);
    return converter;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Whether the bytes are UTF-8 text, judged from all of them: well-formed
// multi-byte characters must outnumber the stray bytes at least eightfold.
// A UTF-8 file with a stray byte stays UTF-8 (the row holding it is refused),
// while GBK text, read as UTF-8, is mostly stray bytes. A character cut off
// at the end is not counted.
bool IsUtf8(std::string_view bytes) {
    std::size_t characters = 0, stray = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const int length = Utf8SequenceLength(bytes.substr(i));
        if (length < 0) break;
        if (length == 0) {
            ++stray;
            ++i;
        } else {
            ++characters;
            i += static_cast<std::size_t>(length);
        }
    }
    return stray * 8 <= characters;
}

}  // namespace

std::string_view EncodingName(TScheduleEncoding encoding) {
    switch (encoding) {
    case TScheduleEncoding::Undecided: return "ASCII";
    case TScheduleEncoding::Utf8: return "UTF-8";
    case TScheduleEncoding::Gbk: return "GBK";
    case TScheduleEncoding::Utf16LE: return "UTF-16LE";
    case TScheduleEncoding::Utf16BE: return "UTF-16BE";
    }
    return "?";
}

TTextDecoder::TTextDecoder() = default;

TTextDecoder::~TTextDecoder() {
    if (converter_ != nullptr) iconv_close(static_cast<iconv_t>(converter_));
}

void TTextDecoder::Open(const char* from) { converter_ = OpenConverter(from); }

void TTextDecoder::Decode(std::string_view bytes, std::string& out) { Process(bytes, out, false); }

void TTextDecoder::Finish(std::string& out) { Process({}, out, true); }

void TTextDecoder::Process(std::string_view bytes, std::string& out, bool final) {
    std::string joined;
    std::string_view data = bytes;
    if (!pending_.empty()) {
        joined = std::move(pending_);
        pending_.clear();
        joined.append(bytes);
        data = joined;
    }
    if (!bomChecked_) {
        if (data.size() < 3 && !final) {
            pending_.assign(data);
            return;
        }
        bomChecked_ = true;
        if (StartsWith(data, "\xEF\xBB\xBF")) {
            encoding_ = TScheduleEncoding::Utf8;
            Open("UTF-8");
            data.remove_prefix(3);
        } else if (StartsWith(data, "\xFF\xFE")) {
            encoding_ = TScheduleEncoding::Utf16LE;
            Open("UTF-16LE");
            data.remove_prefix(2);
        } else if (StartsWith(data, "\xFE\xFF")) {
            encoding_ = TScheduleEncoding::Utf16BE;
            Open("UTF-16BE");
            data.remove_prefix(2);
        }
    }
    if (encoding_ == TScheduleEncoding::Undecided) {
        std::size_t ascii = 0;
        while (ascii < data.size() && static_cast<unsigned char>(data[ascii]) < 0x80) ++ascii;
        out.append(data.substr(0, ascii));
        if (ascii == data.size()) return;
        data.remove_prefix(ascii);
        if (data.size() < kDecisionBytes && !final) {
            pending_.assign(data);
            return;
        }
        Decide(data.substr(0, kDecisionBytes));
    }
    Convert(data, out, final);
}

void TTextDecoder::Decide(std::string_view bytes) {
    if (IsUtf8(bytes)) {
        encoding_ = TScheduleEncoding::Utf8;
        Open("UTF-8");
    } else {
        encoding_ = TScheduleEncoding::Gbk;
        Open("GB18030");
    }
}

void TTextDecoder::Convert(std::string_view bytes, std::string& out, bool final) {
    if (encoding_ == TScheduleEncoding::Utf8) {
        // Well-formed UTF-8 comes out as it went in: copied as it stands up
        // to the first byte that is not, and iconv goes on from there.
        const std::size_t wellFormed = WellFormedUtf8Length(bytes);
        out.append(bytes.substr(0, wellFormed));
        bytes.remove_prefix(wellFormed);
    }
    const auto converter = static_cast<iconv_t>(converter_);
    const bool wide = encoding_ == TScheduleEncoding::Utf16LE || encoding_ == TScheduleEncoding::Utf16BE;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        // Every encoding read here takes at most three UTF-8 bytes per input byte.
        const int error = ConvertSome(converter, in, inLeft, out, 3);
        if (error == 0) break;
        if (error == E2BIG) continue;
        if (error == EINVAL && !final) {
            pending_.assign(in, inLeft);
            break;
        }
        out.append(kReplacementCharacter);
        if (error == EINVAL) break;  // a character cut off by the end of the input
        // An undecodable byte (or UTF-16 unit): skipped, and decoding goes on.
        const std::size_t skip = std::min<std::size_t>(inLeft, wide ? 2 : 1);
        in += skip;
        inLeft -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
}

}  // namespace zantrel::cli
