#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interaction/interaction_cycle.h"
#include "inventory/inv_item.h"
#include "inventory/matching_inv_interaction_data.h"

namespace PW {

class Container;
class InvCollection;
struct ContainerItem;

/// One stack of an item, with its own property values and disabled interactions. Make it with
/// `std::make_shared`. A stack that has been emptied lives on as an invalid one, on which nothing acts.
class InvInstance : public host::Record {
public:
    static bool IsValid(const InvInstance* instance);
    static bool IsValid(const std::shared_ptr<InvInstance>& instance) { return IsValid(instance.get()); }
    /// A slot's record in a collection's save string, with its closing "|".
    static std::string GetSaveData(const InvInstance* instance);

    explicit InvInstance(InvItem* item, int units = 1);
    explicit InvInstance(int id, int units = 1);
    explicit InvInstance(std::string_view label, int units = 1);
    explicit InvInstance(const ContainerItem& entry);
    InvInstance(int id, int units, std::string_view propertyData, std::string_view disabledInteractionData,
                std::string_view disabledCombineData);
    InvInstance(const InvInstance& other);
    InvInstance& operator=(const InvInstance&) = delete;

    int ItemID() const { return itemID; }
    const std::shared_ptr<InvItem>& GetInvItem() const { return invItem; }
    CursorIcon& GetCursorIcon() { return cursorIcon; }
    bool CanBeAnimated() const { return cursorIcon.texture && cursorIcon.isAnimated; }
    SelectItemMode GetSelectItemMode() const { return selectItemMode; }
    void SetSelectItemMode(SelectItemMode mode) { selectItemMode = mode; }

    // Units

    int Count() const { return count; }
    void SetCount(int units);
    /// The units that the next move takes: those chosen, else all.
    int TransferCount() const { return transferCount >= 1 ? std::min(transferCount, count) : count; }
    /// 0 chooses all.
    void SetTransferCount(int units) { transferCount = units; }
    int Capacity() const;
    ItemStackingMode GetItemStackingMode() const;
    /// What is left in the slot while some units are chosen.
    int GetInventoryDisplayCount() const;
    bool IsPartialTransform() const { return TransferCount() != count; }
    bool CanStack() const;
    void AddStack();
    void RemoveStack();
    /// Takes units out, and gives them as a new instance; null when that is none.
    std::shared_ptr<InvInstance> Clear() { return Clear(count); }
    std::shared_ptr<InvInstance> Clear(int amount);
    std::shared_ptr<InvInstance> CreateTransferInstance();

    /// The collection that holds it, or null.
    std::shared_ptr<InvCollection> GetSource() const;
    host::Ref<Container> GetSourceContainer() const;

    // Interacting

    void Select(SelectItemMode mode = SelectItemMode::Use);
    void Deselect();
    void Examine();
    /// The single use interaction.
    void Use(bool selectIfUnhandled = true);
    /// The interaction of one cursor icon.
    void Use(int iconID);
    void Combine(InvInstance* other, bool allowSelfCombining = false);
    void RunDefaultInteraction();

    /// The enabled ones.
    const std::vector<std::shared_ptr<InvInteraction>>& Interactions() const { return enabledInteractions; }
    const std::vector<std::shared_ptr<InvCombineInteraction>>& CombineInteractions() const {
        return enabledCombineInteractions;
    }
    void SetInteractionState(int id, bool state, bool useCursorID = false);
    void SetCombineInteractionState(int id, bool state, bool useItemID = false);

    std::shared_ptr<InvVar> GetProperty(int id) const;
    std::shared_ptr<InvVar> GetProperty(std::string_view label) const;

    // Labels

    std::string GetFullLabel(int language = 0) const;
    std::string GetLabelPrefix(int language = 0, int cursorID = -1) const;
    /// "Use X on", or with `canGive` and an instance selected for giving, "Give X to".
    std::string GetHotspotPrefixLabel(int language, bool canGive = false) const;

    // Cycling. Positions run over the enabled interactions, then the matching carried items.

    const MatchingInvInteractionData& GetMatchingInvInteractionData(bool rebuild) const;
    int GetNextInteraction(int i);
    int GetPreviousInteraction(int i);
    int LastInteractionIndex() const { return lastInteractionIndex; }
    /// The icon at a position; -1 for an item's.
    int GetIconIDAt(int index) const;
    int GetFirstStandardIcon() const { return GetIconIDAt(0); }
    /// The item at the player's position in the cycle, or -1.
    int GetActiveInvButtonID() const;
    void RestoreInteraction();

    // Saved forms

    std::string GetPropertySaveData() const;
    std::string GetDisabledInteractionData() const;
    std::string GetDisabledCombineData() const;
    void LoadPropertyData(std::string_view text);
    void LoadDisabledInteractionData(std::string_view text);
    void LoadDisabledCombineData(std::string_view text);

private:
    bool IsSelected() const;
    void CopyDefaultProperties();
    void DisableDefaultInteractions();
    void RebuildInteractions();
    bool RunCombination(const InvInstance& with);
    void CombineWithOther(InvInstance& other);
    void CombineWithItself();
    InteractionCycle Cycle() const;

    int itemID = -1;
    int count = 0;
    int transferCount = 0;
    std::shared_ptr<InvItem> invItem;
    std::vector<std::shared_ptr<InvVar>> invVars;
    CursorIcon cursorIcon;
    mutable std::optional<MatchingInvInteractionData> matchingInvInteractionData;
    int lastInteractionIndex = 0;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    std::vector<int> disabledInteractionIDs;  ///< In the order of disabling, which saves show.
    std::vector<int> disabledCombineIDs;
    std::vector<std::shared_ptr<InvInteraction>> enabledInteractions;
    std::vector<std::shared_ptr<InvCombineInteraction>> enabledCombineInteractions;
};

}  // namespace PW
