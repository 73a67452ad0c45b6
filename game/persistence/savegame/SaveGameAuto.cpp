/*
 * Copies an object's transform to the save-game store and back when its lifecycle flags say so.
 * OnCreate completes the serializer, cryptographer and encoding that Save and Load hand to each
 * SaveGame call, so it has to run before either. The other callbacks only test flags and call
 * those two. Save and Load use the same identifiers and settings, so changing one of these fields
 * between them can leave a stored value unfound or unreadable.
 */
#include "game/persistence/savegame/SaveGameAuto.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/persistence/savedata/types/QuaternionSave.h"
#include "game/persistence/savedata/types/VectorSave.h"
#include "game/persistence/savegame/serializers/SaveGameJsonSerializer.h"

namespace Utils::SaveGame {

using Pellrune::Templates::Utils::SaveData::Types::QuaternionSave;
using Pellrune::Templates::Utils::SaveData::Types::Vector3Save;

void SaveGameAuto::OnCreate() {
    // Taken once: a later change of the SaveGame settings does not reach this object. With
    // resetBlanks off, an empty encoding still becomes the setting inside each SaveGame call, but
    // a null cryptographer is passed on as null.
    if (resetBlanks) {
        if (!serializer)
            serializer = SaveGame::Serializer();
        if (!Cryptographer)
            Cryptographer = SaveGame::Cryptographer();
        if (!encoding)
            encoding = SaveGame::DefaultEncoding();
    }
    if (format != SaveFormat::JSON)
        engine::Log::Warning("SaveGameAuto on '" + GetGameObject().Name() +
                             "': only the JSON format is built; it saves as JSON");
    serializer = std::make_shared<Serializers::SaveGameJsonSerializer>();
    // Loading comes first: with both flags set, saving first would overwrite the stored values
    // with the scene's own.
    if (loadOnAwake)
        Load();
    if (saveOnAwake)
        Save();
}

void SaveGameAuto::OnStart() {
    if (loadOnStart)
        Load();
    if (saveOnStart)
        Save();
}

void SaveGameAuto::OnEnable() {
    if (loadOnEnable)
        Load();
    if (saveOnEnable)
        Save();
}

void SaveGameAuto::OnDisable() {
    // Exists is tested before Current, so the engine is asked about a quit only while there is
    // one.
    if (saveOnApplicationQuit && engine::Engine::Exists() && engine::Engine::Current().QuitRequested())
        Save();
    if (saveOnDisable)
        Save();
}

// The argument is ignored, so a call with false saves as well.
void SaveGameAuto::OnApplicationPause(bool /*paused*/) {
    if (saveOnApplicationPause)
        Save();
}

// A failed write is logged and the next part still runs, but an empty identifier throws: if
// rotationIdentifier is empty and all three flags are set, the position is already stored and the
// scale is not.
void SaveGameAuto::Save() {
    engine::Transform& transform = GetTransform();
    if (savePosition)
        SaveGame::Save(positionIdentifier, Vector3Save(transform.Position()), encode, serializer,
                       Cryptographer, encoding, savePath);
    if (saveRotation)
        SaveGame::Save(rotationIdentifier, QuaternionSave(transform.Rotation()), encode, serializer,
                       Cryptographer, encoding, savePath);
    if (saveScale)
        SaveGame::Save(scaleIdentifier, Vector3Save(transform.LocalScale()), encode, serializer,
                       Cryptographer, encoding, savePath);
}

// A part without a readable file is set to its default, not left as it was: with the initial field
// values and no files, the object moves to (0, 0, 0), unrotated, at scale 1.
void SaveGameAuto::Load() {
    engine::Transform& transform = GetTransform();
    if (savePosition)
        transform.SetPosition(SaveGame::Load(positionIdentifier, Vector3Save(defaultPosition), encode,
                                             serializer, Cryptographer, encoding, savePath));
    if (saveRotation)
        transform.SetRotation(SaveGame::Load(rotationIdentifier,
                                             QuaternionSave(engine::Transform::FromEuler(defaultRotation)),
                                             encode, serializer, Cryptographer, encoding, savePath));
    if (saveScale)
        transform.SetLocalScale(SaveGame::Load(scaleIdentifier, Vector3Save(defaultScale), encode, serializer,
                                               Cryptographer, encoding, savePath));
}

// The serializer, cryptographer and encoding are not described here; they are set by code or in
// OnCreate.
void SaveGameAuto::Describe(engine::data::Fields<SaveGameAuto>& fields) {
    fields.Add("positionIdentifier", &SaveGameAuto::positionIdentifier)
        .Add("rotationIdentifier", &SaveGameAuto::rotationIdentifier)
        .Add("scaleIdentifier", &SaveGameAuto::scaleIdentifier)
        .Add("encode", &SaveGameAuto::encode)
        .Add("format", &SaveGameAuto::format)
        .Add("savePath", &SaveGameAuto::savePath)
        .Add("resetBlanks", &SaveGameAuto::resetBlanks)
        .Add("savePosition", &SaveGameAuto::savePosition)
        .Add("saveRotation", &SaveGameAuto::saveRotation)
        .Add("saveScale", &SaveGameAuto::saveScale)
        .Add("defaultPosition", &SaveGameAuto::defaultPosition)
        .Add("defaultRotation", &SaveGameAuto::defaultRotation)
        .Add("defaultScale", &SaveGameAuto::defaultScale)
        .Add("saveOnAwake", &SaveGameAuto::saveOnAwake)
        .Add("saveOnStart", &SaveGameAuto::saveOnStart)
        .Add("saveOnEnable", &SaveGameAuto::saveOnEnable)
        .Add("saveOnDisable", &SaveGameAuto::saveOnDisable)
        .Add("saveOnApplicationQuit", &SaveGameAuto::saveOnApplicationQuit)
        .Add("saveOnApplicationPause", &SaveGameAuto::saveOnApplicationPause)
        .Add("loadOnAwake", &SaveGameAuto::loadOnAwake)
        .Add("loadOnStart", &SaveGameAuto::loadOnStart)
        .Add("loadOnEnable", &SaveGameAuto::loadOnEnable);
}

}  // namespace Utils::SaveGame
