#pragma once

#include <memory>
#include <string>

#include "actionlists/action.h"

namespace PW {

class Container;
class InvCollection;
class LocalVariables;
class MenuInventoryBox;

enum class ContainerAction { Add, Remove, RemoveAll };
enum class ContainerTransfer { DoNotTransfer, TransferToPlayer, TransferToOtherContainer };

/// Puts an item into a container, or takes it out, to nowhere, to the player or to another container.
class ActionContainerSet : public Action {
public:
    ActionContainerSet();
    static void Describe(host::Type<ActionContainerSet>& type);
    static std::shared_ptr<ActionContainerSet> CreateNew_Add(Container* container, int itemID, int amount = 1);
    static std::shared_ptr<ActionContainerSet> CreateNew_Remove(Container* container, int itemID,
                                                                bool transferToPlayer = false, int amount = -1);
    static std::shared_ptr<ActionContainerSet> CreateNew_RemoveAll(Container* container, bool transferToPlayer = false);

    ContainerAction containerAction = ContainerAction::Add;
    ContainerTransfer containerTransfer = ContainerTransfer::DoNotTransfer;
    host::Ref<Container> transferContainer;  ///< For `TransferToOtherContainer`.
    int transferContainerConstantID = 0;
    int transferContainerParameterID = -1;
    int invParameterID = -1;
    int invID = 0;
    bool useActive = false;  ///< The container that the player has open.
    int constantID = 0;
    int parameterID = -1;
    host::Ref<Container> container;
    bool setAmount = false;  ///< Without it, one unit.
    int amountParameterID = -1;
    int amount = 1;
    bool transferToPlayer = false;    ///< Of old data: `TransferToPlayer`.
    bool removeAllInstances = false;  ///< `Remove` takes every unit of the item.

    void Upgrade() override;
    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    /// A replayed skip has moved the items already.
    void Skip() override;

private:
    /// Where removed items go; null when they vanish.
    InvCollection* Destination() const;

    host::Ref<Container> runtimeContainer;
    host::Ref<Container> runtimeTransferContainer;
};

/// Whether a container holds an item, or how many.
class ActionContainerCheck : public ActionCheck {
public:
    ActionContainerCheck();
    static void Describe(host::Type<ActionContainerCheck>& type);
    static std::shared_ptr<ActionContainerCheck> CreateNew(Container* container, int itemID, bool doCount = false,
                                                           int value = 1,
                                                           IntCondition condition = IntCondition::EqualTo);

    int invParameterID = -1;
    int invID = 0;
    bool useActive = false;
    int parameterID = -1;
    int constantID = 0;
    host::Ref<Container> container;
    bool doCount = false;  ///< Compares the number of units, rather than asking for any.
    int intValue = 1;
    IntCondition intCondition = IntCondition::EqualTo;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    host::Ref<Container> runtimeContainer;
};

/// Opens a container, or shows it in a particular inventory box.
class ActionContainerOpen : public Action {
public:
    ActionContainerOpen();
    static void Describe(host::Type<ActionContainerOpen>& type);
    static std::shared_ptr<ActionContainerOpen> CreateNew(Container* container);
    static std::shared_ptr<ActionContainerOpen> CreateNew_InElement(Container* container, std::string menuName,
                                                                    std::string containerElementName);

    bool useActive = false;
    int parameterID = -1;
    int constantID = 0;
    host::Ref<Container> container;
    bool setElement = false;  ///< Shows it in `containerElementName` of `menuName`, which may hold tokens.
    std::string menuName;
    std::string containerElementName;
    int menuParameterID = -1;
    int elementParameterID = -1;
    host::Ref<LocalVariables> localVariables;

    int NumSockets() const override { return !useActive && setElement ? 1 : 0; }
    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    void ShowInElement(Container& shown) const;

    host::Ref<Container> runtimeContainer;
    std::shared_ptr<MenuInventoryBox> runtimeInventoryBox;
    std::string runtimeMenuName;
    std::string runtimeElementName;
};

}  // namespace PW
