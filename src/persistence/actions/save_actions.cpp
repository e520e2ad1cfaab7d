/*
 * Carries out the actions that save, load, delete and rename save games, manage profiles, test for
 * either, and set options. A factory method or the described fields set an action up, AssignValues
 * may then replace its numbers from parameters, and Run or CheckCondition does the work through
 * SaveSystem, Options and PlayerMenus. Slots and profiles chosen by position pass through the
 * helpers at the top, which add the offset of the named list. Only ActionSaveHandle waits: it
 * subscribes to the saving or loading events, starts the job, and stays running until an outcome
 * arrives. The other actions finish within one call.
 */
#include "persistence/actions/save_actions.h"

#include "actionlists/global_variables.h"
#include "core/conditions.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "menus/menu_cycle.h"
#include "menus/menu_profiles_list.h"
#include "menus/menu_saves_list.h"
#include "menus/player_menus.h"
#include "persistence/options.h"
#include "persistence/save_system.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

// Reads the variable's value for the language now set in Options, so the same variable can give
// another label after a language change. A missing variable gives nullopt, which callers must keep
// apart from a variable whose text is empty.
std::optional<std::string> LabelIn(int variableID) {
    const auto variable = GlobalVariables::GetVariable(variableID, true);
    return variable ? std::optional(variable->GetValue(Options::GetLanguage())) : std::nullopt;
}

// A missing variable gives nullopt rather than 0, since 0 is a valid position: the first entry of
// a list.
std::optional<int> PositionIn(int variableID) {
    const auto variable = GlobalVariables::GetVariable(variableID, true);
    return variable ? std::optional(variable->IntegerValue()) : std::nullopt;
}

/// The list that an action names. Naming one that does not exist gives a warning.
template <class List>
std::shared_ptr<List> FindList(const Action& action, std::string_view kind, const std::string& menuName,
                               const std::string& elementName) {
    // Without both names there is nothing to look up, so this returns null with no warning.
    // Callers that need a list have to complain about empty names themselves.
    if (menuName.empty() || elementName.empty()) return nullptr;
    // The cast gives null both when no element has that name and when the element is of another
    // kind, so one warning serves for both.
    auto list = std::dynamic_pointer_cast<List>(PlayerMenus::GetElementWithName(menuName, elementName));
    if (!list) action.LogWarning(fmt::format("Cannot find {} element '{}' in Menu '{}'.", kind, elementName, menuName));
    return list;
}

// Turns a position among the shown slots into one in the whole list. With the list scrolled by 3,
// position 1 becomes 4. When no list is found the position is used unchanged, as if the list stood
// at its top.
int SavePosition(const Action& action, const std::string& menuName, const std::string& elementName, int position) {
    const auto list = FindList<MenuSavesList>(action, "SavesList", menuName, elementName);
    return list ? position + list->GetOffset() : position;
}

// The index to hand to the save system or Options, together with the includeActive flag that those
// calls take beside it. The two belong together, because whether the list shows the active profile
// changes which profile an index means.
struct ProfilePosition {
    int index;
    bool includeActive;
};

/// Nothing for a list that shows one fixed profile. `kind` is how the action's warning spells such a list.
std::optional<ProfilePosition> FindProfilePosition(const Action& action, std::string_view kind,
                                                   const std::string& menuName, const std::string& elementName,
                                                   int position) {
    // This only warns. FindList then returns null without a second warning, and the position goes
    // on unchanged with the active profile counted.
    if (menuName.empty() || elementName.empty()) {
        action.LogWarning(
            fmt::format("No ProfilesList element referenced when trying to delete profile slot {}", position));
    }
    const auto list = FindList<MenuProfilesList>(action, "ProfilesList", menuName, elementName);
    if (!list) return ProfilePosition{position, true};
    // With an offset of 2, position 1 gives index 3. The flag is copied from the list so that the
    // index is counted over the same entries that the player sees.
    if (!list->fixedOption) return ProfilePosition{position + list->GetOffset(), list->showActive};
    action.LogWarning(fmt::format("Cannot refer to {} {} in Menu {}, as it lists a fixed profile ID only!", kind,
                                  elementName, menuName));
    return std::nullopt;
}

}  // namespace

