/*
 * Carries out the actions with which an action list changes scene, preloads, adds or removes one,
 * tests the scene or its attributes, and alters the open scene's settings. AssignValues comes
 * first and lets parameters and constant ids stand in for the authored fields; Run or
 * CheckCondition then works with the result. A scene travels as a SceneKey, and std::visit hands
 * its number or name to the matching overload of the scene changer, so both forms share one path.
 * Switching, preloading and changing settings end within one Run, while ActionSceneAdd may be run
 * repeatedly until a scene event or a call limit ends its wait.
 */
#include "persistence/actions/scene_actions.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "characters/char.h"
#include "characters/navigation_mesh.h"
#include "characters/player_start.h"
#include "characters/sorting_map.h"
#include "core/conditions.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "host/physics2d/collider2d.h"
#include "inventory/inv_var.h"
#include "persistence/constant_id.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/scene_choices.h"
#include "persistence/sub_scene.h"
#include "scene_objects/tint_map.h"

namespace PW {

namespace {

// SceneChoice is a plain struct beside the Action base, so its fields are registered on the type
// of each action that inherits them. A new field in SceneChoice has to be listed here to reach all
// of those actions.
template <class T>
void DescribeSceneChoice(host::Type<T>& type) {
    PW_FIELDS(type, chooseSceneBy, sceneNumber, sceneNumberParameterID, sceneName, sceneNameParameterID);
    type.About("chooseSceneBy", "whether the scene is given by sceneNumber or sceneName")
        .About("sceneNumber", "the scene, by its place in game.json's list, from 0; -1 for none")
        .About("sceneNumberParameterID", "the parameter that sets sceneNumber instead, or -1")
        .About("sceneName", "the scene, by the name of its file without .json; text tokens are replaced")
        .About("sceneNameParameterID", "the parameter that sets sceneName instead, or -1");
}

// A number is unset when negative and a name when empty. SceneKey(0) is therefore a real choice,
// the first scene, while SceneKey(-1) and SceneKey("") mean that there is no scene.
bool IsUnset(const SceneKey& scene) {
    const auto* index = std::get_if<int>(&scene);
    return index ? *index < 0 : std::get<std::string>(scene).empty();
}

// Brings both forms to a build index, the form in which the load and unload handlers compare
// scenes. A number passes through as it is, without a check against the build list.
int IndexOf(const SceneKey& scene) {
    const auto* index = std::get_if<int>(&scene);
    return index ? *index : host::Scenes::BuildIndexOf(std::get<std::string>(scene));
}

// Without a settings manager the answer is no, so callers fall back to the game's own scene data.
bool AllowsSwitching() {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

// Uses the settings of the given sub-scene, not those of the scene that runs the action. The
// source setting picks one list, and a missing settings object or an empty list is passed over
// silently.
void RunStartList(const SubScene& subScene) {
    const auto settings = subScene.GetSceneSettings();
    if (!settings) return;
    if (settings->actionListSource == ActionListSource::AssetFile) {
        if (settings->actionListAssetOnStart) settings->actionListAssetOnStart->Interact();
    } else if (settings->cutsceneOnStart) {
        settings->cutsceneOnStart->Interact();
    }
}

}  // namespace

// The form that was not given goes back to its unset value: Choose(3) leaves an empty name, and
// Choose("Hall") leaves number -1. The parameter ids stay as they were, so a parameter can still
// override the choice in AssignScene.
void SceneChoice::Choose(const SceneKey& scene) {
    const auto* index = std::get_if<int>(&scene);
    chooseSceneBy = index ? ChooseSceneBy::Number : ChooseSceneBy::Name;
    sceneNumber = index ? *index : -1;
    sceneName = index ? "" : std::get<std::string>(scene);
}

// Both forms are assigned whatever chooseSceneBy says, since ChosenScene picks between them later.
// The results overwrite the authored fields, and the present value is passed along as the
// fallback.
void SceneChoice::AssignScene(const ActionParameters* parameters) {
    sceneNumber = Action::AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    sceneName = Action::AssignString(parameters, sceneNameParameterID, sceneName);
}

// Tokens are replaced on each call and sceneName keeps its raw text, so a name that depends on a
// variable follows the value at the time of the call. A name made only of tokens may come out
// empty and then counts as unset.
SceneKey SceneChoice::ChosenScene() const {
    return chooseSceneBy == ChooseSceneBy::Number ? SceneKey(sceneNumber) : SceneKey(PWGame::ConvertTokens(sceneName));
}

// SceneSwitchAction

void SceneSwitchAction::Describe(host::Type<SceneSwitchAction>& type) {
    type.About("The base of the scene-changing actions: how the change looks and where the player lands.");
    // runtimeRelativeMarker is left out of the fields because AssignValues works it out anew.
    PW_FIELDS(type.Base<Action>(), assignScreenOverlay, onlyPreload, relativePosition, relativeMarker, relativeMarkerID,
              relativeMarkerParameterID);
    type.About("assignScreenOverlay", "the last frame of this scene stays over the screen, rather than a cut to black")
        .About("onlyPreload", "the scene is only loaded in the background, to switch to later; needs useAsyncLoading")
        .About("relativePosition", "the player keeps its offset from relativeMarker at its start in the new scene")
        .About("relativeMarker", "the marker that the player's offset is measured from")
        .About("relativeMarkerID", "that marker, by its constant id, when no parameter gives it; 0 uses relativeMarker")
        .About("relativeMarkerParameterID", "the parameter that sets the marker instead, or -1");
}

// Resolves the marker into a separate Ref, so the authored relativeMarker survives for the next
// run. Until this has been called, Switch finds no marker and carries no offset over.
void SceneSwitchAction::AssignValues(const ActionParameters* parameters) {
    runtimeRelativeMarker = AssignFile(parameters, relativeMarkerParameterID, relativeMarkerID, relativeMarker);
}

// The generic lambda is compiled once for int and once for std::string, so CanChangeScene and
// ChangeScene get the key in its own type. A refused change returns without a message from here,
// and the caller still finishes its action.
void SceneSwitchAction::Switch(const SceneKey& scene, bool reload) const {
    const auto changer = KickStarter::sceneChanger();
    std::visit(
        [&](const auto& key) {
            // Asked first, or the offset of a refused change would displace the player in some later scene.
            if (!changer->CanChangeScene(key, reload)) return;
            // A marker that could not be resolved does not stop the change; the player then simply
            // arrives without an offset.
            if (relativePosition && !onlyPreload && runtimeRelativeMarker)
                changer->SetRelativePosition(runtimeRelativeMarker);
            // Takes the same reload value as the check above, so that the question asked and the
            // change made agree.
            changer->ChangeScene(key, true, reload, assignScreenOverlay);
        },
        scene);
}

// Loads in the background without leaving the scene. When asynchronous loading is off, nothing is
// loaded and only a warning is logged.
void SceneSwitchAction::Preload(const SceneKey& scene) const {
    const auto settings = KickStarter::settingsManager();
    if (settings->useAsyncLoading)
        return std::visit([](const auto& key) { KickStarter::sceneChanger()->PreloadScene(key); }, scene);
    // The loading screen is named first as the obstacle. With useAsyncLoading off and
    // useLoadingScreen on, the first text appears; with both off, the second one asks for
    // asynchronous loading.
    LogWarning(settings->useLoadingScreen
                   ? "Scenes cannot be preloaded when loading scenes are used in the Settings Manager."
                   : "To pre-load scenes, 'Load scenes asynchronously?' must be enabled in the Settings Manager.");
}

// ActionScene

ActionScene::ActionScene()
    : SceneSwitchAction(
          ActionCategory::Scene, "Switch",
          "Moves the Player to a new scene. The scene must be listed in Engine's Build Settings. By default, the "
          "screen will cut to black during the transition, but the last frame of the current scene can instead be "
          "overlayed. This allows for cinematic effects: if the next scene fades in, it will cause a crossfade effect; "
          "if the next scene doesn't fade, it will cause a straight cut.") {}

void ActionScene::Describe(host::Type<ActionScene>& type) {
    PW_FIELDS(type.Base<SceneSwitchAction>(), forceReload);
    DescribeSceneChoice(type);
    type.About("forceReload", "the scene is opened afresh even when it is the one already open");
    // Gives two of the shared fields a wording that speaks of going to a scene, after
    // DescribeSceneChoice has given its general one.
    type.About("chooseSceneBy", "whether the scene is given by sceneNumber (its place in game.json) or sceneName")
        .About("sceneName", "the scene to go to: the name of its file without .json");
}

// Only fills in fields; the scene changes when the action is run. No relative marker is set, so
// the player keeps no offset unless the caller adds one to the returned action.
std::shared_ptr<ActionScene> ActionScene::CreateNew_Switch(const SceneKey& scene, bool reload,
                                                           bool overlayCurrentScreen) {
    auto action = CreateNew<ActionScene>();
    action->Choose(scene);
    action->forceReload = reload;
    action->assignScreenOverlay = overlayCurrentScreen;
    return action;
}

// Starts from a switch with default arguments. Reloading and the screen overlay stay off, and
// Preload reads neither. Setting onlyPreload also makes NumSockets return 1, so the list can go on
// after this action.
std::shared_ptr<ActionScene> ActionScene::CreateNew_PreloadOnly(const SceneKey& scene) {
    auto action = CreateNew_Switch(scene);
    action->onlyPreload = true;
    return action;
}

// Each base resolves its own part: the first call the marker, the second the scene. Dropping
// either would leave the parameters of that part without effect.
void ActionScene::AssignValues(const ActionParameters* parameters) {
    SceneSwitchAction::AssignValues(parameters);
    AssignScene(parameters);
}

// An unset scene, such as number -1 or an empty name, ends the action without a warning. The scene
// is fetched once, so the test and the switch see the same converted name.
float ActionScene::Run() {
    if (const auto scene = ChosenScene(); !IsUnset(scene)) onlyPreload ? Preload(scene) : Switch(scene, forceReload);
    return Finish();
}

// ActionSceneSwitchPrevious

ActionSceneSwitchPrevious::ActionSceneSwitchPrevious()
    : SceneSwitchAction(ActionCategory::Scene, "Switch previous",
                        "Moves the Player to the previously-loaded scene. By default, the screen will cut to black "
                        "during the transition, but the last frame of the current scene can instead be overlayed. This "
                        "allows for cinematic effects: if the next scene fades in, it will cause a crossfade effect; "
                        "if the next scene doesn't fade, it will cause a straight cut.") {}

void ActionSceneSwitchPrevious::Describe(host::Type<ActionSceneSwitchPrevious>& type) {
    PW_FIELDS(type.Base<SceneSwitchAction>(), useActivePlayer);
    type.About("useActivePlayer", "with player switching, the active player's previous scene rather than the game's");
}

std::shared_ptr<ActionSceneSwitchPrevious> ActionSceneSwitchPrevious::CreateNew(bool overlayCurrentScreen) {
    // The qualifier is needed: inside this class, the plain name CreateNew finds the factory being
    // defined here, which hides the template of the base.
    auto action = Action::CreateNew<ActionSceneSwitchPrevious>();
    action->assignScreenOverlay = overlayCurrentScreen;
    return action;
}

// Works like a switch whose target comes from the scene changer's records instead of authored
// fields.
float ActionSceneSwitchPrevious::Run() {
    const auto changer = KickStarter::sceneChanger();
    // Both conditions are needed. With player switching off, useActivePlayer has no effect and the
    // game's previous scene is used.
    const bool forPlayer = useActivePlayer && AllowsSwitching();
    // Asks for the scene in the form in which scenes are stored, so no translation between name
    // and number is needed. The key type follows from that, and IsUnset covers both ways of saying
    // that nothing is recorded: a negative index or an empty name.
    const auto scene = SceneChanger::ReferencesScenesByName() ? SceneKey(changer->GetPreviousSceneName(forPlayer))
                                                              : SceneKey(changer->GetPreviousSceneIndex(forPlayer));
    if (IsUnset(scene)) {
        LogWarning("Cannot load previous scene as there is no data stored - is this the first scene in the game?");
    } else if (onlyPreload && !relativePosition) {
        Preload(scene);
    } else {
        // This action has no reload field, so it never forces the scene to be opened afresh.
        Switch(scene, false);
    }
    return Finish();
}

// ActionSceneAdd

ActionSceneAdd::ActionSceneAdd()
    : Action(ActionCategory::Scene, "Add or remove",
             "Adds or removes a scene without affecting any other open scenes.") {}

void ActionSceneAdd::Describe(host::Type<ActionSceneAdd>& type) {
    PW_FIELDS(type.Base<Action>(), sceneAddRemove, runCutsceneOnStart, runCutsceneIfAlreadyOpen);
    DescribeSceneChoice(type);
    type.About("sceneAddRemove", "whether the scene is opened beside the others or closed")
        .About("runCutsceneOnStart", "the added scene's start list runs once it has opened")
        .About("runCutsceneIfAlreadyOpen", "that start list runs also when the scene was open already");
}

// runCutsceneIfAlreadyOpen stays false, so even with runStartCutscene set, a scene that is open
// already does not run its start list again.
std::shared_ptr<ActionSceneAdd> ActionSceneAdd::CreateNew_Add(const SceneKey& scene, bool runStartCutscene) {
    auto action = CreateNew<ActionSceneAdd>();
    action->Choose(scene);
    action->runCutsceneOnStart = runStartCutscene;
    return action;
}

// Reuses the add factory and turns the direction round. The start list flags stay false and play
// no part in a removal.
std::shared_ptr<ActionSceneAdd> ActionSceneAdd::CreateNew_Remove(const SceneKey& scene) {
    auto action = CreateNew_Add(scene);
    action->sceneAddRemove = SceneAddRemove::Remove;
    return action;
}

// Called again and again while it returns Wait(). isRunning tells the first call, which starts the
// work, from the later ones, which only look whether the event has come. If Begin starts nothing
// to wait for, the same call goes on to Finish().
float ActionSceneAdd::Run() {
    // Caps the wait, so that an event that never comes cannot hold up the list for good. The
    // counter is tested before it goes up: calls 1 to 50 see 0 to 49 and wait, and call 51 sees 50
    // and finishes.
    constexpr int maxIterations = 50;
    if (!isRunning) Begin();
    if (awaitingCallback && numIterations++ < maxIterations) return Wait();
    // Needed after a wait that ran out: it detaches the handlers, so an event that comes late no
    // longer reaches this action. A scene that loads after the limit therefore does not get its
    // start list run from here.
    StopWaiting();
    return Finish();
}

// Starts the add or removal and leaves awaitingCallback true only if there is an event to wait
// for. Each early return leaves it false, which lets Run finish at once.
void ActionSceneAdd::Begin() {
    // Drops subscriptions that may remain from an earlier run that was broken off, so one event is
    // not handled twice.
    StopWaiting();
    numIterations = 0;
    // Logs the conflict but does not stop; the scene is still added or removed.
    if (KickStarter::sceneSettings()->OverridesCameraPerspective()) {
        LogError(
            "The current scene overrides the default camera perspective - this feature should not be used in "
            "conjunction with multiple-open scenes.");
    }
    const auto scene = ChosenScene();
    if (IsUnset(scene)) return;
    // Has to be set before either subscription, because the handlers compare each event's scene
    // with it.
    awaitedScene_ = IndexOf(scene);

    const auto changer = KickStarter::sceneChanger();
    if (sceneAddRemove == SceneAddRemove::Remove) {
        // The changer's answer says whether an unload is under way. Subscribing only in that case
        // keeps the action from waiting for an event that was not set off.
        awaitingCallback = std::visit([&](const auto& key) { return changer->RemoveScene(key); }, scene);
        if (awaitingCallback) host::Scenes::Unloaded().Subscribe(this, &ActionSceneAdd::OnSceneUnloaded);
        return;
    }
    // A false answer means that no load was started, which is also the case when the scene is open
    // already. The lines below deal with that case, since no load event will come to run the start
    // list.
    awaitingCallback = std::visit([&](const auto& key) { return changer->AddSubScene(key); }, scene);
    if (awaitingCallback) return host::Scenes::Loaded().Subscribe(this, &ActionSceneAdd::OnSceneLoaded);
    const auto open = changer->GetSubScene(awaitedScene_);
    // Both flags are required here, while a freshly loaded scene needs only runCutsceneOnStart. A
    // scene without a SubScene is skipped without a message.
    if (open && runCutsceneOnStart && runCutsceneIfAlreadyOpen) RunStartList(*open);
}

// Ends any wait and may be called when there is none. It clears both events whichever was
// subscribed, so callers need not know whether a load or an unload was awaited.
void ActionSceneAdd::StopWaiting() {
    awaitingCallback = false;
    host::Scenes::Loaded().UnsubscribeAll(this);
    host::Scenes::Unloaded().UnsubscribeAll(this);
}

void ActionSceneAdd::OnSceneLoaded(host::Scene* scene, host::LoadSceneMode /*mode*/) {
    // Other scenes may load during the wait; their events are ignored and the subscription stays.
    if (scene->BuildIndex() != awaitedScene_) return;
    // The wait ends before the start list is run, so the handler is already detached if that list
    // loads further scenes. The action itself finishes in its next Run.
    StopWaiting();
    if (const auto subScene = KickStarter::sceneChanger()->GetSubScene(awaitedScene_)) {
        if (runCutsceneOnStart) RunStartList(*subScene);
        return;
    }
    // The scene did load, so the wait is over all the same; without a SubScene there are no
    // settings from which to take a start list.
    LogWarning(
        fmt::format("Could not find SubScene class for scene {} - is it added to Engine's Build Settings?\nIf this is "
                    "a non-PW scene, add a SubScene component to it and check 'Self Initialise'.",
                    scene->Name()));
}

void ActionSceneAdd::OnSceneUnloaded(host::Scene* scene) {
    // A null scene has no build index to compare and is taken as the awaited one, so that the wait
    // does not last until the limit.
    if (!scene || scene->BuildIndex() == awaitedScene_) StopWaiting();
}

// ActionSceneCheck

ActionSceneCheck::ActionSceneCheck()
    : ActionCheck(ActionCategory::Scene, "Check", "Queries either the current scene, or the last one visited.") {}

void ActionSceneCheck::Describe(host::Type<ActionSceneCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), sceneToCheck, playerID, playerParameterID, chooseSceneByPlayerSwitching,
              intCondition);
    DescribeSceneChoice(type);
    type.About("sceneToCheck", "whether the current scene or the one visited before it is checked")
        .About("playerID", "with player switching, the player whose scene is checked; -1 for the game's")
        .About("playerParameterID", "the parameter that sets playerID instead, or -1")
        .About("chooseSceneByPlayerSwitching",
               "with playerID: 0 by number, 1 by name, 2 whether it is the current scene; -1 as chooseSceneBy")
        .About("intCondition", "EqualTo is true when the scenes match, NotEqualTo when they differ");
}

