#pragma once
// A command line or document the tool refuses before running anything.

#include <stdexcept>

namespace zantrel::cli {

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zantrel::cli
