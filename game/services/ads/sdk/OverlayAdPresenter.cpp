#include "game/services/ads/sdk/OverlayAdPresenter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "game/services/ads/sdk/AdOverlayView.h"

namespace Quorvane::Ads::Sdk {
namespace {

// A copy of the template kept through scene loads, with its view; null, logged, when either is missing.
template <class TView>
TView* Copy(const char* path) {
    engine::Engine& engine = engine::Engine::Current();
    engine::data::Resources* resources = engine.Service<engine::data::Resources>();
    engine::GameObject* copy = resources ? engine::data::Instantiate(resources->LoadTemplate(path)) : nullptr;
    TView* view = copy ? copy->GetComponent<TView>() : nullptr;
    if (!view) {
        engine::Log::Error(std::string("ad-mediation SDK: the template '") + path +
                           "' is missing or has no view");
        if (copy)
            engine.GetWorld().Destroy(*copy);
        return nullptr;
    }
    engine.GetWorld().DontDestroyOnLoad(*copy);
    return view;
}

}  // namespace

// Without its dialog the consent stays unasked: the SDK goes on as if it had been declined.
void OverlayAdPresenter::AskConsent(const std::string& privacyPolicyAddress,
                                    std::function<void(bool)> answered) {
    if (AdConsentView* view = Copy<AdConsentView>(ConsentPath))
        view->Open(privacyPolicyAddress, std::move(answered));
    else
        answered(false);
}

void OverlayAdPresenter::ShowAdvert(AdKind /*kind*/, float countdownSeconds,
                                    std::function<void(AdOutcome)> finished) {
    if (AdOverlayView* view = Copy<AdOverlayView>(OverlayPath))
        view->Open(countdownSeconds, std::move(finished));
    else
        finished(AdOutcome::ClosedEarly);
}

}  // namespace Quorvane::Ads::Sdk
