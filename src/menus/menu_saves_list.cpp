/*
 * Lists saved games in slots and saves into, loads or imports the one that is tapped.
 * RecalculateSize works out the slots, the scroll offset and the labels in that order, as each
 * depends on the one before. A tap remembers its slot in eventSlot, subscribes to the matching
 * success and failure events and then starts the operation. The handlers unsubscribe again and run
 * the follow-up action list for that slot.
 */
#include "menus/menu_saves_list.h"

#include "actionlists/action_list_asset.h"
#include "host/objects/fields.h"
#include "menus/menu_support.h"
#include "persistence/save_system.h"

namespace PW {
namespace {

using ListType = PW_SaveListType;

}  // namespace

void MenuSavesList::Describe(host::Type<MenuSavesList>& type) {
    type.About("The saved games, one to a slot: a tap saves into, loads or imports one.");
    PW_FIELDS(type.Base<SlotListElement>(), saveListType, maxSlots, fixedOption, optionToShow, allowEmptySlots,
              autoHandle, showNewSaveOption, newSaveText, emptySlotText, emptySlotTextLineID, hideIfNotValid,
              displayType, blankSlotTexture, actionListOnSave, actionListOnFail, parameterID, importProductName,
              importSaveFilename, checkImportBool, checkImportVar);
    type.About("saveListType", "whether a tap saves into the slot, loads it, or imports a save of another game")
        .About("maxSlots", "how many slots it shows")
        .About("fixedOption", "it has one slot, for the save optionToShow")
        .About("optionToShow", "the save of that one slot")
        .About("allowEmptySlots", "the slots stand for saves 0, 1, 2 and so on, filled or not")
        .About("autoHandle", "a tap saves, loads or imports by itself; off, it only runs the list")
        .About("showNewSaveOption", "with Save, a slot for a new save follows the saves")
        .About("newSaveText", "the label of that slot")
        .About("emptySlotText", "the label of an empty slot, with allowEmptySlots")
        .About("emptySlotTextLineID", "the line of that label, for translation; -1 for none")
        .About("hideIfNotValid", "with one slot for loading, it hides while that save does not exist")
        .About("displayType", "whether a slot shows the save's label, its picture, or both")
        .About("blankSlotTexture", "the picture of a slot without one")
        .About("actionListOnSave", "the list file run after a save, load or import succeeds")
        .About("actionListOnFail", "the list file run when one fails")
        .About("parameterID", "the lists' integer parameter that gets the slot's identifier; -1 for none")
        .About("importProductName", "the name of the game whose saves are imported")
        .About("importSaveFilename", "the prefix of that game's save files")
        .About("checkImportBool", "only saves that have checkImportVar set can be imported")
        .About("checkImportVar", "the global Boolean that an importable save must have set");
}

// Import files are gathered first because NumFound counts them. Passing -1 as the variable means
// that none is checked.
void MenuSavesList::RecalculateSize(MenuSource source) {
    if (saveListType == ListType::Import) {
        KickStarter::saveSystem()->GatherImportFiles(importProductName, importSaveFilename,
                                                     checkImportBool ? checkImportVar : -1);
    }
    CountSlots();
    // GetMaxOffset reads numSlots and newSaveSlot, so it must follow CountSlots, and the labels in
    // turn depend on the corrected offset.
    offset = std::min(offset, GetMaxOffset());
    labels.clear();
    for (int slot = 0; slot < numSlots; ++slot) labels.push_back(GetLabel(slot, menu_support::CurrentLanguage()));
    SlotListElement::RecalculateSize(source);
}

// Decides how many slots show and whether the last one is for a new save. With 3 saves, maxSlots 5
// and a higher maxSaves, a saving list with showNewSaveOption gets 4 slots and slot 3 makes the
// new save. With 5 saves there is no room, so it shows 5 slots and no new one.
void MenuSavesList::CountSlots() {
    const bool saves = saveListType == ListType::Save;
    if (fixedOption) {
        numSlots = 1;
        // The single slot counts as new while its save does not exist, which changes its label;
        // Save still writes to that particular slot.
        newSaveSlot = saves && !SaveSystem::DoesSaveExist(optionToShow);
    } else if (allowEmptySlots) {
        numSlots = std::max(maxSlots, 0);
        newSaveSlot = false;
    } else {
        const int found = NumFound();
        newSaveSlot =
            saves && showNewSaveOption && found < maxSlots && found < KickStarter::settingsManager()->maxSaves;
        numSlots = host::Clamp(maxSlots, 0, found + (newSaveSlot ? 1 : 0));
    }
}

int MenuSavesList::NumFound() const {
    return saveListType == ListType::Import ? SaveSystem::GetNumImportSlots() : SaveSystem::GetNumSlots();
}

// The number of entries to scroll through, not only of existing saves. With allowEmptySlots it is
// maxSaves, so 20 possible saves in 5 slots allow an offset of up to 15.
int MenuSavesList::GetNumFilledSlots() const {
    if (fixedOption) return NumFound();
    if (allowEmptySlots) return KickStarter::settingsManager()->maxSaves;
    return NumFound() + (newSaveSlot ? 1 : 0);
}

int MenuSavesList::GetMaxOffset() const {
    return numSlots == 0 || fixedOption ? 0 : std::max(GetNumFilledSlots() - maxSlots, 0);
}

// The slot for a new save, if there is one, is the last.
bool MenuSavesList::IsNewSaveSlot(int slot) const { return newSaveSlot && slot == numSlots - 1; }

void MenuSavesList::AutoSize() {
    // No label is shown in this mode, so the blank picture sets the size.
    if (displayType == SaveDisplayType::ScreenshotOnly) {
        AutoSizeTexture(blankSlotTexture.get());
    } else {
        AutoSizeToLabels();
    }
}

// Scrolls only when all maxSlots slots are in use; a shorter list is already shown whole.
void MenuSavesList::Shift(PW_ShiftInventory shiftType, int amount) {
    if (!fixedOption && IsVisible() && numSlots >= maxSlots)
        ShiftOffset(shiftType, maxSlots, GetNumFilledSlots(), amount);
}

bool MenuSavesList::CanBeShifted(PW_ShiftInventory shiftType) const {
    if (fixedOption || numSlots == 0) return false;
    return shiftType == PW_ShiftInventory::ShiftNext ? offset < GetMaxOffset() : offset != 0;
}

std::string MenuSavesList::GetLabel(int slot, int language) const {
    const int id = GetOptionID(slot);
    if (saveListType == ListType::Import) return SaveSystem::GetImportSlotLabel(offset + slot, id, UsesIDs());
    // A saving list labels a place without a save with newSaveText. A loading list uses
    // emptySlotText, which has its own translation line.
    if (saveListType == ListType::Save &&
        (IsNewSaveSlot(slot) || (allowEmptySlots && !SaveSystem::DoesSaveExist(id)))) {
        return TranslateLabel(newSaveText, lineID, language);
    }
    std::string label = SaveSystem::GetSaveSlotLabel(offset + slot, id, UsesIDs());
    const bool isEmptySlot = saveListType == ListType::Load && label.empty() && UsesIDs();
    return isEmptySlot ? TranslateLabel(emptySlotText, emptySlotTextLineID, language) : label;
}

// Falls back on blankSlotTexture when the save has no picture. That may be unset too, so the
// result can be null.
std::shared_ptr<host::Texture> MenuSavesList::Screenshot(int slot) const {
    auto screenshot = saveListType == ListType::Import
                          ? SaveSystem::GetImportSlotScreenshot(offset + slot, GetOptionID(slot), UsesIDs())
                          : SaveSystem::GetSaveSlotScreenshot(offset + slot, GetOptionID(slot), UsesIDs());
    return screenshot ? screenshot : blankSlotTexture;
}

// Only a single fixed slot for loading can hide itself; lists that save or import stay visible.
bool MenuSavesList::IsHiddenAsInvalid() const {
    return hideIfNotValid && fixedOption && saveListType == ListType::Load && !SaveSystem::DoesSaveExist(optionToShow);
}

void MenuSavesList::PreDisplay(int slot, int language, bool /*isActive*/) {
    const bool showsLabel = displayType != SaveDisplayType::ScreenshotOnly;
    // Stored before the widget is looked up, because Display reads the cached label even when no
    // UI widget is linked.
    if (showsLabel) SetLabelAt(slot, GetLabel(slot, language));

    // A slot count of 0 puts this slot out of range, which hides its widget.
    UISlot* uiSlot = PrepareUISlot(slot, IsHiddenAsInvalid() ? 0 : numSlots);
    if (!uiSlot) return;
    if (showsLabel) uiSlot->SetText(LabelAt(slot));
    if (displayType != SaveDisplayType::LabelOnly) uiSlot->SetImage(Screenshot(slot));
}

void MenuSavesList::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    if (IsHiddenAsInvalid()) return;
    MenuElement::Display(style, slot, zoom, isActive);
    const host::Rect rect = GetSlotRectRelative(slot);
    if (displayType != SaveDisplayType::LabelOnly) DrawTexture(rect, Screenshot(slot), zoom);
    // Drawn over the screenshot, so a background with transparent parts can frame it. The label
    // then goes on top as bare text, since its background is already there.
    DrawTexture(rect, style.background, zoom);
    if (displayType != SaveDisplayType::ScreenshotOnly) DrawBareText(style, rect, LabelAt(slot), zoom);
}

