#pragma once

#include <functional>
#include <string>

#include "game/persistence/savedata/RecordAccess.h"

namespace Pellrune::Templates::Utils::SaveData {

// The key-value save-data store: one record per key, kept between launches. Failures are logged and
// never leave Save or Load; the callbacks are optional.
class ISaveDataService {
public:
    using SaveCallback = std::function<void(bool)>;
    template <class T>
    using LoadCallback = std::function<void(const T&)>;

    virtual ~ISaveDataService() = default;

    template <Record T>
    void Save(const std::string& key, const T& data, const SaveCallback& callback = {}) {
        Save(key, &data, callback);
    }

    // A missing record (null) is stored as such.
    template <Record T>
    void Save(const std::string& key, const T* data, const SaveCallback& callback = {}) {
        if (!data) {
            SaveRecord(key, nullptr, callback);
            return;
        }
        const RecordSourceOf<T> source(*data);
        SaveRecord(key, &source, callback);
    }

    // The stored record, or `defaultValue` when there is none that can be read; fields the stored
    // text lacks keep the values of a new record.
    template <Record T>
    T Load(const std::string& key, const T& defaultValue,
           const std::type_identity_t<LoadCallback<T>>& callback = {}) {
        T loaded{};
        RecordTargetOf<T> target(loaded);
        T result = LoadRecord(key, target) ? std::move(loaded) : defaultValue;
        if (callback)
            callback(result);
        return result;
    }

    virtual bool Exists(const std::string& key) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

protected:
    // The callback, when given, hears once whether the record was stored.
    virtual void SaveRecord(const std::string& key, const RecordSource* data,
                            const SaveCallback& callback) = 0;
    // Fills the record from the key's file; false when the caller's default is to be used instead.
    virtual bool LoadRecord(const std::string& key, RecordTarget& record) = 0;
};

}  // namespace Pellrune::Templates::Utils::SaveData
