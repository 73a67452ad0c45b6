/*
 * Turns files dropped into a folder into MessageReceived events. Update limits the polling rate,
 * has InboxIsSafe make and check the folder, raises the token once and passes the files in sorted
 * order to Read. Read parses a file, removes it and only then raises its message. Failures are
 * logged and do not stop the files after them.
 */
#include "game/services/cloud/desktop/InboxMessaging.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"

namespace Pellrune::Templates::Tools {
namespace {

// In bytes: a file of 65536 is still parsed, while one of 65537 is removed unparsed.
constexpr std::uintmax_t kLargestMessage = 64 * 1024;

std::optional<PushMessage> Parse(std::ifstream& stream) {
    const nlohmann::json document = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, broken JSON yields a discarded value, which is no object either, so
    // this one test covers both cases.
    if (!document.is_object())
        return std::nullopt;
    PushMessage message;
    for (const auto& [key, value] : document.items()) {
        // One value that is not text rejects the whole message: {"a": "x", "b": 1} gives nothing,
        // not just "a".
        if (!value.is_string())
            return std::nullopt;
        message.Data[key] = value.get<std::string>();
    }
    return message;
}

}  // namespace

void InboxMessaging::Update(double now) {
    if (now < _nextPoll)
        return;
    // Set before the folder is checked, so a refused inbox is also retried only once per interval.
    _nextPoll = now + PollInterval;
    if (!InboxIsSafe())
        return;
    if (!_tokenSent) {
        _tokenSent = true;
        TokenReceived.Raise(_inbox.string());
    }
    std::error_code error;
    // Listed in full first, because Read removes entries from the folder being walked. Sorting
    // gives a fixed order, but by text: "10.json" comes before "9.json".
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(_inbox, error))
        if (!entry.path().filename().string().starts_with("."))
            files.push_back(entry.path());
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files)
        Read(file);
}

bool InboxMessaging::InboxIsSafe() {
    std::error_code error;
    std::filesystem::create_directories(_inbox.parent_path(), error);
    // An existing entry passes here whatever it is; the lstat below decides. As lstat does not
    // follow links, a symbolic link in the inbox's place is refused.
    if (::mkdir(_inbox.c_str(), 0700) != 0 && errno != EEXIST) {
        if (!_refusalLogged)
            engine::Log::Error("push messages: the inbox " + _inbox.string() + " cannot be made");
        _refusalLogged = true;
        return false;
    }
    struct stat status {};
    const bool safe = ::lstat(_inbox.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                      status.st_uid == ::getuid() && (status.st_mode & S_IWOTH) == 0;
    if (!safe && !_refusalLogged)
        engine::Log::Error("push messages: the inbox " + _inbox.string() +
                           " is not a folder of this user's that only they may write; it is not read");
    // Cleared once the folder is accepted, so each new spell of refusal is logged once.
    _refusalLogged = !safe;
    return safe;
}

void InboxMessaging::Read(const std::filesystem::path& file) {
    std::error_code error;
    std::optional<PushMessage> message;
    // A link counts as not regular: it is never opened, and the removal below takes the link, not
    // its target.
    const bool regular = std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error));
    if (regular && std::filesystem::file_size(file, error) <= kLargestMessage && !error) {
        std::ifstream stream(file);
        message = Parse(stream);
    }
    if (!std::filesystem::remove(file, error) || error) {
        // Delivered only once removed, so a file that stays is never delivered twice.
        if (_stuck.insert(file).second)
            engine::Log::Error("push messages: " + file.string() + " cannot be removed; it is not read");
        return;
    }
    if (!message) {
        engine::Log::Error("push messages: " + file.filename().string() +
                           " is not a JSON object of text keys to text values; it is removed unread");
        return;
    }
    MessageReceived.Raise(*message);
}

}  // namespace Pellrune::Templates::Tools
