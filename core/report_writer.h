#pragma once
// Writes the lines of a calculation report into a memo: each line put
// together in one buffer reused from line to line, each number of the
// design record formatted once per report however often it is shown.

#include <array>
#include <string>
#include <string_view>

#include "design_data.h"
#include "memo.h"

namespace zantrel {

class TReportWriter {
public:
    TReportWriter(TMemo& report, const TDesignData& data, std::string_view separator);

    TMemo& Report() { return report_; }
    const TDesignData& Data() const { return data_; }
    std::string_view Separator() const { return separator_; }

    // One line of pieces, each a text or a field of the record, e.g. after a
    // Calculate of the simple beam's initial inputs
    // Line("     =", &TDesignData::M, "KN*m") appends "     =4.36KN*m" (the
    // field as NumberText writes it).
    template <class... Pieces>
    void Line(const Pieces&... pieces) {
        buffer_.clear();
        (Put(pieces), ...);
        report_.Append(buffer_);
    }

    // The text of a field of the record: formatted on first use, then kept.
    std::string_view Text(double TDesignData::*member);

private:
    void Put(std::string_view text) { buffer_ += text; }
    // A literal's length is known: no strlen per line.
    template <std::size_t N>
    void Put(const char (&text)[N]) {
        buffer_.append(text, N - 1);
    }
    void Put(const std::string& text) { buffer_ += text; }
    void Put(double TDesignData::*member) { buffer_ += Text(member); }

    TMemo& report_;
    const TDesignData& data_;
    std::string_view separator_;
    std::string buffer_;
    std::array<std::string, kDesignFields.size()> texts_;
    std::array<bool, kDesignFields.size()> formatted_{};
};

}  // namespace zantrel
