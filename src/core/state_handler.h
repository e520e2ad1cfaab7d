/*
 * Holds the switches that decide which systems run, together with the lists of scene objects they
 * run on. Other code flips the switches and registers objects; the private frame, late-frame,
 * physics and drawing callbacks read both as they go, so a change counts from the next place that
 * tests it. The master switch and activeKickStarter gate all four callbacks through CanRun, while
 * a system switch skips just its own calls. The game state has no field of its own:
 * previousUpdateState merely remembers the last one announced.
 */
#pragma once

#include <memory>

#include "core/enums.h"
#include "host/objects/object.h"
#include "host/objects/registry.h"

namespace PW {

// Forward declarations are enough because the class handles these types through pointers,
// references, Ref and Registry. A source file that calls their members has to include their own
// headers.
class Ambience;
class ArrowPrompt;
class BackgroundCamera;
class BackgroundImage;
class Char;
class ConstantID;
class ConstantIDManager;
class Container;
class DragBase;
class FollowSortingMap;
class Highlight;
class Hotspot;
class KickStarter;
class LimitVisibility;
class Music;
class NavMeshBase;
class PW_Trigger;
class Parallax2D;
class SettingsManager;
class SortingMap;
class Sound;
class SubScene;
class _Camera;
struct MainData;

/// Drives the framework: the host calls it, and it calls the scene's components and every registered
/// object in a fixed order. It also owns the system switches, and derives the game state.
class StateHandler : public host::Component {
public:
    static void Describe(host::Type<StateHandler>& type);

    StateHandler();
    // Not defined inline, because destroying the unique_ptr needs the complete ConstantIDManager,
    // which this header only declares.
    ~StateHandler() override;

    // The game state

    /// Derived afresh on every call.
    GameState gameState() const;
    // All three are false while the framework is off.
    bool IsInGameplay() const;
    bool IsInCutscene() const;
    bool IsPaused() const;
    bool EnforceCutsceneMode() const { return inScriptedCutscene; }
    void SetEnforceCutsceneMode(bool enforce) { inScriptedCutscene = enforce; }
    bool EnforcePauseMode() const { return inScriptedPause; }
    // While this is set, IsLeavingPause answers false, so UpdateInput holds UpdateQTE back for as
    // long as the state is Paused, even if no pause menu is staying.
    void SetEnforcePauseMode(bool enforce) { inScriptedPause = enforce; }
    bool ApplicationIsInFocus() const { return applicationIsInFocus; }
    bool ApplicationIsPaused() const { return applicationIsPaused; }

    // Switches

    void SetPWState(bool state) { isPWDisabled = !state; }
    // Tells of the master switch alone. CanRun also needs activeKickStarter, so this can be true
    // while the callbacks still do nothing.
    bool IsPWEnabled() const { return !isPWDisabled; }
    // The setters take "on" but the fields store "off", hence the negation: SetCursorSystem(false)
    // makes cursorIsOff true.
    void SetCursorSystem(bool state) { cursorIsOff = !state; }
    bool IsCursorSystemOn() const { return !cursorIsOff; }
    void SetInputSystem(bool state) { inputIsOff = !state; }
    void SetInteractionSystem(bool state);
    void SetDraggableSystem(bool state);
    void SetMenuSystem(bool state) { menuIsOff = !state; }
    void SetMovementSystem(bool state) { movementIsOff = !state; }
    void SetCameraSystem(bool state) { cameraIsOff = !state; }
    void SetTriggerSystem(bool state) { triggerIsOff = !state; }
    void SetPlayerSystem(bool state) { playerIsOff = !state; }
    // Reports the switch and not the game state, so a caller that needs gameplay as well must also
    // ask IsInGameplay.
    bool CanInteract() const { return !interactionIsOff; }
    bool CanInteractWithDraggables() const { return !draggablesIsOff; }
    bool AreTriggersDisabled() const { return triggerIsOff; }
    bool AreCamerasDisabled() const { return cameraIsOff; }
    bool MovementIsOff() const { return movementIsOff; }

    // Registries. A scene object registers when it is enabled, and unregisters when it is disabled.

    void Register(ArrowPrompt* member);
    // The callbacks use each pointer from a registry without a null test, so a member must be
    // unregistered before it is destroyed.
    void Unregister(ArrowPrompt* member);
    void Register(DragBase* member);
    void Unregister(DragBase* member);
    void Register(Parallax2D* member);
    void Unregister(Parallax2D* member);
    void Register(Hotspot* member);
    void Unregister(Hotspot* member);
    void Register(Highlight* member);
    void Unregister(Highlight* member);
    void Register(PW_Trigger* member);
    void Unregister(PW_Trigger* member);
    void Register(_Camera* member);
    void Unregister(_Camera* member);
    void Register(Sound* member);
    void Unregister(Sound* member);
    void Register(LimitVisibility* member);
    void Unregister(LimitVisibility* member);
    // The overload is chosen by the static type of the pointer. A Player has no overload of its
    // own and goes in with the characters, where IsUpdated tells it apart again.
    void Register(Char* member);
    void Unregister(Char* member);
    void Register(FollowSortingMap* member);
    void Unregister(FollowSortingMap* member);
    void Register(NavMeshBase* member);
    void Unregister(NavMeshBase* member);
    void Register(SortingMap* member);
    void Unregister(SortingMap* member);
    void Register(BackgroundCamera* member);
    void Unregister(BackgroundCamera* member);
    void Register(BackgroundImage* member);
    void Unregister(BackgroundImage* member);
    void Register(Container* member);
    void Unregister(Container* member);
    void Register(ConstantID* member);
    void Unregister(ConstantID* member);
    // This type has no registry, just the single activeKickStarter, which must be set before any
    // callback does its work.
    void Register(KickStarter* member);
    void Unregister(KickStarter* member);

