#pragma once

namespace Pellrune::Templates::Tools {

// The store's in-app update check; a desktop build has no store to ask.
class StoreInAppUpdater {
public:
    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Pellrune::Templates::Tools
