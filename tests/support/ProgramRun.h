#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// One run of the game program as a player starts it, with its output kept in a file of `folder`.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs `program arguments` through the shell, after `environment` (assignments or a wrapper command).
ProgramRun RunProgram(const std::string& program, const std::string& arguments,
                      const std::filesystem::path& folder, const std::string& environment = {});

}  // namespace test_support
