/*
 * Runs the command line on the standard streams and returns its status. An escaping exception is
 * printed after standard output is flushed, and the status is then 2.
 */
#include <exception>
#include <iostream>

#include "command_line.h"
#include "extended.h"

int main(int argc, char** argv) {
    zantrel::InitFloatingPoint();
    std::ios::sync_with_stdio(false);
    try {
        const int status = zantrel::cli::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr);
        std::cout.flush();
        return status;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "zantrel-cli: " << e.what() << '\n';
        return 2;
    }
}
