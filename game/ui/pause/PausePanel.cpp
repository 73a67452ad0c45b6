/*
 * Ties pause, cursor, advert banner and late-appearing children to the panel's enabling and
 * disabling, the first three behind flags of their own. OnEnable starts a delayed call per object
 * and keeps it in _pendingActivations; OnDisable kills those calls and hides the objects again for
 * the next showing.
 */
#include "game/ui/pause/PausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/extensions/ComponentExtensions.h"
#include "game/framework/tools/PlatformMediator.h"
#include "game/framework/tools/TimeMediator.h"

namespace Quorvane::UI {

using Pellrune::Tools::Extensions::ComponentExtensions;

void PausePanel::OnEnable() {
    if (_setPause)
        Tools::TimeMediator::Pause();
    if (_unlockCursorOnEnable)
        Tools::PlatformMediator::SetCursorState(false);
    if (_showAdBanner && _adsService)
        _adsService->ShowBannerAd();
    for (const engine::Handle<engine::Transform>& delayed : _delayedObjects) {
        // The delays all start now, so the objects appear together, by default after 1.5 seconds.
        // They need real time because Pause may just have stopped game time. The lambda holds its
        // own copy of the handle and skips an object that has gone.
        _pendingActivations.push_back(engine::tween::DelayedCall(
            *this, _activationDelay,
            [delayed] {
                if (engine::Transform* object = delayed.Get())
                    ComponentExtensions::Activate(*object);
            },
            engine::tween::TimeMode::Real));
    }
}

void PausePanel::OnDisable() {
    if (_setPause)
        Tools::TimeMediator::Unpause();
    if (_lockCursorOnDisable)
        Tools::PlatformMediator::SetCursorState(true);
    if (_hideAdBanner && _adsService)
        _adsService->HideBannerAd();
    // Delays keep running while their owner is merely inactive: a panel hidden early drops them.
    for (engine::tween::Tween& pending : _pendingActivations)
        pending.Kill();
    _pendingActivations.clear();
    for (const engine::Handle<engine::Transform>& delayed : _delayedObjects) {
        if (engine::Transform* object = delayed.Get())
            ComponentExtensions::Deactivate(*object);
    }
}

}  // namespace Quorvane::UI
