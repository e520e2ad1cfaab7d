/*
 * Registers the UI components with the type registry, each under a name that starts with `ui.`.
 * `Graphic` is not added: it is abstract, and its fields reach `Image`, `RawImage` and `Text`
 * through the `Base<Graphic>()` call in their `Describe` functions.
 */
#include "host/register_types.h"

#include "host/ui/canvas.h"
#include "host/ui/event_system.h"
#include "host/ui/selectable.h"

namespace host {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<ui::RectTransform>("ui.RectTransform")
        .Add<ui::Canvas>("ui.Canvas")
        .Add<ui::CanvasScaler>("ui.CanvasScaler")
        .Add<ui::CanvasGroup>("ui.CanvasGroup")
        .Add<ui::Image>("ui.Image")
        .Add<ui::RawImage>("ui.RawImage")
        .Add<ui::Text>("ui.Text")
        .Add<ui::Button>("ui.Button")
        .Add<ui::Toggle>("ui.Toggle")
        .Add<ui::Slider>("ui.Slider")
        .Add<ui::Dropdown>("ui.Dropdown")
        .Add<ui::InputField>("ui.InputField")
        .Add<ui::EventTrigger>("ui.EventTrigger")
        .Add<ui::EventSystem>("ui.EventSystem")
        .Add<ui::InputModule>("ui.InputModule")
        .Add<ui::Raycaster2D>("ui.Raycaster2D");
}

}  // namespace host
