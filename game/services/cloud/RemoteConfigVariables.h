#pragma once

#include <map>
#include <string>

namespace Pellrune::Templates::Tools {

// Stand-in for the remote configuration until the cloud start-up lands: the keys the game reads,
// each at its registered default unless something has put a fetched value in.
class RemoteConfigVariables {
public:
    static constexpr const char* is_ghost_level_for_rewarded = "is_ghost_level_for_rewarded";

    static bool IsGhostLevelForRewarded() { return Values().at(is_ghost_level_for_rewarded); }

    // What a fetch would do: the value that the key reads from now on.
    static void SetFetchedValue(const std::string& key, bool value) { Values()[key] = value; }
    static void ResetToDefaults() { Values() = Defaults(); }

private:
    static std::map<std::string, bool> Defaults() { return {{is_ghost_level_for_rewarded, false}}; }
    static std::map<std::string, bool>& Values() {
        static std::map<std::string, bool> values = Defaults();
        return values;
    }
};

}  // namespace Pellrune::Templates::Tools
