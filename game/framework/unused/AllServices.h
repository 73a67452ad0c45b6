#pragma once

#include <memory>
#include <type_traits>

#include "game/framework/IService.h"

namespace Quorvane::Infrastructure::Services {

// A static service locator kept from an earlier layout of the project; no caller in the game, which
// uses the dependency container instead. One object per service type, replaced on a second register.
class AllServices {
public:
    static AllServices& Container() {
        static AllServices instance;
        return instance;
    }

    // Shared ownership: the locator keeps the object alive for as long as it hands it out.
    template <class TService>
    void RegisterSingle(std::shared_ptr<TService> implementation) {
        static_assert(std::is_base_of_v<Quorvane::Services::IService, TService>);
        Implementation<TService>::ServiceInstance = std::move(implementation);
    }
    // Null while nothing is registered for the type.
    template <class TService>
    TService* Single() const {
        return Implementation<TService>::ServiceInstance.get();
    }

private:
    AllServices() = default;

    template <class TService>
    struct Implementation {
        inline static std::shared_ptr<TService> ServiceInstance;
    };
};

}  // namespace Quorvane::Infrastructure::Services
