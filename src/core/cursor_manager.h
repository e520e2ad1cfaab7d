/*
 * Holds the cursor's settings as an asset and offers lookups over its interaction icons. The
 * lookups only read the data, and most of them start from an icon's identifier. The order of the
 * icons matters as well, since the lists for unhandled interactions are matched to them by
 * position.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "host/objects/object.h"
#include "host/render/text_layout.h"
#include "interaction/cursor_icon.h"

namespace PW {

// The class holds these types only through shared_ptr, which accepts an incomplete type, so their
// headers are not needed here.
class ActionListAsset;
class SettingsManager;

/// How the cursor looks, and the icons of the interactions.
class CursorManager : public host::Asset {
public:
    static void Describe(host::Type<CursorManager>& type);

    CursorRendering cursorRendering = CursorRendering::Software;
    host::Ref<host::Object> uiCursorPrefab;
    CursorDisplay cursorDisplay = CursorDisplay::Always;
    bool allowMainCursor = false;
    bool lockSystemCursor = true;
    bool keepCursorWithinScreen = true;
    bool allowWalkCursor = false;
    bool addWalkPrefix = false;
    HotspotPrefix walkPrefix{"Walk to"};
    bool addHotspotPrefix = false;
    bool allowInteractionCursor = false;
    bool allowInteractionCursorForInventory = false;
    bool cycleCursors = false;
    bool onlyAnimateOverHotspots = false;
    bool leftClickExamine = false;
    bool onlyWalkWhenOverNavMesh = false;
    bool onlyShowInventoryLabelOverHotspots = false;
    float inventoryCursorSize = 0.06f;  ///< A fraction of the screen's width.
    bool allowIconInput = true;

    // Each of these four starts with an icon object of its own, so changing one leaves the others
    // alone.
    std::shared_ptr<CursorIconBase> waitIcon = std::make_shared<CursorIconBase>();
    std::shared_ptr<CursorIconBase> pointerIcon = std::make_shared<CursorIconBase>();
    std::shared_ptr<CursorIconBase> walkIcon = std::make_shared<CursorIconBase>();
    std::shared_ptr<CursorIconBase> mouseOverIcon = std::make_shared<CursorIconBase>();
    InventoryHandling inventoryHandling = InventoryHandling::ChangeCursor;

    HotspotPrefix hotspotPrefix1{"Use"};
    HotspotPrefix hotspotPrefix2{"on"};
    HotspotPrefix hotspotPrefix3{"Give"};
    HotspotPrefix hotspotPrefix4{"to"};

    // The unit differs from that of inventoryCursorSize: 1.6 here means 1.6 %, while 0.06 there
    // means 6 %.
    float displayCountSize = 1.6f;  ///< Hundredths of the playable width.
    std::shared_ptr<host::Font> displayCountFont;
    TextEffects displayCountTextEffects = TextEffects::None;
    host::Color displayCountColor;

    std::vector<std::shared_ptr<CursorIcon>> cursorIcons;
    // Moving or removing an icon calls for the same change here, or the lists after it belong to
    // the wrong icons.
    std::vector<std::shared_ptr<ActionListAsset>> unhandledCursorInteractions;  ///< One for each icon, in order.
    bool passUnhandledHotspotAsParameter = false;
    bool onlyShowCursorLabelOverHotspots = false;
    bool allowCursorCyclingWhenPaused = false;
    LookUseCursorAction lookUseCursorAction = LookUseCursorAction::DisplayBothSideBySide;
    // An identifier, not a position in cursorIcons.
    int lookCursor_ID = 0;
    bool hideCursorWhenDraggingMoveables = true;
    std::shared_ptr<SettingsManager> settingsManager;  ///< For editing tools.

    bool AllowUnhandledIcons() const;
    // Test the result for null, as GetLabelFromID does.
    std::shared_ptr<CursorIcon> GetCursorIconFromID(int ID) const;
    /// The position of the last icon with that identifier; 0 when there is none.
    int GetIntFromID(int ID) const;
    std::vector<int> GetIDArray() const;
    std::vector<std::string> GetLabelsArray(bool includeNone = false) const;
    std::string GetLabelFromID(int ID, int language) const;
    // Null when the interaction method does not allow it, when no icon has the identifier, or when
    // that icon has no list.
    std::shared_ptr<ActionListAsset> GetUnhandledInteraction(int ID) const;
    // Worked out anew on each call, so a style that is kept goes out of date when the playable
    // width changes.
    host::TextStyle GetDisplayCountStyle() const;
};

}  // namespace PW
