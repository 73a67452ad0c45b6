/*
 * Turns JSON into the values that ReadValue cannot build by itself: references to objects,
 * templates and records, and enums, float lists, layer masks and record fields. The resolvers
 * return a pointer and report through `ok`, because null is also a valid result when the JSON is
 * null. The readers write to an output argument and return false on failure. Either way the
 * message goes through ReadContext::Fail, which logs it with the current place and adds to the
 * error count.
 */
#include "engine/data/ReadValue.h"

#include "engine/data/IdScope.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"

namespace engine::data {

GameObject* ResolveReference(const nlohmann::json& json, ReadContext& context, bool& ok) {
    ok = true;
    if (json.is_null())
        return nullptr;
    if (!json.is_object() || !json.contains("ref") || !json["ref"].is_string()) {
        ok = context.Fail("expected {\"ref\": \"id\"} or null");
        return nullptr;
    }
    const std::string reference = json["ref"].get<std::string>();
    // Without a scope no id can be found, so a non-null reference fails here with the same message
    // as an unknown id.
    GameObject* object = context.Scope() ? context.Scope()->Find(reference) : nullptr;
    if (!object)
        ok = context.Fail("no object with the id '" + reference + "' in this file");
    return object;
}

TemplateRef ResolveTemplate(const nlohmann::json& json, ReadContext& context, bool& ok) {
    ok = true;
    if (json.is_null())
        return nullptr;
    if (!json.is_object() || !json.contains("template") || !json["template"].is_string()) {
        ok = context.Fail("expected {\"template\": \"path\"} or null");
        return nullptr;
    }
    if (!context.GetResources()) {
        ok = context.Fail("templates cannot be referenced here");
        return nullptr;
    }
    TemplateRef found = context.GetResources()->LoadTemplate(json["template"].get<std::string>());
    if (!found)
        ok = context.Fail("the template could not be loaded");
    return found;
}

std::shared_ptr<const void> ResolveRecordResource(const nlohmann::json& json, std::type_index type,
                                                  ReadContext& context, bool& ok) {
    ok = true;
    if (json.is_null())
        return nullptr;
    if (!json.is_object() || !json.contains("resource") || !json["resource"].is_string()) {
        ok = context.Fail("expected {\"resource\": \"path\"} or null");
        return nullptr;
    }
    if (!context.GetResources()) {
        ok = context.Fail("resources cannot be referenced here");
        return nullptr;
    }
    const std::string path = json["resource"].get<std::string>();
    // Has to come before LoadRecord: if record A refers to B and B back to A, A is still being
    // read when its path turns up again, and the chain must stop here.
    if (context.GetResources()->IsReadingRecord(path)) {
        ok = context.Fail("'" + path + "' refers to itself (a cycle of records)");
        return nullptr;
    }
    auto found = context.GetResources()->LoadRecord(path, type);
    if (!found)
        ok = context.Fail("the resource could not be loaded");
    return found;
}

bool ReadRecordFields(const nlohmann::json& json, void* record, std::type_index type, ReadContext& context) {
    const RecordType* recordType = context.Types().RecordOf(type);
    if (!recordType)
        return context.Fail("the field's record type is not registered");
    // The result of ReadAll is judged by the error count, which only grows: 2 errors before and 3
    // after means a field of this record failed. Errors logged earlier in the file do not count
    // against it.
    const int errors = context.Errors();
    recordType->fields.ReadAll(record, json, context);
    return context.Errors() == errors;
}

bool ReadEnum(const nlohmann::json& json, std::type_index type, long long& value, ReadContext& context) {
    if (json.is_number_integer()) {
        value = json.get<long long>();
        return true;
    }
    if (json.is_string()) {
        // Names are looked up per enum type, so the same name may stand for different values in
        // two enums.
        if (const auto named = context.Types().EnumValue(type, json.get<std::string>())) {
            value = *named;
            return true;
        }
        return context.Fail("unknown name '" + json.get<std::string>() + "'");
    }
    return context.Fail("expected a whole number or a name");
}

bool ReadFloats(const nlohmann::json& json, float* values, int count, ReadContext& context) {
    if (!json.is_array() || json.size() != static_cast<std::size_t>(count)) {
        return context.Fail("expected a list of " + std::to_string(count) + " numbers");
    }
    for (int i = 0; i < count; ++i) {
        if (!json[static_cast<std::size_t>(i)].is_number()) {
            return context.Fail("expected a list of " + std::to_string(count) + " numbers");
        }
        // Values are written as they are checked, so a bad third number leaves the first two
        // changed. Pass a temporary if the target must survive a failure.
        values[i] = json[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

bool ReadLayerMask(const nlohmann::json& json, LayerMask& mask, ReadContext& context) {
    // Negative numbers are kept out before the unsigned conversion below, where they would wrap.
    // 4294967295 is the largest mask accepted, and 4294967296 fails.
    if (json.is_number_unsigned() || (json.is_number_integer() && json.get<long long>() >= 0)) {
        if (!std::in_range<std::uint32_t>(json.get<std::uint64_t>()))
            return context.Fail("a layer mask is 32 bits");
        mask.value = json.get<std::uint32_t>();
        return true;
    }
    if (!json.is_array())
        return context.Fail("expected a list of layers 0 to 31");
    // Layers are gathered apart from `mask`, so a bad entry late in the list leaves the caller's
    // mask as it was. Repeated layers do no harm.
    LayerMask read;
    for (const nlohmann::json& layer : json) {
        if (!layer.is_number_integer() || layer.get<long long>() < 0 || layer.get<long long>() > 31) {
            return context.Fail("expected a list of layers 0 to 31");
        }
        read = read | LayerMask::Of(layer.get<int>());
    }
    mask = read;
    return true;
}

}  // namespace engine::data