// SaveSlotAction

void SaveSlotAction::Describe(host::Type<SaveSlotAction>& type) {
    type.About("The base of the actions about one save slot, and how they choose it.");
    // The strings given to About repeat the member names by hand, so renaming a member means
    // changing its string too.
    PW_FIELDS(type.Base<Action>(), selectSaveType, saveIndex, saveIndexParameterID, varID, slotVarID, menuName,
              elementName);
    type.About("selectSaveType",
               "how the slot is chosen: the autosave, a position, a position from slotVarID, or an id")
        .About("saveIndex", "the slot's position in the saves list, from 0, or with SetSaveID the save's id")
        .About("saveIndexParameterID", "the parameter that sets saveIndex instead, or -1")
        .About("varID", "the global string variable that holds the new label")
        .About("slotVarID", "the global integer variable that holds the position, with SlotIndexFromVariable")
        .About("menuName", "the menu of the saves list that a position counts in, by title")
        .About("elementName", "that saves list, by title: a position counts from its first shown slot");
}

// Writes over saveIndex itself, so the number that ChooseSlot reads later is the parameter's. It
// has no effect on the slot for Autosave or SlotIndexFromVariable, which do not read saveIndex.
void SaveSlotAction::AssignValues(const ActionParameters* parameters) {
    saveIndex = AssignInteger(parameters, saveIndexParameterID, saveIndex);
}

// Starts the work once, unless this is a replay, and does not wait for its outcome. Run may have
// left the action waiting, so isRunning is cleared here; otherwise the next Run would take the job
// as already begun and start nothing.
void SaveSlotAction::Skip() {
    if (!IsReplay()) Run();
    isRunning = false;
}

// Reduces the four ways of choosing to one number and a flag that says how to read it. Only a
// missing position variable gives nothing; a list that cannot be found does not, because
// SavePosition falls back to the bare position.
std::optional<SaveSlotAction::Slot> SaveSlotAction::ChooseSlot() const {
    // The autosave is expressed as ID 0, so it skips the list offset below, as an explicit ID
    // does.
    if (selectSaveType == SelectSaveType::Autosave) return Slot{0, true};
    if (selectSaveType == SelectSaveType::SetSaveID) return Slot{saveIndex, true};
    // Autosave and SetSaveID have returned by now, so whatever is not SetSlotIndex takes its
    // position from the variable.
    const auto position = selectSaveType == SelectSaveType::SetSlotIndex ? saveIndex : PositionIn(slotVarID);
    if (!position) return std::nullopt;
    // For example, position 2 in a list scrolled by 5 gives Slot{7, false}.
    return Slot{SavePosition(*this, menuName, elementName, *position), false};
}

// Sets the selection type along with the names and the number. Without it the action would keep
// the default, Autosave, and ignore all three.
void SaveSlotAction::AimAtPosition(std::string menu, std::string element, int position) {
    selectSaveType = SelectSaveType::SetSlotIndex;
    menuName = std::move(menu);
    elementName = std::move(element);
    saveIndex = position;
}

// ActionSaveHandle

void ActionSaveHandle::Describe(host::Type<ActionSaveHandle>& type) {
    PW_FIELDS(type.Base<SaveSlotAction>(), saveHandling, updateLabel, customLabel, doSelectiveLoad, selectiveLoad);
    type.About("saveHandling", "whether it loads the slot, loads the latest save, saves over the slot or saves anew")
        .About("updateLabel", "with customLabel, a save over an old one takes the new label too")
        .About("customLabel", "a new save's label is the value of the global variable varID")
        .About("doSelectiveLoad", "a load puts back only the parts that selectiveLoad names")
        .About("selectiveLoad", "the parts of the game that such a load puts back");
}

