#pragma once
// Writes the lines of a calculation report into a memo: each line put
// together in one buffer reused from line to line, each number of the
// design record formatted once per report however often it is shown.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "design_data.h"
#include "memo.h"

namespace zantrel {

// The texts of the record's fields, each kept with the value and separator
// it was written for: a report after another finds the values that did not
// change (most inputs, most coefficients) already written.
class TRecordTexts {
public:
    // The separator of the texts from now on; a new one drops those kept.
    void UseSeparator(std::string_view separator);
    // The text of value, the field at index, as NumberText writes it.
    std::string_view Text(std::size_t index, double value);

private:
    struct TKept {
        std::uint64_t bits = 0;  // of the value written in text
        bool written = false;
        std::string text;
    };
    std::array<TKept, kDesignFields.size()> kept_;
    std::string separator_;  // the texts' separator
};

class TReportWriter {
public:
    TReportWriter(TMemo& report, const TDesignData& data, std::string_view separator);
    // Keeping the field texts in texts, which may hold those of reports before.
    TReportWriter(TMemo& report, const TDesignData& data, std::string_view separator, TRecordTexts& texts);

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
        report_.AppendTaking(buffer_);
    }

    // The text of a field of the record: formatted when its value is new, then kept.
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
    TRecordTexts ownTexts_;  // when none are given
    TRecordTexts& texts_;
};

}  // namespace zantrel
