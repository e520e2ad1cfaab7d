#pragma once

#include "host/ui/selectable.h"
#include "menus/labelled_element.h"

namespace PW {

class GVar;

enum class SliderDisplayType { FillBar = 0, MoveableBlock = 1 };
enum class SliderOrientation { Horizontal = 0, Vertical = 1 };
enum class PW_SliderType { Speech = 0, Music = 1, SFX = 2, CustomScript = 3, FloatVariable = 4 };

/// Sets a volume or a float variable along a track.
class MenuSlider : public LabelledElement {
public:
    static void Describe(host::Type<MenuSlider>& type);

    MenuSlider() : LabelledElement("Slider") { anchor = host::TextAnchor::MiddleLeft; }

    PW_SliderType sliderType = PW_SliderType::CustomScript;
    float amount = 1;
    float minValue = 0;
    float maxValue = 1;
    int numberOfSteps = 0;
    int varID = 0;
    std::shared_ptr<ActionListAsset> actionListOnChange;
    std::shared_ptr<host::Texture> sliderTexture;
    SliderDisplayType sliderDisplayType = SliderDisplayType::FillBar;
    SliderOrientation sliderOrientation = SliderOrientation::Horizontal;
    host::Vec2 blockSize{0.05f, 1};  ///< Along the track and across it, as fractions of the element.
    bool useFullWidth = false;       ///< Otherwise the left half shows the label.

    /// `position` is along the track's axis, in pixels inside the menu.
    void Change(float position);
    void UpdateValue();
    /// `direction` has y up. False when it does not lie along the track.
    bool KeyboardControl(host::Vec2 direction);
    void SetValue(float value);
    void CalculateValue();

    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    void SetUIInteractableState(bool state) override { WidgetElement::SetUIInteractableState(state && isClickable); }
    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    bool ProcessContinuousClick(Menu& menu, MouseState mouseState) override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;

private:
    void AutoSize() override;
    bool IsHorizontal() const { return sliderOrientation == SliderOrientation::Horizontal; }
    /// The `visualAmount` that the pointer asks for; none while keys steer the slider.
    std::optional<float> WantedAmount(const Menu& menu) const;
    float FractionAt(float position) const;
    float Snapped(float fraction) const;
    void ShowAmount();
    std::shared_ptr<GVar> LinkedVariable() const;
    host::Rect BarRect() const;
    host::Rect BlockRect() const;

    host::Ref<host::ui::Slider> uiSlider;
    float visualAmount = 1;  ///< 0..1 along the track; with a canvas slider, its value.
};

}  // namespace PW
