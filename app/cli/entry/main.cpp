#include <exception>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#include "checked_output.h"
#include "command_line.h"
#include "extended.h"
#include "message_text.h"

namespace {

// A standard descriptor that was closed (">&-") is taken by /dev/null, so
// that no file opened later gets its number and receives what was meant for
// it. Standard output is checked before: writing to it still fails.
void OccupyClosedStandardDescriptors() {
    for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1) continue;
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    zantrel::InitFloatingPoint();
    std::ios::sync_with_stdio(false);
    zantrel::cli::TDescriptorOutput standardOutput(STDOUT_FILENO, "standard output");
    OccupyClosedStandardDescriptors();
    std::ostream out(&standardOutput);
    int status = 2;
    try {
        status = zantrel::cli::RunCommandLine(argc, argv, std::cin, out, std::cerr);
    } catch (const std::exception& e) {
        out.flush();
        std::cerr << "zantrel-cli: " << zantrel::EscapeControls(e.what()) << '\n';
        status = 2;
    }
    // A command that stopped on a failed write has said so already.
    const bool reported = status == 2 && !standardOutput.Problem().empty();
    out.flush();
    if (const std::string problem = standardOutput.Close(); !problem.empty()) {
        if (!reported) std::cerr << "zantrel-cli: " << problem << "; the output is incomplete\n";
        return 2;
    }
    std::cerr.flush();
    if (!std::cerr && status == 0) return 2;  // a message that could not be shown
    return status;
}
