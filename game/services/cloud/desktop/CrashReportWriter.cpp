/*
 * Writes a small text report when the process dies from a fatal signal or an uncaught exception.
 * Install prepares the path prefix, the unwinder and the handlers while the process is still
 * healthy; afterwards both handlers go through WriteReport and then let the process end. The
 * prefix and the previous terminate handler are shared through globals, since neither kind of
 * handler can be given an argument.
 */
#include "game/services/cloud/desktop/CrashReportWriter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <system_error>

#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reports memory faults through signal handlers of its own, so under it the table
// below leaves those signals alone.
#define LATCHKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LATCHKEY_ASAN 1
#endif
#endif

namespace Pellrune::Templates::Tools {
namespace {

struct FatalSignal {
    int number;
    const char* name;
};

constexpr FatalSignal kFatalSignals[] = {
#ifndef LATCHKEY_ASAN
    {SIGSEGV, "SIGSEGV"}, {SIGFPE, "SIGFPE"}, {SIGBUS, "SIGBUS"},
#endif
    {SIGABRT, "SIGABRT"}, {SIGILL, "SIGILL"},
};

// Everything the handler needs is ready before any crash: it may only open, write and close.
char reportPrefix[4096];
std::terminate_handler previousTerminate = nullptr;

void WriteText(int file, const char* text) {
    const size_t length = std::strlen(text);
    size_t written = 0;
    while (written < length) {
        // write may take only part of the text, so the loop goes on from where it stopped; an
        // error or a step of zero gives up on the rest.
        const ssize_t step = ::write(file, text + written, length - written);
        if (step <= 0)
            return;
        written += static_cast<size_t>(step);
    }
}

// Decimal digits of `number` into `buffer`, without the C library's formatting.
const char* Digits(long long number, char (&buffer)[24]) {
    // Digits are filled in from the end of the buffer. A 64-bit number needs at most 19 digits, a
    // sign and the terminator, 21 of the 24 characters. The result points into `buffer`, so it
    // lives only as long as that does.
    char* at = buffer + sizeof(buffer) - 1;
    *at = '\0';
    const bool negative = number < 0;
    // Subtracting as unsigned also works for the smallest long long, whose negation would
    // overflow.
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(number) : number;
    // The body runs at least once, so 0 gives "0" and not an empty text.
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        *--at = '-';
    return at;
}

void WriteReport(const char* cause) {
    // The 64 extra characters hold two numbers of up to 20 characters, the dash and ".txt", 45 in
    // all. With the prefix "/tmp/crash-", second 1000 and process 42 the path becomes
    // "/tmp/crash-1000-42.txt".
    char path[sizeof(reportPrefix) + 64];
    char seconds[24];
    char pid[24];
    const char* secondsText = Digits(static_cast<long long>(std::time(nullptr)), seconds);
    const char* pidText = Digits(static_cast<long long>(::getpid()), pid);
    path[0] = '\0';
    std::strncat(path, reportPrefix, sizeof(path) - 1);
    std::strncat(path, secondsText, sizeof(path) - std::strlen(path) - 1);
    std::strncat(path, "-", sizeof(path) - std::strlen(path) - 1);
    std::strncat(path, pidText, sizeof(path) - std::strlen(path) - 1);
    std::strncat(path, ".txt", sizeof(path) - std::strlen(path) - 1);
    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    WriteText(file, "cause: ");
    WriteText(file, cause);
    WriteText(file, "\ntime: ");
    WriteText(file, secondsText);
    WriteText(file, "\nbacktrace:\n");
    void* frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), file);
    ::close(file);
}

const char* SignalName(int number) {
    for (const FatalSignal& fatal : kFatalSignals)
        if (fatal.number == number)
            return fatal.name;
    return "fatal signal";
}

// Installed with SA_RESETHAND: the signal, raised again, meets its default action once this returns.
void OnFatalSignal(int number) {
    WriteReport(SignalName(number));
    ::raise(number);
}

void OnTerminate() {
    WriteReport("uncaught exception");
    // The abort that follows is this report's, not a second crash.
    std::signal(SIGABRT, SIG_DFL);
    // The previous handler normally does not return; the abort below covers the case where there
    // is none or it does.
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

}  // namespace

bool CrashReportWriter::Install(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string prefix = (folder / "crash-").string();
    // The prefix must leave room for its terminator, so 4095 characters is the longest accepted.
    // On failure nothing has been installed yet.
    if (error || prefix.size() >= sizeof(reportPrefix)) {
        engine::Log::Error("crash reports: the folder " + folder.string() + " cannot be made" +
                           (error ? ": " + error.message() : std::string()));
        return false;
    }
    std::memcpy(reportPrefix, prefix.c_str(), prefix.size() + 1);
    // The first backtrace loads the unwinder, which a signal handler must not do.
    void* warmUp[2];
    ::backtrace(warmUp, 2);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : kFatalSignals)
        ::sigaction(fatal.number, &action, nullptr);
    const std::terminate_handler previous = std::set_terminate(OnTerminate);
    // On a second Install the handler handed back is OnTerminate itself; storing it would make
    // OnTerminate call itself without end.
    if (previous != OnTerminate)
        previousTerminate = previous;
    return true;
}

}  // namespace Pellrune::Templates::Tools