// Leaves playerID at -1 and the condition at EqualTo, so the result asks whether the game's
// current or previous scene is the given one.
std::shared_ptr<ActionSceneCheck> ActionSceneCheck::CreateNew(const SceneKey& scene, SceneToCheck which) {
    auto action = Action::CreateNew<ActionSceneCheck>();
    action->Choose(scene);
    action->sceneToCheck = which;
    return action;
}

void ActionSceneCheck::AssignValues(const ActionParameters* parameters) {
    AssignScene(parameters);
    playerID = AssignInteger(parameters, playerParameterID, playerID);
}

// Player 0 counts as a player; only negative ids mean the game. With switching off, an id of 2 is
// ignored too, and the game's scene is checked.
bool ActionSceneCheck::IsAboutPlayer() const { return playerID >= 0 && AllowsSwitching(); }

// Returns number and name together, just as they are recorded. The two may disagree for saved
// data, so CheckCondition derives one from the other before comparing.
std::pair<int, std::string> ActionSceneCheck::CheckedScene() const {
    const bool previous = sceneToCheck == SceneToCheck::Previous;
    if (!IsAboutPlayer()) {
        const auto changer = KickStarter::sceneChanger();
        if (previous) return {changer->PreviousSceneIndex(), changer->PreviousSceneName()};
        return {SceneChanger::CurrentSceneIndex(), SceneChanger::CurrentSceneName()};
    }
    if (const auto record = KickStarter::saveSystem()->GetPlayerData(playerID)) {
        if (previous) return {record->previousScene, record->previousSceneName};
        return {record->currentScene, record->currentSceneName};
    }
    LogWarning(fmt::format("Could not find scene data for Player ID = {}", playerID));
    return {0, ""};
}

