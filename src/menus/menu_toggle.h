/*
 * Declares a menu switch whose state is isOn, with a label, a text and a picture for either state.
 * CalculateValue refreshes isOn from the store that toggleType selects, and ProcessClick writes it
 * back.
 */
#pragma once

#include "host/ui/selectable.h"
#include "menus/labelled_element.h"

namespace PW {

// Declaring the name is enough here, because the class uses GVar through a shared_ptr.
class GVar;

enum class PW_ToggleType { Subtitles = 0, CustomScript = 1, Variable = 2 };

/// Switches the subtitles, or a Boolean variable.
class MenuToggle : public LabelledElement {
public:
    static void Describe(host::Type<MenuToggle>& type);

    MenuToggle() : LabelledElement("Toggle") {}

    PW_ToggleType toggleType = PW_ToggleType::CustomScript;
    bool isOn = false;
    int varID = 0;
    std::shared_ptr<ActionListAsset> actionListOnClick;
    bool appendState = true;
    std::string onText = "On";
    int onTextLineID = -1;
    std::string offText = "Off";
    int offTextLineID = -1;
    std::shared_ptr<host::Texture> onTexture;
    std::shared_ptr<host::Texture> offTexture;

    void CalculateValue();

    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    // The request is combined with isClickable, so passing true does not enable a toggle that
    // can't be clicked.
    void SetUIInteractableState(bool state) override { WidgetElement::SetUIInteractableState(state && isClickable); }
    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    /// 0 is the label, 1 the text for on and 2 that for off.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

private:
    void AutoSize() override;
    std::string TextFor(bool state, int language) const;
    std::shared_ptr<GVar> LinkedVariable() const;

    // Linked by LoadEngineUI. It is empty when there is no canvas widget, so the code tests it
    // before use.
    host::Ref<host::ui::Toggle> uiToggle;
};

}  // namespace PW
