#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/lerp_utils.h"
#include "host/objects/object.h"
#include "interaction/button.h"
#include "interaction/cursor_icon.h"
#include "interaction/interaction_cycle.h"
#include "inventory/matching_inv_interaction_data.h"

namespace host {
class Collider3D;
class Collider2D;
class SpriteRenderer;
}  // namespace host

namespace PW {

class _Camera;
class DetectHotspots;
class Highlight;
class InteractiveBoundary;
class InvItem;
class Marker;
class Menu;

enum class CentrePointOverrides { FacingAndIconPosition, FacingPositionOnly, IconPositionOnly };
enum class DoubleClickingHotspot { MakesPlayerRun, TriggersInteractionInstantly, DoesNothing, IsRequiredToUse };

/// Makes an object something to use, examine or use an item on. Its layer says whether it is on.
class Hotspot : public host::Component, public ITranslatable {
public:
    static void Describe(host::Type<Hotspot>& type);
    /// Joins a verb and a name in the language's order; the name is lower-cased after a verb if it may be.
    static std::string JoinLabel(const std::string& prefix, const std::string& name, bool mayBeLowerCase, int language);
    /// "Use X on" for the selected item, when the cursor manager lets items change labels.
    static std::string SelectedItemPrefix(int language);

    InteractionSource interactionSource = InteractionSource::InScene;
    host::Ref<_Camera> limitToCamera;
    host::Ref<InteractiveBoundary> interactiveBoundary;
    std::string hotspotName;  ///< The object's name when empty.
    int lineID = -1;
    host::Ref<Highlight> highlight;
    host::Ref<Marker> walkToMarker;
    host::Ref<host::Object> centrePoint;
    CentrePointOverrides centrePointOverrides = CentrePointOverrides::FacingAndIconPosition;

    // No button is ever null.
    bool provideUseInteraction = true;
    std::shared_ptr<Button> useButton = std::make_shared<Button>();  ///< Of old data; moved into `useButtons`.
    std::vector<std::shared_ptr<Button>> useButtons;
    bool oneClick = false;  ///< Used at once, without choosing an interaction, whatever else it offers.
    bool provideLookInteraction = false;
    std::shared_ptr<Button> lookButton = std::make_shared<Button>();
    bool provideInvInteraction = true;
    std::vector<std::shared_ptr<Button>> invButtons;
    bool provideUnhandledUseInteraction = false;
    bool provideUnhandledInvInteraction = false;
    std::shared_ptr<Button> unhandledUseButton = std::make_shared<Button>();
    std::shared_ptr<Button> unhandledInvButton = std::make_shared<Button>();

    bool canBeLowerCase = false;
    bool drawGizmos = true;
    int lastInteractionIndex = 0;
    int displayLineID = -1;
    std::string iconSortingLayer;
    int iconSortingOrder = 0;
    DoubleClickingHotspot doubleClickingHotspot = DoubleClickingHotspot::MakesPlayerRun;
    bool playerTurnsHead = true;
    bool isOn = true;  ///< The last manual change, whatever the camera limit does. Read it; set it by turning.

    // On and off

    virtual void TurnOn(bool manualSet = true);
    virtual void TurnOff(bool manualSet = true);
    virtual bool IsOn() const;
    void LimitToActiveCamera(const _Camera* camera);
    void PlaceOnDistantLayer();
    void PlaceOnHotspotLayer();
    void UpdateProximity(const DetectHotspots* detector);
    bool UpdateUnhandledVisibility();
    bool PlayerIsWithinBoundary() const;

    // Buttons

    void SetButtonState(Button* button, bool isEnabled);
    HotspotInteractionType GetButtonInteractionType(const Button* button) const;
    std::shared_ptr<Button> GetUseButton(int iconID) const;
    std::shared_ptr<Button> GetInvButton(int invID) const;
    std::shared_ptr<Button> GetFirstUseButton() const;
    /// -1 without an enabled use interaction.
    int GetFirstUseIcon() const;
    bool HasEnabledUseInteraction(int iconID) const;
    bool HasEnabledInvInteraction(int itemID) const;
    bool HasContextUse() const;
    bool HasContextLook() const;
    bool HasInventoryInteraction(const InvItem* invItem) const;
    bool IsSingleInteraction() const;

