#pragma once

namespace Pellrune::Templates::Tools {

// Cloud start-up. The start-up waits for IsRemoteConfigActivated, which every outcome sets; with
// no cloud services here the registered defaults are in force at once.
class CloudServicesInitializer {
public:
    CloudServicesInitializer() : _isRemoteConfigActivated(true) {}

    bool IsRemoteConfigActivated() const { return _isRemoteConfigActivated; }

private:
    bool _isRemoteConfigActivated;
};

}  // namespace Pellrune::Templates::Tools
