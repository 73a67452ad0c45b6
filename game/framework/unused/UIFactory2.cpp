/*
 * Makes window and popup copies from the static data's templates and parents them to two separate
 * roots. CreateUIRoot and CreateUIPopupRoot store those roots in handles; CreateWindow and
 * CreatePopup differ just in the root they hand to CreateUnder. Call the root methods first if the
 * copies are to be parented.
 */
#include "game/framework/unused/UIFactory2.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "game/framework/assets/AssetPath.h"

namespace Quorvane::Infrastructure::Factory {
namespace {

// Carries a null object through as a null transform, so a root that could not be made leaves its
// handle empty.
engine::Transform* TransformOf(engine::GameObject* object) {
    return object ? &object->GetTransform() : nullptr;
}

}  // namespace

void UIFactory2::CreateUIRoot() {
    _uiRoot = TransformOf(_assets.Instantiate(Constants::AssetPath::UI::UIRootPath));
}

void UIFactory2::CreateUIPopupRoot() {
    _uiPopupRoot = TransformOf(_assets.Instantiate(Constants::AssetPath::UI::UIPopupRootPath));
}

engine::GameObject* UIFactory2::CreateWindow(UI::Windows::WindowId id) {
    return CreateUnder(id, _uiRoot.Get());
}

engine::GameObject* UIFactory2::CreatePopup(UI::Windows::WindowId id) {
    return CreateUnder(id, _uiPopupRoot.Get());
}

// Without its root (not made yet, or gone with its scene) the copy sits at the scene root.
engine::GameObject* UIFactory2::CreateUnder(UI::Windows::WindowId id, engine::Transform* root) {
    const UI::Windows::WindowConfig* config = _staticData.ForWindow(id);
    // A row without a template is treated like a missing row.
    if (!config || !config->Template) {
        engine::Log::Error("UIFactory2: no window template for window id " +
                           std::to_string(static_cast<int>(id)));
        return nullptr;
    }
    engine::data::InstantiateParams params;
    params.parent = root;
    return engine::data::Instantiate(config->Template, params);
}

}  // namespace Quorvane::Infrastructure::Factory
