/*
 * Switches the engine's console output off on the first call, unless the environment variable is
 * exactly "1".
 */
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "tests/fuzz/FuzzTarget.h"

namespace fuzz {

void QuietConsole() {
    static const bool once = [] {
        const char* keep = std::getenv("LATCHKEY_FUZZ_LOG");
        if (!keep || std::string_view(keep) != "1")
            engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
