/*
 * Keeps one text per design-record field, so a value is reformatted only when its bits or the
 * decimal separator change. TReportWriter finds a field by its byte offset in TDesignData and asks
 * TRecordTexts for the text. It uses its own TRecordTexts or one the caller shares.
 */
#include "report_writer.h"

#include <cstring>

#include "number_text.h"

namespace zantrel {

// Guarantees that a byte offset divided by sizeof(double) is a valid field index.
static_assert(sizeof(TDesignData) == kDesignFields.size() * sizeof(double),
              "the record holds its fields, doubles, and nothing else");

void TRecordTexts::UseSeparator(std::string_view separator) {
    if (separator == separator_) return;
    separator_.assign(separator);
    // A new separator invalidates every kept text, since each one contains the old separator.
    for (TKept& kept : kept_) kept.written = false;
}

std::string_view TRecordTexts::Text(std::size_t index, double value) {
    TKept& kept = kept_[index];
    std::uint64_t bits = 0;  // memcpy, not std::bit_cast: Emscripten 3.1.6's libc++ has none
    std::memcpy(&bits, &value, sizeof bits);
    // Compares bits rather than values, so 0.0 and -0.0, or NaNs with different bits, are treated
    // as different and written again.
    if (!kept.written || kept.bits != bits) {
        kept.text.clear();
        AppendNumberText(kept.text, value, separator_);
        kept.bits = bits;
        kept.written = true;
    }
    return kept.text;
}

TReportWriter::TReportWriter(TMemo& report, const TDesignData& data, std::string_view separator)
    : TReportWriter(report, data, separator, ownTexts_) {}

TReportWriter::TReportWriter(TMemo& report, const TDesignData& data, std::string_view separator, TRecordTexts& texts)
    : report_(report), data_(data), separator_(separator), texts_(texts) {
    texts_.UseSeparator(separator_);
    buffer_.reserve(160);
}

std::string_view TReportWriter::Text(double TDesignData::*member) {
    // The field's place in the record, from its address in it.
    const double& value = data_.*member;
    // The field's byte offset gives its index; the third double, at offset 16, is index 2.
    const auto offset = reinterpret_cast<const char*>(&value) - reinterpret_cast<const char*>(&data_);
    return texts_.Text(static_cast<std::size_t>(offset) / sizeof(double), value);
}

}  // namespace zantrel
