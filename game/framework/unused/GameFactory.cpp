/*
 * Makes copies of resources through the asset service and collects the components that read or
 * write saved progress. Both InstantiateRegistered overloads pass their copy to RegisterReadersOf,
 * which calls Register for each reader found; Cleanup empties the two lists. The hero and hud
 * calls make nothing.
 */
#include "game/framework/unused/GameFactory.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"

namespace Quorvane::Infrastructure::Factory {

using PersistentProgress::ISavedProgress;
using PersistentProgress::ISavedProgressReader;

engine::GameObject* GameFactory::CreateHero(engine::GameObject&) {
    engine::Log::Warning("GameFactory.CreateHero: this game has no hero resource; nothing is made");
    return nullptr;
}

engine::GameObject* GameFactory::CreateHud() {
    engine::Log::Warning("GameFactory.CreateHud: this game has no hud resource; nothing is made");
    return nullptr;
}

void GameFactory::Cleanup() {
    // Drops the pointers; the registered objects themselves are not destroyed here.
    _progressReaders.clear();
    _progressWriters.clear();
}

void GameFactory::Register(ISavedProgressReader& reader) {
    // The cast gives null for a plain reader, which then joins the reader list alone.
    if (auto* writer = dynamic_cast<ISavedProgress*>(&reader))
        _progressWriters.push_back(writer);
    _progressReaders.push_back(&reader);
}

engine::GameObject* GameFactory::InstantiateRegistered(const std::string& path) {
    return RegisterReadersOf(_assets.Instantiate(path));
}

engine::GameObject* GameFactory::InstantiateRegistered(const std::string& path, const glm::vec3& position) {
    return RegisterReadersOf(_assets.Instantiate(path, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
}

engine::GameObject* GameFactory::RegisterReadersOf(engine::GameObject* copy) {
    // A null copy is passed on to the caller with nothing registered.
    if (!copy)
        return nullptr;
    for (ISavedProgressReader* reader : copy->GetComponentsInChildren<ISavedProgressReader>())
        Register(*reader);
    return copy;
}

}  // namespace Quorvane::Infrastructure::Factory
