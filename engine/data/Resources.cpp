/*
 * Turns resource and scene names into files under the asset root, parses them as JSON and keeps
 * the results. LoadTemplate and LoadRecord follow one path: look in their map, else build the file
 * name, call ReadJson and store the outcome, null included. A file that is added or repaired after
 * a failed load is therefore not seen by the same Resources object. Records also need the type
 * registry, which supplies the factory and the field table that fill them.
 */
#include "engine/data/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::data {
namespace {

std::string LineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

Resources::Resources(std::filesystem::path assetRoot, const TypeRegistry& types)
    : _assetRoot(std::move(assetRoot)), _types(types) {}

std::filesystem::path Resources::ResourceFile(std::string_view path) const {
    // The extension is appended as text, not replaced, so a dot in the path survives: "UI/Menu.v2"
    // becomes "UI/Menu.v2.json".
    return _assetRoot / "Resources" / (std::string(path) + ".json");
}

std::filesystem::path Resources::SceneFile(std::string_view name) const {
    return _assetRoot / "Scenes" / (std::string(name) + ".json");
}

bool Resources::Exists(std::string_view path) const {
    std::error_code error;
    // The overload with an error code does not throw for a file system error; it just answers
    // false.
    return std::filesystem::is_regular_file(ResourceFile(path), error);
}

std::optional<nlohmann::json> Resources::ReadJson(const std::filesystem::path& file) {
    // Binary mode keeps line endings as they are in the file, also on Windows.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error(file.string() + ": cannot be read (missing or not readable)");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    const std::string text = buffer.str();
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        std::string reason = error.what();
        // what() is "[json.exception...] parse error at line L, column C: REASON"; REASON may hold ": " too.
        if (const std::size_t colon = reason.find(": "); colon != std::string::npos)
            reason = reason.substr(colon + 2);
        // The library counts bytes from 1 and uses 0 for an unknown place. Byte 5 becomes offset
        // 4, while 0 must stay 0 because the unsigned subtraction would wrap round.
        Log::Error(file.string() + ": " + LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1) +
                   ": malformed JSON: " + reason);
        return std::nullopt;
    } catch (const nlohmann::json::exception& error) {
        // A number beyond a double ("1e400") is the library's range error, with no place in the text.
        std::string reason = error.what();
        if (const std::size_t bracket = reason.find("] "); bracket != std::string::npos)
            reason = reason.substr(bracket + 2);
        Log::Error(file.string() + ": malformed JSON: " + reason);
        return std::nullopt;
    }
}

TemplateRef Resources::LoadTemplate(std::string_view path) {
    // A hit may hold null, which means an earlier load of this path failed.
    if (const auto found = _templates.find(path); found != _templates.end())
        return found->second;
    const std::filesystem::path file = ResourceFile(path);
    auto json = ReadJson(file);
    TemplateRef loaded;
    if (json && !json->is_object()) {
        Log::Error(file.string() + ": a template must be one object description");
    } else if (json) {
        loaded = std::make_shared<const Template>(std::string(path), file.string(), std::move(*json));
    }
    _templates.emplace(std::string(path), loaded);
    return loaded;
}

std::shared_ptr<const void> Resources::LoadRecord(std::string_view path, std::type_index type) {
    // The type is part of the key, so one file asked for as two types is parsed twice and has two
    // entries.
    const std::pair<std::string, std::type_index> key{std::string(path), type};
    if (const auto found = _records.find(key); found != _records.end())
        return found->second;
    const std::filesystem::path file = ResourceFile(path);
    std::shared_ptr<const void> loaded;
    const RecordType* recordType = _types.RecordOf(type);
    auto json = ReadJson(file);
    ReadContext context(file.string(), this, _types);
    if (!recordType) {
        context.Fail("the record type asked for is not registered");
    } else if (json) {
        // Both keys must be known to exist here, because the non-const operator[] used below would
        // insert a null for a missing one.
        if (!json->is_object() || !json->contains("type") || !json->contains("fields")) {
            context.Fail("a record needs \"type\" and \"fields\"");
        } else if (const nlohmann::json& held = (*json)["type"]; held != recordType->name) {
            // Only a text is quoted back: anything else may nest too deep to print.
            context.Fail((held.is_string()
                              ? "holds a '" + held.get<std::string>() + "'"
                              : "holds a type that is not a text (" + std::string(held.type_name()) + ")") +
                         ", expected '" + recordType->name + "'");
        } else {
            // The record starts with its defaults, and ReadAll reports no result, so a record with
            // some bad fields is still returned and kept.
            std::shared_ptr<void> record = recordType->make();
            Step step(context, "fields");
            // The record enters the map after its fields are read, so the map cannot reveal a
            // cycle; this set does, through IsReadingRecord. The path must come out again once the
            // fields are done, or later reads would look like cycles.
            _readingRecords.emplace(path);
            recordType->fields.ReadAll(record.get(), (*json)["fields"], context);
            _readingRecords.erase(_readingRecords.find(path));
            loaded = record;
        }
    }
    // A failed read is remembered too: the error is logged once, not on every request.
    _records.emplace(key, loaded);
    return loaded;
}

}  // namespace engine::data
