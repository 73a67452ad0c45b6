#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test_support {

ProgramRun RunProgram(const std::string& program, const std::string& arguments,
                      const std::filesystem::path& folder, const std::string& environment) {
    const std::filesystem::path output = folder / "output.txt";
    const std::string command =
        environment + " '" + program + "' " + arguments + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream stream(output);
    std::stringstream text;
    text << stream.rdbuf();
    run.output = text.str();
    return run;
}

}  // namespace test_support
