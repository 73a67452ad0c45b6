/*
 * Flattens the object trees of all loaded scenes into one JSON array and writes it as text.
 * DumpScenes hands each root to DumpObject, which appends to the shared array and recurses, so a
 * parent's record comes before those of its children. The ordered JSON type keeps keys in the
 * order they are inserted.
 */
#include "app/SceneDump.h"

#include "engine/core/Log.h"
#include "engine/data/StateReporter.h"
#include "engine/platform/AtomicFile.h"

namespace Latchkey {
namespace {

void DumpObject(const engine::GameObject& object, const engine::data::TypeRegistry& types,
                nlohmann::ordered_json& records) {
    const engine::Transform& transform = object.GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    nlohmann::ordered_json states = nlohmann::ordered_json::object();
    for (const auto& component : object.Components()) {
        const std::string name = types.ComponentName(*component);
        components.push_back(name);
        // Only components that also implement StateReporter add an entry, keyed by the same name
        // that the component list shows.
        if (const auto* reporter = dynamic_cast<const engine::data::StateReporter*>(component.get()))
            states[name] = reporter->ReportState();
    }
    nlohmann::ordered_json record = {{"path", transform.Path()},
                                     {"active", object.ActiveInHierarchy()},
                                     {"layer", object.Layer()},
                                     {"position", {position.x, position.y, position.z}},
                                     {"rotation", {rotation.x, rotation.y, rotation.z, rotation.w}},
                                     {"components", components}};
    // The key is left out when no component reported, so readers must expect records without
    // "state".
    if (!states.empty())
        record["state"] = std::move(states);
    records.push_back(std::move(record));
    for (const engine::Transform* child : transform.Children())
        DumpObject(child->GetGameObject(), types, records);
}

}  // namespace

nlohmann::ordered_json DumpScenes(const engine::World& world, const engine::data::TypeRegistry& types) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const engine::Scene* scene : world.Scenes()) {
        for (const engine::GameObject* root : scene->RootObjects())
            DumpObject(*root, types, records);
    }
    return records;
}

bool WriteSceneDump(const std::filesystem::path& file, const engine::World& world,
                    const engine::data::TypeRegistry& types) {
    // One record per line, so the file reads and diffs well.
    std::string text = "[\n";
    const nlohmann::ordered_json records = DumpScenes(world, types);
    // dump() without an indent keeps a record on one line. JSON allows no trailing comma, so of
    // two records the first ends in a comma and the second does not; an empty world gives just the
    // brackets.
    for (std::size_t i = 0; i < records.size(); ++i)
        text += "  " + records[i].dump() + (i + 1 < records.size() ? ",\n" : "\n");
    text += "]\n";
    return engine::platform::WriteFileAtomically(file, text);
}

}  // namespace Latchkey