    // These getters return the live lists and not copies, so their contents change as objects come
    // and go, and the references must not outlive the handler.
    const host::Registry<Hotspot>& Hotspots() const { return hotspots; }
    const host::Registry<_Camera>& Cameras() const { return cameras; }
    const host::Registry<Sound>& Sounds() const { return sounds; }
    const host::Registry<Char>& Characters() const { return characters; }
    const host::Registry<FollowSortingMap>& FollowSortingMaps() const { return followSortingMaps; }
    const host::Registry<SortingMap>& SortingMaps() const { return sortingMaps; }
    const host::Registry<BackgroundCamera>& BackgroundCameras() const { return backgroundCameras; }
    const host::Registry<BackgroundImage>& BackgroundImages() const { return backgroundImages; }
    const host::Registry<Container>& Containers() const { return containers; }
    const host::Registry<ConstantID>& ConstantIDs() const;
    // Dereferences the pointer untested, so constantIDManager must already be set when this is
    // called.
    ConstantIDManager& GetConstantIDManager() const { return *constantIDManager; }

    // Start-up and scenes

    /// Sets up the persistent components: once when the run begins, and again for a restart.
    void Initialise(bool rebuildMenus = true);
    void RegisterInitialConstantIDs();
    /// The first scene start of a game. Says whether it started the settings' start list.
    bool PlayGlobalOnStart();
    /// Makes the next scene start the first of a game again.
    void CanGlobalOnStart() { runAtLeastOnce = false; }
    void IgnoreNavMeshCollisions();
    void UpdateAllMaxVolumes();

    // The soundtrack engines, made on first need

    host::Ref<Music> GetMusicEngine();
    host::Ref<Ambience> GetAmbienceEngine();
    void CreateMusicEngine();
    void CreateAmbienceEngine();

    void SaveMainData(MainData& mainData);
    void LoadMainData(const MainData& mainData);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // This and OnAppPause just record what the host reports. Neither touches the switches or the
    // scripted pause.
    void OnAppFocus(bool hasFocus) override { applicationIsInFocus = hasFocus; }
    void OnAppPause(bool isPaused) override { applicationIsPaused = isPaused; }

private:
    bool CanRun() const;
    bool IsUpdated(const Char& character) const;

    void OnFrame() override;
    void UpdateInput();
    /// Paused only by pause menus that are on their way out.
    bool IsLeavingPause() const;
    void UpdateCursor(const SettingsManager& settings);
    void UpdateMenuInput(const SettingsManager& settings);
    void UpdateInteraction(const SettingsManager& settings);
    void UpdateSceneObjects();
    void OnLateFrame() override;
    void AnnounceGameState();
    void OnPhysicsStep() override;
    void OnDraw() override;
    void DrawWhileLoading(bool isLoadingScene);
    void DrawIcons(const SettingsManager& settings);
    void DrawInput();

    void OnInitialiseScene();
    void OnAddSubScene(SubScene* subScene);
    void OnEnterGameState(GameState state);
    host::Routine PauseNextFrame();

    host::Ref<Music> music;
    host::Ref<Ambience> ambience;
    // While this is empty CanRun is false, and no frame, late-frame, physics or drawing work is
    // done, whatever the switches say.
    host::Ref<KickStarter> activeKickStarter;
    GameState previousUpdateState = GameState::Normal;  ///< The state announced last.
    bool inScriptedCutscene = false;
    bool inScriptedPause = false;
    bool isPWDisabled = false;
    bool runAtLeastOnce = false;
    bool applicationIsPaused = false;
    bool applicationIsInFocus = true;

    // All start false, so every system is on until it is switched off. One switch can cover
    // several places: cameraIsOff skips the camera updates, the main camera's late update, its
    // fade and its borders.
    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool draggablesIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    // Concerns only characters that are a Player. The others keep their frame, late-frame and
    // physics updates.
    bool playerIsOff = false;

    host::Registry<ArrowPrompt> arrowPrompts;
    host::Registry<DragBase> dragBases;
    host::Registry<Parallax2D> parallax2Ds;
    host::Registry<Hotspot> hotspots;
    host::Registry<Highlight> highlights;
    host::Registry<PW_Trigger> triggers;
    host::Registry<_Camera> cameras;
    host::Registry<Sound> sounds;
    host::Registry<LimitVisibility> limitVisibilitys;
    host::Registry<Char> characters;
    host::Registry<FollowSortingMap> followSortingMaps;
    host::Registry<NavMeshBase> navMeshBases;
    host::Registry<SortingMap> sortingMaps;
    // The frame, late-frame, physics and drawing callbacks do not walk this list or the two after
    // it; outside code reads them through the getters.
    host::Registry<BackgroundCamera> backgroundCameras;
    host::Registry<BackgroundImage> backgroundImages;
    host::Registry<Container> containers;
    // Owned here and lent out by reference, so a reference from GetConstantIDManager ends with the
    // handler.
    std::unique_ptr<ConstantIDManager> constantIDManager;
};

}  // namespace PW