// Refuses taps during cutscenes, and automatic saves while saving is locked. With autoHandle off
// the lock is not checked, since the tap only runs the list.
bool MenuSavesList::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (menu_support::CurrentGameState() == GameState::Cutscene) return false;
    if (saveListType == ListType::Save && autoHandle && PlayerMenus::IsSavingLocked(nullptr, true)) return false;

    // The result can arrive long after the tap, so the handlers need the slot kept here.
    eventSlot = slot;
    // Drops handlers left from an earlier tap, so one result cannot run the action list twice.
    ClearAllEvents();
    // Tested before autoHandle, so a tap on an importing list starts the import whatever that
    // setting is.
    if (saveListType == ListType::Import) {
        Import(slot);
    } else if (!autoHandle) {
        RunActionList(slot);
    } else if (saveListType == ListType::Load) {
        Load(slot);
    } else {
        Save(slot);
    }
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

void MenuSavesList::Import(int slot) {
    EventManager::OnFinishImporting().Subscribe(this, &MenuSavesList::OnCompleteImport);
    EventManager::OnFailImporting().Subscribe(this, &MenuSavesList::OnFailImport);
    SaveSystem::ImportGame(offset + slot, GetOptionID(slot), UsesIDs());
}

// Subscribes before loading, so an event raised during the call is not missed. If the load does
// not start, the handlers are removed, or they would answer some later load.
void MenuSavesList::Load(int slot) {
    EventManager::OnFinishLoading().Subscribe(this, &MenuSavesList::OnCompleteLoad);
    EventManager::OnFailLoading().Subscribe(this, &MenuSavesList::OnFailSaveLoad);
    if (!SaveSystem::LoadGame(offset + slot, GetOptionID(slot), UsesIDs())) ClearAllEvents();
}

