/*
 * Makes the item enums and components known to a type registry under fixed text names, so that
 * data can name them.
 */
#include "game/level/ItemTypes.h"

#include "game/level/Item.h"
#include "game/level/ItemHandler.h"
#include "game/level/ItemID.h"
#include "game/level/handlers/ItemBoltInstaller.h"
#include "game/level/handlers/ItemBreaker.h"
#include "game/level/handlers/ItemInstaller.h"
#include "game/level/handlers/ItemViewChanger.h"
#include "game/level/handlers/Lock.h"
#include "game/level/handlers/Padlock.h"
#include "game/level/handlers/PutToInstalledViewItemInstaller.h"
#include "game/level/handlers/Safe.h"
#include "game/level/handlers/WallBreaker.h"
#include "game/level/items/ItemKeeper.h"
#include "game/level/items/ItemPlacementGenerator.h"
#include "game/level/items/Stash.h"

namespace Quorvane::Gameplay {

void RegisterItemTypes(engine::data::TypeRegistry& types) {
    // The enums go first: Item's described fields include an ItemID and a StashType, and
    // ItemHandler's an ItemID, so both are registered before those components.
    types.Enum<ItemID>(ItemIDNames());
    types.Enum<StashType>(
        {{"Small", StashType::Small}, {"Middle", StashType::Middle}, {"Big", StashType::Big}});
    types.Component<Item>("Item");
    types.Component<Stash>("Stash");
    types.Component<ItemPlacementGenerator>("ItemPlacementGenerator");
    types.Component<ItemKeeper>("ItemKeeper");
    // Each kind of handler needs its own line, even where it shares the base fields. The text is
    // given separately from the class, so renaming a class does not change the registered name.
    types.Component<ItemHandler>("ItemHandler");
    types.Component<Lock>("Lock");
    types.Component<ItemViewChanger>("ItemViewChanger");
    types.Component<ItemInstaller>("ItemInstaller");
    types.Component<PutToInstalledViewItemInstaller>("PutToInstalledViewItemInstaller");
    types.Component<ItemBreaker>("ItemBreaker");
    types.Component<WallBreaker>("WallBreaker");
    types.Component<ItemBoltInstaller>("ItemBoltInstaller");
    types.Component<Padlock>("Padlock");
    types.Component<Safe>("Safe");
}

}  // namespace Quorvane::Gameplay
