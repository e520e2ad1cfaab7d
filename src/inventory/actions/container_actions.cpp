#include "inventory/actions/container_actions.h"

#include <fmt/format.h>

#include "actionlists/local_variables.h"
#include "core/conditions.h"
#include "core/hub.h"
#include "core/pw_game.h"
#include "interaction/player_input.h"
#include "inventory/container.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu_inventory_box.h"
#include "menus/player_menus.h"
#include "persistence/options.h"

namespace PW {

namespace {

host::Ref<Container> ActiveContainer() {
    const auto input = KickStarter::playerInput();
    return input ? input->activeContainer : nullptr;
}

std::string WithTokens(const ActionParameters* parameters, int parameterID, const std::string& text) {
    return PWGame::ConvertTokens(Action::AssignString(parameters, parameterID, text), Options::GetLanguage(), nullptr,
                                 parameters);
}

}  // namespace

// ActionContainerSet

ActionContainerSet::ActionContainerSet()
    : Action(ActionCategory::Container, "Add or remove", "Adds an item to a container, or removes one from it.") {}

void ActionContainerSet::Describe(host::Type<ActionContainerSet>& type) {
    PW_FIELDS(type.Base<Action>(), containerAction, containerTransfer, transferContainer, transferContainerConstantID,
              transferContainerParameterID, invParameterID, invID, useActive, constantID, parameterID, container,
              setAmount, amountParameterID, amount, transferToPlayer, removeAllInstances);
}

std::shared_ptr<ActionContainerSet> ActionContainerSet::CreateNew_Add(Container* container, int itemID, int amount) {
    const auto action = Action::CreateNew<ActionContainerSet>();
    action->containerAction = ContainerAction::Add;
    action->container = container;
    action->invID = itemID;
    action->setAmount = amount != 1;
    action->amount = amount;
    return action;
}

std::shared_ptr<ActionContainerSet> ActionContainerSet::CreateNew_Remove(Container* container, int itemID,
                                                                         bool transferToPlayer, int amount) {
    const auto action = Action::CreateNew<ActionContainerSet>();
    action->containerAction = ContainerAction::Remove;
    action->container = container;
    action->invID = itemID;
    action->containerTransfer =
        transferToPlayer ? ContainerTransfer::TransferToPlayer : ContainerTransfer::DoNotTransfer;
    action->removeAllInstances = amount < 0;
    action->setAmount = amount > 0;
    action->amount = std::max(amount, 1);
    return action;
}

std::shared_ptr<ActionContainerSet> ActionContainerSet::CreateNew_RemoveAll(Container* container,
                                                                            bool transferToPlayer) {
    const auto action = Action::CreateNew<ActionContainerSet>();
    action->containerAction = ContainerAction::RemoveAll;
    action->container = container;
    action->containerTransfer =
        transferToPlayer ? ContainerTransfer::TransferToPlayer : ContainerTransfer::DoNotTransfer;
    return action;
}

void ActionContainerSet::Upgrade() {
    Action::Upgrade();
    if (std::exchange(transferToPlayer, false)) containerTransfer = ContainerTransfer::TransferToPlayer;
}

void ActionContainerSet::AssignValues(const ActionParameters* parameters) {
    Upgrade();
    runtimeContainer = useActive ? ActiveContainer() : AssignFile(parameters, parameterID, constantID, container);
    runtimeTransferContainer =
        containerTransfer == ContainerTransfer::TransferToOtherContainer
            ? AssignFile(parameters, transferContainerParameterID, transferContainerConstantID, transferContainer)
            : nullptr;
    invID = AssignInvItemID(parameters, invParameterID, invID);
    amount = AssignInteger(parameters, amountParameterID, amount);
}

InvCollection* ActionContainerSet::Destination() const {
    switch (containerTransfer) {
        case ContainerTransfer::TransferToPlayer: {
            const auto inventory = KickStarter::runtimeInventory();
            return inventory ? inventory->PlayerInvCollection().get() : nullptr;
        }
        case ContainerTransfer::TransferToOtherContainer:
            return runtimeTransferContainer ? runtimeTransferContainer->GetInvCollection().get() : nullptr;
        case ContainerTransfer::DoNotTransfer: break;
    }
    return nullptr;
}

float ActionContainerSet::Run() {
    if (!runtimeContainer) return Finish();
    const int units = setAmount ? amount : 1;
    InvCollection& contents = *runtimeContainer->GetInvCollection();
    const bool transfers = containerTransfer != ContainerTransfer::DoNotTransfer;
    InvCollection* destination = Destination();
    // A transfer to a container that is missing moves nothing, rather than deleting.
    if (transfers && !destination) return Finish();

    switch (containerAction) {
        case ContainerAction::Add: runtimeContainer->Add(invID, units); break;
        case ContainerAction::Remove:
            if (destination && removeAllInstances) {
                destination->Transfer(invID, contents);
            } else if (destination) {
                destination->Transfer(invID, contents, units);
            } else if (removeAllInstances) {
                runtimeContainer->Remove(invID);
            } else {
                runtimeContainer->Remove(invID, units);
            }
            break;
        case ContainerAction::RemoveAll:
            if (destination) {
                destination->TransferAll(contents);
            } else {
                runtimeContainer->RemoveAll();
            }
            break;
    }
    return Finish();
}

void ActionContainerSet::Skip() {
    if (!IsReplay()) Run();
}

// ActionContainerCheck

ActionContainerCheck::ActionContainerCheck()
    : ActionCheck(ActionCategory::Container, "Check", "Asks whether a container holds an item, or how many.") {}

void ActionContainerCheck::Describe(host::Type<ActionContainerCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), invParameterID, invID, useActive, parameterID, constantID, container, doCount,
              intValue, intCondition);
}

