#pragma once

#include <filesystem>

namespace Pellrune::Templates::Tools {

// Writes a crash report into a folder when the process dies of a fatal signal (SIGSEGV, SIGABRT,
// SIGFPE, SIGILL, SIGBUS) or of an uncaught exception, then lets the process die as it would have:
// the default action of the signal runs, so the exit status still names it. The report file
// "crash-SECONDS-PID.txt" holds the signal's name, the time and a backtrace.
//
// Under AddressSanitizer the sanitizer owns SIGSEGV, SIGBUS and SIGFPE and reports them itself, so
// only SIGABRT, SIGILL and uncaught exceptions are taken over there.
class CrashReportWriter {
public:
    // Process-wide; a later call points the reports at its own folder. False, with a logged error,
    // when the folder cannot be made.
    static bool Install(const std::filesystem::path& folder);
};

}  // namespace Pellrune::Templates::Tools
