#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace Pellrune::Templates::Tools {

// Runs one in-app update check when its scene starts; the check lives on by itself.
class InAppUpdater final : public engine::Component {
public:
    void OnStart() override;

    static void Describe(engine::data::Fields<InAppUpdater>& /*fields*/) {}
};

}  // namespace Pellrune::Templates::Tools
