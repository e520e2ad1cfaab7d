/*
 * Works out the current game state on demand from scripted flags, menus, camera, interaction,
 * action lists and conversations, and freezes or releases time and audio when that state changes.
 * The event handlers connected in OnEnable react to state changes, new scenes and added
 * sub-scenes. Scene objects enter and leave through the Register and Unregister overloads, and the
 * handler then works on those lists. Initialise has to run with the other managers already in
 * place, since it calls them unchecked. The system switches are plain flags that are copied to and
 * from saved games.
 */
#include "core/state_handler.h"

#include "actionlists/action_list_manager.h"
#include "actionlists/runtime_variables.h"
#include "cameras/background_camera.h"
#include "cameras/background_image.h"
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "cameras/parallax_2d.h"
#include "characters/char.h"
#include "characters/follow_sorting_map.h"
#include "characters/nav_mesh_base.h"
#include "characters/sorting_map.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/settings_manager.h"
#include "host/audio/audio_source.h"
#include "host/objects/time.h"
#include "host/physics3d/collider3d.h"
#include "interaction/active_input.h"
#include "interaction/arrow_prompt.h"
#include "interaction/highlight.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "interaction/pw_trigger.h"
#include "inventory/container.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"
#include "menus/player_menus.h"
#include "persistence/constant_id.h"
#include "persistence/constant_id_manager.h"
#include "persistence/level_storage.h"
#include "persistence/main_data.h"
#include "persistence/options.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "scene_objects/drag_base.h"
#include "scene_objects/limit_visibility.h"
#include "speech_sound/ambience.h"
#include "speech_sound/music.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/sound.h"

