/*
 * Implements a stream buffer that gathers writes in a 64 KiB buffer (1 << 16 bytes) and sends them
 * to a descriptor with write, keeping only the first failure as a message. overflow and sync both
 * go through Drain, which drops buffered data once a failure is recorded. Close drains, closes the
 * descriptor once and returns the problem. OutputProblem and CheckOutput read that message back
 * through the stream's rdbuf.
 */
#include "checked_output.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zantrel::cli {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

TDescriptorOutput::TDescriptorOutput(int descriptor, std::string name)
    : descriptor_(descriptor), name_(std::move(name)), buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    // F_GETFD fails for a descriptor that is not open; closed_ then keeps the destructor and Close
    // from draining into it or closing it.
    if (::fcntl(descriptor_, F_GETFD) == -1) {
        problem_ = "cannot write " + name_ + ": it is closed";
        closed_ = true;
    }
}

TDescriptorOutput::~TDescriptorOutput() {
    if (!closed_) Drain();
}

void TDescriptorOutput::Fail(int error) {
    if (problem_.empty()) problem_ = "cannot write " + name_ + ": " + std::strerror(error);
}

bool TDescriptorOutput::Drain() {
    const char* data = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    // The buffer is reset before writing, so pending bytes are dropped after a failure and later
    // output still finds room.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (!problem_.empty()) return false;  // nothing more goes out after a failure: no gaps
    while (left > 0) {
        const ssize_t written = ::write(descriptor_, data, left);
        if (written < 0) {
            // An interrupted write is retried; a write of 0 bytes is recorded as a full device.
            if (errno == EINTR) continue;
            Fail(errno);
            return false;
        }
        if (written == 0) {
            Fail(ENOSPC);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

TDescriptorOutput::int_type TDescriptorOutput::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TDescriptorOutput::sync() { return Drain() ? 0 : -1; }

std::string TDescriptorOutput::Close() {
    if (closed_) return problem_;
    Drain();
    closed_ = true;
    // A file system may report a failed write only when the file is closed.
    if (::close(descriptor_) != 0 && errno != EINTR) Fail(errno);
    return problem_;
}

std::string OutputProblem(const std::ostream& out, const std::string& what) {
    if (const auto* checked = dynamic_cast<const TDescriptorOutput*>(out.rdbuf()))
        if (!checked->Problem().empty()) return checked->Problem();
    return "cannot write " + what;
}

void CheckOutput(const std::ostream& out, const std::string& what) {
    if (!out) throw TOutputError(OutputProblem(out, what));
}

}  // namespace zantrel::cli
