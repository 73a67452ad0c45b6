/*
 * Ties the names used in scene data to the C++ interface types, and two engine methods to names
 * that interface events can bind. Components and the enum go into the registry passed in, while
 * the methods go to BindableMethods through static calls, outside that registry.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/BindableMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void RegisterUiTypes(data::TypeRegistry& types) {
    // The string is what data files write, so changing one breaks the files that use it, while the
    // C++ class can be renamed freely.
    types.Component<RectTransform>("RectTransform");
    types.Component<Canvas>("Canvas");
    types.Component<CanvasGroup>("CanvasGroup");
    types.Component<GraphicRaycaster>("GraphicRaycaster");
    types.Component<Image>("Image");
    types.Component<RawImage>("RawImage");
    // The type of Text's alignment field. Each name is paired with its enumerator, so the order of
    // this list does not matter, but a new anchor needs its own entry to be named in data.
    types.Enum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                            {"UpperCenter", TextAnchor::UpperCenter},
                            {"UpperRight", TextAnchor::UpperRight},
                            {"MiddleLeft", TextAnchor::MiddleLeft},
                            {"MiddleCenter", TextAnchor::MiddleCenter},
                            {"MiddleRight", TextAnchor::MiddleRight},
                            {"LowerLeft", TextAnchor::LowerLeft},
                            {"LowerCenter", TextAnchor::LowerCenter},
                            {"LowerRight", TextAnchor::LowerRight}});
    types.Component<Text>("Text");
    // Usable on its own as well as through the types built on it; Slider and Toggle add its fields
    // again in their own Describe.
    types.Component<Selectable>("Selectable");
    types.Component<Button>("Button");
    types.Component<Slider>("Slider");
    types.Component<Toggle>("Toggle");
    types.Component<Dropdown>("Dropdown");
    types.Component<SafeArea>("SafeArea");
    types.Component<OnScreenButton>("OnScreenButton");
    types.Component<EventSystem>("EventSystem");

    // What interface events in scene data most often do beside the game's own methods.
    BindableMethods::Register<&GameObject::SetActive>("GameObject.SetActive");
    // Takes one bool, the type a Toggle's persistent calls pass on.
    BindableMethods::Register<&Selectable::SetInteractable>("Selectable.SetInteractable");
}

}  // namespace engine::ui
