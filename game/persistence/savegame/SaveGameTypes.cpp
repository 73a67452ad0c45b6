/*
 * Registers the save component and its two enums under the names data uses, so the enum fields
 * that SaveGameAuto describes can be given as text.
 */
#include "game/persistence/savegame/SaveGameTypes.h"

#include "game/persistence/savegame/SaveGameAuto.h"

namespace Utils::SaveGame {

void RegisterSaveGameTypes(engine::data::TypeRegistry& types) {
    types.Enum<SaveFormat>(
        {{"XML", SaveFormat::XML}, {"JSON", SaveFormat::JSON}, {"Binary", SaveFormat::Binary}});
    types.Enum<SaveGamePath>(
        {{"PersistentDataPath", SaveGamePath::PersistentDataPath}, {"DataPath", SaveGamePath::DataPath}});
    types.Component<SaveGameAuto>("SaveGameAuto");
}

}  // namespace Utils::SaveGame
