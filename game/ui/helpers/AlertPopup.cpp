/*
 * Turns a click on any of the three buttons into one bool for a promise; each binding keeps its
 * button and token so that OnDestroy can undo what Bind did.
 */
#include "game/ui/helpers/AlertPopup.h"

#include "engine/core/GameObject.h"

namespace Quorvane::UI {

void AlertPopup::OnCreate() {
    _canvas = GetGameObject().GetComponent<engine::ui::Canvas>();
    if (_canvas)
        _canvas->SetEnabled(false);
    Bind(_ok, _okButton, true);
    Bind(_cancel, _cancelButton, false);
    Bind(_close, _closeButton, false);
}

void AlertPopup::OnDestroy() {
    // The click handlers capture this, so they must not outlive the component; a button that is
    // already gone is skipped.
    for (Binding* binding : {&_ok, &_cancel, &_close}) {
        if (engine::ui::Button* button = binding->button.Get())
            button->onClick.Unsubscribe(binding->token);
    }
}

void AlertPopup::Bind(Binding& binding, const engine::Handle<engine::ui::Button>& button, bool answer) {
    binding.button = button;
    if (engine::ui::Button* bound = button.Get())
        binding.token = bound->onClick.Subscribe([this, answer] { Complete(answer); });
}

void AlertPopup::Complete(bool answer) {
    if (!_taskCompletion)
        return;
    _taskCompletion->set_value(answer);
    // A promise takes a value only once, so it is dropped here and a further click returns early.
    _taskCompletion.reset();
}

}  // namespace Quorvane::UI