// Fetches the recorded scene, brings its number and name into agreement, and compares the form
// asked for. Each comparison ends in "== wantsMatch", which turns the answer round for NotEqualTo:
// a mismatch gives false == false, which is true.
bool ActionSceneCheck::CheckCondition() {
    constexpr int withCurrentScene = 2;
    // The player mode counts only when a player's scene is checked; otherwise -1 hands the choice
    // to chooseSceneBy.
    const int playerMode = IsAboutPlayer() ? chooseSceneByPlayerSwitching : -1;
    // Modes 0 and 1 override chooseSceneBy, so mode 1 compares names even when chooseSceneBy is
    // Number. Mode -1 follows chooseSceneBy, and mode 2 is settled further down without using this
    // value.
    const bool byName = playerMode == 0 || playerMode == 1 ? playerMode == 1 : chooseSceneBy == ChooseSceneBy::Name;
    const bool wantsMatch = intCondition == IntCondition::EqualTo;
    const bool previous = sceneToCheck == SceneToCheck::Previous;
    auto [index, name] = CheckedScene();
    // An empty sceneName asks whether there was no previous scene at all. This has to be answered
    // before the test for a missing previous scene below, which would warn and return false.
    if (previous && byName && sceneName.empty() && playerMode != withCurrentScene) return name.empty() == wantsMatch;

    // Only the form in which scenes are stored is sure to be right after the build list has changed.
    const bool storedByName = SceneChanger::ReferencesScenesByName();
    if (storedByName) {
        // With a recorded name "Hall" that now stands at place 4, the index becomes 4 whatever
        // number was saved with it. The other branch does the reverse and looks up the name from
        // the index.
        index = host::Scenes::BuildIndexOf(name);
    } else {
        name = KickStarter::sceneChanger()->IndexToName(index);
    }
    // Settled ahead of the test for a missing previous scene: an index of -1 does not equal the
    // current scene's, so NotEqualTo then holds without a warning.
    if (playerMode == withCurrentScene) return (index == SceneChanger::CurrentSceneIndex()) == wantsMatch;
    // With nothing to compare, the check fails for NotEqualTo as well as for EqualTo.
    if (previous && (storedByName ? name.empty() : index == -1)) {
        LogWarning(fmt::format("The Previous scene's {} - is this the game's first scene?",
                               storedByName ? "name is currently empty" : "Build Index is currently -1"));
        return false;
    }
    // Only the recorded side has been reconciled. The authored side is used as it stands, apart
    // from tokens in the name, so the number or name must fit the present build list.
    return (byName ? name == PWGame::ConvertTokens(sceneName) : index == sceneNumber) == wantsMatch;
}

