#pragma once

#include "engine/core/Transform.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/physics/Collider.h"
#include "game/level/mechanisms/BaseConstructor.h"

namespace Quorvane::Gameplay {

// The old well: the tape brings its first construction, its four parts bring the crank into use,
// and turning the crank plays its feedback unless something hangs on the hook.
class OldWellConstructor : public BaseConstructor {
public:
    void OnStart() override;
    void OnDestroy() override;

    void OnInteracted() override;
    void OnAllLocksUnlocked() override;
    // The jump scare hides the first construction again.
    void DeactivateFirstConstr();

    static void Describe(engine::data::Fields<OldWellConstructor>& fields) {
        BaseConstructor::Describe(fields);
        fields.Add("_vhsTapeHandler", &OldWellConstructor::_vhsTapeHandler)
            .Add("_onUsedFeedback", &OldWellConstructor::_onUsedFeedback)
            .Add("_firstConstr", &OldWellConstructor::_firstConstr)
            .Add("_gasCanHookPoint", &OldWellConstructor::_gasCanHookPoint)
            .Add("_interactCollider", &OldWellConstructor::_interactCollider);
    }

private:
    void OnTapeUsed();
    bool SomethingHangsOnTheHook() const;

    engine::Handle<ItemHandler> _vhsTapeHandler;
    engine::Handle<engine::fx::FeedbackSequence> _onUsedFeedback;
    engine::Handle<engine::Collider> _firstConstr;
    engine::Handle<engine::Transform> _gasCanHookPoint;
    engine::Handle<engine::Collider> _interactCollider;

    engine::Event<>::Token _tapeToken = 0;
};

}  // namespace Quorvane::Gameplay
