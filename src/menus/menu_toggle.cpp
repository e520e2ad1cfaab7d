/*
 * Keeps a two-state menu switch in step with whatever stores its state. PreDisplay calls
 * CalculateValue, which reads the subtitles option or the linked Boolean variable into isOn; a
 * click goes the other way, from isOn to that option or variable. With CustomScript neither store
 * is touched, so isOn itself holds the state. TextFor builds the label, both for GetLabel and for
 * the sizing.
 */
#include "menus/menu_toggle.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/objects/fields.h"
#include "menus/menu_support.h"
#include "persistence/options.h"

namespace PW {

void MenuToggle::Describe(host::Type<MenuToggle>& type) {
    type.About("A switch for the subtitles, or for a Boolean variable.");
    PW_FIELDS(type.Base<LabelledElement>(), toggleType, isOn, varID, actionListOnClick, appendState, onText,
              onTextLineID, offText, offTextLineID, onTexture, offTexture);
    type.About("toggleType", "what it switches: the subtitles, a Boolean variable, or a value for the game's code")
        .About("isOn", "whether it is on")
        .About("varID", "the global Boolean it switches, with Variable")
        .About("actionListOnClick", "the list file run when it is clicked")
        .About("appendState", "its label is followed by onText or offText")
        .About("onText", "the text shown while it is on")
        .About("onTextLineID", "the line of that text, for translation; -1 for none")
        .About("offText", "the text shown while it is off")
        .About("offTextLineID", "the line of that text, for translation; -1 for none")
        .About("onTexture", "its picture while on")
        .About("offTexture", "its picture while off");
}

void MenuToggle::CalculateValue() {
    if (toggleType == PW_ToggleType::Subtitles) isOn = Options::AreSubtitlesOn();
    // LinkedVariable gives null for the other two types and for a variable that can't be used, so
    // isOn then keeps the value it had.
    if (const auto variable = LinkedVariable()) isOn = variable->BooleanValue();
}

// Yields a variable when the type is Variable and varID names a Boolean. A missing variable and
// one of another type both end in the warning and null, so callers test the result.
std::shared_ptr<GVar> MenuToggle::LinkedVariable() const {
    if (toggleType != PW_ToggleType::Variable) return nullptr;
    auto variable = GlobalVariables::GetVariable(varID);
    if (variable && variable->type == VariableType::Boolean) return variable;
    PWDebug::LogWarning(
        fmt::format("Cannot link MenuToggle '{}' to Variable '{}' as it is not a Boolean.", title, varID));
    return nullptr;
}

void MenuToggle::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    uiToggle = LinkWidget<host::ui::Toggle>(canvas);
    LinkText(uiToggle);
    if (!uiToggle) return;
    SetUIInteractableState(true);
    if (!isClickable || !addEventListeners) return;
    ListenTo(uiToggle->valueChanged, menu);
    CreateHoverSoundHandler(uiToggle->GetObject(), menu, 0);
}

bool MenuToggle::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (!menu.IsClickable()) return false;
    // With a canvas widget the new state is taken from the widget, since flipping isOn here as
    // well could leave the two opposed. Without one, the click itself inverts isOn.
    isOn = uiToggle ? uiToggle->IsOn() : !isOn;

    if (toggleType == PW_ToggleType::Subtitles) Options::SetSubtitles(isOn);
    if (const auto variable = LinkedVariable()) {
        variable->SetBooleanValue(isOn);
        variable->Upload();
    }
    // Runs after the new state is stored, so a list that reads the option or the variable finds
    // the value just chosen.
    if (actionListOnClick) PWGame::RunActionListAsset(actionListOnClick, -1, 0);
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuToggle::GetLabel(int /*slot*/, int language) const { return TextFor(isOn, language); }

std::string MenuToggle::TextFor(bool state, int language) const {
    std::string text = TranslateLabel(label, lineID, language);
    if (!appendState) return text;
    // With the default texts and no translation, the label "Sound" gives "Sound : On" or "Sound :
    // Off".
    return text + " : " +
           (state ? TranslateLabel(onText, onTextLineID, language) : TranslateLabel(offText, offTextLineID, language));
}

void MenuToggle::PreDisplay(int slot, int language, bool isActive) {
    CalculateValue();
    // LoadEngineUI listens to valueChanged, so this refresh must not raise it, or it could pass
    // for a click.
    if (uiToggle) uiToggle->SetIsOnWithoutNotify(isOn);
    LabelledElement::PreDisplay(slot, language, isActive);
}

void MenuToggle::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    // Its text goes over its pictures, so it skips the plain label of its base.
    MenuElement::Display(style, slot, zoom, isActive);  // NOLINT(bugprone-parent-virtual-call)
    DrawTexture(relativeRect, style.background, zoom);
    DrawTexture(relativeRect, isOn ? onTexture : offTexture, zoom);
    DrawBareText(style, relativeRect, fullText, zoom);
}

void MenuToggle::AutoSize() {
    // Room for either state, since a click does not lay the menu out again.
    const int language = menu_support::CurrentLanguage();
    AutoSizeLabel(menu_support::ReplaceTokens(TextFor(true, language), language));
    // AutoSizeLabel leaves its result in slotSize, so the first size is saved before the second
    // call replaces it. The larger value of each axis is kept: (80, 20) and (90, 18) give (90,
    // 20).
    const host::Vec2 whenOn = slotSize;
    AutoSizeLabel(menu_support::ReplaceTokens(TextFor(false, language), language));
    slotSize = glm::max(slotSize, whenOn);
}

std::string MenuToggle::GetTranslatableString(int index) const {
    if (index == 0) return label;
    // Indexes other than 0 and 1 fall to the off text. GetTranslationID chooses in the same way,
    // and the two must agree so that a text goes with its own line.
    return index == 1 ? onText : offText;
}

int MenuToggle::GetTranslationID(int index) const {
    if (index == 0) return lineID;
    return index == 1 ? onTextLineID : offTextLineID;
}

}  // namespace PW