// ActionSceneCheckAttribute

ActionSceneCheckAttribute::ActionSceneCheckAttribute()
    : ActionCheck(ActionCategory::Scene, "Check attribute",
                  "Queries the value of a scene attribute declared in the Scene Manager.") {}

void ActionSceneCheckAttribute::Describe(host::Type<ActionSceneCheckAttribute>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), attributeID, intValue, floatValue, intCondition, boolValue, boolCondition,
              stringValue, checkCase, attributeNumber, isAdditive)
        .AnyNumber("floatValue");
    type.About("attributeID", "the attribute, by its id among the scene settings' attributes")
        .About("intValue", "the number that an integer or pop-up attribute is compared with")
        .About("floatValue", "the number that a decimal attribute is compared with")
        .About("intCondition", "how an integer, pop-up or decimal attribute must compare with its value")
        .About("boolValue", "the value that a Boolean attribute is compared with")
        .About("boolCondition", "whether a Boolean or text attribute must equal its value or differ from it")
        .About("stringValue", "the text that a text attribute is compared with; text tokens are replaced")
        .About("checkCase", "text must match in capitals too")
        .About("attributeNumber", "kept for editing tools; the check does not read it")
        .About("isAdditive", "kept for editing tools; the check does not read it");
}

// Fills only the field that fits the type of the value and leaves the others at their defaults.
// The attribute's own type decides which field is read later: an int 3 given for a decimal
// attribute sets intValue, and the check compares with floatValue, still 0.
std::shared_ptr<ActionSceneCheckAttribute> ActionSceneCheckAttribute::CreateNew(int attribute, const Value& value,
                                                                                bool isCaseSensitive) {
    auto action = Action::CreateNew<ActionSceneCheckAttribute>();
    action->attributeID = attribute;
    action->checkCase = isCaseSensitive;
    if (const auto* flag = std::get_if<bool>(&value)) action->boolValue = *flag ? BoolValue::True : BoolValue::False;
    if (const auto* number = std::get_if<int>(&value)) action->intValue = *number;
    if (const auto* number = std::get_if<float>(&value)) action->floatValue = *number;
    if (const auto* text = std::get_if<std::string>(&value)) action->stringValue = *text;
    return action;
}

