#include "report_files.h"

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "window_settings.h"

namespace zantrel::cli {

namespace {

constexpr std::size_t kLongestId = 200;

std::string MarkdownEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (std::string_view("\\`*_[]<>|~").find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Three backticks, or more than the longest run of backticks in the lines.
std::string Fence(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) {
        std::size_t run = 0;
        for (char c : line) {
            run = c == '`' ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return std::string(std::max<std::size_t>(3, longest + 1), '`');
}

}  // namespace

std::string IdProblem(std::string_view id) {
    if (id.empty()) return "the id is empty";
    if (id == "." || id == "..") return "the id \"" + std::string(id) + "\" is not a file name";
    if (id.size() > kLongestId) return "the id is longer than " + std::to_string(kLongestId) + " bytes";
    for (char c : id) {
        if (c == '/' || c == '\\') return "the id \"" + std::string(id) + "\" holds a path separator";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "the id holds a control character";
    }
    return {};
}

std::string ReportPlainText(TMemoryWindow& window) {
    std::ostringstream text;
    WriteReportText(text, window);
    return text.str();
}

std::string ReportMarkdown(std::string_view id, TMemoryWindow& window) {
    const auto& report = window.Memo1().Lines();
    const auto& conclusion = window.Memo3().Lines();
    const std::string fence = Fence(report);
    std::string page = "# " + MarkdownEscaped(id) + "\n\n" + fence + "text\n";
    for (const std::string& line : report) page += line + "\n";
    page += fence + "\n";
    if (!conclusion.empty()) {
        page += "\n## " + MarkdownEscaped(conclusion.front()) + "\n\n";
        for (std::size_t i = 1; i < conclusion.size(); ++i) page += "- " + MarkdownEscaped(conclusion[i]) + "\n";
        const std::string suggestion = CheckBoxSuggestion(window);
        if (!suggestion.empty()) page += "- " + MarkdownEscaped(suggestion) + "\n";
    }
    return page;
}

TReportDirectory::TReportDirectory(const std::filesystem::path& directory, TReportFormat format)
    : directory_(directory), format_(format) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) throw std::runtime_error("cannot create " + directory.string() + ": " + error.message());
    descriptor_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::runtime_error("cannot open " + directory.string() + ": " + std::strerror(errno));
}

TReportDirectory::~TReportDirectory() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string TReportDirectory::FileName(std::string_view id) const {
    return std::string(id) + (format_ == TReportFormat::Markdown ? ".md" : ".txt");
}

void TReportDirectory::Write(std::string_view id, TMemoryWindow& window) {
    const std::string name = FileName(id);
    const std::string text = format_ == TReportFormat::Markdown ? ReportMarkdown(id, window) : ReportPlainText(window);
    const std::string shown = (directory_ / name).string();
    const int file = ::openat(descriptor_, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) throw std::runtime_error("cannot write " + shown + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(file);
            throw std::runtime_error("cannot write " + shown + ": " + std::strerror(error));
        }
        written += static_cast<std::size_t>(step);
    }
    if (::close(file) != 0) throw std::runtime_error("cannot write " + shown + ": " + std::strerror(errno));
}

}  // namespace zantrel::cli
