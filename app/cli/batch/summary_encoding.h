#pragma once
// The bytes of the summary CSV. Spreadsheet programs take UTF-8 only with a
// byte-order mark (without one a Chinese Excel reads the text as GBK), so
// that is the default; plain UTF-8 suits other programs, GBK old ones.
//
//   utf-8-bom  "强度满足!" -> EF BB BF (once, first) E5 BC BA E5 BA A6 ...
//   utf-8      "强度满足!" -> E5 BC BA E5 BA A6 ...
//   gbk        "强度满足!" -> C7 BF B6 C8 C2 FA D7 E3 21; "😀" -> "?"

#include <optional>
#include <string>
#include <string_view>

namespace zantrel::cli {

enum class TSummaryEncoding { Utf8, Utf8Bom, Gbk };

inline constexpr std::string_view kSummaryEncodingNames = "utf-8, utf-8-bom or gbk";

// "utf-8", "utf-8-bom" or "gbk", in any case.
std::optional<TSummaryEncoding> SummaryEncodingFromName(std::string_view name);

class TSummaryEncoder {
public:
    explicit TSummaryEncoder(TSummaryEncoding encoding);
    ~TSummaryEncoder();
    TSummaryEncoder(const TSummaryEncoder&) = delete;
    TSummaryEncoder& operator=(const TSummaryEncoder&) = delete;

    // What goes before the first line: the byte-order mark, or nothing.
    std::string_view Preamble() const;

    // UTF-8 text in the encoding. A character the encoding cannot hold is
    // written as "?" and appended to lost.
    std::string Encode(std::string_view text, std::string& lost);

private:
    TSummaryEncoding encoding_;
    void* converter_ = nullptr;
};

}  // namespace zantrel::cli