// An ID of 0 or more turns on both label flags, so the label applies to a new save and to an
// overwritten one alike; -1 turns both off. The selection type is left at its default, Autosave,
// which the autosave factories below depend on.
std::shared_ptr<ActionSaveHandle> ActionSaveHandle::Make(SaveHandling handling, int labelVariableID) {
    auto action = CreateNew<ActionSaveHandle>();
    action->saveHandling = handling;
    action->customLabel = action->updateLabel = labelVariableID >= 0;
    action->varID = labelVariableID;
    return action;
}

// No slot is set, because Save returns for a new save before it looks at one.
std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_SaveNew(int labelVariableID) {
    return Make(SaveHandling::SaveNewGame, labelVariableID);
}

// Passes no label variable, as the autosave branch in Save has no use for one.
std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_SaveAutosave() {
    return Make(SaveHandling::OverwriteExistingSave);
}

std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_SaveInSlot(std::string menu, std::string element,
                                                                         int position, int labelVariableID) {
    auto action = Make(SaveHandling::OverwriteExistingSave, labelVariableID);
    action->AimAtPosition(std::move(menu), std::move(element), position);
    return action;
}

// Make's default of -1 keeps the label flags off; Load does not read them.
std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_LoadFromSlot(std::string menu, std::string element,
                                                                           int position) {
    auto action = Make(SaveHandling::LoadGame);
    action->AimAtPosition(std::move(menu), std::move(element), position);
    return action;
}

std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_LoadAutosave() { return Make(SaveHandling::LoadGame); }

// Needs no slot, since Load tests for this handling before it looks at the selection type.
std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_ContinueLast() {
    return Make(SaveHandling::ContinueFromLastSave);
}

// The first call subscribes and starts the job, and later calls while isRunning is set only look
// at the flag. If the job does not start, Unhook raises the flag at once, so the action finishes
// in the same call instead of waiting for an event that will not come.
float ActionSaveHandle::Run() {
    if (!isRunning) {
        // This must come before the start. An outcome raised during Save or Load itself would
        // otherwise find no subscriber, and the action would go on waiting.
        Hook();
        if (!(Saves() ? Save() : Load())) Unhook();
    }
    return recievedCallback ? Finish() : Wait();
}

void ActionSaveHandle::Hook() {
    // Clears subscriptions left by an earlier run that was skipped before its outcome came, so
    // that none are doubled. Unhook also sets the flag to true, which is why the reset to false
    // has to follow it.
    Unhook();
    recievedCallback = false;
    // Success and failure are handled alike: either one ends the wait. The variadic parameters let
    // one lambda serve events that pass different arguments, all of which it ignores.
    const auto onOutcome = [this](auto...) { Unhook(); };
    if (Saves()) {
        EventManager::OnFinishSaving().Subscribe(this, onOutcome);
        EventManager::OnFailSaving().Subscribe(this, onOutcome);
    } else {
        EventManager::OnFinishLoading().Subscribe(this, onOutcome);
        EventManager::OnFailLoading().Subscribe(this, onOutcome);
    }
}

// The flag means that there is nothing left to wait for, not that the job succeeded. All four
// events are dropped whatever the handling is, so a change of saveHandling between runs leaves no
// subscription behind.
void ActionSaveHandle::Unhook() {
    recievedCallback = true;
    EventManager::OnFinishSaving().UnsubscribeAll(this);
    EventManager::OnFailSaving().UnsubscribeAll(this);
    EventManager::OnFinishLoading().UnsubscribeAll(this);
    EventManager::OnFailLoading().UnsubscribeAll(this);
}

// Adds the warning that ChooseSlot leaves to its callers, so Save and Load can simply return false
// when there is no slot.
std::optional<SaveSlotAction::Slot> ActionSaveHandle::RequireSlot() const {
    const auto slot = ChooseSlot();
    if (!slot) LogWarning("Could not get save slot index - no variable found.");
    return slot;
}

