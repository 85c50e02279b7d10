#pragma once
// A memo as the commands see it: a list of lines that can be emptied and
// grown by one line at a time.

#include <cstddef>
#include <span>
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
    // Appends line as Append does; line is left holding some other text, its
    // buffer the writer's to fill again. A memo in memory takes the buffer
    // over instead of copying it.
    virtual void AppendTaking(std::string& line) { Append(line); }
};

// A memo held in memory, for tools and tests. Emptied and filled again, as
// a worker's memos are for every row, it writes into the lines' buffers of
// the time before.
class TStringMemo : public TMemo {
public:
    TStringMemo() = default;
    explicit TStringMemo(std::vector<std::string> lines) : lines_(std::move(lines)), count_(lines_.size()) {}
    TStringMemo(const TStringMemo&) = default;
    TStringMemo(TStringMemo&&) = default;
    TStringMemo& operator=(TStringMemo&&) = default;
    // Takes the other memo's lines into this one's buffers, keeping the
    // buffers of lines beyond them for the next Calculate.
    TStringMemo& operator=(const TStringMemo& other) {
        if (this != &other) {
            Clear();
            for (const std::string& line : other.Lines()) Append(line);
        }
        return *this;
    }
    void Clear() override { count_ = 0; }
    void Append(std::string_view line) override {
        if (count_ < lines_.size())
            lines_[count_].assign(line);
        else
            lines_.emplace_back(line);
        ++count_;
    }
    void AppendTaking(std::string& line) override {
        if (count_ < lines_.size())
            lines_[count_].swap(line);
        else
            lines_.push_back(std::move(line));
        ++count_;
    }
    std::span<const std::string> Lines() const { return {lines_.data(), count_}; }
    std::vector<std::string> LinesCopy() const {
        return {lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count_)};
    }

private:
    std::vector<std::string> lines_;  // the first count_ are the memo's
    std::size_t count_ = 0;
};

}  // namespace zantrel
