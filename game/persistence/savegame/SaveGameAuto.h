#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/persistence/savegame/SaveGame.h"

namespace Utils::SaveGame {

enum class SaveFormat { XML = 0, JSON = 1, Binary = 2 };

// Saves and loads its object's world position, world rotation and local scale, each under its own
// identifier and only when its flag is set, at the moments its flags choose. Only the JSON format is
// built: a scene that asks for XML or Binary gets JSON, with a warning.
class SaveGameAuto final : public engine::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;  // also where an application quit is seen: the engine destroys all on quit
    void OnApplicationPause(bool paused) override;

    void Save();
    void Load();

    static void Describe(engine::data::Fields<SaveGameAuto>& fields);

    std::string positionIdentifier = "enter the position identifier";
    std::string rotationIdentifier = "enter the rotation identifier";
    std::string scaleIdentifier = "enter the scale identifier";
    bool encode = false;
    SaveFormat format = SaveFormat::JSON;
    std::shared_ptr<SaveGame::ISaveGameSerializer> serializer;
    std::shared_ptr<SaveGame::ICryptographer> Cryptographer;
    std::optional<TextEncoding> encoding;
    SaveGamePath savePath = SaveGamePath::PersistentDataPath;
    bool resetBlanks = true;
    bool savePosition = true;
    bool saveRotation = true;
    bool saveScale = true;
    glm::vec3 defaultPosition{0.0f};
    glm::vec3 defaultRotation{0.0f};  // Euler angles, degrees
    glm::vec3 defaultScale{1.0f};
    bool saveOnAwake = false;
    bool saveOnStart = false;
    bool saveOnEnable = false;
    bool saveOnDisable = true;
    bool saveOnApplicationQuit = true;
    bool saveOnApplicationPause = false;
    bool loadOnAwake = false;
    bool loadOnStart = true;
    bool loadOnEnable = false;
};

}  // namespace Utils::SaveGame
