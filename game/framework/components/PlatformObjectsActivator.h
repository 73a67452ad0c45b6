#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Tools {

// Shows the objects of the platform the game runs on and hides the others, once, at its first
// frame. The mobile list goes second, so an object in both lists ends shown on a phone only.
class PlatformObjectsActivator final : public engine::Component {
public:
    void OnStart() override;
    // What the first frame does, for the platform given.
    void Apply(bool mobile) const;

    static void Describe(engine::data::Fields<PlatformObjectsActivator>& fields) {
        fields.Add("_desktopObjects", &PlatformObjectsActivator::_desktopObjects)
            .Add("_mobileObjects", &PlatformObjectsActivator::_mobileObjects);
    }

private:
    std::vector<engine::Handle<engine::GameObject>> _desktopObjects;
    std::vector<engine::Handle<engine::GameObject>> _mobileObjects;
};

}  // namespace Quorvane::Tools
