/*
 * Turns pointer, key and script input into a value between `minValue` and `maxValue`, and writes
 * it to a volume option or a global variable. Input sets `visualAmount`, the position on the
 * track, and `UpdateValue` derives `amount` from it, stores it and starts the action list. The
 * other way round, `PreDisplay` reads the stored value back before drawing, so changes made
 * elsewhere show up. With a canvas slider linked, `visualAmount` holds the value itself instead of
 * a fraction.
 */
#include "menus/menu_slider.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/objects/fields.h"
#include "menus/menu_support.h"
#include "persistence/options.h"

namespace PW {
namespace {

constexpr float keyboardStep = 0.02f;

}  // namespace

void MenuSlider::Describe(host::Type<MenuSlider>& type) {
    type.About("A slider that sets a volume or a number variable.");
    PW_FIELDS(type.Base<LabelledElement>(), sliderType, amount, minValue, maxValue, numberOfSteps, varID,
              actionListOnChange, sliderTexture, sliderDisplayType, sliderOrientation, blockSize, useFullWidth);
    type.About("sliderType", "what it sets: a volume, a number variable, or a value for the game's code")
        .About("amount", "its value")
        .About("minValue", "its value at the start of the track")
        .About("maxValue", "its value at the end of the track")
        .About("numberOfSteps", "how many steps its value moves in; 0 for smoothly")
        .About("varID", "the global number variable it sets, with FloatVariable")
        .About("actionListOnChange", "the list file run when its value changes")
        .About("sliderTexture", "the picture of its bar or block")
        .About("sliderDisplayType", "whether it shows a filling bar or a block that moves")
        .About("sliderOrientation", "whether it runs across or up")
        .About("blockSize", "the block's size along the track and across it, as parts of the element")
        .About("useFullWidth", "the track takes the whole element; otherwise its left half shows the label");
}

void MenuSlider::CalculateValue() {
    if (sliderType == PW_SliderType::Speech) amount = Options::GetSpeechVolume();
    if (sliderType == PW_SliderType::Music) amount = Options::GetMusicVolume();
    if (sliderType == PW_SliderType::SFX) amount = Options::GetSFXVolume();
    // The clamped value is written back, so merely showing the slider pulls a variable that is out
    // of range inside it. Without a linked variable or a volume type, `amount` stays as it was.
    if (const auto variable = LinkedVariable()) {
        amount = host::Clamp(variable->FloatValue(), minValue, maxValue);
        variable->SetFloatValue(amount);
    }
    ShowAmount();
}

// For a range of 10 to 20 and an amount of 15, a drawn slider gets 0.5, but a canvas slider gets
// 15, because it has the same range as this element.
void MenuSlider::ShowAmount() { visualAmount = uiSlider ? amount : host::InverseLerp(minValue, maxValue, amount); }

std::shared_ptr<GVar> MenuSlider::LinkedVariable() const {
    if (sliderType != PW_SliderType::FloatVariable || varID < 0) return nullptr;
    auto variable = GlobalVariables::GetVariable(varID);
    if (!variable) {
        PWDebug::LogWarning(
            fmt::format("Slider '{}' is referencing Gloval Variable '{}', which does not exist.", label, varID));
    } else if (variable->type != VariableType::Float) {
        PWDebug::LogWarning(
            fmt::format("Cannot link MenuSlider '{}' to Variable '{}' as it is not a Float.", title, varID));
        // A variable of another type is treated as no link, so it is neither read nor overwritten.
        // A missing one also ends as null, through the return below.
        return nullptr;
    }
    return variable;
}

void MenuSlider::Change(float position) {
    visualAmount = FractionAt(position);
    UpdateValue();
}

float MenuSlider::FractionAt(float position) const {
    // Positions have y down, so the bottom edge counts as 0 and the top edge as 1.
    if (!IsHorizontal()) return host::InverseLerp(relativeRect.YMax(), relativeRect.y, position);
    // Beside a label the track starts at the centre. With x 100 and width 200 it runs from 200 to
    // 300, so position 250 gives 0.5.
    return host::InverseLerp(useFullWidth ? relativeRect.x : relativeRect.Centre().x, relativeRect.XMax(), position);
}

float MenuSlider::Snapped(float fraction) const {
    const auto steps = static_cast<float>(numberOfSteps);
    // With 4 steps, 0.6 becomes 2.4, rounds to 2 and gives 0.5. The test for steps also avoids a
    // division by zero.
    return numberOfSteps > 0 ? host::Round(host::Clamp01(fraction) * steps) / steps : host::Clamp01(fraction);
}

void MenuSlider::SetValue(float value) {
    amount = host::Clamp(value, minValue, maxValue);
    // Has to come before `UpdateValue`, which works `amount` out again from `visualAmount` and
    // would otherwise restore the old value.
    ShowAmount();
    UpdateValue();
}

void MenuSlider::UpdateValue() {
    // Snapping clamps to 0..1, which would spoil a canvas slider's value, as that is not a
    // fraction.
    if (!uiSlider) visualAmount = Snapped(visualAmount);
    amount = uiSlider ? visualAmount : host::Lerp(minValue, maxValue, visualAmount);

    if (sliderType == PW_SliderType::Speech) Options::SetSpeechVolume(amount);
    if (sliderType == PW_SliderType::Music) Options::SetMusicVolume(amount);
    if (sliderType == PW_SliderType::SFX) Options::SetSFXVolume(amount);
    if (const auto variable = LinkedVariable()) {
        variable->SetFloatValue(amount);
        variable->Upload();
    }
    // Dragging can change the value many times in a row; a list that is still running from an
    // earlier change is not started again.
    if (actionListOnChange && !KickStarter::actionListAssetManager()->IsListRunning(actionListOnChange)) {
        PWGame::RunActionListAsset(actionListOnChange, -1, 0);
    }
}

bool MenuSlider::KeyboardControl(host::Vec2 direction) {
    const float along = IsHorizontal() ? direction.x : direction.y;
    // Tells `Menu::GetNextSlot` that the press was not used, so it can move the selection instead.
    if (along == 0) return false;
    // A press has to cover at least one whole step, or snapping would undo it. With 10 steps, 0.5
    // plus 0.02 rounds back to 0.5, whereas adding 0.1 reaches 0.6. Above 50 steps the fixed 0.02
    // is the larger and a press may cross several.
    const float step = numberOfSteps > 0 ? std::max(keyboardStep, 1 / static_cast<float>(numberOfSteps)) : keyboardStep;
    visualAmount += host::Sign(along) * step;
    PlayClickSound();
    UpdateValue();
    return true;
}

void MenuSlider::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    uiSlider = LinkWidget<host::ui::Slider>(canvas);
    if (!uiSlider) return;
    // Sharing the range lets the widget's value serve as `amount` without conversion.
    uiSlider->minValue = minValue;
    uiSlider->maxValue = maxValue;
    SetUIInteractableState(true);
    // A slider that is not clickable still shows its value through the widget, but nothing listens
    // to it.
    if (!isClickable || !addEventListeners) return;
    ListenTo(uiSlider->valueChanged, menu);
    CreateHoverSoundHandler(uiSlider->GetObject(), menu, 0);
}

