/*
 * Carries out the list actions that drive menus: switching and locking them, editing journals,
 * selecting elements, filling input boxes, and testing menu state or slot counts. An action gets
 * its inputs from a factory or its described fields, AssignValues then overlays the parameter
 * values, and Run or CheckCondition looks up the menu or element by title at that moment. The
 * state action and the state check also expand text tokens, so AssignParentList has to give them
 * their local variables before AssignValues. ActionMenuState alone may ask for a second call, to
 * wait out a fade; the others finish in one.
 */
#include "menus/actions/menu_actions.h"

#include "actionlists/action_list.h"
#include "actionlists/global_variables.h"
#include "actionlists/local_variables.h"
#include "core/conditions.h"
#include "core/engine_version_handler.h"
#include "host/objects/fields.h"
#include "menus/menu_input.h"
#include "menus/menu_journal.h"
#include "menus/menu_support.h"

namespace PW {
namespace {

// Picks the variables that tokens in a name read from: those on the list's own object when it has
// them, otherwise the ones KickStarter supplies. A null list goes straight to the latter, since it
// has no object to ask.
host::Ref<LocalVariables> LocalVariablesOf(const ActionList* list) {
    const auto own = list ? EngineVersionHandler::GetLocalVariablesOfGameObject(&list->GetObject()) : nullptr;
    return own ? own : KickStarter::localVariables();
}

// The parameter is applied first and the tokens second, so text that comes from a parameter may
// itself contain tokens. In the other order such tokens would stay in the title and the lookup
// would search for them literally.
std::string ResolveName(const std::string& name, int parameterID, const ActionParameters* parameters,
                        LocalVariables* localVariables) {
    return PWGame::ConvertTokens(Action::AssignString(parameters, parameterID, name), menu_support::CurrentLanguage(),
                                 localVariables, parameters);
}

// An empty name counts as no menu and skips the lookup, so callers handle an unset title and a
// failed lookup with the same null test.
std::shared_ptr<Menu> FindMenu(const std::string& name) {
    return name.empty() ? nullptr : PlayerMenus::GetMenuWithName(name);
}

// Gives null after logging a warning both when the element is missing and when it is of another
// kind, so callers can stop without reporting anything themselves.
std::shared_ptr<MenuJournal> FindJournal(const Action& action, const std::string& menu, const std::string& name) {
    const auto element = PlayerMenus::GetElementWithName(menu, name);
    auto journal = std::dynamic_pointer_cast<MenuJournal>(element);
    // The cast gives null for a missing element too, so the element is tested first. With the
    // tests swapped, the other branch would read the title through a null pointer.
    if (!element) {
        action.LogWarning(fmt::format("Could not find menu element of name '{}' inside '{}'", name, menu));
    } else if (!journal) {
        action.LogWarning(element->title + " is not a journal!");
    }
    return journal;
}

// Wider than the condition for turning on, which accepts only manually controlled menus: an
// OnInteraction menu may be closed by TurnOffMenu but not opened by TurnOnMenu.
bool MayBeTurnedOff(const Menu& menu) {
    return menu.IsManualControlled() || menu.appearType == AppearType::OnInteraction;
}

}  // namespace

// ActionMenuState

ActionMenuState::ActionMenuState()
    : Action(ActionCategory::Menu, "Change state",
             "Provides various options to show and hide both menus and menu elements.") {}

// About finds a field by its name as text, so renaming a field means changing its string here as
// well. The resolved titles and the local variables are left out because they are worked out again
// from these fields.
void ActionMenuState::Describe(host::Type<ActionMenuState>& type) {
    PW_FIELDS(type.Base<Action>(), changeType, menuToChange, menuToChangeParameterID, elementToChange,
              elementToChangeParameterID, doFade, journalText, lineID, onlyAddNewJournal, journalPageIndex,
              journalPageIndexParameterID, removeJournalPageMethod);
    type.About("changeType",
               "what it changes; LockMenu keeps the menu off, UnlockMenu lets it show without turning it on")
        .About("menuToChange", "the menu, by title; text tokens in it are replaced")
        .About("menuToChangeParameterID", "the parameter that sets menuToChange instead, or -1")
        .About("elementToChange",
               "the element or journal, by title, for the element and page changes; tokens are replaced")
        .About("elementToChangeParameterID", "the parameter that sets elementToChange instead, or -1")
        .About("doFade", "the menu turns on or off with its transition rather than at once")
        .About("journalText", "the text of the page that AddJournalPage adds")
        .About("lineID", "the added page's line for translation and saves; -1 for none, which saves leave out")
        .About("onlyAddNewJournal", "no page is added when the journal has one with the same lineID")
        .About("journalPageIndex", "the page's place, from 0; -1 adds at the end, or removes the last page")
        .About("journalPageIndexParameterID", "the parameter that sets journalPageIndex instead, or -1")
        .About("removeJournalPageMethod", "RemoveJournalPage takes the page at journalPageIndex, or every page");
}

// Shared start of the factories. Fields that the kind of change does not use keep their defaults
// from the class, so each factory sets only what its own kind reads.
ActionMenuState::Pointer ActionMenuState::Create(MenuChangeType change, std::string menu, std::string element) {
    auto action = CreateNew<ActionMenuState>();
    action->changeType = change;
    action->menuToChange = std::move(menu);
    action->elementToChange = std::move(element);
    return action;
}

// With unlockMenu the action only clears the lock and does not open the menu. The transition and
// wait settings are still stored then, but unlocking goes through RunInstant, which reads neither.
ActionMenuState::Pointer ActionMenuState::CreateNew_TurnOnMenu(std::string menu, bool unlockMenu, bool doTransition,
                                                               bool waitUntilFinish) {
    auto action = Create(unlockMenu ? MenuChangeType::UnlockMenu : MenuChangeType::TurnOnMenu, std::move(menu), "");
    action->doFade = doTransition;
    action->willWait = waitUntilFinish;
    return action;
}

// Borrows the turn-on factory for the title, fade and wait settings, then replaces the kind of
// change. Passing false for unlockMenu has no lasting effect, as changeType is overwritten on the
// next line.
ActionMenuState::Pointer ActionMenuState::CreateNew_TurnOffMenu(std::string menu, bool lockMenu, bool doTransition,
                                                                bool waitUntilFinish) {
    auto action = CreateNew_TurnOnMenu(std::move(menu), false, doTransition, waitUntilFinish);
    action->changeType = lockMenu ? MenuChangeType::LockMenu : MenuChangeType::TurnOffMenu;
    return action;
}

ActionMenuState::Pointer ActionMenuState::CreateNew_SetElementVisibility(std::string menu, std::string element,
                                                                         bool makeVisible) {
    return Create(makeVisible ? MenuChangeType::ShowMenuElement : MenuChangeType::HideMenuElement, std::move(menu),
                  std::move(element));
}

// A translationID of -1 still adds the page, but ChangeJournal then logs a warning, because a page
// without an ID is left out of saved games.
ActionMenuState::Pointer ActionMenuState::CreateNew_AddJournalPage(std::string menu, std::string journal,
                                                                   std::string text, int translationID,
                                                                   int pageIndexToInsertInto, bool avoidDuplicates) {
    auto action = Create(MenuChangeType::AddJournalPage, std::move(menu), std::move(journal));
    action->journalText = std::move(text);
    action->lineID = translationID;
    action->journalPageIndex = pageIndexToInsertInto;
    action->onlyAddNewJournal = avoidDuplicates;
    return action;
}

// pageIndexToRemove matters only with RemoveSinglePage; RemoveAllPages clears the journal whatever
// the index is.
ActionMenuState::Pointer ActionMenuState::CreateNew_RemoveJournalPage(std::string menu, std::string journal,
                                                                      RemoveJournalPageMethod method,
                                                                      int pageIndexToRemove) {
    auto action = Create(MenuChangeType::RemoveJournalPage, std::move(menu), std::move(journal));
    action->removeJournalPageMethod = method;
    action->journalPageIndex = pageIndexToRemove;
    return action;
}

// Has to come before AssignValues, which hands these variables to the token replacement.
void ActionMenuState::AssignParentList(ActionList* actionList) { localVariables = LocalVariablesOf(actionList); }

// The titles are resolved into separate runtime strings, so the authored text keeps its tokens and
// they are replaced afresh at each call. For example, a title holding a variable's token follows
// that variable from one run to the next. The page index has no tokens and is overwritten in
// place.
void ActionMenuState::AssignValues(const ActionParameters* parameters) {
    runtimeMenuToChange = ResolveName(menuToChange, menuToChangeParameterID, parameters, localVariables);
    runtimeElementToChange = ResolveName(elementToChange, elementToChangeParameterID, parameters, localVariables);
    journalPageIndex = AssignInteger(parameters, journalPageIndexParameterID, journalPageIndex);
}

// May be called twice. With doFade and willWait set and a fadeSpeed of 0.5, the first call
// switches the menu and returns Wait(0.5). The next finds isRunning set, takes the menu as null
// and finishes, so the change is not made a second time. A title that finds no menu ends the
// action in the same way.
float ActionMenuState::Run() {
    const auto menu = isRunning ? nullptr : FindMenu(runtimeMenuToChange);
    if (!menu) return Finish();
    // Switch has to stand first in this condition because it makes the change itself. Behind
    // doFade or willWait, short-circuit evaluation would leave the menu untouched whenever one of
    // them is false. The other tests only decide about waiting, and a fadeSpeed of 0 leaves
    // nothing to wait for.
    const bool waits = Switch(*menu) && doFade && willWait && menu->fadeSpeed > 0;
    return waits ? Wait(menu->fadeSpeed) : Finish();
}

// Makes the change for a normal run. A menu whose appear type does not allow the change is left as
// it is with a warning, and false then keeps Run from waiting for a fade that never started.
bool ActionMenuState::Switch(Menu& menu) const {
    switch (changeType) {
        case MenuChangeType::TurnOnMenu:
            // The menu's own answer is passed on, so Run waits only if TurnOn reports success.
            if (menu.IsManualControlled()) return menu.TurnOn(doFade);
            LogWarning(
                "Can only turn on Menus with an Appear Type of Manual, OnInputKey, OnContainer or OnViewDocument - did "
                "you mean 'Unlock Menu'?");
            return false;
        case MenuChangeType::TurnOffMenu:
            if (MayBeTurnedOff(menu)) return menu.TurnOff(doFade);
            LogWarning(
                "Can only turn off Menus with an Appear Type of Manual, OnInputKey, OnContainer or OnViewDocument - "
                "did you mean 'Lock Menu'?");
            return false;
        case MenuChangeType::LockMenu:
            // Locking has no appear type condition, unlike the two cases above, so it works on any
            // menu that was found. doFade chooses between closing with TurnOff and closing at once
            // with ForceOff.
            if (doFade) {
                menu.TurnOff();
            } else {
                menu.ForceOff();
            }
            menu.isLocked = true;
            // True also after ForceOff. This causes no delay, since Run requires doFade as well
            // before it waits.
            return true;
        // The remaining kinds take effect at once, so there is never a transition to wait for.
        default: RunInstant(menu); return false;
    }
}

// Brings the menu to the end state that Run would reach, but without transitions or waiting:
// doFade is ignored, and closing uses ForceOff in place of TurnOff. The appear type conditions are
// the same as in Switch, only without their warnings.
void ActionMenuState::Skip() {
    const auto menu = FindMenu(runtimeMenuToChange);
    if (!menu) {
        // An empty title means that no menu was chosen, which passes silently; only a title that
        // finds nothing is reported.
        if (!runtimeMenuToChange.empty())
            LogWarning(fmt::format("Could not find menu of name '{}'", runtimeMenuToChange));
    } else if (changeType == MenuChangeType::TurnOnMenu) {
        if (menu->IsManualControlled()) menu->TurnOn(false);
    } else if (changeType == MenuChangeType::TurnOffMenu) {
        if (MayBeTurnedOff(*menu)) menu->ForceOff(false);
    } else if (changeType == MenuChangeType::LockMenu) {
        menu->isLocked = true;
        menu->ForceOff(false);
    } else {
        RunInstant(*menu);
    }
}

// Holds the changes that are the same whether the list runs or is skipped. Switch and Skip deal
// with turning on, turning off and locking before they get here, so the last branch is reached
// only for adding and removing journal pages.
void ActionMenuState::RunInstant(Menu& menu) const {
    if (changeType == MenuChangeType::UnlockMenu) {
        menu.isLocked = false;
    } else if (changeType == MenuChangeType::HideMenuElement || changeType == MenuChangeType::ShowMenuElement) {
        SetElementVisibility(menu);
    } else if (!IsReplay()) {
        // Page changes build on what the journal already holds, so repeating one could add or
        // remove a further page. A replay therefore leaves journals alone, while setting a lock or
        // a visibility again gives the same result.
        ChangeJournal(menu);
    }
}

// Works for both showing and hiding; changeType decides which. An unknown element is reported and
// the menu is then neither recalculated nor searched for a selection.
void ActionMenuState::SetElementVisibility(Menu& menu) const {
    const auto element = menu.GetElementWithName(runtimeElementToChange);
    if (!element) {
        LogWarning(fmt::format("Could not find element of name '{}' on menu '{}'", runtimeElementToChange, menu.title));
        return;
    }
    const auto menus = KickStarter::playerMenus();
    element->SetIsVisible(changeType == MenuChangeType::ShowMenuElement);
    // A hidden input box must not stay selected, so it is released before the new selection is
    // looked for.
    if (!element->isVisible) menus->DeselectInputBox(element.get());
    // The order matters: the visibility is set first so that the recalculation takes it into
    // account, and the first selected element is sought last, once the menu is up to date.
    menu.Recalculate();
    menus->FindFirstSelectedElement();
}

// Adds or removes pages, depending on changeType. The journal is looked up by the resolved titles,
// and FindJournal has already reported the reason when there is none.
void ActionMenuState::ChangeJournal(Menu& menu) const {
    const bool adds = changeType == MenuChangeType::AddJournalPage;
    // Tested before the lookup, so an empty page is refused with this one warning and the journal
    // is not touched. Removing needs no text and passes.
    if (adds && journalText.empty()) {
        LogWarning("No journal text to add!");
        return;
    }
    const auto journal = FindJournal(*this, runtimeMenuToChange, runtimeElementToChange);
    if (!journal) return;

    if (adds) {
        journal->AddPage({lineID, journalText}, onlyAddNewJournal, journalPageIndex);
    } else if (removeJournalPageMethod == RemoveJournalPageMethod::RemoveSinglePage) {
        journal->RemovePage(journalPageIndex);
    } else {
        journal->RemoveAllPages();
    }
    if (adds && lineID == -1) {
        LogWarning(
            "The new Journal page has no ID number, and will not be included in save game files - this can be "
            "corrected by clicking 'Gather text' in the Speech Manager");
    }
    // Reached after adding and removing alike, so that the menu reflects the journal's new pages.
    menu.Recalculate();
}

// ActionMenuCheck

ActionMenuCheck::ActionMenuCheck()
    : ActionCheck(ActionCategory::Menu, "Check state",
                  "Queries the visibility of menu elements, and the enabled or locked state of menus.") {}

// As with the state action, the resolved titles and local variables are not registered, because
// AssignValues and AssignParentList supply them.
void ActionMenuCheck::Describe(host::Type<ActionMenuCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), checkType, menuToCheck, menuToCheckParameterID, elementToCheck,
              elementToCheckParameterID);
    type.About("checkType", "what it tests; ElementIsVisible tests elementToCheck")
        .About("menuToCheck", "the menu, by title; text tokens in it are replaced")
        .About("menuToCheckParameterID", "the parameter that sets menuToCheck instead, or -1")
        .About("elementToCheck", "the element that ElementIsVisible tests, by title; tokens are replaced")
        .About("elementToCheckParameterID", "the parameter that sets elementToCheck instead, or -1");
}

