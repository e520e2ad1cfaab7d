/*
 * Runs a text box in one of two ways. Without a linked input field, CheckForInput builds `label`
 * from key presses and Display draws it with a caret. With one, the field holds the text, keys are
 * ignored here, and GetContents and GetLabel read from the field. Enter clicks the linked button
 * in both cases, through CheckForInput or the field's submit event.
 */
#include "menus/menu_input.h"

#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "menus/menu_support.h"
#include "speech_sound/runtime_languages.h"

namespace PW {
namespace {

bool ReadsRightToLeft() {
    return KickStarter::runtimeLanguages()->LanguageReadsRightToLeft(menu_support::CurrentLanguage());
}

}  // namespace

void MenuInput::Describe(host::Type<MenuInput>& type) {
    type.About("A box that the player types a text into.");
    PW_FIELDS(type.Base<LabelledElement>(), inputType, characterLimit, linkedButton, allowDecimals, allowSpaces,
              requireSelection);
    type.About("inputType", "which characters may be typed: letters and digits, digits only, or special characters too")
        .About("characterLimit", "the most characters it takes")
        .About("linkedButton", "the element of its menu that Enter clicks")
        .About("allowDecimals", "with digits only, a decimal point may be typed")
        .About("allowSpaces", "spaces may be typed")
        .About("requireSelection", "it takes keys only while it is selected");
}

void MenuInput::CheckForInput(const std::string& keyName, const std::string& character, bool shift,
                              const std::string& menuName) {
    // The linked field does its own typing, so handling keys here as well would let `label` drift
    // from what it shows.
    if (uiInput) return;
    isSelected = true;

    if (keyName == "Backspace") {
        // Right-to-left text grows at the front, so its newest character is the first one: "abc"
        // becomes "bc" there and "ab" elsewhere. Counting characters rather than bytes keeps
        // accented letters whole.
        label = host::Substring(label, ReadsRightToLeft() ? 1 : 0, std::max(host::CharacterCount(label) - 1, 0));
    } else if (keyName == "KeypadEnter" || keyName == "Return" || keyName == "Enter") {
        ClickLinkedButton(menuName);
    } else if (const auto text = TextOfKey(keyName, character, shift)) {
        // A box for a single character replaces it with each key instead of refusing the next one.
        if (characterLimit == 1) label.clear();
        if (host::CharacterCount(label) < characterLimit) label = ReadsRightToLeft() ? *text + label : label + *text;
    } else if (keyName != "None" && inputType != PW_InputType::AllowSpecialCharacters) {
        PWDebug::Log(fmt::format("Invalid character: '{}'", keyName));
    }
}

std::optional<std::string> MenuInput::TextOfKey(const std::string& keyName, const std::string& character,
                                                bool shift) const {
    // Here the typed character counts and the key's name does not; a key that yields no character
    // adds nothing.
    if (inputType == PW_InputType::AllowSpecialCharacters) {
        return character.empty() ? std::nullopt : std::optional(character);
    }
    // Number-row keys carry their digit in the name, so "Alpha7" gives "7", for both remaining
    // input types.
    if (keyName.starts_with("Alpha")) return host::Replace(keyName, "Alpha", "");

    if (inputType == PW_InputType::AlphaNumeric) {
        if (keyName.size() == 1) return shift ? host::ToUpper(keyName) : host::ToLower(keyName);
        if (keyName == "Space" && allowSpaces) return " ";
    } else if ((keyName == "Period" || keyName == "KeypadPeriod") && allowDecimals && !host::Contains(label, ".")) {
        return ".";
    }
    return std::nullopt;
}

void MenuInput::ClickLinkedButton(const std::string& menuName) const {
    if (!linkedButton.empty() && !menuName.empty()) PlayerMenus::SimulateClick(menuName, linkedButton);
}

void MenuInput::SetLabel(std::string text) {
    label = std::move(text);
    // Remembers that the text was set on purpose, so LoadEngineUI copies it into a field linked
    // later instead of leaving the field's own text.
    labelWasSet_ = true;
    if (uiInput) uiInput->SetText(label);
}

std::string MenuInput::GetContents() const {
    if (!uiInput) return label;
    if (uiInput->textComponent) return uiInput->GetText();
    PWDebug::LogWarning(uiInput->Name() + " has no Text component", uiInput);
    return label;
}

void MenuInput::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    uiInput = LinkWidget<host::ui::InputField>(canvas);
    if (!uiInput) return;
    if (labelWasSet_) uiInput->SetText(label);
    if (!addEventListeners) return;
    uiInput->submitted.UnsubscribeAll(this);
    // The menu's title is copied when linking, so a renamed menu needs linking again before Enter
    // finds its button.
    uiInput->submitted.Subscribe(this, [this, menuName = menu.title] { ClickLinkedButton(menuName); });
    CreateHoverSoundHandler(uiInput->GetObject(), menu, 0);
}

bool MenuInput::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    // A refused click neither selects the box nor plays the sound.
    if (!menu.IsClickable()) return false;
    KickStarter::playerMenus()->SelectInputBox(*this);
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuInput::GetLabel(int /*slot*/, int /*language*/) const { return uiInput ? uiInput->GetText() : label; }

void MenuInput::PreDisplay(int /*slot*/, int /*language*/, bool /*isActive*/) { UpdateUISelectable(); }

void MenuInput::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    const bool showsCaret = isSelected || isActive;
    // The caret goes only into the drawn text; `label` stays without it, so GetContents never
    // returns it.
    fullText = showsCaret ? PWGame::CombineLanguageString(label, "|", menu_support::CurrentLanguage(), false) : label;
    LabelledElement::Display(style, slot, zoom, isActive);
}

}  // namespace PW