namespace PW {
namespace {

// The listener and the clock have separate switches, so both are set. The zero scale also serves
// as the mark by which UnfreezeTime recognises a frozen game.
void FreezeTime() {
    host::AudioListener::SetPaused(true);
    host::Time::SetScale(0);
}

void UnfreezeTime() {
    // A scale above zero means that time isn't frozen. Returning here keeps a speed that is
    // already in force: at 0.5, for instance, going from Normal to Cutscene leaves it at 0.5.
    if (host::Time::Scale() > 0) return;
    host::AudioListener::SetPaused(false);
    const auto input = KickStarter::playerInput();
    // Goes back to the speed kept by the player input, not simply to 1, so slow motion survives a
    // pause. Without a player input, normal speed is used.
    host::Time::SetScale(input ? input->timeScale : 1);
}

// Builds an object that carries an audio source and then the engine. The source is added and
// configured first, so it is already there when the engine component is created.
template <class Engine>
host::Ref<Engine> CreateSoundtrack(std::string name) {
    const auto object = host::Object::Create(std::move(name));
    const auto source = object->AddComponent<host::AudioSource>();
    source->playOnWake = false;
    // Zero makes the sound fully 2D, so its loudness doesn't depend on where the listener is.
    source->spatialBlend = 0;
    return object->AddComponent<Engine>();
}

}  // namespace

// Makes the switches callable by name through the host. The names are strings kept apart from the
// C++ identifiers, so a renamed method or a new switch needs a change here too.
void StateHandler::Describe(host::Type<StateHandler>& type) {
    type.About("Drives the framework each frame, holds the system switches and tells the game state.");
    type.Operation("SetPWState", &StateHandler::SetPWState)
        .Operation("SetCursorSystem", &StateHandler::SetCursorSystem)
        .Operation("SetInputSystem", &StateHandler::SetInputSystem)
        .Operation("SetInteractionSystem", &StateHandler::SetInteractionSystem)
        .Operation("SetDraggableSystem", &StateHandler::SetDraggableSystem)
        .Operation("SetMenuSystem", &StateHandler::SetMenuSystem)
        .Operation("SetMovementSystem", &StateHandler::SetMovementSystem)
        .Operation("SetCameraSystem", &StateHandler::SetCameraSystem)
        .Operation("SetTriggerSystem", &StateHandler::SetTriggerSystem)
        .Operation("SetPlayerSystem", &StateHandler::SetPlayerSystem)
        .Operation("SetEnforceCutsceneMode", &StateHandler::SetEnforceCutsceneMode)
        .Operation("SetEnforcePauseMode", &StateHandler::SetEnforcePauseMode);
}

// The manager is created here because the ConstantID overloads and ConstantIDs() dereference it
// without a check.
StateHandler::StateHandler() : constantIDManager(std::make_unique<ConstantIDManager>()) {}

// Defined in this file, where constant_id_manager.h is included, because std::unique_ptr needs the
// complete type to delete what it owns.
StateHandler::~StateHandler() = default;

void StateHandler::OnEnable() {
    EventManager::OnInitialiseScene().Subscribe(this, &StateHandler::OnInitialiseScene);
    EventManager::OnAddSubScene().Subscribe(this, &StateHandler::OnAddSubScene);
    EventManager::OnEnterGameState().Subscribe(this, &StateHandler::OnEnterGameState);
}

// Must mirror OnEnable. A subscription left behind would keep calling this object while it is
// disabled or after it is gone.
void StateHandler::OnDisable() {
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
    EventManager::OnAddSubScene().UnsubscribeAll(this);
    EventManager::OnEnterGameState().UnsubscribeAll(this);
}

// The game state

GameState StateHandler::gameState() const {
    // The tests run from strongest to weakest and the first match wins, so their order is the
    // rule. A scripted pause beats everything, including a scripted cutscene. Managers that don't
    // exist yet are skipped, so with none of them present and no flag set the answer is Normal.
    if (inScriptedPause) return GameState::Paused;

    const auto lists = KickStarter::actionListManager();
    if (const auto menus = KickStarter::playerMenus(); menus && menus->ArePauseMenusOn()) {
        // An open pause menu normally means Paused, but an action list that blocks gameplay
        // without being frozen turns the answer into Cutscene.
        return lists && lists->IsGameplayBlockedAndUnfrozen() ? GameState::Cutscene : GameState::Paused;
    }

    // Tested after the pause menus, so opening one during a scripted cutscene reports Paused, and
    // closing it returns to Cutscene.
    if (inScriptedCutscene) return GameState::Cutscene;
    if (const auto camera = KickStarter::mainCamera(); camera && camera->IsShowingForcedOverlay())
        return GameState::Cutscene;
    if (const auto interaction = KickStarter::playerInteraction(); interaction && interaction->inPreInteractionCutscene)
        return GameState::Cutscene;
    if (lists && lists->IsGameplayBlocked()) return GameState::Cutscene;

    const auto input = KickStarter::playerInput();
    // Reached only when nothing above blocks play, so a conversation held during a cutscene is
    // reported as Cutscene.
    return input && input->IsInConversation(true) ? GameState::DialogOptions : GameState::Normal;
}

// This and the two queries below are all false while isPWDisabled is set. "Not paused" therefore
// doesn't imply gameplay.
bool StateHandler::IsInGameplay() const {
    if (isPWDisabled) return false;
    const GameState state = gameState();
    return state == GameState::Normal ||
           (state == GameState::DialogOptions && KickStarter::settingsManager()->allowGameplayDuringConversations);
}

bool StateHandler::IsInCutscene() const { return !isPWDisabled && gameState() == GameState::Cutscene; }

bool StateHandler::IsPaused() const { return !isPWDisabled && gameState() == GameState::Paused; }

void StateHandler::OnEnterGameState(GameState state) {
    // Drops a PauseNextFrame that is still waiting. Otherwise a pause that ended within its first
    // frame would freeze the game after it had already resumed.
    StopAllRoutines();
    if (state != GameState::Paused) {
        UnfreezeTime();
    } else if (host::Time::Now() > 0) {
        FreezeTime();
    } else {
        // At time zero the freeze is put off, so that the first frame runs with time flowing.
        StartRoutine(PauseNextFrame());
    }
}

// Doesn't look at the state again after the wait; it relies on OnEnterGameState stopping it if the
// pause has ended meanwhile.
host::Routine StateHandler::PauseNextFrame() {
    co_await host::NextFrame();
    FreezeTime();
}

void StateHandler::OnInitialiseScene() {
    // Stores the state as it is now and keeps the old one for comparison. With Paused stored and
    // Normal current, the handler is called directly with Normal, which sets time going again.
    const GameState replaced = std::exchange(previousUpdateState, gameState());
    // No event will announce the end of this pause.
    if (replaced == GameState::Paused && previousUpdateState != GameState::Paused)
        OnEnterGameState(previousUpdateState);
    // Cleared last, so a scripted cutscene still counts as Cutscene in the state stored above.
    inScriptedCutscene = false;
}

// Switches

void StateHandler::SetInteractionSystem(bool state) {
    // The flags are kept as "off" values, the reverse of the argument. Switching off also
    // deselects the current hotspot, which would otherwise stay selected with nothing to handle
    // it; switching on selects nothing.
    interactionIsOff = !state;
    if (const auto interaction = KickStarter::playerInteraction(); interaction && !state)
        interaction->DeselectHotspot(true);
}

void StateHandler::SetDraggableSystem(bool state) {
    draggablesIsOff = !state;
    // Releases whatever is being dragged, since no drag should outlast the system that moves it.
    if (const auto input = KickStarter::playerInput(); input && !state) input->LetGo();
}

// Registries

void StateHandler::Register(ArrowPrompt* member) { arrowPrompts.Add(member); }
void StateHandler::Unregister(ArrowPrompt* member) { arrowPrompts.Remove(member); }
void StateHandler::Register(DragBase* member) { dragBases.Add(member); }
void StateHandler::Unregister(DragBase* member) { dragBases.Remove(member); }
void StateHandler::Register(Parallax2D* member) { parallax2Ds.Add(member); }
void StateHandler::Unregister(Parallax2D* member) { parallax2Ds.Remove(member); }
void StateHandler::Register(Highlight* member) { highlights.Add(member); }
void StateHandler::Unregister(Highlight* member) { highlights.Remove(member); }
void StateHandler::Register(PW_Trigger* member) { triggers.Add(member); }
void StateHandler::Unregister(PW_Trigger* member) { triggers.Remove(member); }
void StateHandler::Register(_Camera* member) { cameras.Add(member); }
void StateHandler::Unregister(_Camera* member) { cameras.Remove(member); }
void StateHandler::Register(Sound* member) { sounds.Add(member); }
void StateHandler::Unregister(Sound* member) { sounds.Remove(member); }
void StateHandler::Register(LimitVisibility* member) { limitVisibilitys.Add(member); }
void StateHandler::Unregister(LimitVisibility* member) { limitVisibilitys.Remove(member); }
void StateHandler::Register(Char* member) { characters.Add(member); }
void StateHandler::Unregister(Char* member) { characters.Remove(member); }
void StateHandler::Register(SortingMap* member) { sortingMaps.Add(member); }
void StateHandler::Unregister(SortingMap* member) { sortingMaps.Remove(member); }
void StateHandler::Register(BackgroundImage* member) { backgroundImages.Add(member); }
void StateHandler::Unregister(BackgroundImage* member) { backgroundImages.Remove(member); }
void StateHandler::Register(Container* member) { containers.Add(member); }
void StateHandler::Unregister(Container* member) { containers.Remove(member); }
// Identities go to their own manager instead of a list held here.
void StateHandler::Register(ConstantID* member) { constantIDManager->Register(member); }
void StateHandler::Unregister(ConstantID* member) { constantIDManager->Unregister(member); }

void StateHandler::Register(Hotspot* member) {
    // The event depends on the result of Add, so a call that adds nothing announces nothing.
    // Unregister does the same with Remove and passes false to mark the departure.
    if (hotspots.Add(member)) EventManager::Call_OnRegisterHotspot(member, true);
}

void StateHandler::Unregister(Hotspot* member) {
    if (hotspots.Remove(member)) EventManager::Call_OnRegisterHotspot(member, false);
}

void StateHandler::Register(FollowSortingMap* member) {
    followSortingMaps.Add(member);
    // Runs on every call, even if the member was already listed, unlike the conditional follow-ups
    // in the overloads for nav meshes and background cameras.
    member->UpdateSortingMap();
}

void StateHandler::Unregister(FollowSortingMap* member) { followSortingMaps.Remove(member); }

void StateHandler::Register(NavMeshBase* member) {
    if (navMeshBases.Add(member)) member->IgnoreNavMeshCollisions();
}

void StateHandler::Unregister(NavMeshBase* member) { navMeshBases.Remove(member); }

void StateHandler::Register(BackgroundCamera* member) {
    if (backgroundCameras.Add(member)) member->UpdateRect();
}

void StateHandler::Unregister(BackgroundCamera* member) { backgroundCameras.Remove(member); }

// The latest to register wins.
void StateHandler::Register(KickStarter* member) { activeKickStarter = member; }

void StateHandler::Unregister(KickStarter* member) {
    // Clears the reference only if it still points to the one leaving. If B registers before A
    // unregisters, A's departure must not wipe out B.
    if (activeKickStarter.Get() == member) activeKickStarter = nullptr;
}

const host::Registry<ConstantID>& StateHandler::ConstantIDs() const { return constantIDManager->ConstantIDs(); }

// Start-up and scenes

void StateHandler::Initialise(bool rebuildMenus) {
    RegisterInitialConstantIDs();
    host::Time::SetScale(1);
    // The object outlives scene changes, and so do its switches and its runAtLeastOnce flag.
    GetObject().KeepAcrossScenes();

    KickStarter::sceneChanger()->OnInitPersistentEngine();
    KickStarter::runtimeInventory()->OnInitPersistentEngine();
    KickStarter::saveSystem()->SetInitialPlayerID();
    KickStarter::runtimeLanguages()->OnInitPersistentEngine();
    // The variables are set up in two steps: their values are brought in here, before options and
    // level storage start, and their own start-up follows after those. Keep this sequence when
    // adding a manager.
    KickStarter::runtimeVariables()->TransferFromManager();
    KickStarter::options()->OnInitPersistentEngine();
    KickStarter::levelStorage()->OnInitPersistentEngine();
    KickStarter::runtimeVariables()->OnInitPersistentEngine();
    KickStarter::runtimeDocuments()->OnInitPersistentEngine();
    KickStarter::runtimeObjectives()->OnInitPersistentEngine();
    // With false the existing menus are kept, but they are still recalculated below.
    if (rebuildMenus) KickStarter::playerMenus()->OnInitPersistentEngine();
    KickStarter::playerMenus()->RecalculateAll();
}

void StateHandler::RegisterInitialConstantIDs() {
    for (const auto& identity : host::FindAll<ConstantID>()) constantIDManager->Register(identity);
}

// Returns true only if it started an action list; false covers both a repeated call and a first
// call with no list set.
bool StateHandler::PlayGlobalOnStart() {
    // The exchange reads the flag and sets it in one step, so everything below happens once in
    // this object's life.
    if (std::exchange(runAtLeastOnce, true)) return false;

    const auto settings = KickStarter::settingsManager();
    KickStarter::playerMenus()->ShowEnabledOnStartMenus();
    ActiveInput::Upgrade();
    for (const auto& input : settings->activeInputs) input->SetDefaultState();
    // Done directly because UnfreezeTime returns early at a scale above zero, which is what
    // Initialise sets, and would leave the listener paused.
    if (gameState() != GameState::Paused) host::AudioListener::SetPaused(false);

    if (!settings->actionListOnStart) return false;
    PWGame::RunActionListAsset(settings->actionListOnStart);
    return true;
}

// An added scene can bring new colliders, so every registered nav mesh is gone over again,
// whichever scene it belongs to.
void StateHandler::OnAddSubScene(SubScene* /*subScene*/) { IgnoreNavMeshCollisions(); }

void StateHandler::IgnoreNavMeshCollisions() {
    // Avoids searching for all colliders when there is no nav mesh to use them. Otherwise the
    // search is done once and its result shared by all of them.
    if (navMeshBases.IsEmpty()) return;
    const auto colliders = host::FindAll<host::Collider3D>();
    for (NavMeshBase* navMesh : navMeshBases) navMesh->IgnoreNavMeshCollisions(colliders);
}

void StateHandler::UpdateAllMaxVolumes() {
    // Reaches only sounds that are registered at this moment.
    for (Sound* sound : sounds) sound->SetMaxVolume();
}

// The soundtrack engines

void StateHandler::CreateMusicEngine() {
    if (!music) music = CreateSoundtrack<Music>("_Music");
}

void StateHandler::CreateAmbienceEngine() {
    if (!ambience) ambience = CreateSoundtrack<Ambience>("_Ambience");
}

// Creates the engine on first use, so asking for it has a side effect. Code that merely wants to
// know whether one exists should test the music field, as SaveMainData does.
host::Ref<Music> StateHandler::GetMusicEngine() {
    CreateMusicEngine();
    return music;
}

host::Ref<Ambience> StateHandler::GetAmbienceEngine() {
    CreateAmbienceEngine();
    return ambience;
}

// Saved games

void StateHandler::SaveMainData(MainData& mainData) {
    mainData.cursorIsOff = cursorIsOff;
    mainData.inputIsOff = inputIsOff;
    mainData.interactionIsOff = interactionIsOff;
    mainData.menuIsOff = menuIsOff;
    mainData.movementIsOff = movementIsOff;
    mainData.cameraIsOff = cameraIsOff;
    mainData.triggerIsOff = triggerIsOff;
    mainData.playerIsOff = playerIsOff;

    // Uses the fields rather than the getters, so saving doesn't create an engine that was never
    // needed.
    if (music) music->SaveMainData(mainData);
    if (ambience) ambience->SaveMainData(mainData);
    KickStarter::runtimeObjectives()->SaveGlobalObjectives(mainData);
}

void StateHandler::LoadMainData(const MainData& mainData) {
    // Assigns the flags directly, without the extra steps of the setters, so loading doesn't
    // deselect a hotspot by this route. The list has to match the one in SaveMainData.
    cursorIsOff = mainData.cursorIsOff;
    inputIsOff = mainData.inputIsOff;
    interactionIsOff = mainData.interactionIsOff;
    menuIsOff = mainData.menuIsOff;
    movementIsOff = mainData.movementIsOff;
    cameraIsOff = mainData.cameraIsOff;
    triggerIsOff = mainData.triggerIsOff;
    playerIsOff = mainData.playerIsOff;

    // Goes through the getters because the save may hold a soundtrack to restore even though no
    // engine has been created in this session.
    GetMusicEngine()->LoadMainData(mainData);
    GetAmbienceEngine()->LoadMainData(mainData);
    KickStarter::runtimeObjectives()->AssignGlobalObjectives(mainData);
}

}  // namespace PW