bool ActionSaveHandle::Save() {
    // A refused save raises no event to wait for, so false here lets Run finish straight away.
    if (PlayerMenus::IsSavingLocked(this, true)) return false;
    const bool isNew = saveHandling == SaveHandling::SaveNewGame;
    // Without a label of its own, an overwritten save keeps the one it has.
    const bool givesLabel = customLabel && (isNew || updateLabel);
    // A missing variable does not stop the save, unlike in ActionManageSaves::Rename: the label is
    // then empty and the save goes ahead.
    const auto label = givesLabel ? LabelIn(varID).value_or("") : "";
    // This has to come before the slot is chosen, since a new save has none and the selection
    // fields may hold anything.
    if (isNew) return SaveSystem::SaveNewGame(givesLabel, label);
    // The autosave has a call of its own, which takes neither slot nor label, so customLabel and
    // updateLabel make no difference here.
    if (selectSaveType == SelectSaveType::Autosave) return SaveSystem::SaveAutoSave();
    const auto slot = RequireSlot();
    // Slot holds one number for either reading, so it fills both arguments and isID tells them
    // apart. With no slot the && stops before the call and gives false.
    return slot && SaveSystem::SaveGame(slot->number, slot->number, slot->isID, givesLabel, label);
}

bool ActionSaveHandle::Load() {
    // Wrapped in a lambda so that the plain and the selective load share one start, whichever of
    // the three calls it comes to. The order matters: continuing from the last save must not
    // depend on the selection type, which is Autosave by default.
    const auto start = [&] {
        if (saveHandling == SaveHandling::ContinueFromLastSave) return SaveSystem::ContinueGame();
        if (selectSaveType == SelectSaveType::Autosave) return SaveSystem::LoadAutoSave();
        const auto slot = RequireSlot();
        return slot && SaveSystem::LoadGame(slot->number, slot->number, slot->isID);
    };
    if (!doSelectiveLoad) return start();

    const auto saveSystem = KickStarter::saveSystem();
    // The options live in the save system, which other loads share, and must be in place before
    // the load starts.
    saveSystem->SetSelectiveLoadOptions(selectiveLoad);
    const bool started = start();
    // Only a failed start resets them, so that this action's choice does not carry over to a later
    // load. After a good start they are left alone, because the load may still be under way when
    // this returns.
    if (!started) saveSystem->SetSelectiveLoadOptions({});
    return started;
}

// ActionManageSaves

void ActionManageSaves::Describe(host::Type<ActionManageSaves>& type) {
    PW_FIELDS(type.Base<SaveSlotAction>(), manageSaveType);
    type.About("manageSaveType",
               "whether the save is deleted or takes the label held by varID; the autosave keeps its");
}

// manageSaveType is not set, because its default is already DeleteSave.
std::shared_ptr<ActionManageSaves> ActionManageSaves::CreateNew_DeleteSave(std::string menu, std::string element,
                                                                           int position) {
    auto action = CreateNew<ActionManageSaves>();
    action->AimAtPosition(std::move(menu), std::move(element), position);
    return action;
}

// Builds on the delete action for its aim at a position, then changes the type. The type must be
// set here, or the action would delete the save it was meant to rename.
std::shared_ptr<ActionManageSaves> ActionManageSaves::CreateNew_RenameSave(std::string menu, std::string element,
                                                                           int labelVariableID, int position) {
    auto action = CreateNew_DeleteSave(std::move(menu), std::move(element), position);
    action->manageSaveType = ManageSaveType::RenameSave;
    action->varID = labelVariableID;
    return action;
}

// Works at once and finishes on every path; it subscribes to no events. The slot is settled first,
// so a missing position variable ends the action before any save is touched.
float ActionManageSaves::Run() {
    const auto slot = ChooseSlot();
    if (!slot) {
        LogWarning(fmt::format("Could not {} - no variable found.", host::EnumName(manageSaveType)));
        return Finish();
    }
    // FindList keeps silent about empty names, so the warning is given here. It does not stop the
    // action, which goes on with the bare position. Slots given by ID need no list and are left
    // out.
    if (!slot->isID && (menuName.empty() || elementName.empty())) {
        LogWarning(fmt::format("No SavesList element referenced when trying to find save slot {}", slot->number));
    }
    manageSaveType == ManageSaveType::RenameSave
        ? Rename(*slot)
        : KickStarter::saveSystem()->DeleteSave(slot->number, slot->number, slot->isID);
    return Finish();
}

