#pragma once

#include "game/framework/IService.h"

namespace Quorvane::Ads::ServiceAds {

// Rewarded adverts; needs no collaborator at construction.
class AdsService final : public Services::IService {
public:
    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Quorvane::Ads::ServiceAds
