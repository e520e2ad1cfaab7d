#pragma once

#include <memory>
#include <string>

#include "host/objects/layers.h"
#include "host/objects/object.h"
#include "interaction/input_states.h"
#include "interaction/interaction_types.h"

namespace PW {

class ActionListAsset;
class Button;
class Hotspot;
class InvInstance;
class InvItem;
class Marker;
class Menu;
enum class GameState;
enum class PlayerAction;

/// Selects the hotspot under the pointer, and turns clicks on it into walks and interactions.
class PlayerInteraction : public host::Component {
public:
    static void Describe(host::Type<PlayerInteraction>& type);

    /// The player is on the way to an interaction that blocks gameplay.
    bool inPreInteractionCutscene = false;

    // Steps of the frame

    void UpdateInteraction();
    void UpdateInteractionLabel();
    void UpdateInventory();

    // The selected hotspot

    host::Ref<Hotspot> CheckForHotspots();
    host::Ref<Hotspot> CheckHotspotValid(Hotspot* candidate) const;
    host::Ref<Hotspot> GetActiveHotspot() const { return hotspot; }
    host::Ref<Hotspot> GetLastOrActiveHotspot() const { return hotspot ? hotspot : lastHotspot; }
    host::Ref<Hotspot> GetManualHotspot() const { return manualHotspot; }
    void SetActiveHotspot(Hotspot* newHotspot);
    void DeselectHotspot(bool isInstant = false);
    /// As fractions of the screen, with y down; zero without a hotspot.
    host::Vec2 GetHotspotScreenCentre() const;
    host::Vec2 GetLastHotspotScreenCentre() const;
    bool IsMouseOverHotspot() const;
    /// The hotspot whose collider is under the pointer, whatever the method of detection.
    host::Ref<Hotspot> GetHotspotUnderPointer() const;
    host::LayerMask HotspotLayerMask() const;

    std::string GetInteractionLabel(int language) const;
    const std::string& InteractionLabel() const { return interactionLabel; }
    const std::string& MovingToHotspotLabel() const { return movingToHotspotLabel; }

    // Interacting

    void ClickButton(InteractionType type, int selectedCursorID, InvInstance* selectedInvInstance = nullptr,
                     Hotspot* clickedHotspot = nullptr);
    void UseHotspot(Hotspot* target, int selectedCursorID = -1);
    void ExamineHotspot(Hotspot* target);
    void UseInventoryOnHotspot(Hotspot* target, InvInstance* invInstance, bool requireCarry = false);
    void ClickHotspotToInteract(Hotspot* target);
    void ClickHotspotToWalk(Marker* marker);
    void ClickInteractionIcon(Menu* menu, int iconID);
    void RunUnhandledHotspotInteraction(ActionListAsset* list, Hotspot* target, bool passHotspot);

    host::Ref<Hotspot> GetHotspotMovingTo() const { return hotspotMovingTo; }
    bool InPreInteractionCutscene() const { return inPreInteractionCutscene; }
    void StopMovingToHotspot();
    void StopInteraction();
    void IgnoreInputThisFrame() { ignoreInputThisFrame = true; }
    bool IsDroppingInventory() const;
    bool CanDoDoubleTap() const;
    virtual bool EngineUIBlocksClick() const;

    // Cycling through the interactions of the hotspot or item under the pointer

    void SetNextInteraction() { OffsetInteraction(true); }
    void SetPreviousInteraction() { OffsetInteraction(false); }
    void OffsetInteraction(bool goForward);
    void ResetInteractionIndex() { interactionIndex = -1; }
    int InteractionIndex() const { return interactionIndex; }
    void SetInteractionIndex(int index) { interactionIndex = index; }
    /// -1 when the position holds an item, or nothing.
    int GetActiveUseButtonIconID() const;
    /// Has the cycle move on once the interaction that is about to be chosen has been read from it.
    void PreAutoCycle() { autoCyclePending_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What one interaction needs after the hotspot and the item have been deselected.
    struct Errand {
        host::Ref<Hotspot> hotspot;
        std::shared_ptr<Button> button;  ///< Null when the hotspot has none for the item or icon.
        std::shared_ptr<InvInstance> item;
        int cursorID = -1;
        bool isRepeat = false;  ///< The player was on the way there already.
        bool run = false;
        bool snap = false;  ///< The player is placed at the destination without walking.
    };

    void UpdateGameplayInteraction();
    void HandleRightClickWithItem();
    void UpdateHeadTurning();
    void LookAtHotspot() const;
    static void StopLookingAtHotspot();
    void HandleInteractionMenu();
    void SelectHotspot(Hotspot& newHotspot);
    void ContextSensitiveClick();
    void ContextSensitiveClick_Process(bool doubleTap, Hotspot* newHotspot);
    void ActOnClick();
    void ChooseHotspotThenInteractionClick();
    void ChooseHotspotThenInteractionClick_Process(bool doubleTap);
    void SwitchToHotspot(Hotspot& newHotspot);
    void ClickChosenHotspot(bool isFirstTap);
    void HandleInteraction();
    void HandleContextSensitive(MouseState state);
    void HandleChooseInteractionThenHotspot(MouseState state);
    void HandleChooseHotspotThenInteraction(MouseState state);
    bool IsDroppingDraggedItem() const;
    void UseSelectedItem();
    host::Ref<Hotspot> CycledHotspot() const;
    std::shared_ptr<InvInstance> CycledItem() const;
    void AdvanceCycleAfterClick();

    void ForgetErrand();
    /// Stops the walk, and the interaction that it was for.
    void HaltPlayer();
    host::Routine UseObject(Errand errand);
    void SetOut(Errand& errand, PlayerAction action);
    void Arrive(const Errand& errand);
    void RunErrand(const Errand& errand);
    void RunUnhandledItem(const Errand& errand);
    void RunButton(const Errand& errand);

    void OnInitialiseScene();
    void OnEnterGameState(GameState state);
    void OnInventoryInteract(InvItem* item, int iconID);
    void OnInventoryCombine(InvItem* item, InvItem* other);
    void OnUseInventory();

    std::string interactionLabel;
    std::string movingToHotspotLabel;
    host::Ref<Hotspot> hotspotMovingTo;
    host::Ref<Hotspot> hotspot;
    host::Ref<Hotspot> lastHotspot;
    host::Ref<Hotspot> manualHotspot;
    std::shared_ptr<Button> button;
    int interactionIndex = -1;
    bool ignoreInputThisFrame = false;
    bool autoCyclePending_ = false;
};

}  // namespace PW
