#pragma once

#include "core/lerp_utils.h"
#include "host/ui/selectable.h"
#include "menus/widget_element.h"

namespace PW {

enum class PW_TimerType {
    Conversation = 0,
    QuickTimeEventProgress = 1,
    QuickTimeEventRemaining = 2,
    LoadingProgress = 3
};

/// A bar that shows a conversation's time, a quick-time event or the loading of a scene.
class MenuTimer : public WidgetElement {
public:
    static void Describe(host::Type<MenuTimer>& type);

    MenuTimer();

    PW_TimerType timerType = PW_TimerType::Conversation;
    bool doInvert = false;
    bool autoSetVisibility = false;  ///< A conversation's timer is visible only for a timed conversation.
    float smoothingFactor = 0;       ///< 0 for none, 1 for the most.
    std::shared_ptr<host::Texture> timerTexture;

    float GetProgress() const;
    /// How full the bar is, 0..1.
    float ShownValue() const;

    void OnMenuTurnOn(Menu& menu) override;
    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    void SetUIInteractableState(bool /*state*/) override { WidgetElement::SetUIInteractableState(false); }
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;

private:
    host::Ref<host::ui::Slider> uiSlider;
    float progress = -1;  ///< Below 0 until the first frame after turning on.
    LerpUtils::FloatLerp progressSmoothing;
};

}  // namespace PW