// Each refusal returns before the save system is called, so the save keeps its old label when the
// variable is missing.
void ActionManageSaves::Rename(Slot slot) const {
    if (selectSaveType == SelectSaveType::Autosave) return LogWarning("The Autosave file cannot be renamed.");
    const auto label = LabelIn(varID);
    if (!label) return LogWarning("Could not rename save - no variable found.");
    const auto saveSystem = KickStarter::saveSystem();
    // Renaming has one call for IDs and one for positions, so isID picks between them instead of
    // being passed on.
    slot.isID ? saveSystem->RenameSaveByID(*label, slot.number) : saveSystem->RenameSave(*label, slot.number);
}

// ActionManageProfiles

void ActionManageProfiles::Describe(host::Type<ActionManageProfiles>& type) {
    PW_FIELDS(type.Base<Action>(), manageProfileType, deleteProfileType, profileIndex, profileIndexParameterID, varID,
              slotVarID, useCustomLabel, menuName, elementName);
    type.About("manageProfileType", "what it does; all but CreateProfile act on the profile deleteProfileType chooses")
        .About("deleteProfileType",
               "how the profile is chosen: the active one, a position, one from slotVarID, or an id")
        .About("profileIndex", "the profile's position in the profiles list, from 0, or with SetProfileID its id")
        .About("profileIndexParameterID", "the parameter that sets profileIndex instead, or -1")
        .About("varID", "the global string variable that holds the label for a rename or a new profile")
        .About("slotVarID", "the global integer variable that holds the position, with SlotIndexFromVariable")
        .About("useCustomLabel", "a new profile takes the label held by varID, not the default one")
        .About("menuName", "the menu of the profiles list that a position counts in, by title")
        .About("elementName", "that profiles list, by title: a position counts from its first shown entry");
}

// With -1 the profile gets the default label; 0 is a real variable ID and turns the custom label
// on. No profile is chosen, since Run creates before it looks at deleteProfileType.
std::shared_ptr<ActionManageProfiles> ActionManageProfiles::CreateNew_CreateProfile(int labelVariableID) {
    auto action = CreateNew<ActionManageProfiles>();
    action->useCustomLabel = labelVariableID >= 0;
    action->varID = labelVariableID;
    return action;
}

// Also the base for the rename and switch factories, which set another type on its result.
std::shared_ptr<ActionManageProfiles> ActionManageProfiles::CreateNew_DeleteProfile(DeleteProfileType which,
                                                                                    std::string menu,
                                                                                    std::string element, int number) {
    auto action = CreateNew<ActionManageProfiles>();
    action->manageProfileType = ManageProfileType::DeleteProfile;
    action->deleteProfileType = which;
    action->menuName = std::move(menu);
    action->elementName = std::move(element);
    // The number goes into both fields, and the kind of choice decides which is read. With
    // SlotIndexFromVariable and 7, variable 7 holds the position and profileIndex is ignored; with
    // SetProfileID and 7, profile 7 is meant and slotVarID is ignored.
    action->profileIndex = action->slotVarID = number;
    return action;
}

std::shared_ptr<ActionManageProfiles> ActionManageProfiles::CreateNew_RenameProfile(int labelVariableID,
                                                                                    DeleteProfileType which,
                                                                                    std::string menu,
                                                                                    std::string element, int number) {
    auto action = CreateNew_DeleteProfile(which, std::move(menu), std::move(element), number);
    action->manageProfileType = ManageProfileType::RenameProfile;
    action->varID = labelVariableID;
    return action;
}

std::shared_ptr<ActionManageProfiles> ActionManageProfiles::CreateNew_SwitchActiveProfile(DeleteProfileType which,
                                                                                          std::string menu,
                                                                                          std::string element,
                                                                                          int number) {
    auto action = CreateNew_DeleteProfile(which, std::move(menu), std::move(element), number);
    action->manageProfileType = ManageProfileType::SwitchActiveProfile;
    return action;
}

