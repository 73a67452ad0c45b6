/*
 * Enters the scene utility components in the type registry by name, and binds one UniqueId method
 * so that a control can call it.
 */
#include "game/framework/components/SceneUtilityTypes.h"

#include "engine/ui/BindableMethods.h"
#include "game/framework/components/GpuInctancingEnabler.h"
#include "game/framework/components/LookAtCamera.h"
#include "game/framework/components/PlatformObjectsActivator.h"
#include "game/framework/components/TestGraph.h"
#include "game/framework/components/TriggerObserver.h"
#include "game/framework/components/UniqueId.h"

namespace Quorvane::Tools {

// The names are separate string literals, so renaming a class does not change the name it is
// registered under.
void RegisterSceneUtilityTypes(engine::data::TypeRegistry& types) {
    types.Component<TriggerObserver>("TriggerObserver");
    types.Component<PlatformObjectsActivator>("PlatformObjectsActivator");
    // This class sits in the outer Quorvane namespace; the registered name carries no namespace.
    types.Component<LookAtCamera>("LookAtCamera");
    types.Component<GpuInctancingEnabler>("GpuInctancingEnabler");
    types.Component<UniqueId>("UniqueId");
    // What the editor's button did, for a control's persistent calls in scene data.
    engine::ui::BindableMethods::Register<&UniqueId::GenerateId>("UniqueId.GenerateId");
    types.Component<TestGraph>("TestGraph");
}

}  // namespace Quorvane::Tools
