#pragma once

namespace Quorvane::Infrastructure::Services {

// A factory of the player's hero; nothing implements it.
class IHeroFactory {
public:
    virtual ~IHeroFactory() = 0;
};

inline IHeroFactory::~IHeroFactory() = default;

}  // namespace Quorvane::Infrastructure::Services