// A fixed slot or an existing save is written in place, and only the extra slot in a list creates
// a new save.
void MenuSavesList::Save(int slot) {
    EventManager::OnFinishSaving().Subscribe(this, &MenuSavesList::OnCompleteSave);
    EventManager::OnFailSaving().Subscribe(this, &MenuSavesList::OnFailSaveLoad);
    if (fixedOption || !IsNewSaveSlot(slot)) {
        if (!SaveSystem::SaveGame(offset + slot, GetOptionID(slot), UsesIDs(), true)) ClearAllEvents();
        return;
    }

    if (!SaveSystem::SaveNewGame()) ClearAllEvents();
    // Ordering by update time puts the list back at its start after a new save; otherwise it
    // scrolls on by one.
    if (KickStarter::settingsManager()->orderSavesByUpdateTime) {
        offset = 0;
    } else {
        Shift(PW_ShiftInventory::ShiftNext, 1);
    }
}

// Passes the slot's option ID, which need not equal its position on screen.
void MenuSavesList::RunActionList(int slot) const {
    PWGame::RunActionListAsset(actionListOnSave, parameterID, GetOptionID(slot));
}

// Unsubscribing from all six events spares callers from tracking which operation is under way.
void MenuSavesList::ClearAllEvents() {
    EventManager::OnFinishSaving().UnsubscribeAll(this);
    EventManager::OnFailSaving().UnsubscribeAll(this);
    EventManager::OnFinishLoading().UnsubscribeAll(this);
    EventManager::OnFailLoading().UnsubscribeAll(this);
    EventManager::OnFinishImporting().UnsubscribeAll(this);
    EventManager::OnFailImporting().UnsubscribeAll(this);
}

// Unsubscribes first, so a save made elsewhere later does not close this menu or run its list.
void MenuSavesList::OnCompleteSave(const SaveFile* /*saveFile*/) {
    ClearAllEvents();
    if (autoHandle && parentMenu) parentMenu->TurnOff(true);
    RunActionList(eventSlot);
}

// Differs from saving in that it passes false to TurnOff.
void MenuSavesList::OnCompleteLoad() {
    ClearAllEvents();
    if (autoHandle && parentMenu) parentMenu->TurnOff(false);
    RunActionList(eventSlot);
}

// Leaves the menu open, unlike saving and loading, so further saves can be imported.
void MenuSavesList::OnCompleteImport() {
    ClearAllEvents();
    RunActionList(eventSlot);
}

// Shared by saving and loading, whose failure events have the same form. The slot comes from
// eventSlot, not from the ID in the event, and the menu stays open for another try.
void MenuSavesList::OnFailSaveLoad(int /*saveID*/) {
    ClearAllEvents();
    if (!autoHandle) RunActionList(eventSlot);
    // Otherwise the menu would only stay as it was, and the player would not know why.
    PWGame::RunActionListAsset(actionListOnFail, parameterID, GetOptionID(eventSlot));
}

}  // namespace PW
