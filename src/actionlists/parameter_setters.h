#pragma once

#include "actionlists/set_parameters_base.h"

namespace PW {

class Button;
class Hotspot;
class InvInstance;
class PW_Trigger;

/// Fills the parameters of a hotspot's list just before one of its interactions runs it.
class SetInteractionParameters : public SetParametersBase {
public:
    enum class InteractionType { Use, Examine, Inventory, UnhandledInventory };

    static void Describe(host::Type<SetInteractionParameters>& type);

    host::Ref<Hotspot> hotspot;
    InteractionType interactionType = InteractionType::Use;
    int buttonIndex = 0;  ///< Among the use or the inventory interactions.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHotspotInteract(Hotspot* interacted, Button* button);
    bool IsWatched(const Button* button) const;
};

/// Fills the parameters of the asset that a trigger on the same object runs.
class SetTriggerParameters : public SetParametersBase {
public:
    static void Describe(host::Type<SetTriggerParameters>& type);

    host::Ref<PW_Trigger> ownTrigger;  ///< The trigger on the same object, unless set.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRunTrigger(PW_Trigger* trigger, host::Object* collidingObject);
};

/// Fills the parameters of an item's list just before one of its interactions runs it.
class SetInventoryInteractionParameters : public SetParametersBase {
public:
    enum class InteractionType { Use, Examine };

    static void Describe(host::Type<SetInventoryInteractionParameters>& type);

    int itemID = 0;
    InteractionType interactionType = InteractionType::Use;  ///< When items have a single interaction.
    int cursorIndex = 0;  ///< When they have several: the position among those enabled.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInventoryInteract(InvInstance* instance, int iconID);
    std::shared_ptr<ActionListAsset> WatchedList(const InvInstance& instance, int iconID) const;
};

}  // namespace PW
