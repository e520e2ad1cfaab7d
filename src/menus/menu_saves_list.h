#pragma once

#include "menus/slot_list_element.h"
#include "speech_sound/translatable.h"

namespace PW {

struct SaveFile;

enum class PW_SaveListType { Save = 0, Load = 1, Import = 2 };
enum class SaveDisplayType { LabelOnly = 0, ScreenshotOnly = 1, LabelAndScreenshot = 2 };

/// Lists saved games, to save into, load or import.
class MenuSavesList : public SlotListElement, public ITranslatable {
public:
    static void Describe(host::Type<MenuSavesList>& type);

    MenuSavesList() { slotSize = {20, 5}; }

    PW_SaveListType saveListType = PW_SaveListType::Save;
    int maxSlots = 5;
    bool fixedOption = false;  ///< One slot, for the save `optionToShow`.
    int optionToShow = 1;
    bool allowEmptySlots = false;  ///< The slots stand for the saves 0, 1, 2 and so on, filled or not.
    bool autoHandle = true;        ///< Off, a click only runs the list.
    bool showNewSaveOption = true;
    std::string newSaveText = "New save";
    std::string emptySlotText;
    int emptySlotTextLineID = -1;
    bool hideIfNotValid = false;
    SaveDisplayType displayType = SaveDisplayType::LabelOnly;
    std::shared_ptr<host::Texture> blankSlotTexture;
    std::shared_ptr<ActionListAsset> actionListOnSave;
    /// Run, as `actionListOnSave` is, when a save or load that a click began fails: to tell the player.
    std::shared_ptr<ActionListAsset> actionListOnFail;
    int parameterID = -1;  ///< The lists' integer parameter that gets the slot's identifier.
    std::string importProductName;
    std::string importSaveFilename;
    bool checkImportBool = false;
    int checkImportVar = 0;  ///< The global Boolean that an importable save must have set.

    int GetMaxOffset() const;
    int GetNumFilledSlots() const;
    int GetOptionID(int slot) const { return fixedOption ? optionToShow : offset + slot; }
    void RunActionList(int slot) const;
    void ClearAllEvents();

    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() override { return fixedOption ? 0 : GetNumFilledSlots(); }
    void Shift(PW_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(PW_ShiftInventory shiftType) const override;
    void RecalculateSize(MenuSource source) override;
    std::string GetTranslatableString(int index) const override { return index == 1 ? emptySlotText : newSaveText; }
    int GetTranslationID(int index) const override { return index == 1 ? emptySlotTextLineID : lineID; }

private:
    void AutoSize() override;
    bool UsesIDs() const { return fixedOption || allowEmptySlots; }
    bool IsNewSaveSlot(int slot) const;
    bool IsHiddenAsInvalid() const;
    int NumFound() const;
    void CountSlots();
    std::shared_ptr<host::Texture> Screenshot(int slot) const;
    void Import(int slot);
    void Load(int slot);
    void Save(int slot);

    void OnCompleteSave(const SaveFile* saveFile);
    void OnCompleteLoad();
    void OnCompleteImport();
    void OnFailSaveLoad(int saveID);
    void OnFailImport() { ClearAllEvents(); }

    bool newSaveSlot = false;  ///< Whether the list ends with a slot for a new save.
    int eventSlot = 0;
};

}  // namespace PW
