#pragma once
// A memo as the commands see it: a list of lines that can be emptied and
// grown by one line at a time.

#include <string>
#include <string_view>
#include <vector>

namespace zantrel {

class TMemo {
public:
    virtual ~TMemo() = default;
    // Removes all lines.
    virtual void Clear() = 0;
    // Appends one line at the end (in a window: caret behind it, scrolled into view).
    virtual void Append(std::string_view line) = 0;
};

// A memo held in memory, for tools and tests.
class TStringMemo : public TMemo {
public:
    TStringMemo() = default;
    explicit TStringMemo(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    void Clear() override { lines_.clear(); }
    void Append(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace zantrel
