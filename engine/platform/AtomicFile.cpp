#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

std::string LastSystemError() {
    const int error = errno;
    return error == 0 ? std::string("unknown error") : std::generic_category().message(error);
}

bool Fail(const std::filesystem::path& path, const std::filesystem::path& temporary, const std::string& why) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    Log::Error("cannot write '" + path.string() + "': " + why);
    return false;
}

}  // namespace

// No fsync: the callers write on every settings change (a slider writes each frame it moves), and
// the rename already keeps the old file whole if the program dies mid-write.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";

    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        return Fail(path, temporary, "cannot open '" + temporary.string() + "': " + LastSystemError());
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    out.close();
    if (out.fail())
        return Fail(path, temporary, "writing '" + temporary.string() + "' failed: " + LastSystemError());

    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        return Fail(path, temporary,
                    "cannot rename '" + temporary.string() + "' over it: " + error.message());
    return true;
}

}  // namespace engine::platform
