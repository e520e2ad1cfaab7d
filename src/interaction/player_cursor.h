#pragma once

#include <memory>
#include <string>

#include "host/objects/object.h"
#include "host/render/texture.h"

namespace PW {

class CursorIcon;
class CursorIconBase;
class Hotspot;
class InvInstance;
class Menu;

/// Chooses the cursor's icon each frame, and draws it or hands it to the platform or the canvas.
class PlayerCursor : public host::Component {
public:
    /// The values of the selected cursor that are no index of an icon.
    static constexpr int noCursor = -1;
    static constexpr int itemCursor = -2;

    static void Describe(host::Type<PlayerCursor>& type);

    void UpdateCursor();
    void DrawCursor();

    int GetSelectedCursor() const { return selectedCursor; }
    void SetSelectedCursor(int index);
    /// The selected icon's identifier, or -1.
    int GetSelectedCursorID() const;
    void ResetSelectedCursor() { SetSelectedCursor(noCursor); }
    void SetCursorFromID(int id);
    void SetCursor(const CursorIcon* icon);
    /// For the custom-script interaction method only.
    void SetSelectedCursorID(int id);
    virtual bool IsInWalkMode() const;

    void CycleCursors() { StepCursor(1); }
    void CycleCursorsBack() { StepCursor(-1); }
    bool CanCurrentlyCycleCursor() const;
    bool CanCycleContextSensitiveMode() const;
    bool CanDisplayIconsSideBySide() const;
    bool ContextCycleExamine() const { return contextCycleExamine; }
    void SetContextCycleExamine(bool examine) { contextCycleExamine = examine; }

    /// Shows or hides the system's cursor.
    void SetCursorVisibility(bool visible);
    bool ForceOffCursor() const { return forceOffCursor; }
    void SetForceOffCursor(bool off) { forceOffCursor = off; }
    /// The menu that a controller's cursor stays within.
    host::Ref<Menu> LimitCursorToMenu() const { return limitCursorToMenu; }
    void SetLimitCursorToMenu(Menu* menu);

    void RecordCursorTexture(std::shared_ptr<host::Texture> texture) { currentCursorTexture = std::move(texture); }
    /// Null while no cursor is on show.
    const std::shared_ptr<host::Texture>& GetCurrentCursorTexture() const { return currentCursorTexture; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    static bool HasTexture(const CursorIconBase* icon);
    static bool ItemChangesCursor();
    void OnHotspotDeselect(Hotspot* hotspot);
    void FollowItemSelection();
    bool ShouldShowSystemCursor() const;
    bool ShouldShowCursor() const;
    void DetectCycling();
    void DetectContextCycling();
    void StepCursor(int step);

    bool IsCursorOff() const;
    void ChooseCursor();
    void DrawCutsceneCursor();
    bool DrawElementCursor();
    void DrawItemCursor(InvInstance& item);
    void DrawInventoryCursor(InvInstance& item);
    void DrawActiveInventoryCursor(InvInstance& item);
    void AdvancePulse();
    void DrawCycledCursor();
    void ShowCycleCursor(int iconID);
    void DrawContextCursor();
    void DrawContextIcons(int useIconID, int lookIconID);
    void DrawChosenCursor();
    void DrawMouseOverCursor();
    void DrawMainCursor();
    void DrawIcon(CursorIconBase* icon, bool canAnimate = true, bool isLook = false, host::Vec2 offset = {0, 0});
    void DrawSquare(const std::shared_ptr<host::Texture>& texture);
    void HandOver(const std::shared_ptr<host::Texture>& texture, host::Vec2 clickOffset);

    host::Ref<Menu> limitCursorToMenu;
    int selectedCursor = noCursor;
    int manualCursorID = -1;
    bool showCursor = false;
    bool canShowHardwareCursor = true;
    bool forceOffCursor = false;
    bool contextCycleExamine = false;
    float pulse = 0;
    int pulseDirection = 0;
    host::Ref<CursorIconBase> activeIcon;
    host::Ref<CursorIconBase> activeLookIcon;
    std::shared_ptr<host::Texture> currentCursorTexture;
    /// What the platform or the canvas was last given, if anything.
    std::optional<std::shared_ptr<host::Texture>> handedOver_;
};

}  // namespace PW
