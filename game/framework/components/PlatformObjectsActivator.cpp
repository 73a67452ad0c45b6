/*
 * Asks PlatformMediator once whether the platform is mobile, then sets the two lists to opposite
 * states.
 */
#include "game/framework/components/PlatformObjectsActivator.h"

#include "game/framework/tools/PlatformMediator.h"

namespace Quorvane::Tools {

void PlatformObjectsActivator::OnStart() {
    Apply(PlatformMediator::IsMobile());
}

void PlatformObjectsActivator::Apply(bool mobile) const {
    for (const auto& object : _desktopObjects) {
        // An entry with no live object yields null and is passed over.
        if (engine::GameObject* live = object.Get())
            live->SetActive(!mobile);
    }
    for (const auto& object : _mobileObjects) {
        if (engine::GameObject* live = object.Get())
            live->SetActive(mobile);
    }
}

}  // namespace Quorvane::Tools
