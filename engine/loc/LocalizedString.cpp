/*
 * Resolves a table and entry reference through the running localisation service at each call, so
 * the text follows a change of locale, and reads such references from JSON data.
 */
#include "engine/loc/LocalizedString.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/ReadValue.h"
#include "engine/loc/Localization.h"

namespace engine::loc {

std::string LocalizedString::GetLocalizedString() const {
    if (IsEmpty())
        return {};
    Localization* localization = Engine::Exists() ? Engine::Current().Service<Localization>() : nullptr;
    if (!localization) {
        Log::Warning("Localization: no localisation service runs; '" + _table + "/" + _entry + "' is empty");
        return {};
    }
    return localization->GetString(_table, _entry);
}

}  // namespace engine::loc

namespace engine::data {

bool ReadLocalizedString(const nlohmann::json& json, loc::LocalizedString& value, ReadContext& context) {
    if (json.is_null()) {
        // Null is a valid way to write "no text": it replaces any earlier value with an empty
        // reference.
        value = {};
        return true;
    }
    const bool wellFormed = json.is_object() && json.contains("table") && json["table"].is_string() &&
                            json.contains("entry") && json["entry"].is_string();
    // The value is assigned only after this check, so malformed JSON leaves the caller's reference
    // as it was.
    if (!wellFormed)
        return context.Fail("expected {\"table\": \"Table\", \"entry\": \"key\"} or null");
    value = loc::LocalizedString(json["table"].get<std::string>(), json["entry"].get<std::string>());
    return true;
}

}  // namespace engine::data
