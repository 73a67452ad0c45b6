#pragma once

#include <filesystem>
#include <set>

#include "game/services/cloud/sdk/Messaging.h"

namespace Pellrune::Templates::Tools {

// Push messages of the desktop: JSON files of text keys to text values, dropped into an inbox folder
//   {"update": "", "appID": "org.example.other", "link": "https://example.com/news"}
// and read on the main thread, at most once per PollInterval seconds. Each file is removed once read;
// a malformed one is logged and removed. Names that begin with "." are files still being written.
// The inbox is made with mode 0700 and is not read while someone else owns it or others may write it.
class InboxMessaging final : public IMessaging {
public:
    static constexpr double PollInterval = 1.0;

    explicit InboxMessaging(std::filesystem::path inbox) : _inbox(std::move(inbox)) {}

    // Once a frame, on the main thread, with the real time since start-up.
    void Update(double now);

private:
    bool InboxIsSafe();
    void Read(const std::filesystem::path& file);

    std::filesystem::path _inbox;
    double _nextPoll = 0.0;
    bool _tokenSent = false;
    bool _refusalLogged = false;
    std::set<std::filesystem::path> _stuck;
};

}  // namespace Pellrune::Templates::Tools
