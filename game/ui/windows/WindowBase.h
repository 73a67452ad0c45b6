#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Quorvane::UI::Windows {

// The base of every window: a template copy that fades in, pauses game time while fully shown when
// asked to, and fades out and goes away when closed. Fades run on real time.
class WindowBase : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> CanvasGroup;
    float AnimationDuration = 0.3f;
    engine::Handle<engine::ui::Text> TitleText;
    engine::Handle<engine::ui::Text> BodyText;
    engine::Event<> OpenedEvent;
    engine::Event<> ClosedEvent;

    void OnCreate() override { Initialize(); }
    void OnDestroy() override;

    virtual void Initialize();
    virtual void Subscribe();
    virtual void Cleanup();
    virtual void OnVisible();
    virtual void AfterClosed();
    virtual void SetVisible(bool value);

    void OpenWindow();
    void CloseWindow();
    void SetTitle(const std::string& text);
    void SetBodyText(const std::string& text);
    void PlaySoundEffect() {}
    void PlayHapticEffect() {}

    template <class Self>
    static void DescribeWindow(engine::data::Fields<Self>& fields) {
        fields.Add("CanvasGroup", &WindowBase::CanvasGroup)
            .Add("AnimationDuration", &WindowBase::AnimationDuration)
            .Add("_setPause", &WindowBase::_setPause)
            .Add("_destroyAtClosing", &WindowBase::_destroyAtClosing)
            .Add("TitleText", &WindowBase::TitleText)
            .Add("BodyText", &WindowBase::BodyText)
            .Add("_closeButton", &WindowBase::_closeButton);
    }
    static void Describe(engine::data::Fields<WindowBase>& fields) { DescribeWindow(fields); }

protected:
    // Sets whether the window's group catches input; nothing without a group.
    void SetBlocksInput(bool blocks) const;

    bool _setPause = true;
    bool _destroyAtClosing = true;
    engine::Handle<engine::ui::Button> _closeButton;

private:
    engine::Event<>::Token _closeListener = 0;
    engine::tween::Tween _fade;
};

}  // namespace Quorvane::UI::Windows
