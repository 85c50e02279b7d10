// `zantrel-cli session` alone, for Node: the JSON document on standard input,
// one result per command on standard output.

#include <iostream>

#include "session_command.h"

int main() { return zantrel::cli::RunSession(std::cin, std::cout, std::cerr); }
