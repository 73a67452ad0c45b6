#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Tools {

// An identifier of its object, saved with the scene.
class UniqueId final : public engine::Component {
public:
    std::string Id;

    // Id = the name of the object's scene, "_", and a new random GUID in its 36-character
    // hyphenated lower-case form; no caller in the game.
    void GenerateId();
    // A new random (version 4) GUID: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex.
    static std::string NewGuid();

    static void Describe(engine::data::Fields<UniqueId>& fields) { fields.Add("Id", &UniqueId::Id); }
};

}  // namespace Quorvane::Tools