void ActionManageProfiles::AssignValues(const ActionParameters* parameters) {
    profileIndex = AssignInteger(parameters, profileIndexParameterID, profileIndex);
}

/// Empty when none is called for; nothing when its variable is missing.
std::optional<std::string> ActionManageProfiles::Label() const {
    // Deleting, switching and creating with the default label skip the lookup, so a missing
    // variable cannot block them.
    const bool isNeeded = manageProfileType == ManageProfileType::RenameProfile ||
                          (manageProfileType == ManageProfileType::CreateProfile && useCustomLabel);
    return isNeeded ? LabelIn(varID) : "";
}

// A chain of checks in which only one branch runs: profiles must be enabled, then a label that is
// called for must exist, and only then is anything changed. Creating comes before the tests of
// deleteProfileType, as a new profile has no existing one to choose. Every path finishes in the
// same call.
float ActionManageProfiles::Run() {
    const auto label = Label();
    if (!KickStarter::settingsManager()->useProfiles) {
        LogWarning("Save game profiles are not enabled - please set in Settings Manager to use this Action.");
    } else if (!label) {
        LogWarning(fmt::format("Could not {} - no variable found.", host::EnumName(manageProfileType)));
    } else if (manageProfileType == ManageProfileType::CreateProfile) {
        Options::CreateProfile(*label);
    } else if (deleteProfileType == DeleteProfileType::ActiveProfile) {
        ManageByID(Options::GetActiveProfileID(), *label);
    } else if (deleteProfileType == DeleteProfileType::SetProfileID) {
        // A negative ID is raised to 0, so -3 acts on profile 0.
        ManageByID(std::max(profileIndex, 0), *label);
    } else {
        ManageByPosition(*label);
    }
    return Finish();
}

// Leaves isRunning alone, unlike SaveSlotAction::Skip, because Run here never waits.
void ActionManageProfiles::Skip() {
    if (!IsReplay()) Run();
}

// The type holds one value, so at most one of the three tests passes. CreateProfile does not reach
// this method, and the label matters only to a rename.
void ActionManageProfiles::ManageByID(int profileID, const std::string& label) const {
    if (manageProfileType == ManageProfileType::DeleteProfile) KickStarter::saveSystem()->DeleteProfileID(profileID);
    if (manageProfileType == ManageProfileType::RenameProfile) Options::RenameProfileID(label, profileID);
    if (manageProfileType == ManageProfileType::SwitchActiveProfile) Options::SwitchProfileID(profileID);
}

void ActionManageProfiles::ManageByPosition(const std::string& label) const {
    // ActiveProfile and SetProfileID were dealt with in Run, so only the two position choices are
    // left.
    const auto given = deleteProfileType == DeleteProfileType::SetSlotIndex ? profileIndex : PositionIn(slotVarID);
    if (!given) return LogWarning(fmt::format("Could not {} - no variable found.", host::EnumName(manageProfileType)));
    const auto position = FindProfilePosition(*this, "ProfilesLst", menuName, elementName, *given);
    // No warning is needed, as FindProfilePosition has already logged why the list cannot be used.
    if (!position) return;
    // Both values must go on together into whichever call follows, so that delete, rename and
    // switch all count profiles the same way.
    const auto [index, includeActive] = *position;
    if (manageProfileType == ManageProfileType::DeleteProfile)
        KickStarter::saveSystem()->DeleteProfile(index, includeActive);
    if (manageProfileType == ManageProfileType::RenameProfile) Options::RenameProfile(label, index, includeActive);
    if (manageProfileType == ManageProfileType::SwitchActiveProfile) Options::SwitchProfile(index, includeActive);
}

// ActionSaveCheck

