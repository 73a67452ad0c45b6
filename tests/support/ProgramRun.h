#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace test_support {

// One run of the game program as a player starts it, with its output kept in a file of `folder`.
struct ProgramRun {
    int exitCode = -1;
    bool timedOut = false;
    std::string output;
};

// Below the tests' own time-out, so that a hung program is reported as such, not as a hung test.
inline constexpr std::chrono::seconds kProgramTimeLimit{45};

// Runs `program arguments` through the shell, after `environment` (assignments or a wrapper command).
// A run past `limit` is killed with everything it started; so is a run whose test dies first.
ProgramRun RunProgram(const std::string& program, const std::string& arguments,
                      const std::filesystem::path& folder, const std::string& environment = {},
                      std::chrono::milliseconds limit = kProgramTimeLimit);

}  // namespace test_support
