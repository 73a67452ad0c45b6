#include "engine/platform/DesktopAddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/StorePage.h"

extern char** environ;

namespace engine::platform {

bool DesktopAddressOpener::Open(const std::string& address) {
    if (IsStoreAddress(address)) {
        Log::Error("there is no application store on this desktop: '" + address + "' is not opened");
        return false;
    }
    // An address from outside (a push message's link) must not read as one of the opener's options.
    if (address.empty() || address.front() == '-') {
        Log::Error("'" + address + "' is not an address; it is not opened");
        return false;
    }
    std::string program = _program;
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        Log::Error("cannot open '" + address + "': the opener '" + _program + "' could not be started (" +
                   std::strerror(failure) + ")");
        return false;
    }
    // The game does not wait for the opener; this thread only collects its exit, so no zombie stays.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    Log::Info("opening '" + address + "' with '" + _program + "'");
    return true;
}

}  // namespace engine::platform
