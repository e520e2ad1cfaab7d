/*
 * Lets action lists change, check and open containers of items. The three actions share two steps:
 * AssignValues turns parameters, constant ids or the container that the player has open into a
 * runtime container, and then Run or CheckCondition acts on that result, so the first step must
 * come before the second. A container that can't be found ends an action without effect, or makes
 * the check fail. The CreateNew functions build the same actions from code by filling in their
 * fields.
 */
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

// Null when there is no player input or no container is open; the actions treat that like any
// other container not found.
host::Ref<Container> ActiveContainer() {
    const auto input = KickStarter::playerInput();
    return input ? input->activeContainer : nullptr;
}

// The parameter's text is taken first and tokens are replaced afterwards, so a token inside the
// parameter's text is converted as well.
std::string WithTokens(const ActionParameters* parameters, int parameterID, const std::string& text) {
    return PWGame::ConvertTokens(Action::AssignString(parameters, parameterID, text), Options::GetLanguage(), nullptr,
                                 parameters);
}

}  // namespace

// ActionContainerSet

ActionContainerSet::ActionContainerSet()
    : Action(ActionCategory::Container, "Add or remove", "Adds an item to a container, or removes one from it.") {}

void ActionContainerSet::Describe(host::Type<ActionContainerSet>& type) {
    // The runtime containers are not among the fields, as AssignValues works them out.
    PW_FIELDS(type.Base<Action>(), containerAction, containerTransfer, transferContainer, transferContainerConstantID,
              transferContainerParameterID, invParameterID, invID, useActive, constantID, parameterID, container,
              setAmount, amountParameterID, amount, transferToPlayer, removeAllInstances);
    type.About("containerAction", "add the item, remove it, or remove everything")
        .About("containerTransfer", "whether what is removed is deleted, or goes to the player or transferContainer")
        .About("transferContainer", "the container that takes what is removed, with TransferToOtherContainer")
        .About("transferContainerConstantID",
               "that container, by its constant id, when no parameter gives it; 0 for none")
        .About("transferContainerParameterID", "the list's parameter that gives that container; -1 for none")
        .About("invParameterID", "the list's item parameter that sets invID instead; -1 for none")
        .About("invID", "the item, by its id in the inventory manager")
        .About("useActive", "it acts on the container that the player has open, not the one given")
        .About("constantID", "the container, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives the container; -1 for none")
        .About("container", "the container to change")
        .About("setAmount", "it adds or removes amount units, not one")
        .About("amountParameterID", "the list's integer parameter that sets amount instead; -1 for none")
        .About("amount", "the units added or removed, with setAmount")
        .About("transferToPlayer", "the older form of containerTransfer TransferToPlayer, read as that")
        .About("removeAllInstances", "Remove takes every unit of the item, not amount");
}

std::shared_ptr<ActionContainerSet> ActionContainerSet::CreateNew_Add(Container* container, int itemID, int amount) {
    const auto action = Action::CreateNew<ActionContainerSet>();
    action->containerAction = ContainerAction::Add;
    action->container = container;
    action->invID = itemID;
    // One unit is what Run uses without setAmount, so the flag is set for other numbers: 5 gives
    // setAmount true and five units, while 1 leaves it false and still adds one.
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
    // The sign of amount picks the mode: -1 takes every unit, 3 sets setAmount and takes three,
    // and 0 leaves both flags false, so Run takes one unit.
    action->removeAllInstances = amount < 0;
    action->setAmount = amount > 0;
    action->amount = std::max(amount, 1);
    return action;
}

// invID is left alone, since the RemoveAll branch of Run doesn't read it.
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
    // Reads the old flag and clears it in one step. AssignValues calls this each time, and a flag
    // left standing would overwrite a containerTransfer chosen later.
    if (std::exchange(transferToPlayer, false)) containerTransfer = ContainerTransfer::TransferToPlayer;
}

void ActionContainerSet::AssignValues(const ActionParameters* parameters) {
    // Comes first because it may change containerTransfer, which decides below whether a second
    // container is looked up.
    Upgrade();
    // useActive wins: with it set, the parameter, constant id and direct reference aren't
    // consulted.
    runtimeContainer = useActive ? ActiveContainer() : AssignFile(parameters, parameterID, constantID, container);
    runtimeTransferContainer =
        containerTransfer == ContainerTransfer::TransferToOtherContainer
            ? AssignFile(parameters, transferContainerParameterID, transferContainerConstantID, transferContainer)
            : nullptr;
    // The resolved values are written back into the fields themselves, so Run reads invID and
    // amount without knowing whether a parameter supplied them.
    invID = AssignInvItemID(parameters, invParameterID, invID);
    amount = AssignInteger(parameters, amountParameterID, amount);
}

