#pragma once
// Output that never fails silently: a stream buffer over a file descriptor
// that checks every write, the final flush and the close, and remembers why
// the first one failed.

#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace zantrel::cli {

// Output that could not be written: the run stops with status 2.
class TOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDescriptorOutput : public std::streambuf {
public:
    // name is how messages call the output ("standard output"). A descriptor
    // that is not open counts as failed from the start (its writes would go
    // nowhere, or into whatever file is opened next under its number).
    TDescriptorOutput(int descriptor, std::string name);
    ~TDescriptorOutput() override;
    TDescriptorOutput(const TDescriptorOutput&) = delete;
    TDescriptorOutput& operator=(const TDescriptorOutput&) = delete;

    // Writes what is buffered and closes the descriptor. Returns the problem
    // of the first failed write, flush or close ("cannot write standard
    // output: No space left on device"), or empty when all went out.
    std::string Close();

    // The first problem so far, or empty.
    const std::string& Problem() const { return problem_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();
    void Fail(int error);

    int descriptor_;
    std::string name_;
    std::vector<char> buffer_;
    std::string problem_;
    bool closed_ = false;
};

// Why the stream can no longer be written: the problem its buffer
// remembered, or a plain "cannot write <what>".
std::string OutputProblem(const std::ostream& out, const std::string& what);

// Raises TOutputError when a write to the stream has failed.
void CheckOutput(const std::ostream& out, const std::string& what);

}  // namespace zantrel::cli
