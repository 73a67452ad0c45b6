#pragma once

#include "game/framework/IService.h"

namespace Quorvane::Stable::Randomiser {

class IRandomService : public Services::IService {
public:
    // A uniform integer in [minValue, maxValue).
    virtual int Next(int minValue, int maxValue) = 0;
};

}  // namespace Quorvane::Stable::Randomiser
