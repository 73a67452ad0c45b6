#pragma once

namespace Quorvane::Infrastructure::Services {

// A second enemy factory, beside the bound Factory::IEnemyFactory; nothing implements it.
class IEnemyFactory {
public:
    virtual ~IEnemyFactory() = 0;
};

inline IEnemyFactory::~IEnemyFactory() = default;

}  // namespace Quorvane::Infrastructure::Services
