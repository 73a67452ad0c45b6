#pragma once

#include "game/framework/extensions/IRandomService.h"

namespace Quorvane::Stable::Randomiser {

// Engine random behind the service interface.
class RandomService final : public IRandomService {
public:
    int Next(int minValue, int maxValue) override;
};

}  // namespace Quorvane::Stable::Randomiser
