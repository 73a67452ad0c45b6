/*
 * Instantiates the two interface roots through the asset service, and windows under them through
 * the container. CreateUIRoot has to come first: CreateWindow and CreatePopup take their parent
 * from the handles it fills, and until then that parent is null.
 */
#include "game/ui/services/UIFactory.h"

#include "engine/core/Log.h"
#include "game/framework/assets/AssetPath.h"

namespace Quorvane::UI::Services {

void UIFactory::CreateUIRoot() {
    using Path = Constants::AssetPath::UI;
    engine::GameObject* root = _assets.Instantiate(Path::UIRootPath);
    engine::GameObject* popupRoot = _assets.Instantiate(Path::UIPopupRootPath);
    // A root that could not be made is stored as null, replacing the one from an earlier call.
    _uiRoot = root ? &root->GetTransform() : nullptr;
    _uiPopupRoot = popupRoot ? &popupRoot->GetTransform() : nullptr;
}

Windows::WindowBase* UIFactory::CreateWindow(Windows::WindowId id) {
    return CreateUnder(id, _uiRoot.Get());
}

Windows::WindowBase* UIFactory::CreatePopup(Windows::WindowId id) {
    return CreateUnder(id, _uiPopupRoot.Get());
}

Windows::WindowBase* UIFactory::CreateUnder(Windows::WindowId id, engine::Transform* parent) {
    const Windows::WindowConfig* config = _staticDataService.ForWindow(id);
    // An id with no row and a row with no template end alike: null, with nothing logged.
    if (!config || !config->Template)
        return nullptr;
    engine::data::InstantiateParams params;
    params.parent = parent;
    engine::GameObject* copy = _container.InstantiateTemplate(config->Template, params);
    if (!copy)
        return nullptr;
    auto* window = copy->GetComponent<Windows::WindowBase>();
    if (!window)
        engine::Log::Error(config->Template->Path() + ": a window template needs a WindowBase at its root");
    return window;
}

}  // namespace Quorvane::UI::Services
