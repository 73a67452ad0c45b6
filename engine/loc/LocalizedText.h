#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/LocalizedString.h"

namespace engine::loc {

// Keeps the text label on its object showing one string-table entry in the selected locale: set when
// enabled and again at every change of locale while enabled.
class LocalizedText final : public Component {
public:
    LocalizedString string;

    void OnEnable() override;
    void OnDisable() override;
    // Writes the entry into the label now.
    void Refresh() const;

    static void Describe(data::Fields<LocalizedText>& fields) {
        fields.Add("string", &LocalizedText::string);
    }

private:
    Event<>::Token _localeListener = 0;
};

}  // namespace engine::loc
