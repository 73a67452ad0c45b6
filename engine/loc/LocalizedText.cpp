/*
 * Fills the text label on the same object with a localized string when enabled, then again on each
 * locale change through a subscription that ends on disable.
 */
#include "engine/loc/LocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"

namespace engine::loc {

namespace {

Localization* Service() {
    // Null when no engine exists; both callers then skip their subscription work.
    return Engine::Exists() ? Engine::Current().Service<Localization>() : nullptr;
}

}  // namespace

void LocalizedText::OnEnable() {
    if (Localization* localization = Service()) {
        _localeListener =
            localization->Settings().SelectedLocaleChanged.Subscribe([this](const Locale&) { Refresh(); });
    }
    // Runs even without the service, since the subscription reports only later changes.
    Refresh();
}

void LocalizedText::OnDisable() {
    if (Localization* localization = Service())
        localization->Settings().SelectedLocaleChanged.Unsubscribe(_localeListener);
    _localeListener = 0;
}

void LocalizedText::Refresh() const {
    if (ui::Text* label = GetGameObject().GetComponent<ui::Text>())
        label->SetText(string.GetLocalizedString());
}

}  // namespace engine::loc