// Checks on the menu itself pass an empty element title, which CheckCondition does not read for
// them.
ActionMenuCheck::Pointer ActionMenuCheck::Create(MenuCheckType check, std::string menu, std::string element) {
    auto action = CreateNew<ActionMenuCheck>();
    action->checkType = check;
    action->menuToCheck = std::move(menu);
    action->elementToCheck = std::move(element);
    return action;
}

ActionMenuCheck::Pointer ActionMenuCheck::CreateNew_MenuIsOn(std::string menu) {
    return Create(MenuCheckType::MenuIsVisible, std::move(menu), "");
}

ActionMenuCheck::Pointer ActionMenuCheck::CreateNew_MenuIsLocked(std::string menu) {
    return Create(MenuCheckType::MenuIsLocked, std::move(menu), "");
}

ActionMenuCheck::Pointer ActionMenuCheck::CreateNew_ElementIsVisible(std::string menu, std::string element) {
    return Create(MenuCheckType::ElementIsVisible, std::move(menu), std::move(element));
}

// Needed before AssignValues, for the same token replacement as in ActionMenuState.
void ActionMenuCheck::AssignParentList(ActionList* actionList) { localVariables = LocalVariablesOf(actionList); }

// Resolves into the underscored copies and leaves the public titles alone, so their tokens are
// replaced with current values at each call.
void ActionMenuCheck::AssignValues(const ActionParameters* parameters) {
    _menuToCheck = ResolveName(menuToCheck, menuToCheckParameterID, parameters, localVariables);
    _elementToCheck = ResolveName(elementToCheck, elementToCheckParameterID, parameters, localVariables);
}

