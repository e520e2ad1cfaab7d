/*
 * Steps `selected` through a list of options and passes each choice on to the language settings, a
 * global variable or a script event. OnMenuTurnOn links the variable, so a Variable cycle has to
 * be turned on before its clicks can write to it. CalculateValue works the other way, reading the
 * language or variable back into `selected` before sizing and display, so those outside values win
 * over the stored index. LoadEngineUI links a button or a dropdown, and a linked uiDropdown
 * changes how clicks, labels and option lists are handled.
 */
#include "menus/menu_cycle.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/objects/fields.h"
#include "menus/menu_support.h"
#include "menus/menu_system.h"
#include "menus/ui_slot.h"
#include "persistence/options.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech_manager.h"

namespace PW {

MenuCycle::MenuCycle() : LabelledElement("Cycle") {
    slotSize = {15, 5};
    anchor = host::TextAnchor::MiddleLeft;
}

void MenuCycle::Describe(host::Type<MenuCycle>& type) {
    type.About("A button that steps through options: the languages, or the values of a variable.");
    PW_FIELDS(type.Base<LabelledElement>(), selected, optionsArray, cycleType, splitLanguageType, varID, cycleUIBasis,
              optionTextures, rightClickGoesBack, actionListOnClick);
    type.About("selected", "the index of the option shown")
        .About("optionsArray", "its options, with CustomScript")
        .About("cycleType", "what it steps through: the languages, a pop-up variable's values, or optionsArray")
        .About("splitLanguageType",
               "with separate speech and text languages, whether it sets both, the text or the speech")
        .About("varID", "the global variable it sets, with Variable")
        .About("cycleUIBasis", "on a canvas, whether it is a button or a dropdown")
        .About("optionTextures", "a picture for each option, shown in turn")
        .About("rightClickGoesBack", "a right click steps back")
        .About("actionListOnClick", "the list file run when it is clicked");
}

int MenuCycle::GetNumOptions() const {
    // A pop-up variable supplies its own options. An Integer variable has none, so its value
    // serves as an index into optionsArray.
    if (linkedVariable && linkedVariable->type == VariableType::PopUp) return linkedVariable->GetNumPopUpValues();
    return static_cast<int>(optionsArray.size());
}

std::string MenuCycle::GetOptionLabel(int index) const {
    if (index < 0 || index >= GetNumOptions()) {
        PWDebug::Log("Could not gather options for MenuCycle " + label);
        return {};
    }
    if (linkedVariable && linkedVariable->type == VariableType::PopUp) {
        return linkedVariable->GetPopUpForIndex(index, menu_support::CurrentLanguage());
    }
    return optionsArray[index];
}

void MenuCycle::CalculateValue() {
    if (cycleType == PW_CycleType::Variable && linkedVariable) {
        // With three options a value of 7 becomes 2. With none, the upper bound is held at 0, so
        // `selected` is 0 rather than -1.
        selected = host::Clamp(linkedVariable->IntegerValue(), 0, std::max(GetNumOptions() - 1, 0));
    } else if (cycleType == PW_CycleType::Language) {
        optionsArray = KickStarter::runtimeLanguages()->Languages();
        const bool isVoice = splitLanguageType == SplitLanguageType::VoiceOnly &&
                             KickStarter::speechManager()->separateVoiceAndTextLanguages;
        selected = isVoice ? Options::GetVoiceLanguage() : Options::GetLanguage();
    }
}

void MenuCycle::Step(int direction) {
    const int count = GetNumOptions();
    // Adding count keeps the sum from going negative on a step back: with three options, stepping
    // back from 0 gives (0 - 1 + 3) % 3 = 2, and stepping on from 2 gives 6 % 3 = 0. An empty list
    // is left alone, as a remainder by zero is undefined.
    if (count > 0) selected = (host::Clamp(selected, 0, count - 1) + direction + count) % count;
}

void MenuCycle::OnMenuTurnOn(Menu& menu) {
    MenuElement::OnMenuTurnOn(menu);
    if (cycleType != PW_CycleType::Variable) return;

    linkedVariable = GlobalVariables::GetVariable(varID);
    if (!linkedVariable) {
        PWDebug::LogWarning(
            fmt::format("Cannot find the variable with ID={} to link to the Cycle element '{}'", varID, title));
    } else if (linkedVariable->type != VariableType::Integer && linkedVariable->type != VariableType::PopUp) {
        PWDebug::LogWarning(
            fmt::format("Cannot link the variable '{}' to Cycle element '{}' because it is not an Integer or PopUp.",
                        linkedVariable->label, title));
        // Without the link, CalculateValue leaves `selected` as it is and ProcessClick writes to
        // no variable.
        linkedVariable = nullptr;
    }
}

void MenuCycle::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    if (cycleUIBasis == CycleUIBasis::Dropdown) {
        uiDropdown = LinkWidget<host::ui::Dropdown>(canvas);
        if (!uiDropdown) return;
        uiDropdown->SetValueWithoutNotify(selected);
        if (addEventListeners) ListenTo(uiDropdown->valueChanged, menu);
        CreateHoverSoundHandler(uiDropdown->GetObject(), menu, 0);
        return;
    }

