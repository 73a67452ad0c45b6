#pragma once

#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace engine::di {

// A scene component that adds bindings to its context's container.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