// A missing menu gives false for every kind of check. False from MenuIsLocked can therefore mean
// either an unlocked menu or a title that found none.
bool ActionMenuCheck::CheckCondition() {
    const auto menu = FindMenu(_menuToCheck);
    if (!menu) return false;
    if (checkType == MenuCheckType::MenuIsVisible) return menu->IsVisible();
    if (checkType == MenuCheckType::MenuIsLocked) return menu->isLocked;
    // What is left is ElementIsVisible. The element is asked about itself without a test here that
    // the menu is on, and a missing element counts as not visible.
    const auto element = PlayerMenus::GetElementWithName(_menuToCheck, _elementToCheck);
    return element && element->IsVisible();
}

// ActionMenuSlotCheck

ActionMenuSlotCheck::ActionMenuSlotCheck()
    : ActionCheck(ActionCategory::Menu, "Check num slots", "Queries the number of slots on a given menu element.") {}

// This action has no runtime copies, so all the fields that AssignValues writes are registered
// ones.
void ActionMenuSlotCheck::Describe(host::Type<ActionMenuSlotCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), menuToCheck, menuToCheckParameterID, elementToCheck, elementToCheckParameterID,
              numToCheck, numToCheckParameterID, intCondition);
    type.About("menuToCheck", "the menu, by title")
        .About("menuToCheckParameterID", "the parameter that sets menuToCheck instead, or -1")
        .About("elementToCheck", "the element whose slots are counted, by title; false when it is missing")
        .About("elementToCheckParameterID", "the parameter that sets elementToCheck instead, or -1")
        .About("numToCheck", "the number of slots to compare with")
        .About("numToCheckParameterID", "the parameter that sets numToCheck instead, or -1")
        .About("intCondition", "how the element's number of slots must compare with numToCheck");
}

