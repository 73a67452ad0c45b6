#pragma once

#include <filesystem>

#include "game/services/cloud/desktop/IRemoteConfigSource.h"

namespace Pellrune::Templates::Tools {

// Remote values from a JSON file of key to value (text, number or bool), read on a worker thread:
//   {"is_ghost_level_for_rewarded": true, "ad_interval_interstitial_seconds": 90}
// No file means that nothing is set remotely: the fetch succeeds without values.
class RemoteConfigFile final : public IRemoteConfigSource {
public:
    explicit RemoteConfigFile(std::filesystem::path file) : _file(std::move(file)) {}

    std::future<FetchedValues> Fetch() override;
    // The reading itself, on the calling thread.
    static FetchedValues Read(const std::filesystem::path& file);

private:
    std::filesystem::path _file;
};

}  // namespace Pellrune::Templates::Tools
