#include "game/framework/components/SceneUtilityTypes.h"

#include "game/framework/components/TriggerObserver.h"

namespace Quorvane::Tools {

void RegisterSceneUtilityTypes(engine::data::TypeRegistry& types) {
    types.Component<TriggerObserver>("TriggerObserver");
}

}  // namespace Quorvane::Tools
