/*
 * Registers the cursor's settings with their help texts, and answers questions about the
 * interaction icons: which icon has an identifier, what its label is, and which action list runs
 * when a hotspot lacks that interaction. Identifiers and positions are different things here:
 * icons are found by identifier, while unhandledCursorInteractions is matched to them by position.
 * Settings, languages and the camera are fetched from KickStarter on each call, and each may be
 * missing, in which case a fallback is used.
 */
#include "core/cursor_manager.h"

#include "actionlists/action_list_asset.h"
#include "cameras/main_camera.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_screen.h"
#include "core/settings_manager.h"
#include "speech_sound/runtime_languages.h"

namespace PW {

void CursorManager::Describe(host::Type<CursorManager>& type) {
    type.About("The cursor, its icons and the prefixes of hotspot labels.");
    // The three lists together hold all data members of the class, and each member has a help text
    // below under the same name. A member that is added or renamed in the header needs a change in
    // both places.
    PW_FIELDS(type, cursorRendering, uiCursorPrefab, cursorDisplay, allowMainCursor, lockSystemCursor,
              keepCursorWithinScreen, allowWalkCursor, addWalkPrefix, walkPrefix, addHotspotPrefix,
              allowInteractionCursor, allowInteractionCursorForInventory, cycleCursors, onlyAnimateOverHotspots,
              leftClickExamine, onlyWalkWhenOverNavMesh, onlyShowInventoryLabelOverHotspots, inventoryCursorSize,
              allowIconInput);
    PW_FIELDS(type, waitIcon, pointerIcon, walkIcon, mouseOverIcon, inventoryHandling, hotspotPrefix1, hotspotPrefix2,
              hotspotPrefix3, hotspotPrefix4, displayCountSize, displayCountFont, displayCountTextEffects,
              displayCountColor);
    PW_FIELDS(type, cursorIcons, unhandledCursorInteractions, passUnhandledHotspotAsParameter,
              onlyShowCursorLabelOverHotspots, allowCursorCyclingWhenPaused, lookUseCursorAction, lookCursor_ID,
              hideCursorWhenDraggingMoveables, settingsManager);
    type.About("cursorRendering",
               "who draws the cursor: the framework (Software), the system (Hardware) or uiCursorPrefab")
        .About("uiCursorPrefab", "the object made to be the cursor with EngineUI rendering")
        .About("cursorDisplay", "when the cursor shows: always, only while paused, or never")
        .About("allowMainCursor", "the framework draws pointerIcon (or walkIcon) as the cursor in normal play")
        .About("lockSystemCursor",
               "actions may lock the system's cursor to the middle of the screen with Software rendering")
        .About("keepCursorWithinScreen", "the cursor cannot leave the playable area")
        .About("allowWalkCursor", "walking is one of the cursor's modes, and a tap on a hotspot walks to it")
        .About("addWalkPrefix", "in walk mode, labels begin with walkPrefix")
        .About("walkPrefix", "the words before a hotspot's name in walk mode")
        .About("addHotspotPrefix", "labels begin with the chosen interaction's name, such as Use or Look at")
        .About("allowInteractionCursor", "over a hotspot of one interaction, the cursor shows that interaction's icon")
        .About("allowInteractionCursorForInventory", "over an item, the cursor shows the item's interaction icon")
        .About("cycleCursors", "a right click moves to the next cursor icon")
        .About("onlyAnimateOverHotspots", "an animated cursor icon plays only over a hotspot")
        .About("leftClickExamine", "a tap examines a hotspot that has no use interaction")
        .About("onlyWalkWhenOverNavMesh", "the walk cursor shows only over walkable ground")
        .About("onlyShowInventoryLabelOverHotspots", "the selected item's label shows only over a hotspot")
        .About("inventoryCursorSize", "the size of the selected item's cursor, in parts of the screen's width")
        .About("allowIconInput", "with ChooseInteractionThenHotspot, the keys bound to the icons choose them")
        .About("waitIcon", "the cursor shown during cutscenes; none hides the cursor then")
        .About("pointerIcon", "the cursor shown in normal play, with allowMainCursor")
        .About("walkIcon", "the cursor shown over walkable ground, with allowMainCursor")
        .About("mouseOverIcon", "the cursor shown over a hotspot")
        .About("inventoryHandling", "what a selected item changes: the cursor, the hotspot's label, both or nothing")
        .About("hotspotPrefix1", "the words before an item's name in a use label, such as Use")
        .About("hotspotPrefix2", "the words between the item and the hotspot in a use label, such as on")
        .About("hotspotPrefix3", "the words before an item's name in a give label, such as Give")
        .About("hotspotPrefix4", "the words between the item and the hotspot in a give label, such as to")
        .About("displayCountSize",
               "the size of the count drawn on the selected item's cursor, in hundredths of the playable width; 0 for "
               "none")
        .About("displayCountFont", "the count's font")
        .About("displayCountTextEffects", "an outline or a shadow around the count")
        .About("displayCountColor", "the count's colour")
        .About("cursorIcons", "the interactions' icons (Use, Look at, ...), found by their numbers")
        .About("unhandledCursorInteractions",
               "one list file for each icon, in order, run when a hotspot lacks that interaction")
        .About("passUnhandledHotspotAsParameter", "those lists get the hotspot as their first parameter")
        .About("onlyShowCursorLabelOverHotspots", "the chosen icon's name shows in the label only over a hotspot")
        .About("allowCursorCyclingWhenPaused", "the cursor's icons may be cycled while the game is paused")
        .About(
            "lookUseCursorAction",
            "with ContextSensitive: show the look and use icons side by side, only use, or switch with a right click")
        .About("lookCursor_ID", "the icon that means examining")
        .About("hideCursorWhenDraggingMoveables", "the cursor is hidden while a draggable is held")
        .About("settingsManager", "kept for editing tools; the game does not read it");
    // GetIntFromID, GetIDArray and GetLabelsArray use each icon without a null test, so the list
    // must hold no null entries once it is loaded.
    type.AfterLoad([](CursorManager& self) { RequireRecords(self.cursorIcons, "cursorIcons"); });
}

// Decides whether GetUnhandledInteraction may return anything. Without settings the answer is no.
bool CursorManager::AllowUnhandledIcons() const {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return false;
    // This method is enough on its own. ChooseHotspotThenInteraction needs two more conditions:
    // icons are not picked by cycling the cursor, and they are not hidden automatically. Any other
    // method falls through to false.
    if (settings->interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot) return true;
    return settings->interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction &&
           settings->selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot &&
           !settings->autoHideInteractionIcons;
}

std::shared_ptr<CursorIcon> CursorManager::GetCursorIconFromID(int ID) const {
    return FindRecord(cursorIcons, &CursorIcon::id, ID);
}

int CursorManager::GetIntFromID(int ID) const {
    // The loop runs from the end, so the last duplicate wins: with identifiers 4, 7, 7, a search
    // for 7 gives 2. It stops before position 0, because 0 is the answer anyway, both for the
    // first icon and for no match; callers cannot tell these apart. The cast to int makes an empty
    // list start at -1, so the loop is skipped.
    for (int position = static_cast<int>(cursorIcons.size()) - 1; position > 0; --position) {
        if (cursorIcons[position]->id == ID) return position;
    }
    return 0;
}

// The order is that of cursorIcons, so an index into this list is also a position there.
std::vector<int> CursorManager::GetIDArray() const {
    std::vector<int> ids;
    for (const auto& icon : cursorIcons) ids.push_back(icon->id);
    return ids;
}

std::vector<std::string> CursorManager::GetLabelsArray(bool includeNone) const {
    std::vector<std::string> labels;
    // The extra entry moves every label up by one: the icon at position 2 has its label at index
    // 3. Only without it do the indices match GetIDArray.
    if (includeNone) labels.emplace_back("(None)");
    for (const auto& icon : cursorIcons) labels.push_back(icon->label);
    return labels;
}

std::string CursorManager::GetLabelFromID(int ID, int language) const {
    const auto icon = GetCursorIconFromID(ID);
    // An unknown identifier gives an empty label, not an error.
    if (!icon) return {};
    const auto languages = KickStarter::runtimeLanguages();
    // Without the languages object the label is returned as it is stored, untranslated.
    return languages ? languages->GetTranslation(icon->label, icon->lineID, language, PW_TextType::CursorIcon)
                     : icon->label;
}

std::shared_ptr<ActionListAsset> CursorManager::GetUnhandledInteraction(int ID) const {
    // The identifier leads to the icon, and the icon to its position. GetIntFromID would not do
    // here: it gives 0 for an unknown identifier, which would pick the first icon's list.
    const int position = IndexOfRecord(cursorIcons, GetCursorIconFromID(ID).get());
    // The list may be shorter than cursorIcons. With identifiers 4, 7, 9 and two lists, 7 is at
    // position 1 and gets the second list, while 9 is at position 2 and gets null.
    if (!AllowUnhandledIcons() || position < 0 || position >= std::ssize(unhandledCursorInteractions)) return nullptr;
    // The entry itself may be null, so a caller has to test the result in any case.
    return unhandledCursorInteractions[position];
}

host::TextStyle CursorManager::GetDisplayCountStyle() const {
    const auto camera = KickStarter::mainCamera();
    // Without a main camera the full screen width stands in for the playable width.
    const float width = camera ? camera->GetPlayableScreenArea(false).width : static_cast<float>(PWScreen::width());

    host::TextStyle style;
    style.font = displayCountFont;
    // The size follows the width, so the count keeps its proportion to the screen: 1.6 at a width
    // of 1920 is 30.72 before the conversion to int.
    style.fontSize = host::ToInt(displayCountSize * width / 100);
    style.color = displayCountColor;
    style.alignment = host::TextAnchor::MiddleCenter;
    // The style leaves out displayCountTextEffects, so code that draws the count has to read that
    // setting separately.
    return style;
}

}  // namespace PW
