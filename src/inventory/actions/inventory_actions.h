#pragma once

#include <memory>

#include "actionlists/action.h"
#include "actionlists/actions/variable_action.h"
#include "interaction/interaction_types.h"

namespace PW {

class InvInstance;
class InvItem;
class InvVar;
class LocalVariables;

enum class InvAction { Add, Remove, Replace };

/// Gives the player an item, takes one away, or swaps one for another.
class ActionInventorySet : public Action {
public:
    ActionInventorySet();
    static void Describe(host::Type<ActionInventorySet>& type);
    static std::shared_ptr<ActionInventorySet> CreateNew_Add(int itemID, bool addToFront = false, int amount = -1);
    static std::shared_ptr<ActionInventorySet> CreateNew_Remove(int itemID, bool removeAll = true, int amount = 1);
    static std::shared_ptr<ActionInventorySet> CreateNew_Replace(int itemToAdd, int itemToRemove);

    InvAction invAction = InvAction::Add;
    int parameterID = -1;  ///< An `InventoryItem` parameter that names the item instead.
    int invID = 0;
    int replaceParameterID = -1;
    int invIDReplace = 0;    ///< The item that `Replace` takes away.
    bool setAmount = false;  ///< Without it, one unit, or for `Remove` all of them.
    int amountParameterID = -1;
    int amount = 1;
    bool setPlayer = false;  ///< With separate inventories: `playerID`'s rather than the active player's.
    int playerID = -1;
    bool addToFront = false;
    bool removeLast = false;  ///< `Remove` takes the last selected instance.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    /// A replayed skip has given or taken already.
    void Skip() override;

private:
    int TargetPlayer() const;
    void AddUnits(int playerToGive) const;
    void RemoveUnits(int playerToTake) const;
};

enum class InventorySelectType { SelectItem, DeselectActive };
enum class SelectItemCarryCondition { OnlyIfCarrying, AddIfNotCarrying, IgnoreCurrentInventory };

/// Selects an item, as if the player had tapped it, or clears the selection.
class ActionInventorySelect : public Action {
public:
    ActionInventorySelect();
    static void Describe(host::Type<ActionInventorySelect>& type);
    static std::shared_ptr<ActionInventorySelect> CreateNew_Select(
        int itemID, SelectItemMode mode = SelectItemMode::Use,
        SelectItemCarryCondition condition = SelectItemCarryCondition::OnlyIfCarrying);
    static std::shared_ptr<ActionInventorySelect> CreateNew_DeselectActive();

    InventorySelectType selectType = InventorySelectType::SelectItem;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    SelectItemCarryCondition carryCondition = SelectItemCarryCondition::OnlyIfCarrying;
    bool giveToPlayer = false;  ///< Of old data: `AddIfNotCarrying`.
    bool setAmount = false;
    int amountParameterID = -1;
    int amount = 1;
    int parameterID = -1;
    int invID = 0;

    void AssignValues(const ActionParameters* parameters) override;
    void Upgrade() override;
    float Run() override;

private:
    void SelectWhole(const InvItem& item) const;
    void SelectUnits(InvItem& item) const;
};

enum class InvCheckType { CarryingSpecificItem, NumberOfItemsCarrying };
enum class PlayerToCheck { Active, Specific, Any };

/// Whether the player carries an item, or how many.
class ActionInventoryCheck : public ActionCheck {
public:
    ActionInventoryCheck();
    static void Describe(host::Type<ActionInventoryCheck>& type);
    static std::shared_ptr<ActionInventoryCheck> CreateNew_CarryingSpecificItem(int itemID);
    static std::shared_ptr<ActionInventoryCheck> CreateNew_NumberOfItemsCarrying(
        int numItems, IntCondition condition = IntCondition::EqualTo);

