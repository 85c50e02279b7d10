#pragma once
// The bytes of a mullion schedule as spreadsheet programs save it, decoded to
// UTF-8: UTF-8 with or without a byte-order mark, GBK as Chinese spreadsheet
// programs write it, UTF-16 with a byte-order mark.

#include <string>
#include <string_view>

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

}  // namespace zantrel::cli
