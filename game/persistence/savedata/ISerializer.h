#pragma once

#include <string>

#include "game/persistence/savedata/RecordAccess.h"

namespace Pellrune::Templates::Utils::SaveData {

// Turns a record into text and back.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    // The text of a record; a missing record (null) has a text too.
    template <Record T>
    std::string Serialize(const T* obj) {
        if (!obj)
            return SerializeRecord(nullptr);
        const RecordSourceOf<T> source(*obj);
        return SerializeRecord(&source);
    }

    // Fills `record` from the text; false, with `record` untouched, when the text holds a missing
    // record. Throws for text the serializer cannot read.
    template <Record T>
    bool Deserialize(const std::string& data, T& record) {
        RecordTargetOf<T> target(record);
        return DeserializeRecord(data, target);
    }

    // The same for a record of any type.
    virtual std::string SerializeRecord(const RecordSource* record) = 0;
    virtual bool DeserializeRecord(const std::string& data, RecordTarget& record) = 0;
};

}  // namespace Pellrune::Templates::Utils::SaveData
