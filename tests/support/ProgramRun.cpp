#include "support/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace test_support {
namespace {

// In the child: its own process group (so that it can be killed whole), killed with its test, its
// output into `output`, then the shell. Returns only when the shell cannot start.
void StartChild(const std::string& command, const std::filesystem::path& output, pid_t test) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != test)
        _exit(127);
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        _exit(127);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    close(file);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::string& arguments,
                      const std::filesystem::path& folder, const std::string& environment,
                      std::chrono::milliseconds limit) {
    const std::filesystem::path output = folder / "output.txt";
    // `env` takes both assignments and a wrapper command, and `exec` keeps the kill-with-test setting
    // on the program itself rather than on a shell in between.
    const std::string command = "exec env " + environment + " '" + program + "' " + arguments;
    ProgramRun run;
    const pid_t test = getpid();
    const pid_t child = fork();
    if (child < 0) {
        run.output = "cannot start '" + program + "'";
        return run;
    }
    if (child == 0)
        StartChild(command, output, test);
    setpgid(child, child);

    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waited == 0) {
        run.timedOut = true;
        kill(-child, SIGKILL);
        waitpid(child, &status, 0);
    }
    // Whatever the program left running in its group (a display server of a wrapper, say) goes too.
    kill(-child, SIGKILL);

    const bool exited = waited == child && WIFEXITED(status);
    run.exitCode = exited ? WEXITSTATUS(status) : -1;
    run.output = ReadText(output);
    if (run.timedOut)
        run.output += "\n[killed after " + std::to_string(limit.count()) + " ms]\n";
    return run;
}

}  // namespace test_support
