#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Quorvane::UI {

// The game's button: a left click, or a submit while it is selected, clicks it while it is
// interactable, plays its click sound and raises onClick (scene data) and then OnClickEvent (code).
// Not interactable, its group dims it to half alpha. An optional label and icon.
class UI_Button : public engine::ui::Selectable,
                  public engine::ui::IPointerClickHandler,
                  public engine::ui::ISubmitHandler {
public:
    engine::ui::PersistentListeners onClick;
    engine::Event<> OnClickEvent;

    void SetInteractable(bool value);
    void SetText(std::string text);
    void SetIcon(std::string sprite);
    void UpdateUI();

    void OnCreate() override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnSubmit() override;
    virtual void OnClick();

    template <class T>
    static void DescribeButton(engine::data::Fields<T>& fields) {
        DescribeSelectable(fields);
        fields.Add("_enableIcon", &UI_Button::_enableIcon)
            .Add("_enableText", &UI_Button::_enableText)
            .Add("_tmpText", &UI_Button::_tmpText)
            .Add("_iconImage", &UI_Button::_iconImage)
            .Add("_clickSound", &UI_Button::_clickSound)
            .Add("_canvasGroup", &UI_Button::_canvasGroup)
            .Add("_iconSprite", &UI_Button::_iconSprite)
            .Add("_buttonText", &UI_Button::_buttonText)
            .Add("onClick", &UI_Button::onClick);
    }
    static void Describe(engine::data::Fields<UI_Button>& fields) { DescribeButton(fields); }

private:
    void UpdateText();
    void UpdateIcon();

    bool _enableIcon = false;
    bool _enableText = true;
    engine::Handle<engine::ui::Text> _tmpText;
    engine::Handle<engine::ui::Image> _iconImage;
    std::shared_ptr<const engine::audio::AudioClip> _clickSound;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    std::string _iconSprite;
    std::string _buttonText = "Button";
};

}  // namespace Quorvane::UI