void ActionSaveCheck::Describe(host::Type<ActionSaveCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), saveCheck, includeAutoSaves, checkByElementIndex, checkByName, intValue,
              checkParameterID, intCondition, menuName, elementName, profileVarID);
    type.About("saveCheck", "what it tests")
        .About("includeAutoSaves", "NumberOfSaveGames counts the autosave too")
        .About("checkByElementIndex", "intValue is a position in the list named by menuName and elementName, not an id")
        .About("checkByName", "kept for editing tools; the check does not read it")
        .About("intValue", "the number of saves or profiles to compare with, or the slot or profile tested")
        .About("checkParameterID", "the parameter that sets intValue instead, or -1")
        .About("intCondition", "how the number of saves or profiles must compare with intValue")
        .About("menuName", "the menu of the saves or profiles list, by title, with checkByElementIndex")
        .About("elementName", "that list, by title: a position counts from its first shown entry")
        .About("profileVarID", "the global string variable that holds the profile name, with DoesProfileNameExist");
}

// Checks that compare with no number leave the value at 0. checkByElementIndex stays false, so the
// factories for slots and profiles test IDs; testing a position means setting that flag and the
// list names afterwards.
std::shared_ptr<ActionSaveCheck> ActionSaveCheck::Make(SaveCheck check, int value) {
    auto action = CreateNew<ActionSaveCheck>();
    action->saveCheck = check;
    action->intValue = value;
    return action;
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_NumberOfSaveGames(int number, bool countAutosave,
                                                                              IntCondition condition) {
    auto action = Make(SaveCheck::NumberOfSaveGames, number);
    action->includeAutoSaves = countAutosave;
    action->intCondition = condition;
    return action;
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_NumberOfProfiles(int number, IntCondition condition) {
    auto action = Make(SaveCheck::NumberOfProfiles, number);
    action->intCondition = condition;
    return action;
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_IsSlotEmpty(int saveID) {
    return Make(SaveCheck::IsSlotEmpty, saveID);
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_IsSavingPossible() {
    return Make(SaveCheck::IsSavingPossible);
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_DoesProfileExist(int profileID) {
    return Make(SaveCheck::DoesProfileExist, profileID);
}

// Takes the ID of the variable that holds the name, not the name itself, so the name is read when
// the check runs.
std::shared_ptr<ActionSaveCheck> ActionSaveCheck::DoesProfileNameExist(int labelVariableID) {
    auto action = Make(SaveCheck::DoesProfileNameExist);
    action->profileVarID = labelVariableID;
    return action;
}

void ActionSaveCheck::AssignValues(const ActionParameters* parameters) {
    intValue = AssignInteger(parameters, checkParameterID, intValue);
}

// Each case returns its own answer. Where the tested thing cannot be determined, such as a missing
// name variable or a list with a fixed profile, the answer is false.
bool ActionSaveCheck::CheckCondition() {
    switch (saveCheck) {
        case SaveCheck::NumberOfSaveGames:
            // The count goes on the left and intValue on the right, an order that matters for
            // conditions other than equality.
            return Holds(KickStarter::saveSystem()->GetNumSaves(includeAutoSaves), intCondition, intValue);
        case SaveCheck::NumberOfProfiles: return Holds(Options::GetNumProfiles(), intCondition, intValue);
        case SaveCheck::IsSavingPossible: return !PlayerMenus::IsSavingLocked(this);
        case SaveCheck::IsSlotEmpty:
            // The slot counts as empty when no save exists for it. With an ID the number is used
            // as it stands; with a position it is first shifted by the list, so intValue 1 in a
            // list scrolled by 4 tests position 5.
            if (!checkByElementIndex) return !SaveSystem::DoesSaveExist(intValue);
            return !SaveSystem::DoesSaveExist(SavePosition(*this, menuName, elementName, intValue), 0, false);
        case SaveCheck::DoesProfileExist: {
            if (!checkByElementIndex) return Options::DoesProfileIDExist(intValue);
            const auto position = FindProfilePosition(*this, "ProfilesList", menuName, elementName, intValue);
            // With no position, as for a list of one fixed profile, the && gives false without
            // asking Options.
            return position && Options::DoesProfileExist(position->index, position->includeActive);
        }
        case SaveCheck::DoesProfileNameExist: {
            const auto label = LabelIn(profileVarID);
            if (!label) LogWarning("Could not check for profile name - no variable found.");
            return label && Options::DoesProfileExist(*label);
        }
    }
    // Reached only if saveCheck holds a value outside the enum, since each case above returns.
    return false;
}

// ActionOptionSet

void ActionOptionSet::Describe(host::Type<ActionOptionSet>& type) {
    PW_FIELDS(type.Base<Action>(), method, index, indexParameterID, volume, volumeParameterID, splitLanguageType);
    type.About("method", "which option it sets")
        .About("index", "the language, by its place in the speech manager's list; for Subtitles, 1 for on")
        .About("indexParameterID", "the parameter that sets index instead, or -1")
        .About("volume", "the new volume, from 0 for silent to 1 for full")
        .About("volumeParameterID", "the parameter that sets volume instead, or -1")
        .About("splitLanguageType", "with separate voice and text languages, which of them it sets");
}

// Takes both numbers although a method reads just one of them; the factories pass 0 for the other.
std::shared_ptr<ActionOptionSet> ActionOptionSet::Make(OptionSetMethod option, int newIndex, float newVolume) {
    auto action = CreateNew<ActionOptionSet>();
    action->method = option;
    action->index = newIndex;
    action->volume = newVolume;
    return action;
}

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_Language(int language, SplitLanguageType split) {
    auto action = Make(OptionSetMethod::Language, language, 0);
    action->splitLanguageType = split;
    return action;
}

// Stored as 1 or 0 because the subtitles share the integer index with the language.
std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_Subtitles(bool areOn) {
    return Make(OptionSetMethod::Subtitles, areOn ? 1 : 0, 0);
}

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_SFXVolume(float newVolume) {
    return Make(OptionSetMethod::SFXVolume, 0, newVolume);
}

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_MusicVolume(float newVolume) {
    return Make(OptionSetMethod::MusicVolume, 0, newVolume);
}

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_SpeechVolume(float newVolume) {
    return Make(OptionSetMethod::SpeechVolume, 0, newVolume);
}

// Both numbers are assigned whatever the method is; Run reads only the one that its method needs.
void ActionOptionSet::AssignValues(const ActionParameters* parameters) {
    index = AssignInteger(parameters, indexParameterID, index);
    volume = AssignFloat(parameters, volumeParameterID, volume);
}

float ActionOptionSet::Run() {
    switch (method) {
        case OptionSetMethod::Language: SetLanguage(); break;
        // Only 1 turns subtitles on. Any other number, such as 2 or -1, turns them off.
        case OptionSetMethod::Subtitles: Options::SetSubtitles(index == 1); break;
        // The volume is passed on as it stands, here and in the next two cases, with no clamping
        // to the range from 0 to 1.
        case OptionSetMethod::SFXVolume: Options::SetSFXVolume(volume); break;
        case OptionSetMethod::SpeechVolume: Options::SetSpeechVolume(volume); break;
        case OptionSetMethod::MusicVolume: Options::SetMusicVolume(volume); break;
    }
    return Finish();
}

void ActionOptionSet::SetLanguage() const {
    const auto speech = KickStarter::speechManager();
    // With three languages the valid indices are 0 to 2, and 3 or -1 gives the warning and changes
    // nothing. std::ssize is signed, so the comparison with an int index does not mix signs. A
    // missing speech manager ends here as well, before it is used.
    if (!speech || index < 0 || index >= std::ssize(speech->languages)) {
        return LogWarning(fmt::format("Could not set language to index: {} - does this language exist?", index));
    }
    // When voice and text are not separate, splitLanguageType is ignored and only SetLanguage is
    // called.
    const auto split = speech->separateVoiceAndTextLanguages ? splitLanguageType : SplitLanguageType::TextOnly;
    // Each test excludes one value instead of naming what it accepts, so a value that is neither
    // VoiceOnly nor TextOnly passes both and sets both languages.
    if (split != SplitLanguageType::VoiceOnly) Options::SetLanguage(index);
    if (split != SplitLanguageType::TextOnly) Options::SetVoiceLanguage(index);
}

}  // namespace PW