std::shared_ptr<ActionMenuSlotCheck> ActionMenuSlotCheck::CreateNew(std::string menu, std::string element, int numSlots,
                                                                    IntCondition condition) {
    // The Action:: prefix is required: this class has its own CreateNew, which hides the base's
    // template of the same name. Classes whose factories are named differently can call it without
    // the prefix.
    auto action = Action::CreateNew<ActionMenuSlotCheck>();
    action->menuToCheck = std::move(menu);
    action->elementToCheck = std::move(element);
    action->numToCheck = numSlots;
    action->intCondition = condition;
    return action;
}

// Writes the results back over the fields themselves, and the titles are used as they come,
// without token replacement. This is why the class needs no local variables and no
// AssignParentList.
void ActionMenuSlotCheck::AssignValues(const ActionParameters* parameters) {
    menuToCheck = AssignString(parameters, menuToCheckParameterID, menuToCheck);
    elementToCheck = AssignString(parameters, elementToCheckParameterID, elementToCheck);
    numToCheck = AssignInteger(parameters, numToCheckParameterID, numToCheck);
}

bool ActionMenuSlotCheck::CheckCondition() {
    const auto element = PlayerMenus::GetElementWithName(menuToCheck, elementToCheck);
    // The element's count is the left operand and numToCheck the right, which matters for
    // conditions other than equality. With EqualTo, 4 slots against a numToCheck of 4 give true; a
    // missing element gives false under any condition.
    return element && Holds(element->numSlots, intCondition, numToCheck);
}