    const auto button = LinkWidget<host::ui::Button>(canvas);
    LinkText(button);
    if (!button) return;
    rawImage = button->GetComponentInChildren<host::ui::RawImage>(true);
    if (addEventListeners) CreateUIEvent(*button, menu, UIPointerState::PointerClick, 0, true);
    if (addEventListeners && rightClickGoesBack) UISlotClickRight::Attach(button->GetObject(), &menu, this, 0);
    CreateHoverSoundHandler(button->GetObject(), menu, 0);
}

bool MenuCycle::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (!menu.IsClickable()) return false;
    if (uiDropdown) {
        // The dropdown has already moved to the player's pick, so its value is read rather than
        // stepped.
        selected = uiDropdown->Value();
    } else {
        Step(mouseState == MouseState::RightClick && rightClickGoesBack ? -1 : 1);
    }

    if (cycleType == PW_CycleType::Language) ApplyLanguage(mouseState == MouseState::RightClick && rightClickGoesBack);
    if (cycleType == PW_CycleType::CustomScript)
        MenuSystem::OnElementClick(menu, *this, slot, static_cast<int>(mouseState));
    if (const auto variable = cycleType == PW_CycleType::Variable ? host::Share(linkedVariable.Get()) : nullptr) {
        variable->SetIntegerValue(selected);
        variable->Upload();
    }
    if (actionListOnClick) PWGame::RunActionListAsset(actionListOnClick, -1, 0);
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

void MenuCycle::ApplyLanguage(bool wentBack) {
    const auto speech = KickStarter::speechManager();
    // Index 0 is passed over when the original text is ignored: of three languages, going forward
    // from 2 lands on 0 and moves on to 1, and going back from 1 lands on 0 and moves on to 2. A
    // lone language stays selected.
    if (selected == 0 && speech->ignoreOriginalText && GetNumOptions() > 1) Step(wentBack ? -1 : 1);

    // Setting a language recalculates the menus, and with them `selected`.
    const int language = selected;
    const bool isSplit = speech->separateVoiceAndTextLanguages;
    // While the languages are not split, splitLanguageType has no effect and the text language
    // alone is set. When they are, TextAndVoice passes both tests, and the other two values pass
    // one each.
    if (!isSplit || splitLanguageType != SplitLanguageType::VoiceOnly) Options::SetLanguage(language);
    if (isSplit && splitLanguageType != SplitLanguageType::TextOnly) Options::SetVoiceLanguage(language);
}

std::string MenuCycle::GetLabel(int slot, int language) const {
    const std::string option = GetNumOptions() > 0 ? GetOptionLabel(selected) : std::string();
    const std::string name = uiDropdown ? std::string() : LabelledElement::GetLabel(slot, language);
    // A button named Language that shows English reads "Language : English"; a dropdown gives the
    // option alone.
    return name.empty() ? option : name + " : " + option;
}

void MenuCycle::PreDisplay(int slot, int language, bool isActive) {
    CalculateValue();
    LabelledElement::PreDisplay(slot, language, isActive);
    if (uiDropdown) uiDropdown->SetValueWithoutNotify(selected);

    if (selected < 0 || selected >= std::ssize(optionTextures) || !optionTextures[selected]) return;
    backgroundTexture = optionTextures[selected];
    if (rawImage) rawImage->texture = backgroundTexture;
}

void MenuCycle::RecalculateSize(MenuSource source) {
    // This comes before FillDropdown because a Language cycle renews optionsArray in it, which
    // settles how many entries the dropdown needs.
    CalculateValue();
    if (uiDropdown) FillDropdown();
    MenuElement::RecalculateSize(source);
}

void MenuCycle::FillDropdown() {
    auto& options = uiDropdown->options;
    if (std::ssize(options) < GetNumOptions()) {
        // The added text is a placeholder that the loop below overwrites: a widget with 3 entries
        // and 5 options grows to 5, and all 5 get their labels.
        options.resize(GetNumOptions(), "New option");
        PWDebug::Log(fmt::format(
            "Cycle element '{}' is linked to a UI Dropdown with fewer options - adding them in automatically.", title));
    }
    for (int i = 0; i < GetNumOptions(); ++i) options[i] = GetOptionLabel(i);
    // Setting the value with notification would raise valueChanged, the event LoadEngineUI listens
    // to for the player's picks.
    uiDropdown->SetValueWithoutNotify(selected);
}

}  // namespace PW