// Null has two meanings: no transfer was asked for, or its target is missing. Run needs
// containerTransfer as well to tell the two apart. The pointer is borrowed from the inventory or
// container that holds the collection, so it is for immediate use, not for keeping.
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
    // With setAmount false the amount field is ignored: an amount of 4 still means one unit.
    const int units = setAmount ? amount : 1;
    InvCollection& contents = *runtimeContainer->GetInvCollection();
    const bool transfers = containerTransfer != ContainerTransfer::DoNotTransfer;
    InvCollection* destination = Destination();
    // A transfer to a container that is missing moves nothing, rather than deleting.
    if (transfers && !destination) return Finish();

    switch (containerAction) {
        case ContainerAction::Add: runtimeContainer->Add(invID, units); break;
        case ContainerAction::Remove:
            // removeAllInstances is tested ahead of units both when transferring and when
            // deleting, so amount has no effect while it is set.
            if (destination && removeAllInstances) {
                // Transfer is called on the receiver and takes the source as an argument;
                // exchanging the two would move items out of the destination.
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
                // Reached only with DoNotTransfer, because a transfer whose target is missing has
                // already returned above.
                runtimeContainer->RemoveAll();
            }
            break;
    }
    return Finish();
}

void ActionContainerSet::Skip() {
    // Adding or removing twice differs from doing it once, so a skip during a replay leaves the
    // containers as they are.
    if (!IsReplay()) Run();
}

// ActionContainerCheck

ActionContainerCheck::ActionContainerCheck()
    : ActionCheck(ActionCategory::Container, "Check", "Asks whether a container holds an item, or how many.") {}

void ActionContainerCheck::Describe(host::Type<ActionContainerCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), invParameterID, invID, useActive, parameterID, constantID, container, doCount,
              intValue, intCondition);
    type.About("invParameterID", "the list's item parameter that sets invID instead; -1 for none")
        .About("invID", "the item, by its id in the inventory manager")
        .About("useActive", "it checks the container that the player has open, not the one given")
        .About("parameterID", "the list's parameter that gives the container; -1 for none")
        .About("constantID", "the container, by its constant id, when no parameter gives it; 0 for none")
        .About("container", "the container to check; without one the check fails")
        .About("doCount", "it compares the units held with intValue, not only whether there are any")
        .About("intValue", "the number that the count is compared with, with doCount")
        .About("intCondition", "how the count compares with intValue, the count on the left");
}

// With doCount false, value and condition are stored but play no part in the answer.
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
    // A missing container fails outright, even for a comparison that a count of 0 would satisfy.
    if (!runtimeContainer) return false;
    const int count = runtimeContainer->GetCount(invID);
    // Holding 3 units passes the plain check. With doCount and an intValue of 5, the question
    // becomes how 3 compares with 5, in that order, so an item not held at all can still pass.
    return doCount ? Holds(count, intCondition, intValue) : count > 0;
}

// ActionContainerOpen

ActionContainerOpen::ActionContainerOpen()
    : Action(ActionCategory::Container, "Open", "Opens a container, so that the player can take from it.") {}

void ActionContainerOpen::Describe(host::Type<ActionContainerOpen>& type) {
    PW_FIELDS(type.Base<Action>(), useActive, parameterID, constantID, container, setElement, menuName,
              containerElementName, menuParameterID, elementParameterID, localVariables);
    type.About("useActive", "it opens the container that the player has open, not the one given")
        .About("parameterID", "the list's parameter that gives the container; -1 for none")
        .About("constantID", "the container, by its constant id, when no parameter gives it; 0 for none")
        .About("container", "the container to open")
        .About("setElement", "it shows the container in a menu's inventory box, not by opening it")
        .About("menuName", "the menu that holds that inventory box, with setElement; tokens are replaced")
        .About("containerElementName", "the inventory box element that shows it, with setElement; tokens are replaced")
        .About("menuParameterID", "the list's text parameter that sets menuName instead; -1 for none")
        .About("elementParameterID", "the list's text parameter that sets containerElementName instead; -1 for none")
        .About("localVariables", "not read: local variable tokens in the names take the scene's own");
}

std::shared_ptr<ActionContainerOpen> ActionContainerOpen::CreateNew(Container* container) {
    const auto action = Action::CreateNew<ActionContainerOpen>();
    action->container = container;
    return action;
}

// Builds on CreateNew and then switches to the inventory box route, which Run follows as long as
// useActive is false.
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
    // The cast gives null when the element found isn't an inventory box, just as when none is
    // found. Nothing is reported yet; ShowInElement warns if the action gets that far.
    runtimeInventoryBox = setElement ? std::dynamic_pointer_cast<MenuInventoryBox>(
                                           PlayerMenus::GetElementWithName(runtimeMenuName, runtimeElementName))
                                     : nullptr;
}

float ActionContainerOpen::Run() {
    // A disabled container, or one on an inactive object, counts as unavailable, so neither route
    // shows it.
    if (!runtimeContainer || !runtimeContainer->IsEnabled() || !runtimeContainer->GetObject().IsActive()) {
        return Finish();
    }
    // useActive overrides setElement: the container already open goes through Interact instead.
    if (setElement && !useActive) {
        ShowInElement(*runtimeContainer);
    } else {
        runtimeContainer->Interact();
    }
    return Finish();
}

void ActionContainerOpen::ShowInElement(Container& shown) const {
    if (!runtimeInventoryBox) {
        // Uses the names after parameters and tokens were applied, so the message shows what was
        // really searched for.
        LogWarning(fmt::format("Could not find an InventoryBox element '{}' in Menu '{}'", runtimeElementName,
                               runtimeMenuName));
        return;
    }
    runtimeInventoryBox->SetOverrideContainer(&shown);
}

}  // namespace PW