// ActionMenuJournal

ActionMenuJournal::ActionMenuJournal()
    : Action(ActionCategory::Menu, "Set Journal page", "Set which page of a Journal is currently open.") {}

void ActionMenuJournal::Describe(host::Type<ActionMenuJournal>& type) {
    PW_FIELDS(type.Base<Action>(), menuToChange, menuToChangeParameterID, elementToChange, elementToChangeParameterID,
              setJournalPage, pageNumber, pageNumberParameterID);
    type.About("menuToChange", "the menu, by title")
        .About("menuToChangeParameterID", "the parameter that sets menuToChange instead, or -1")
        .About("elementToChange", "the journal element, by title")
        .About("elementToChangeParameterID", "the parameter that sets elementToChange instead, or -1")
        .About("setJournalPage", "which page it opens; SetHere opens pageNumber")
        .About("pageNumber", "the page that SetHere opens, counting from 1, kept within the journal's pages")
        .About("pageNumberParameterID", "the parameter that sets pageNumber instead, or -1");
}

// Maps one number onto two fields. 0 keeps the default FirstPage, -1 selects LastPage, and another
// value such as 3 selects SetHere, which opens page 3 counting from 1.
std::shared_ptr<ActionMenuJournal> ActionMenuJournal::CreateNew(std::string menu, std::string journal,
                                                                int pageIndexNumber) {
    auto action = Action::CreateNew<ActionMenuJournal>();
    action->menuToChange = std::move(menu);
    action->elementToChange = std::move(journal);
    action->pageNumber = pageIndexNumber;
    if (pageIndexNumber != 0) {
        action->setJournalPage = pageIndexNumber == -1 ? SetJournalPage::LastPage : SetJournalPage::SetHere;
    }
    return action;
}

