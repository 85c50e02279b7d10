#include "report_writer.h"

#include "number_text.h"

namespace zantrel {

static_assert(sizeof(TDesignData) == kDesignFields.size() * sizeof(double),
              "the record holds its fields, doubles, and nothing else");

TReportWriter::TReportWriter(TMemo& report, const TDesignData& data, std::string_view separator)
    : report_(report), data_(data), separator_(separator) {
    buffer_.reserve(160);
}

std::string_view TReportWriter::Text(double TDesignData::*member) {
    // The field's place in the record, from its address in it.
    const double& value = data_.*member;
    const auto offset = reinterpret_cast<const char*>(&value) - reinterpret_cast<const char*>(&data_);
    const auto index = static_cast<std::size_t>(offset) / sizeof(double);
    if (!formatted_[index]) {
        texts_[index].clear();
        AppendNumberText(texts_[index], value, separator_);
        formatted_[index] = true;
    }
    return texts_[index];
}

}  // namespace zantrel
