/*
 * Loads two enemy templates through the asset service and makes copies of them through the
 * container. Load has to run before Create, since Create reads the stored templates and loads
 * nothing itself.
 */
#include "game/framework/unused/EnemyFactory.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"

namespace Quorvane::Infrastructure::Factory {

void EnemyFactory::Load() {
    _meleeTemplate = LoadOne(MeleePath);
    _rangerTemplate = LoadOne(RangerPath);
}

engine::data::TemplateRef EnemyFactory::LoadOne(const char* path) {
    engine::data::TemplateRef loaded = _assets.LoadTemplate(path);
    if (!loaded)
        engine::Log::Error(std::string("EnemyFactory: no enemy resource \"") + path + "\"");
    return loaded;
}

engine::GameObject* EnemyFactory::Create(EnemyType type, const glm::vec3& position) {
    engine::data::TemplateRef source;
    if (type == EnemyType::Melee)
        source = _meleeTemplate;
    else if (type == EnemyType::Ranger)
        source = _rangerTemplate;
    // Also reached by a type outside both cases above, as source then stays empty.
    if (!source) {
        engine::Log::Error("EnemyFactory: no loaded resource for enemy type " +
                           std::to_string(static_cast<int>(type)) + "; no enemy made");
        return nullptr;
    }
    engine::data::InstantiateParams params;
    params.position = position;
    // glm takes w first, so this is the identity rotation.
    params.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return _container.InstantiateTemplate(source, params);
}

}  // namespace Quorvane::Infrastructure::Factory