bool MenuSlider::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (!menu.IsClickable()) return false;
    // While keys steer a drawn slider there is no wanted amount, and the click goes on to the base
    // without changing the value.
    if (const auto wanted = WantedAmount(menu)) {
        visualAmount = *wanted;
        UpdateValue();
    }
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

bool MenuSlider::ProcessContinuousClick(Menu& menu, MouseState /*mouseState*/) {
    if (menu_support::CurrentGameState() == GameState::Cutscene) return false;
    // A finger that rests must not write the options in every frame.
    const auto wanted = WantedAmount(menu);
    // The wanted amount is already snapped. With 4 steps, fractions of 0.4 and 0.6 both give 0.5,
    // so moving within a step makes no sound and starts no list.
    if (!wanted || std::abs(*wanted - visualAmount) < 1e-5f) return true;
    visualAmount = *wanted;
    UpdateValue();
    PlayClickSound();
    return true;
}

std::optional<float> MenuSlider::WantedAmount(const Menu& menu) const {
    if (uiSlider) return uiSlider->Value();
    if (menu.IsEngineUI() || menu.CanCurrentlyKeyboardControl(menu_support::CurrentGameState())) return std::nullopt;
    // Taken relative to the menu's corner, since `relativeRect` is measured inside the menu.
    const host::Vec2 pointer = menu_support::InvertedPointer() - menu.GetRectAbsolute({}).Min();
    return Snapped(FractionAt(IsHorizontal() ? pointer.x : pointer.y));
}

void MenuSlider::PreDisplay(int slot, int language, bool isActive) {
    CalculateValue();
    // Setting it without notice keeps this refresh from raising `valueChanged` as if the player
    // had moved the slider.
    if (uiSlider) uiSlider->SetValueWithoutNotify(visualAmount);
    LabelledElement::PreDisplay(slot, language, isActive);
}

void MenuSlider::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    // Its text goes over its pictures, so it skips the plain label of its base.
    MenuElement::Display(style, slot, zoom, isActive);  // NOLINT(bugprone-parent-virtual-call)
    DrawTexture(relativeRect, style.background, zoom);
    DrawTexture(sliderDisplayType == SliderDisplayType::FillBar ? BarRect() : BlockRect(), sliderTexture, zoom);
    DrawBareText(style, relativeRect, fullText, zoom);
}

host::Rect MenuSlider::BarRect() const {
    const auto [x, y, width, height] = relativeRect;
    // Fills from the bottom. At a height of 100 and an amount of 0.25, the bar starts 75 below the
    // top and is 25 high.
    if (!IsHorizontal()) return {x, y + height * (1 - visualAmount), width, height * visualAmount};
    if (useFullWidth) return {x, y, width * visualAmount, height};
    return {x + width / 2, y, width / 2 * visualAmount, height};
}

host::Rect MenuSlider::BlockRect() const {
    const auto [x, y, width, height] = relativeRect;
    // `blockSize` is given along and across the track, so a vertical slider swaps it into width
    // and height.
    const host::Vec2 block = relativeRect.Size() * (IsHorizontal() ? blockSize : host::Vec2(blockSize.y, blockSize.x));
    if (!IsHorizontal())
        return {x + (width - block.x) / 2, y + (height - block.y) * (1 - visualAmount), block.x, block.y};
    // Maps 0..1 to 0.5..1 for the right half. With a width of 200 and a block of 10, the block
    // starts at 95, centred on the middle, and ends at 190.
    const float along = useFullWidth ? visualAmount : (1 + visualAmount) / 2;
    return {x + (width - block.x) * along, y + (height - block.y) / 2, block.x, block.y};
}

void MenuSlider::AutoSize() {
    LabelledElement::AutoSize();
    // The label gets just the left half, so the width that fits it is doubled.
    if (IsHorizontal() && !useFullWidth) slotSize.x *= 2;
}

}  // namespace PW