// A parameter replaces pageNumber but not setJournalPage, so it has an effect only when the action
// is set to SetHere.
void ActionMenuJournal::AssignValues(const ActionParameters* parameters) {
    menuToChange = AssignString(parameters, menuToChangeParameterID, menuToChange);
    elementToChange = AssignString(parameters, elementToChangeParameterID, elementToChange);
    pageNumber = AssignInteger(parameters, pageNumberParameterID, pageNumber);
}

// Finishes in one call whatever happens; returning 0 asks for no wait. FindJournal has logged a
// warning if the journal could not be found.
float ActionMenuJournal::Run() {
    const auto journal = FindJournal(*this, menuToChange, elementToChange);
    if (!journal) return 0;
    switch (setJournalPage) {
        case SetJournalPage::FirstPage: journal->SetPage(1); break;
        // Pages count from 1, so the total is also the number of the last page: a journal of 5
        // pages gets SetPage(5).
        case SetJournalPage::LastPage: journal->SetPage(journal->GetTotalNumberOfPages()); break;
        case SetJournalPage::SetHere: journal->SetPage(pageNumber); break;
    }
    return 0;
}

// ActionMenuSelect

ActionMenuSelect::ActionMenuSelect()
    : Action(ActionCategory::Menu, "Select element", "Selects an element within an enabled menu.") {}

// slotIndex goes with elementName; neither is read when selectFirstVisible is set.
void ActionMenuSelect::Describe(host::Type<ActionMenuSelect>& type) {
    PW_FIELDS(type.Base<Action>(), menuName, menuNameParameterID, elementName, elementNameParameterID, slotIndex,
              slotIndexParameterID, selectFirstVisible);
    type.About("menuName", "the menu, by title; nothing is selected without one")
        .About("menuNameParameterID", "the parameter that sets menuName instead, or -1")
        .About("elementName", "the element to select, by title; it must be visible")
        .About("elementNameParameterID", "the parameter that sets elementName instead, or -1")
        .About("slotIndex", "the slot of that element to select, from 0")
        .About("slotIndexParameterID", "the parameter that sets slotIndex instead, or -1")
        .About("selectFirstVisible", "it selects the menu's first visible element, not elementName");
}

std::shared_ptr<ActionMenuSelect> ActionMenuSelect::CreateNew(std::string menu, std::string element, int slot) {
    auto action = Action::CreateNew<ActionMenuSelect>();
    action->menuName = std::move(menu);
    // Read before the next line moves the string away. Afterwards element has an unspecified
    // value, and testing it could choose the wrong way of selecting.
    action->selectFirstVisible = element.empty();
    action->elementName = std::move(element);
    action->slotIndex = slot;
    return action;
}

void ActionMenuSelect::AssignValues(const ActionParameters* parameters) {
    menuName = AssignString(parameters, menuNameParameterID, menuName);
    elementName = AssignString(parameters, elementNameParameterID, elementName);
    slotIndex = AssignInteger(parameters, slotIndexParameterID, slotIndex);
}

