/*
 * Parses the command line and runs the game; the process exits with 2 for unusable arguments, 0
 * after printing help, and otherwise with the result of Run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = Latchkey::Options::Parse(arguments, error);
    if (!options) {
        std::fprintf(stderr, "latchkey: %s\n%s", error.c_str(), Latchkey::Options::kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(Latchkey::Options::kUsage, stdout);
        return 0;
    }
    Latchkey::Program program(*options);
    return program.Run();
}
