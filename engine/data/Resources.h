#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine::data {

// The game's built-in resources by path: "UI/UIRoot" is assets/Resources/UI/UIRoot.json, a template
// (one object description) or a record ({"type": "RecordType", "fields": {...}}). Scenes live in
// assets/Scenes/NAME.json. What has been read is kept, so every path is read and parsed once (a record
// once per type asked for: a path asked for as another type is an error, never a cast).
class Resources {
public:
    Resources(std::filesystem::path assetRoot, const TypeRegistry& types);

    const std::filesystem::path& AssetRoot() const { return _assetRoot; }
    const TypeRegistry& Types() const { return _types; }
    std::filesystem::path ResourceFile(std::string_view path) const;
    std::filesystem::path SceneFile(std::string_view name) const;
    bool Exists(std::string_view path) const;

    // Null, with an error naming the file, when the resource is missing or malformed.
    TemplateRef LoadTemplate(std::string_view path);
    template <class R>
    std::shared_ptr<const R> Load(std::string_view path) {
        return std::static_pointer_cast<const R>(LoadRecord(path, std::type_index(typeid(R))));
    }
    std::shared_ptr<const void> LoadRecord(std::string_view path, std::type_index type);
    // True while the record at `path` is being read: a field that asks for it again is a cycle.
    bool IsReadingRecord(std::string_view path) const { return _readingRecords.contains(path); }

    // Parses a JSON file; a parse error names the file, line and column.
    static std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file);

private:
    std::filesystem::path _assetRoot;
    const TypeRegistry& _types;
    std::map<std::string, TemplateRef, std::less<>> _templates;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> _records;
    std::set<std::string, std::less<>> _readingRecords;
};

}  // namespace engine::data
