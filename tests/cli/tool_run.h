#pragma once
// The tool run in the test's own process, as a shell runs it: the words after
// "zantrel-cli", no standard input; its status and both outputs.
//
//   Tool({"report", "Wk=1.2"}) -> {kExitPassed, "1、...", ""}

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"

namespace zantrel::cli {

struct TRun {
    int status;
    std::string out, err;
};

inline TRun Tool(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zantrel-cli");
    std::istringstream in;
    std::ostringstream out, err;
    const int status = RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out, err);
    return {status, out.str(), err.str()};
}

// A file's bytes, or "" when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace zantrel::cli
