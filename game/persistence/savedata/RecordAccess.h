#pragma once

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"
#include "game/persistence/records/RecordJson.h"

namespace Pellrune::Templates::Utils::SaveData {

// A record of any type as a serializer writes it and reads it, so that the serializer's and the store's
// overridable operations need no template.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual nlohmann::ordered_json ToJson(engine::platform::DateTimeStyle style) const = 0;
};

class RecordTarget {
public:
    virtual ~RecordTarget() = default;
    // Throws RecordJsonError for a member of the wrong type or out of its field's range.
    virtual void FromJson(const nlohmann::json& json) = 0;
};

template <Record T>
class RecordSourceOf final : public RecordSource {
public:
    explicit RecordSourceOf(const T& record) : _record(record) {}
    nlohmann::ordered_json ToJson(engine::platform::DateTimeStyle style) const override {
        return RecordToJson(_record, style);
    }

private:
    const T& _record;
};

template <Record T>
class RecordTargetOf final : public RecordTarget {
public:
    explicit RecordTargetOf(T& record) : _record(record) {}
    void FromJson(const nlohmann::json& json) override { RecordFromJson(json, _record); }

private:
    T& _record;
};

}  // namespace Pellrune::Templates::Utils::SaveData