// Looks the attribute up in the open scene's settings and lets its type choose both the field and
// the condition to use. An unknown id gives false whichever condition was asked for.
bool ActionSceneCheckAttribute::CheckCondition() {
    const auto attribute = KickStarter::sceneSettings()->GetAttribute(attributeID);
    if (!attribute) {
        LogWarning("Cannot check state of attribute since it cannot be found!");
        return false;
    }
    // Folds both texts to lower case when case is not checked, so "Hall" then equals "HALL".
    const auto comparable = [&](const std::string& text) { return checkCase ? text : host::ToLower(text); };
    switch (attribute->type) {
        case VariableType::Boolean:
            // First asks whether the two Booleans agree, then applies the condition to that
            // answer. An attribute of false with boolValue False agrees, so EqualTo holds and
            // NotEqualTo fails.
            return Holds(boolCondition, attribute->BooleanValue() == (boolValue == BoolValue::True));
        case VariableType::Integer:
        // A pop-up attribute is compared by its number, not by the text of its label.
        case VariableType::PopUp: return Holds(attribute->IntegerValue(), intCondition, intValue);
        case VariableType::Float: return Holds(attribute->FloatValue(), intCondition, floatValue);
        case VariableType::String:
            // Tokens are replaced in stringValue only; the attribute's text is compared as
            // TextValue returns it.
            return Holds(boolCondition,
                         comparable(attribute->TextValue()) == comparable(PWGame::ConvertTokens(stringValue)));
        // Attributes of other types cannot be compared here and fail under either condition.
        default: return false;
    }
}

