/*
 * Declares a menu text box that is drawn by the menu or linked to a canvas input field through
 * `uiInput`. Key presses come in through CheckForInput, and the public fields hold the limits on
 * what may be typed.
 */
#pragma once

#include "host/ui/selectable.h"
#include "menus/labelled_element.h"

namespace PW {

enum class PW_InputType { AlphaNumeric = 0, NumbericOnly = 1, AllowSpecialCharacters = 2 };

/// A box that the player types into; `label` is the typed text.
class MenuInput : public LabelledElement {
public:
    static void Describe(host::Type<MenuInput>& type);

    MenuInput() : LabelledElement("Input") {}

    PW_InputType inputType = PW_InputType::AlphaNumeric;
    int characterLimit = 10;
    std::string linkedButton;  ///< The element that Enter clicks.
    bool allowDecimals = false;
    bool allowSpaces = false;
    bool requireSelection = false;

    void CheckForInput(const std::string& keyName, const std::string& character, bool shift,
                       const std::string& menuName);
    // Clears the flag alone; the typed text and the canvas field stay as they are.
    void Deselect() { isSelected = false; }
    void SetLabel(std::string text);
    std::string GetContents() const;

    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;

private:
    // Measures the text with a "|" added, so the box has room for that character after the last
    // letter, and an empty label still has something to measure.
    void AutoSize() override { AutoSizeLabel(label + "|"); }
    // The optional keeps "no text from this key" apart from an empty string.
    std::optional<std::string> TextOfKey(const std::string& keyName, const std::string& character, bool shift) const;
    void ClickLinkedButton(const std::string& menuName) const;

    host::Ref<host::ui::InputField> uiInput;
    bool isSelected = false;
    bool labelWasSet_ = false;  ///< A canvas that is linked later must get the text.
};

}  // namespace PW