// Tries one of three ways: the named element with its slot, the object that an engine UI menu
// offers, or the first visible element. Each ends quietly when there is nothing to select.
float ActionMenuSelect::Run() {
    const auto menu = FindMenu(menuName);
    if (!menu) return 0;
    if (!selectFirstVisible) {
        // The braces around this inner test keep the following else branches tied to
        // selectFirstVisible. Without them, an empty elementName would fall through to selecting
        // the first visible element.
        if (!elementName.empty()) menu->Select(elementName, slotIndex);
    } else if (menu->IsEngineUI()) {
        // Menus drawn by the engine's UI are selected through their object and the shared
        // PlayerMenus, not through the menu's own Select.
        KickStarter::playerMenus()->SelectUIElement(menu->GetObjectToSelect());
    } else if (const auto first = menu->GetFirstVisibleElement()) {
        menu->Select(*first);
    }
    return 0;
}

// ActionMenuSetInputBox

ActionMenuSetInputBox::ActionMenuSetInputBox()
    : Action(ActionCategory::Menu, "Set Input box text", "Replaces the text within an Input box element.") {}

void ActionMenuSetInputBox::Describe(host::Type<ActionMenuSetInputBox>& type) {
    PW_FIELDS(type.Base<Action>(), menuName, menuNameParameterID, elementName, elementNameParameterID,
              setMenuInputBoxSource, newLabel, newLabelParameterID, varID, varParameterID);
    type.About("menuName", "the menu, by title")
        .About("menuNameParameterID", "the parameter that sets menuName instead, or -1")
        .About("elementName", "the input box, by title")
        .About("elementNameParameterID", "the parameter that sets elementName instead, or -1")
        .About("setMenuInputBoxSource", "whether the box gets newLabel or the value of the global variable varID")
        .About("newLabel", "the text put in the box, with EnteredHere")
        .About("newLabelParameterID", "the parameter that sets newLabel instead, or -1")
        .About("varID", "the global string variable whose value goes in, with FromGlobalVariable")
        .About("varParameterID", "the parameter that sets varID instead, or -1");
}

// The source is not set here because EnteredHere is already its default.
ActionMenuSetInputBox::Pointer ActionMenuSetInputBox::CreateNew_SetDirectly(std::string menu, std::string inputBox,
                                                                            std::string newText) {
    auto action = CreateNew<ActionMenuSetInputBox>();
    action->menuName = std::move(menu);
    action->elementName = std::move(inputBox);
    action->newLabel = std::move(newText);
    return action;
}

// Starts from the direct factory with an empty text, which Run ignores once the source is the
// global variable.
ActionMenuSetInputBox::Pointer ActionMenuSetInputBox::CreateNew_SetFromVariable(std::string menu, std::string inputBox,
                                                                                int globalStringVariableID) {
    auto action = CreateNew_SetDirectly(std::move(menu), std::move(inputBox), "");
    action->setMenuInputBoxSource = SetMenuInputBoxSource::FromGlobalVariable;
    action->varID = globalStringVariableID;
    return action;
}

// The variable goes through AssignVariableID rather than AssignInteger, as varID identifies a
// variable and is not a plain number.
void ActionMenuSetInputBox::AssignValues(const ActionParameters* parameters) {
    menuName = AssignString(parameters, menuNameParameterID, menuName);
    elementName = AssignString(parameters, elementNameParameterID, elementName);
    newLabel = AssignString(parameters, newLabelParameterID, newLabel);
    varID = AssignVariableID(parameters, varParameterID, varID);
}

// Does nothing when either title is empty. Otherwise the box's text is replaced as a whole, and
// the new text is used without token replacement.
float ActionMenuSetInputBox::Run() {
    if (menuName.empty() || elementName.empty()) return 0;
    // The cast turns an element of another kind into null, so the single warning below covers both
    // a missing element and one that is not an input box.
    const auto input = std::dynamic_pointer_cast<MenuInput>(PlayerMenus::GetElementWithName(menuName, elementName));
    if (!input) {
        LogWarning(fmt::format("Cannot find Element '{}' within Menu '{}'", elementName, menuName));
        return 0;
    }
    const bool isEntered = setMenuInputBoxSource == SetMenuInputBoxSource::EnteredHere;
    // Only the chosen side is evaluated, so the global variable is not looked up when the text was
    // entered directly, and varID may then keep its default.
    input->SetLabel(isEntered ? newLabel : GlobalVariables::GetStringValue(varID));
    return 0;
}

}  // namespace PW
