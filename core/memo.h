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

// A memo held in memory, for tools and tests. Emptied and filled again, as
// a worker's memos are for every row, it reuses the lines' buffers.
class TStringMemo : public TMemo {
public:
    TStringMemo() = default;
    explicit TStringMemo(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    TStringMemo(const TStringMemo& other) : lines_(other.lines_) {}
    TStringMemo(TStringMemo&&) = default;
    TStringMemo& operator=(TStringMemo&&) = default;
    TStringMemo& operator=(const TStringMemo& other) {
        if (this != &other) {
            Clear();
            for (const std::string& line : other.lines_) Append(line);
        }
        return *this;
    }
    void Clear() override {
        // Kept in reverse, so the first line appended next gets the first line's buffer.
        for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) spare_.push_back(std::move(*line));
        lines_.clear();
    }
    void Append(std::string_view line) override {
        if (spare_.empty()) {
            lines_.emplace_back(line);
            return;
        }
        lines_.push_back(std::move(spare_.back()));
        spare_.pop_back();
        lines_.back().assign(line);
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> spare_;
};

}  // namespace zantrel