// ActionNavMesh

ActionNavMesh::ActionNavMesh()
    : Action(ActionCategory::Scene, "Change setting",
             "Changes any of the following scene parameters: NavMesh, Default PlayerStart, Sorting Map, Tint Map, "
             "Cutscene On Load, and Cutscene On Start. When the NavMesh is a Polygon Collider, this Action can also be "
             "used to add or remove holes from it.") {}

void ActionNavMesh::Describe(host::Type<ActionNavMesh>& type) {
    PW_FIELDS(type.Base<Action>(), sceneSetting, changeNavMeshMethod, holeAction, newNavMesh, hole, playerStart,
              sortingMap, tintMap, cutscene, constantID, parameterID, replaceHole, replaceConstantID,
              replaceParameterID);
    type.About("sceneSetting", "which of the scene settings' choices it changes")
        .About("changeNavMeshMethod", "whether the walkable area is replaced, or holes are cut in it or taken out")
        .About("holeAction", "whether hole is added, taken out, or added in place of replaceHole")
        .About("newNavMesh", "the walkable area to use, with DefaultNavMesh and ChangeNavMesh")
        .About("hole", "the shape to add or take out as a hole, with ChangeNumberOfHoles")
        .About("playerStart", "the new default player start, with DefaultPlayerStart")
        .About("sortingMap", "the new sorting map, with SortingMap")
        .About("tintMap", "the new tint map, with TintMap")
        .About("cutscene", "the new start or load list, with OnStartCutscene or OnLoadCutscene")
        .About("constantID", "the new choice, by its constant id, when no parameter gives it; 0 uses the field")
        .About("parameterID", "the parameter that sets the new choice instead, or -1")
        .About("replaceHole", "the hole that Replace takes out")
        .About("replaceConstantID", "that hole, by its constant id, when no parameter gives it; 0 uses replaceHole")
        .About("replaceParameterID", "the parameter that sets that hole instead, or -1");
}

