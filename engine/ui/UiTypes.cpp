#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RegisterUiTypes(data::TypeRegistry& types) {
    types.Component<RectTransform>("RectTransform");
    types.Component<Canvas>("Canvas");
    types.Component<CanvasGroup>("CanvasGroup");
    types.Component<GraphicRaycaster>("GraphicRaycaster");
    types.Component<Image>("Image");
    types.Component<Text>("Text");
    types.Component<Button>("Button");
    types.Component<EventSystem>("EventSystem");
}

}  // namespace engine::ui
