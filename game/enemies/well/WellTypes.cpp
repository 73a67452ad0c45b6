#include "game/enemies/well/WellTypes.h"

#include "engine/ui/BindableMethods.h"
#include "game/enemies/well/GirlInWell.h"

namespace Quorvane::Gameplay::Enemies {

void RegisterWellTypes(engine::data::TypeRegistry& types) {
    types.Component<GirlInWell>("GirlInWell");
    // Nothing in code climbs the figure out; scene data may.
    engine::ui::BindableMethods::Register<&GirlInWell::GetOut>("GirlInWell.GetOut");
}

}  // namespace Quorvane::Gameplay::Enemies
