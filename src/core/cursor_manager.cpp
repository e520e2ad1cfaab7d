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
    type.AfterLoad([](CursorManager& self) { RequireRecords(self.cursorIcons, "cursorIcons"); });
}

bool CursorManager::AllowUnhandledIcons() const {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return false;
    if (settings->interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot) return true;
    return settings->interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction &&
           settings->selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot &&
           !settings->autoHideInteractionIcons;
}

std::shared_ptr<CursorIcon> CursorManager::GetCursorIconFromID(int ID) const {
    return FindRecord(cursorIcons, &CursorIcon::id, ID);
}

int CursorManager::GetIntFromID(int ID) const {
    for (int position = static_cast<int>(cursorIcons.size()) - 1; position > 0; --position) {
        if (cursorIcons[position]->id == ID) return position;
    }
    return 0;
}

std::vector<int> CursorManager::GetIDArray() const {
    std::vector<int> ids;
    for (const auto& icon : cursorIcons) ids.push_back(icon->id);
    return ids;
}

std::vector<std::string> CursorManager::GetLabelsArray(bool includeNone) const {
    std::vector<std::string> labels;
    if (includeNone) labels.emplace_back("(None)");
    for (const auto& icon : cursorIcons) labels.push_back(icon->label);
    return labels;
}

std::string CursorManager::GetLabelFromID(int ID, int language) const {
    const auto icon = GetCursorIconFromID(ID);
    if (!icon) return {};
    const auto languages = KickStarter::runtimeLanguages();
    return languages ? languages->GetTranslation(icon->label, icon->lineID, language, PW_TextType::CursorIcon)
                     : icon->label;
}

std::shared_ptr<ActionListAsset> CursorManager::GetUnhandledInteraction(int ID) const {
    const int position = IndexOfRecord(cursorIcons, GetCursorIconFromID(ID).get());
    if (!AllowUnhandledIcons() || position < 0 || position >= std::ssize(unhandledCursorInteractions)) return nullptr;
    return unhandledCursorInteractions[position];
}

host::TextStyle CursorManager::GetDisplayCountStyle() const {
    const auto camera = KickStarter::mainCamera();
    const float width = camera ? camera->GetPlayableScreenArea(false).width : static_cast<float>(PWScreen::width());

    host::TextStyle style;
    style.font = displayCountFont;
    style.fontSize = host::ToInt(displayCountSize * width / 100);
    style.color = displayCountColor;
    style.alignment = host::TextAnchor::MiddleCenter;
    return style;
}

}  // namespace PW
