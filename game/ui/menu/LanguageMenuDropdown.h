#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/loc/Locale.h"
#include "engine/loc/LocaleSelection.h"
#include "engine/ui/Dropdown.h"

namespace Quorvane::UI {

// The language choice: the drop-down on its object lists the available locales by their own names
// and selects the chosen one; it follows locale changes made elsewhere.
class LanguageMenuDropdown final : public engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    void OnSelectionChanged(int index);
    void OnLocaleChanged(const engine::loc::Locale& locale);

private:
    void OnInitialized();
    void ListenToLocale();
    void StopListeningToLocale();

    engine::Handle<engine::ui::Dropdown> _dropdown;
    std::shared_ptr<engine::loc::LocaleSelection> _initializeOperation;

    engine::Event<int>::Token _valueListener = 0;
    engine::Event<>::Token _completedListener = 0;
    engine::Event<const engine::loc::Locale&>::Token _localeListener = 0;
    bool _listeningToLocale = false;
};

}  // namespace Quorvane::UI