    int parameterID = -1;
    int invID = 0;
    InvCheckType invCheckType = InvCheckType::CarryingSpecificItem;
    bool checkNumberInCategory = false;
    int categoryIDToCheck = 0;
    bool doCount = false;  ///< Compares the number of units, rather than asking for any.
    int intValueParameterID = -1;
    int intValue = 1;
    IntCondition intCondition = IntCondition::EqualTo;
    bool setPlayer = false;  ///< Of old data: `playerToCheck` `Specific`.
    int playerID = 0;
    PlayerToCheck playerToCheck = PlayerToCheck::Active;

    void AssignValues(const ActionParameters* parameters) override;
    void Upgrade() override;
    bool CheckCondition() override;

private:
    int CountCarried() const;
};

enum class SelectedCheckMethod { SpecificItem, InSpecificCategory, NoneSelected };

/// Whether the selected item is a given one, or of a category, or whether none is selected.
class ActionInventoryCheckSelected : public ActionCheck {
public:
    ActionInventoryCheckSelected();
    static void Describe(host::Type<ActionInventoryCheckSelected>& type);
    static std::shared_ptr<ActionInventoryCheckSelected> CreateNew_SpecificItem(int itemID, bool includeLast = false);
    static std::shared_ptr<ActionInventoryCheckSelected> CreateNew_InCategory(int categoryID, bool includeLast = false);
    static std::shared_ptr<ActionInventoryCheckSelected> CreateNew_NoneSelected();

    int parameterID = -1;
    int invID = 0;
    int binID = 0;
    bool includeLast = false;  ///< Without a selection, asks about the last one.
    SelectedCheckMethod selectedCheckMethod = SelectedCheckMethod::SpecificItem;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;
};

enum class InvInteractionType { Standard, Combine };

/// Turns one of a carried item's interactions or combinations on or off.
class ActionInventoryInteraction : public Action {
public:
    ActionInventoryInteraction();
    static void Describe(host::Type<ActionInventoryInteraction>& type);
    static std::shared_ptr<ActionInventoryInteraction> CreateNew(int itemID, InvInteractionType interactionType,
                                                                 int interactionID, ChangeType changeType);

    int parameterID = -1;
    int invID = 0;
    InvInteractionType invInteractionType = InvInteractionType::Standard;
    int interactionID = 0;  ///< The interaction's identifier, not its place.
    ChangeType changeType = ChangeType::Enable;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

enum class CraftingMethod { ClearRecipe, CreateRecipe };

/// Crafts what lies in the crafting area, or gives it back.
class ActionInventoryCrafting : public Action {
public:
    ActionInventoryCrafting();
    static void Describe(host::Type<ActionInventoryCrafting>& type);
    static std::shared_ptr<ActionInventoryCrafting> CreateNew(CraftingMethod craftingMethod);

    CraftingMethod craftingMethod = CraftingMethod::ClearRecipe;

    float Run() override;
};

enum class SetVarAsPropertyMethod { SpecificItem, SelectedItem };

/// Copies an item's property into a variable.
class ActionInvProperty : public Action {
public:
    ActionInvProperty();
    static void Describe(host::Type<ActionInvProperty>& type);
    static std::shared_ptr<ActionInvProperty> CreateNew(const VariableAddress& variable, int itemID, int propertyID,
                                                        bool useLiveValues = false);

    int varParameterID = -1;
    int variableID = 0;
    VariableLocation varLocation = VariableLocation::Global;
    SetVarAsPropertyMethod setVarAsPropertyMethod = SetVarAsPropertyMethod::SpecificItem;
    bool useLiveValues = false;  ///< The carried instance's values, rather than the item's defaults.
    bool multiplyByItemCount = false;
    int invID = 0;
    int invParameterID = -1;
    int propertyID = 0;
    host::Ref<LocalVariables> localVariables;
    host::Ref<Variables> variables;
    int variablesConstantID = 0;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    std::shared_ptr<InvInstance> FindInstance(int itemID) const;
    void CopyInto(GVar& variable, const InvVar& property, int multiplier) const;

    FoundVariable runtimeVariable;
};

}  // namespace PW