std::shared_ptr<ActionContainerCheck> ActionContainerCheck::CreateNew(Container* container, int itemID, bool doCount,
                                                                      int value, IntCondition condition) {
    const auto action = Action::CreateNew<ActionContainerCheck>();
    action->container = container;
    action->invID = itemID;
    action->doCount = doCount;
    action->intValue = value;
    action->intCondition = condition;
    return action;
}

void ActionContainerCheck::AssignValues(const ActionParameters* parameters) {
    runtimeContainer = useActive ? ActiveContainer() : AssignFile(parameters, parameterID, constantID, container);
    invID = AssignInvItemID(parameters, invParameterID, invID);
}

bool ActionContainerCheck::CheckCondition() {
    if (!runtimeContainer) return false;
    const int count = runtimeContainer->GetCount(invID);
    return doCount ? Holds(count, intCondition, intValue) : count > 0;
}

// ActionContainerOpen

ActionContainerOpen::ActionContainerOpen()
    : Action(ActionCategory::Container, "Open", "Opens a container, so that the player can take from it.") {}

void ActionContainerOpen::Describe(host::Type<ActionContainerOpen>& type) {
    PW_FIELDS(type.Base<Action>(), useActive, parameterID, constantID, container, setElement, menuName,
              containerElementName, menuParameterID, elementParameterID, localVariables);
}

std::shared_ptr<ActionContainerOpen> ActionContainerOpen::CreateNew(Container* container) {
    const auto action = Action::CreateNew<ActionContainerOpen>();
    action->container = container;
    return action;
}

std::shared_ptr<ActionContainerOpen> ActionContainerOpen::CreateNew_InElement(Container* container,
                                                                              std::string menuName,
                                                                              std::string containerElementName) {
    const auto action = CreateNew(container);
    action->setElement = true;
    action->menuName = std::move(menuName);
    action->containerElementName = std::move(containerElementName);
    return action;
}

void ActionContainerOpen::AssignValues(const ActionParameters* parameters) {
    runtimeContainer = useActive ? ActiveContainer() : AssignFile(parameters, parameterID, constantID, container);
    runtimeMenuName = WithTokens(parameters, menuParameterID, menuName);
    runtimeElementName = WithTokens(parameters, elementParameterID, containerElementName);
    runtimeInventoryBox = setElement ? std::dynamic_pointer_cast<MenuInventoryBox>(
                                           PlayerMenus::GetElementWithName(runtimeMenuName, runtimeElementName))
                                     : nullptr;
}

float ActionContainerOpen::Run() {
    if (!runtimeContainer || !runtimeContainer->IsEnabled() || !runtimeContainer->GetObject().IsActive()) {
        return Finish();
    }
    if (setElement && !useActive) {
        ShowInElement(*runtimeContainer);
    } else {
        runtimeContainer->Interact();
    }
    return Finish();
}

void ActionContainerOpen::ShowInElement(Container& shown) const {
    if (!runtimeInventoryBox) {
        LogWarning(fmt::format("Could not find an InventoryBox element '{}' in Menu '{}'", runtimeElementName,
                               runtimeMenuName));
        return;
    }
    runtimeInventoryBox->SetOverrideContainer(&shown);
}

}  // namespace PW
