#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pellrune::Templates::Tools {

// What one fetch brought: the values as text, or why there are none. Problems are logged by the
// store, on the main thread.
struct FetchedValues {
    std::optional<std::string> Error;
    std::map<std::string, std::string> Values;
    std::vector<std::string> Problems;
};

// Where the desktop's remote configuration comes from. A fetch may answer on any thread, late or never.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;
    virtual std::future<FetchedValues> Fetch() = 0;
};

}  // namespace Pellrune::Templates::Tools
