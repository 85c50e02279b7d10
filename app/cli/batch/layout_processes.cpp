#include "layout_processes.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "interruption.h"
#include "report_files.h"

namespace zantrel::cli {

namespace {

// A message on the socket: its length (8 bytes, the host's order: both ends
// are the same program) and its bytes. A request holds the id, every part of
// the document (its texts, lines and drawings) and the title block, each text
// as its length and bytes, each number as its eight bytes;
// an answer is "" for a file written, else the error's text after a '!'.

void PutText(std::string& out, std::string_view text) {
    const std::uint64_t size = text.size();
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out.append(text);
}

void PutLines(std::string& out, const std::vector<std::string>& lines) {
    const std::uint64_t count = lines.size();
    out.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const std::string& line : lines) PutText(out, line);
}

// A double as its eight bytes (the same program at both ends).
void PutDouble(std::string& out, double value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }

void PutNumber(std::string& out, std::uint64_t value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutPoint(std::string& out, const TDrawingPoint& point) {
    PutDouble(out, point.x);
    PutDouble(out, point.y);
}

// A drawing's marks, each with its ink and shape.
void PutDrawing(std::string& out, const TDocumentDrawing& figure) {
    PutText(out, figure.caption);
    const TDrawing& d = figure.drawing;
    PutDouble(out, d.width);
    PutDouble(out, d.height);
    PutText(out, d.title);
    PutNumber(out, d.lines.size());
    for (const TDrawingLine& line : d.lines) {
        PutNumber(out, line.points.size());
        for (const TDrawingPoint& point : line.points) PutPoint(out, point);
        PutNumber(out, static_cast<std::uint64_t>(line.ink));
        PutNumber(out, static_cast<std::uint64_t>(line.stroke));
        PutNumber(out, (line.closed ? 1u : 0u) | (line.filled ? 2u : 0u));
    }
    PutNumber(out, d.circles.size());
    for (const TDrawingCircle& circle : d.circles) {
        PutPoint(out, circle.centre);
        PutDouble(out, circle.radius);
        PutNumber(out, static_cast<std::uint64_t>(circle.ink));
        PutNumber(out, circle.filled ? 1u : 0u);
    }
    PutNumber(out, d.labels.size());
    for (const TDrawingLabel& label : d.labels) {
        PutPoint(out, label.at);
        PutText(out, label.text);
        PutNumber(out, static_cast<std::uint64_t>(label.ink));
        PutNumber(out, static_cast<std::uint64_t>(label.anchor));
        PutDouble(out, label.size);
    }
}

class TReader {
public:
    explicit TReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t Number() {
        std::uint64_t value = 0;
        if (bytes_.size() < sizeof value) throw std::runtime_error("a layout request is cut short");
        std::memcpy(&value, bytes_.data(), sizeof value);
        bytes_.remove_prefix(sizeof value);
        return value;
    }

    double Double() {
        double value = 0;
        if (bytes_.size() < sizeof value) throw std::runtime_error("a layout request is cut short");
        std::memcpy(&value, bytes_.data(), sizeof value);
        bytes_.remove_prefix(sizeof value);
        return value;
    }

    TDrawingPoint Point() {
        const double x = Double();
        return {x, Double()};
    }

    std::string Text() {
        const std::uint64_t size = Number();
        if (size > bytes_.size()) throw std::runtime_error("a layout request is cut short");
        std::string text(bytes_.substr(0, size));
        bytes_.remove_prefix(size);
        return text;
    }

private:
    std::string_view bytes_;
};

std::string Request(std::string_view id, const TReportDocument& document, const TTitleBlock& title) {
    std::string out(sizeof(std::uint64_t), '\0');  // the length, filled in below
    PutText(out, id);
    PutText(out, document.title);
    PutLines(out, document.report);
    PutLines(out, document.conclusion);
    PutText(out, document.suggestion);
    PutLines(out, document.preselection);
    PutText(out, document.model);
    PutLines(out, document.siteLoads);
    PutText(out, document.sectionSource);
    PutNumber(out, document.drawings.size());
    for (const TDocumentDrawing& figure : document.drawings) PutDrawing(out, figure);
    for (const auto& member : kTitleBlockMembers) PutText(out, title.*member.member);
    const std::uint64_t size = out.size() - sizeof size;
    std::memcpy(out.data(), &size, sizeof size);
    return out;
}

TDocumentDrawing ReadDrawing(TReader& reader) {
    TDocumentDrawing figure;
    figure.caption = reader.Text();
    TDrawing& d = figure.drawing;
    d.width = reader.Double();
    d.height = reader.Double();
    d.title = reader.Text();
    for (std::uint64_t count = reader.Number(); count > 0; --count) {
        TDrawingLine line;
        for (std::uint64_t points = reader.Number(); points > 0; --points) line.points.push_back(reader.Point());
        line.ink = static_cast<TInk>(reader.Number());
        line.stroke = static_cast<TStroke>(reader.Number());
        const std::uint64_t flags = reader.Number();
        line.closed = (flags & 1u) != 0;
        line.filled = (flags & 2u) != 0;
        d.lines.push_back(std::move(line));
    }
    for (std::uint64_t count = reader.Number(); count > 0; --count) {
        TDrawingCircle circle;
        circle.centre = reader.Point();
        circle.radius = reader.Double();
        circle.ink = static_cast<TInk>(reader.Number());
        circle.filled = reader.Number() != 0;
        d.circles.push_back(circle);
    }
    for (std::uint64_t count = reader.Number(); count > 0; --count) {
        TDrawingLabel label;
        label.at = reader.Point();
        label.text = reader.Text();
        label.ink = static_cast<TInk>(reader.Number());
        label.anchor = static_cast<TAnchor>(reader.Number());
        label.size = reader.Double();
        d.labels.push_back(std::move(label));
    }
    return figure;
}

std::vector<std::string> ReadLines(TReader& reader) {
    std::vector<std::string> lines;
    for (std::uint64_t count = reader.Number(); count > 0; --count) lines.push_back(reader.Text());
    return lines;
}

// Sends every byte, retrying after a signal; false once the other end is gone
// (no SIGPIPE: a lost child is an error of its row, not the end of the run).
bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool ReceiveAll(int socket, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::recv(socket, into, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        into += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// The next message, or false at the end of the stream.
bool ReceiveMessage(int socket, std::string& message) {
    std::uint64_t size = 0;
    if (!ReceiveAll(socket, reinterpret_cast<char*>(&size), sizeof size)) return false;
    message.resize(size);
    return ReceiveAll(socket, message.data(), size);
}

bool SendMessage(int socket, std::string_view message) {
    const std::uint64_t size = message.size();
    return SendAll(socket, std::string_view(reinterpret_cast<const char*>(&size), sizeof size)) &&
           SendAll(socket, message);
}

// A child's whole life: writes the report of each request until the parent
// closes its end, then ends without running the parent's exit handlers or
// flushing its buffers.
[[noreturn]] void Serve(int socket, TReportDirectory& reports, pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(0);  // the parent died before the line above
    int status = 0;
    try {
        // A signal removes the temporary file being written and stops the
        // rename, as in the parent.
        TInterruptHandlers handlers;
        std::string request;
        while (ReceiveMessage(socket, request)) {
            std::string answer;
            try {
                TReader reader(request);
                const std::string id = reader.Text();
                TReportDocument document;
                document.title = reader.Text();
                document.report = ReadLines(reader);
                document.conclusion = ReadLines(reader);
                document.suggestion = reader.Text();
                document.preselection = ReadLines(reader);
                document.model = reader.Text();
                document.siteLoads = ReadLines(reader);
                document.sectionSource = reader.Text();
                for (std::uint64_t count = reader.Number(); count > 0; --count)
                    document.drawings.push_back(ReadDrawing(reader));
                TTitleBlock title;
                for (const auto& member : kTitleBlockMembers) title.*member.member = reader.Text();
                reports.Write(id, std::move(document), title);
            } catch (const std::exception& e) {
                answer = std::string("!") + e.what();
            }
            if (!SendMessage(socket, answer)) break;
        }
    } catch (...) {
        status = 1;
    }
    ::_exit(status);
}

}  // namespace

TLayoutProcesses::TLayoutProcesses(std::size_t wanted, TReportDirectory& reports) : reports_(reports) {
    const pid_t parent = ::getpid();
    for (std::size_t i = 0; i < wanted; ++i) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) break;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            break;  // no more processes: the children there are do the work
        }
        if (pid == 0) {
            ::close(ends[0]);
            for (const TChild& sibling : children_) ::close(sibling.socket);
            Serve(ends[1], reports, parent);
        }
        ::close(ends[1]);
        children_.push_back({pid, ends[0]});
    }
}

TLayoutProcesses::~TLayoutProcesses() {
    for (const TChild& child : children_) ::close(child.socket);  // each child ends at the end of its stream
    for (const TChild& child : children_)
        while (::waitpid(child.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
}

void TLayoutProcesses::Write(std::size_t child, std::string_view id, const TReportDocument& document,
                             const TTitleBlock& title) {
    const int socket = children_.at(child).socket;
    const std::string request = Request(id, document, title);
    std::string answer;
    if (!SendAll(socket, request) || !ReceiveMessage(socket, answer))
        throw std::runtime_error("report file " + reports_.FileName(id) + " not written: its layout process ended");
    if (!answer.empty()) throw std::runtime_error(answer.substr(1));
}

}  // namespace zantrel::cli
