#pragma once

#include <future>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Quorvane::UI {

// A yes/no alert that no scene shows: at creation it hides its canvas and ties OK to yes, and Cancel
// and Close to no, for a pending question that nothing asks.
class AlertPopup final : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(engine::data::Fields<AlertPopup>& fields) {
        fields.Add("_text", &AlertPopup::_text)
            .Add("_okButton", &AlertPopup::_okButton)
            .Add("_cancelButton", &AlertPopup::_cancelButton)
            .Add("_closeButton", &AlertPopup::_closeButton);
    }

private:
    struct Binding {
        engine::Handle<engine::ui::Button> button;
        engine::Event<>::Token token = 0;
    };

    void Bind(Binding& binding, const engine::Handle<engine::ui::Button>& button, bool answer);
    // Answers the pending question, if there is one.
    void Complete(bool answer);

    engine::Handle<engine::ui::Text> _text;
    engine::Handle<engine::ui::Button> _okButton;
    engine::Handle<engine::ui::Button> _cancelButton;
    engine::Handle<engine::ui::Button> _closeButton;
    std::optional<std::promise<bool>> _taskCompletion;
    engine::Handle<engine::ui::Canvas> _canvas;
    Binding _ok;
    Binding _cancel;
    Binding _close;
};

}  // namespace Quorvane::UI