// Common start of the factories. The other fields keep their defaults, so a factory adds only the
// object that its setting needs.
std::shared_ptr<ActionNavMesh> ActionNavMesh::Make(SceneSetting setting) {
    auto action = CreateNew<ActionNavMesh>();
    action->sceneSetting = setting;
    return action;
}

// changeNavMeshMethod keeps its default, ChangeNavMesh, which makes AssignValues pick newNavMesh
// rather than hole.
std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeDefaultNavMesh(NavigationMesh* navMesh) {
    auto action = Make(SceneSetting::DefaultNavMesh);
    action->newNavMesh = navMesh;
    return action;
}

// Holes belong to the DefaultNavMesh setting, and changeNavMeshMethod tells them from a
// replacement of the whole mesh. holeAction is Add by default and needs no line here.
std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_AddNavMeshHole(host::PolygonShape2D* shape) {
    auto action = Make(SceneSetting::DefaultNavMesh);
    action->changeNavMeshMethod = ChangeNavMeshMethod::ChangeNumberOfHoles;
    action->hole = shape;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_RemoveNavMeshHole(host::PolygonShape2D* shape) {
    auto action = CreateNew_AddNavMeshHole(shape);
    action->holeAction = HoleAction::Remove;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeDefaultPlayerStart(PlayerStart* start) {
    auto action = Make(SceneSetting::DefaultPlayerStart);
    action->playerStart = start;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeSortingMap(SortingMap* map) {
    auto action = Make(SceneSetting::SortingMap);
    action->sortingMap = map;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeTintMap(TintMap* map) {
    auto action = Make(SceneSetting::TintMap);
    action->tintMap = map;
    return action;
}

// Shares the cutscene field with the start list factory below; sceneSetting alone decides which of
// the two lists is replaced.
std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeCutsceneOnLoad(Cutscene* list) {
    auto action = Make(SceneSetting::OnLoadCutscene);
    action->cutscene = list;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeCutsceneOnStart(Cutscene* list) {
    auto action = Make(SceneSetting::OnStartCutscene);
    action->cutscene = list;
    return action;
}

// Puts the one object that the setting calls for into runtimeChoice, whatever its type. constantID
// and parameterID serve all the fields, so sceneSetting must be final before this call, or Run
// would read an object of the wrong kind.
void ActionNavMesh::AssignValues(const ActionParameters* parameters) {
    const auto assign = [&](const auto& field) {
        runtimeChoice = AssignFile(parameters, parameterID, constantID, field);
    };
    switch (sceneSetting) {
        case SceneSetting::DefaultNavMesh:
            changeNavMeshMethod == ChangeNavMeshMethod::ChangeNavMesh ? assign(newNavMesh) : assign(hole);
            break;
        case SceneSetting::DefaultPlayerStart: assign(playerStart); break;
        case SceneSetting::SortingMap: assign(sortingMap); break;
        case SceneSetting::TintMap: assign(tintMap); break;
        case SceneSetting::OnStartCutscene:
        case SceneSetting::OnLoadCutscene: assign(cutscene); break;
    }
    // Resolved for every setting, but read only when a hole is replaced.
    runtimeReplaceHole = AssignFile(parameters, replaceParameterID, replaceConstantID, replaceHole);
}

// Without a resolved object nothing is changed, so this action cannot clear a setting. The early
// return also lets the code below dereference runtimeChoice.
float ActionNavMesh::Run() {
    if (!runtimeChoice) return Finish();
    auto& settings = *KickStarter::sceneSettings();
    switch (sceneSetting) {
        case SceneSetting::DefaultNavMesh: ChangeNavigation(settings); break;
        case SceneSetting::DefaultPlayerStart:
            settings.defaultPlayerStart = runtimeChoice.As<PlayerStart>();
            WarnUnlessSaved("new default PlayerStart");
            break;
        case SceneSetting::SortingMap:
            ChangeSortingMap(settings, *runtimeChoice.As<SortingMap>());
            WarnUnlessSaved("new SortingMap");
            break;
        case SceneSetting::TintMap:
            ChangeTintMap(settings, *runtimeChoice.As<TintMap>());
            WarnUnlessSaved("new TintMap");
            break;
        case SceneSetting::OnStartCutscene:
        case SceneSetting::OnLoadCutscene: ChangeList(settings); break;
    }
    return Finish();
}

// The type of the resolved object decides what happens: a NavigationMesh replaces the area, and
// anything else is taken as a hole shape for the present mesh. Hole changes give no ConstantID
// warning.
void ActionNavMesh::ChangeNavigation(SceneSettings& settings) const {
    if (const auto navMesh = runtimeChoice.As<NavigationMesh>()) {
        ChangeNavMesh(settings, *navMesh);
        WarnUnlessSaved("new NavMesh");
    } else if (settings.navMesh) {
        const auto shape = runtimeChoice.As<host::PolygonShape2D>();
        // Replace takes the add branch here and removes the old hole on the next line. If
        // replaceHole could not be resolved, Replace works as a plain Add.
        holeAction == HoleAction::Remove ? settings.navMesh->RemoveHole(shape) : settings.navMesh->AddHole(shape);
        if (holeAction == HoleAction::Replace && runtimeReplaceHole) settings.navMesh->RemoveHole(runtimeReplaceHole);
    }
    // Characters under way may be following paths worked out on the former area, so each one is
    // asked to recalculate after the change. This loop has to stay below the edits above.
    for (Char* character : KickStarter::stateHandler()->Characters()) character->RecalculateActivePathfind();
}

// Sets one of the two in-scene lists. When the scene takes its lists from asset files, those
// fields are not the ones in use, so the method warns and changes nothing.
void ActionNavMesh::ChangeList(SceneSettings& settings) const {
    if (settings.actionListSource != ActionListSource::InScene) {
        return LogWarning(
            "Warning: As the Scene Manager relies on asset files for its cutscenes, changes made with the 'Scene: "
            "Change setting' Action will not be felt.");
    }
    // Run calls this for the two cutscene settings only, so anything but OnStartCutscene means the
    // load list.
    const bool onStart = sceneSetting == SceneSetting::OnStartCutscene;
    (onStart ? settings.cutsceneOnStart : settings.cutsceneOnLoad) = runtimeChoice.As<Cutscene>();
    WarnUnlessSaved(onStart ? "Cutscene On Start" : "Cutscene On Load");
}

// Called once the change is made and does not undo it; the change then holds in the running game,
// but saved games cannot recognise the object. Needs a non-null runtimeChoice, which Run has
// checked.
void ActionNavMesh::WarnUnlessSaved(std::string_view choice) const {
    if (runtimeChoice->GetComponent<ConstantID>()) return;
    LogWarning(fmt::format("Warning: Changing to {} with no ConstantID - change will not be recognised by saved games.",
                           choice),
               runtimeChoice);
}

}  // namespace PW
