/*
 * Declares a menu element that holds an index, `selected`, into a list of options. cycleType
 * settles where the options and the index come from, and cycleUIBasis which canvas widget stands
 * for them. The three references link to outside objects and may be empty, so the code tests them
 * before use.
 */
#pragma once

#include "host/ui/selectable.h"
#include "menus/labelled_element.h"

namespace PW {

class GVar;

enum class PW_CycleType { Language = 0, CustomScript = 1, Variable = 2 };
enum class SplitLanguageType { TextAndVoice = 0, TextOnly = 1, VoiceOnly = 2 };
enum class CycleUIBasis { Button = 0, Dropdown = 1 };

/// Steps through a list of options: the languages, or the values of a variable.
class MenuCycle : public LabelledElement {
public:
    static void Describe(host::Type<MenuCycle>& type);

    MenuCycle();

    int selected = 0;
    // Replaced by the language list at each CalculateValue when cycleType is Language.
    std::vector<std::string> optionsArray;
    PW_CycleType cycleType = PW_CycleType::CustomScript;
    SplitLanguageType splitLanguageType = SplitLanguageType::TextAndVoice;
    int varID = 0;
    CycleUIBasis cycleUIBasis = CycleUIBasis::Button;
    std::vector<std::shared_ptr<host::Texture>> optionTextures;
    bool rightClickGoesBack = false;
    std::shared_ptr<ActionListAsset> actionListOnClick;

    // This moves `selected` alone; passing the choice on to a language or variable is left to
    // ProcessClick.
    void CycleOption() { Step(1); }
    void CycleOptionBack() { Step(-1); }
    int GetNumOptions() const;
    std::string GetOptionLabel(int index) const;
    void CalculateValue();

    void OnMenuTurnOn(Menu& menu) override;
    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void RecalculateSize(MenuSource source) override;

private:
    void Step(int direction);
    void ApplyLanguage(bool wentBack);
    void FillDropdown();

    host::Ref<GVar> linkedVariable;
    host::Ref<host::ui::Dropdown> uiDropdown;
    host::Ref<host::ui::RawImage> rawImage;
};

}  // namespace PW
