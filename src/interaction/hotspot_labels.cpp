/*
 * Builds the text shown for a hotspot: its translated name, with a prefix in front for what a
 * click would do. GetFullLabel joins the two through JoinLabel, and GetLabelPrefix chooses the
 * prefix from the selected item, the cursor and the interaction method. The settings, cursors and
 * inventory are read from Hub on each call, so a label follows the current state and is not kept
 * here.
 */
#include "core/hub.h"
#include "core/pw_game.h"
#include "host/text/strings.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "speech_sound/translate.h"

namespace PW {

std::string Hotspot::GetTranslatableString(int /*index*/) const { return hotspotName.empty() ? Name() : hotspotName; }

std::string Hotspot::GetName(int languageNumber) const {
    return Translate(GetTranslatableString(0), displayLineID, languageNumber, PW_TextType::Hotspot);
}

// The line ID is replaced along with the text, because GetName passes both to Translate and they
// must describe the same name.
void Hotspot::SetName(std::string newName, int newLineID) {
    hotspotName = std::move(newName);
    displayLineID = newLineID;
    isRenamed_ = true;
}

// The name is lowered only when something stands before it: with prefix "Use" the name "Door" goes
// in as "door", while with an empty prefix it stays "Door".
std::string Hotspot::JoinLabel(const std::string& prefix, const std::string& name, bool mayBeLowerCase, int language) {
    return PWGame::CombineLanguageString(prefix, mayBeLowerCase && !prefix.empty() ? host::ToLower(name) : name,
                                         language);
}

// Empty when no item is selected, or when inventoryHandling is not one of the two modes that
// change the label.
std::string Hotspot::SelectedItemPrefix(int language) {
    const auto handling = Hub::Cursors().inventoryHandling;
    const bool changesLabel =
        handling == InventoryHandling::ChangeHotspotLabel || handling == InventoryHandling::ChangeCursorAndHotspotLabel;
    const auto selected = Hub::Inventory().SelectedInstance();
    return changesLabel && selected ? selected->GetHotspotPrefixLabel(language, true) : std::string();
}

std::string Hotspot::GetFullLabel(int languageNumber, int cursorID) const {
    return JoinLabel(GetLabelPrefix(languageNumber, cursorID), GetName(languageNumber), canBeLowerCase, languageNumber);
}

// The first case that applies wins, so the order matters. A selected item is tested before
// addHotspotPrefix and cursorID, and so overrides both.
std::string Hotspot::GetLabelPrefix(int languageNumber, int cursorID) const {
    if (Hub::Inventory().HasSelection()) return SelectedItemPrefix(languageNumber);
    const auto& cursors = Hub::Cursors();
    if (!cursors.addHotspotPrefix) return {};
    if (cursorID >= 0) return cursors.GetLabelFromID(cursorID, languageNumber);

    const auto& settings = Hub::Settings();
    const auto& cursor = Hub::Cursor();
    if (settings.interactionMethod == PW_InteractionMethod::ContextSensitive) {
        // A hotspot with only a look interaction is always examined. One with both shows its first
        // use icon until ContextCycleExamine is true, and one without a look never uses the look
        // cursor.
        const bool examines = HasContextLook() && (cursor.ContextCycleExamine() || !HasContextUse());
        return cursors.GetLabelFromID(examines ? cursors.lookCursor_ID : GetFirstUseIcon(), languageNumber);
    }
    if (IsSingleInteraction()) return cursors.GetLabelFromID(GetFirstUseIcon(), languageNumber);
    if (cursor.IsInWalkMode() && cursors.addWalkPrefix) return cursors.walkPrefix.GetLabel(languageNumber);
    if (settings.SelectInteractionMethod() == SelectInteractions::ClickingMenu) {
        return cursors.GetLabelFromID(cursor.GetSelectedCursorID(), languageNumber);
    }
    if (const auto item = CreateActiveInvInstance()) return item->GetHotspotPrefixLabel(languageNumber, true);
    return cursors.GetLabelFromID(GetIconIDAt(Hub::Interactions().InteractionIndex()), languageNumber);
}

}  // namespace PW
