/*
 * Fills one type registry for the whole engine: the caller's registry is passed by reference
 * through each subsystem's own registration function, and the few types whose subsystems have no
 * such call here are added directly in between.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/di/Contexts.h"
#include "engine/fx/FxTypes.h"
#include "engine/loc/LocalizedText.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/HapticReceiver.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(data::TypeRegistry& types) {
    di::Contexts::RegisterTypes(types);
    anim::RegisterAnimTypes(types);
    audio::RegisterAudioTypes(types);
    physics::RegisterPhysicsTypes(types);
    nav::RegisterNavTypes(types);
    // Each name is spelled out beside its value, so renaming an enumerator in C++ leaves the
    // registered name as it was, and a preset left out of this list gets no name from this call.
    types.Enum<platform::HapticPreset>({{"MediumImpact", platform::HapticPreset::MediumImpact},
                                        {"HeavyImpact", platform::HapticPreset::HeavyImpact},
                                        {"Failure", platform::HapticPreset::Failure},
                                        {"Warning", platform::HapticPreset::Warning}});
    types.Component<platform::HapticReceiver>("HapticReceiver");
    render::RegisterRenderTypes(types);
    tween::RegisterTweenTypes(types);
    ui::RegisterUiTypes(types);
    fx::RegisterFxTypes(types);
    types.Component<loc::LocalizedText>("LocalizedText");
}

}  // namespace engine