    void RunUseInteraction(int iconID = -1);
    void RunExamineInteraction();
    /// Without an item, the selected one is used.
    void RunInventoryInteraction(int invID = -1);
    void RunInventoryInteraction(InvItem* invItem);
    void RunInventoryInteraction(InvInstance* invInstance);
    void ShowInteractionMenus();
    void ShowInteractionMenu(Menu* menu, bool includeInventoryItems);

    // Selection

    void Select();
    void Deselect();
    void DeselectInstant();
    void Flash();
    void SetAsActive();
    void SetAsInactive();

    // Names and positions

    std::string GetName(int languageNumber) const;
    void SetName(std::string newName, int newLineID);
    std::string GetFullLabel(int languageNumber = 0, int cursorID = -1) const;
    std::string GetLabelPrefix(int languageNumber = 0, int cursorID = -1) const;
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int /*index*/) const override { return lineID; }
    virtual host::Vec3 GetIconPosition(bool inLocalSpace = false) const;
    virtual host::Vec3 GetFacingPosition(bool inLocalSpace = false) const;
    host::Vec2 GetIconScreenPosition() const;

    // Cycling. Positions run over the use buttons, then the examine button, then the matching carried items.

    int GetNextInteraction(int i, int numInvInteractions);
    int GetPreviousInteraction(int i, int numInvInteractions);
    int FindFirstEnabledInteraction() const;
    int FindLastEnabledInteraction() const;
    int FindFirstInteractionIndex();
    int GetNumInteractions(int numInvInteractions) const;
    int ExamineIndex() const { return static_cast<int>(useButtons.size()); }
    /// How many carried items take part in the cycle just now.
    int NumCycledItems() const;
    /// The icon at a position; -1 for an item's.
    int GetIconIDAt(int index) const;
    /// The item at the player's position in the cycle, or -1.
    int GetActiveInvButtonID() const;
    /// That item, selected in the mode that its button asks for; null at any other position.
    std::shared_ptr<InvInstance> CreateActiveInvInstance() const;
    void RestoreInteraction();
    const MatchingInvInteractionData& GetMatchingInvInteractionData(bool rebuild) const;

    // The icon

    void SetIconVisibility(bool makeVisible, float speed = 5);
    CursorIcon* GetMainIcon();
    void ResetMainIcon() { mainIcon.reset(); }
    float IconAlpha() const { return iconAlpha; }
    void SetProximity(bool isGameplay);
    void UpdateIcon() { CanDisplayHotspotIcon(); }
    void DrawHotspotIcon(bool inWorldSpace = false);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void FillMissingButtons();
    void Upgrade();
    void ApplyCameraLimit();
    void OnSwitchCamera(_Camera* from, _Camera* to, float transitionTime);
    host::Vec3 CentreOrOverride(CentrePointOverrides notFor, bool inLocalSpace) const;
    InteractionCycle Cycle(int numInvInteractions) const;
    std::shared_ptr<Button> ActiveInvButton() const;

    bool CanDisplayHotspotIcon();
    bool IsIconHiddenFromCamera() const;
    void FadeIcon();
    CursorIconBase* IconToDraw();
    void DrawScreenIcon();
    void DrawWorldIcon();
    void DestroyWorldIcon();

    host::Ref<host::Collider3D> _collider;
    host::Ref<host::Collider2D> _collider2D;
    bool tooFarAway = false;
    bool isRenamed_ = false;
    mutable std::optional<MatchingInvInteractionData> matchingInvInteractionData;

    float iconAlpha = 0;
    LerpUtils::FloatLerp iconAlphaLerp{true};
    float manualShowIconSpeed = 5;
    bool manuallyShowIcon = false;
    std::unique_ptr<CursorIcon> mainIcon;
    CursorIconBase hotspotIcon;
    host::Ref<host::SpriteRenderer> iconRenderer;
};

}  // namespace PW
