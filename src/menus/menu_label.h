/*
 * Declares a menu label whose text comes from one of several sources, picked by labelType. The
 * other public settings each matter only to some of those sources, and the private readers return
 * the text for one source each. An optional result can leave the shown text alone, while a plain
 * string replaces it even when empty.
 */
#pragma once

#include "host/ui/graphic.h"
#include "menus/labelled_element.h"

namespace PW {

class Document;
class InvInstance;

// Selects the branch in ReadText. DialogueLine and DialogueSpeaker share SpeechText and are the
// only types that ClearSpeech and the speaker's colour affect.
enum class PW_LabelType {
    Normal = 0,
    Hotspot = 1,
    DialogueLine = 2,
    DialogueSpeaker = 3,
    GlobalVariable = 4,
    ActiveSaveProfile = 5,
    InventoryProperty = 6,
    DocumentTitle = 7,
    SelectedObjective = 8,
};
// CustomScript uses the instance handed to SetOverrideInventoryInstance.
enum class InventoryPropertyType { SelectedItem = 0, LastClickedItem = 1, MouseOverItem = 2, CustomScript = 3 };
enum class SelectedObjectiveLabelType {
    Title = 0,
    Description = 1,
    StateLabel = 2,
    StateDescription = 3,
    StateType = 4
};

/// A text, either authored or read from the game.
class MenuLabel : public LabelledElement {
public:
    static void Describe(host::Type<MenuLabel>& type);

    MenuLabel() : LabelledElement("Label") {}

    PW_LabelType labelType = PW_LabelType::Normal;
    int variableID = 0;
    bool useCharacterColour = false;
    // Takes effect only for DialogueLine with a manual size, and not on engine UI text.
    bool autoAdjustHeight = false;
    // Applies to hotspot and speech text, and to the height adjustment.
    bool updateIfEmpty = false;
    bool showPendingWhileMovingToHotspot = false;
    int itemPropertyID = 0;  ///< Below 0 for the item's count.
    bool multiplyByItemCount = false;
    InventoryPropertyType inventoryPropertyType = InventoryPropertyType::SelectedItem;
    SelectedObjectiveLabelType selectedObjectiveLabelType = SelectedObjectiveLabelType::Title;

    void UpdateLabelText(int language);
    std::string GetPropertyDisplayValue(int language) const;
    void SetOverrideInventoryInstance(std::shared_ptr<InvInstance> instance);
    /// The open document.
    static std::shared_ptr<Document> GetDocument();

    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    void SetSpeech(const std::shared_ptr<Speech>& newSpeech) override;
    void ClearSpeech() override;
    std::string GetLabel(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;

private:
    void AutoSize() override;
    void AdjustHeight();
    bool ShowsSpeech() const;
    /// Nothing keeps the text as it is.
    std::optional<std::string> ReadText(int language);
    std::optional<std::string> HotspotText() const;
    std::optional<std::string> SpeechText(int language);
    std::optional<std::string> VariableText(int language) const;
    // Empty, not absent, when nothing is selected, so the label clears.
    std::string ObjectiveText(int language) const;
    std::shared_ptr<InvInstance> PropertyOwner() const;

    std::shared_ptr<InvInstance> overrideInventoryInstance;
    // Kept after the line ends, so AutoSize can still measure it until SpeechText replaces it.
    std::shared_ptr<Speech> speech;
    host::Ref<Speech> textSource_;  ///< The line that the shown text came from.
    // Set by SetSpeech; stops SpeechText from fetching the menu's latest line.
    bool isDuppingSpeech = false;
    // Last colour read by SpeechText, applied by Display.
    host::Color speechColour;
};

}  // namespace PW
