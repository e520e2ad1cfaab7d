/*
 * Answers which camera perspective and movement plane apply, and runs what a scene does when it
 * starts, loads a game or sees a variable change. The static queries read one helper, so
 * perspective and plane come from the same source. On a start the player is placed before the
 * start lists run, while a load runs only its own list. The scene's lists pass through RunList,
 * which picks between a list in the scene and a list file. Sounds asked of the scene play through
 * one default sound, whose audio source is kept once found.
 */
#include "core/scene_settings.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "characters/follow_sorting_map.h"
#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "characters/player_start.h"
#include "characters/sorting_map.h"
#include "core/event_manager.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/references.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/audio/audio_source.h"
#include "inventory/inv_var.h"
#include "persistence/save_system.h"
#include "scene_objects/tint_map.h"
#include "speech_sound/sound.h"

namespace PW {
namespace {

struct View {
    CameraPerspective perspective;
    MovingTurning plane;
};

// The scene's override wins, then the settings, then a 3D world-space view when there are neither.
// An override replaces both values at once, so a scene that only means to change its perspective
// brings its own movingTurning as well.
View ActiveView() {
    if (const auto scene = KickStarter::sceneSettings(); scene && scene->overrideCameraPerspective)
        return {scene->cameraPerspective, scene->movingTurning};
    if (const auto settings = KickStarter::settingsManager())
        return {settings->cameraPerspective, settings->movingTurning};
    return {CameraPerspective::ThreeD, MovingTurning::WorldSpace};
}

// A plane counts only with the TwoD perspective: a ThreeD view whose plane is TopDown still gives
// false.
bool IsTwoDOn(MovingTurning plane) {
    const View view = ActiveView();
    return view.perspective == CameraPerspective::TwoD && view.plane == plane;
}

}  // namespace

void SceneSettings::Describe(host::Type<SceneSettings>& type) {
    PW_FIELDS(type, actionListSource, cutsceneOnStart, cutsceneOnLoad, cutsceneOnVarChange, actionListAssetOnStart,
              actionListAssetOnLoad, actionListAssetOnVarChange, defaultPlayerStart, navigationMethod,
              customNavigationClass, navMesh, sortingMap, defaultSound, tintMap, attributes, requiredManagerPackage,
              overrideVerticalReductionFactor, verticalReductionFactor, sharedLayerSeparationDistance,
              overrideCameraPerspective, cameraPerspective, movingTurning);
    type.About("A scene's own settings: one on each scene's engine object, beside its KickStarter.")
        .About("actionListSource", "whether the start and load lists are the scene's lists or list files")
        .About("cutsceneOnStart", "the list that runs when the scene is entered, not when a game is loaded into it")
        .About("cutsceneOnLoad", "the list that runs after a saved game is loaded into the scene")
        .About("actionListAssetOnStart", "the list file run on entering, with the source AssetFile")
        .About("actionListAssetOnLoad", "the list file run after a load, with the source AssetFile")
        .About("defaultPlayerStart", "where the player stands when no other start matches the scene left")
        .About("navigationMethod", "how walking finds its way: PolygonCollider for a 2D floor")
        .About("navMesh", "the floor that the player and characters walk on")
        .About("sortingMap", "the map that orders and scales characters by depth")
        .About("defaultSound", "the sound through which menus play their clicks")
        .About("attributes", "the scene's own typed values, by identifier")
        .About("overrideCameraPerspective", "use this scene's perspective and movement plane, not the settings'")
        .About("cameraPerspective", "the scene's perspective, with the override on")
        .About("movingTurning", "the scene's movement plane, with the override on")
        .About("cutsceneOnVarChange", "the list that runs, once play is back, after an action has changed a variable")
        .About("actionListAssetOnVarChange",
               "the list file run after a variable has changed, with the source AssetFile")
        .About("customNavigationClass", "the class of the navigation engine, with the method Custom")
        .About("tintMap", "the map that tints characters and objects that follow the scene's tint map")
        .About("requiredManagerPackage", "kept for editing tools; the game does not read it")
        .About("overrideVerticalReductionFactor", "use this scene's verticalReductionFactor, not the settings'")
        .About("verticalReductionFactor",
               "how much slower characters move up and down than across, with the override on")
        .About("sharedLayerSeparationDistance",
               "the depth between sprites of one sorting layer, in scene units; 0 leaves them");
}

CameraPerspective SceneSettings::GetCameraPerspective() { return ActiveView().perspective; }

// Engine2D counts as screen space too, so this can be true while the plane is not ScreenSpace.
bool SceneSettings::ActInScreenSpace() { return IsEngine2D() || IsTwoDOn(MovingTurning::ScreenSpace); }

bool SceneSettings::IsEngine2D() { return IsTwoDOn(MovingTurning::Engine2D); }

bool SceneSettings::IsTopDown() { return IsTwoDOn(MovingTurning::TopDown); }

// True only when the override makes a difference. Two ThreeD views with different planes count as
// equal, because the plane matters only in TwoD. With no settings to compare against, the answer
// is false.
bool SceneSettings::OverridesCameraPerspective() const {
    const auto settings = KickStarter::settingsManager();
    if (!overrideCameraPerspective || !settings) return false;
    if (cameraPerspective != settings->cameraPerspective) return true;
    return cameraPerspective == CameraPerspective::TwoD && movingTurning != settings->movingTurning;
}

// With the override off, the settings manager must exist.
float SceneSettings::GetVerticalReductionFactor() const {
    return overrideVerticalReductionFactor ? verticalReductionFactor
                                           : KickStarter::settingsManager()->verticalReductionFactor;
}

std::shared_ptr<InvVar> SceneSettings::GetAttribute(int ID) const {
    // A negative ID stands for no attribute and skips the search.
    return ID < 0 ? nullptr : FindRecord(attributes, &InvVar::id, ID);
}

// Starting

void SceneSettings::OnInitGameEngine() { KickStarter::navigationManager()->OnAwake(navMesh); }

void SceneSettings::OnStartScene() {
    // The player is placed first, so that the start lists find the player already in position.
    AssignPlayerStart();
    PlayStartCutscene();
}

// Only a scene that has a player gets the warning; one without a player may lack a start.
void SceneSettings::AssignPlayerStart() {
    if (const auto start = GetPlayerStart(KickStarter::saveSystem()->CurrentPlayerID())) {
        start->PlacePlayerAt();
    } else if (KickStarter::player()) {
        PWDebug::LogWarning(
            "No default PlayerStart was found.  The Player and camera may not be set up correctly until one is defined "
            "in the Scene Manager.",
            this);
    }
}

host::Ref<PlayerStart> SceneSettings::GetPlayerStart(int playerID) const {
    for (const auto& start : host::FindAll<PlayerStart>()) {
        // A start that matches the previous scene beats the default, which is passed over here
        // because it is the fallback anyway. Of several matches the first found wins. The result
        // is null if nothing matches and no default is set.
        if (start.Get() != defaultPlayerStart.Get() && start->MatchesPreviousScene(playerID)) return start;
    }
    return defaultPlayerStart;
}

void SceneSettings::PlayStartCutscene() {
    // The global start work comes first, then the event, then the scene's own list, so listeners
    // hear of the start before that list is asked to run.
    KickStarter::stateHandler()->PlayGlobalOnStart();
    EventManager::Call_OnStartScene();
    RunList(cutsceneOnStart, actionListAssetOnStart);
}

void SceneSettings::OnLoad() { RunList(cutsceneOnLoad, actionListAssetOnLoad); }

void SceneSettings::OnVariableChange() { RunList(cutsceneOnVarChange, actionListAssetOnVarChange); }

void SceneSettings::RunList(Cutscene* cutscene, const std::shared_ptr<ActionListAsset>& asset) const {
    // The source alone decides which list runs. If the chosen one is empty nothing happens, even
    // when the other is set.
    if (actionListSource == ActionListSource::InScene && cutscene) cutscene->Interact();
    if (actionListSource == ActionListSource::AssetFile && asset) asset->Interact();
}

void SceneSettings::UpdateAllSortingMaps() {
    const auto stateHandler = KickStarter::stateHandler();
    // Without a state handler there is no register of followers to go through, so the call does
    // nothing.
    if (!stateHandler) return;
    for (FollowSortingMap* follower : stateHandler->FollowSortingMaps()) follower->UpdateSortingMap();
}

void SceneSettings::PlayDefaultSound(const std::shared_ptr<host::AudioClip>& audioClip, bool doLoop,
                                     bool avoidRestarting) {
    if (!audioClip) return;
    if (!defaultSound) {
        return PWDebug::Log(fmt::format("Cannot play audio '{}' since no Default Sound is defined in the scene - "
                                        "please assign one in the Scene Manager.",
                                        audioClip->name),
                            audioClip.get());
    }
    // This only warns: the request still goes on to the sound below.
    if (const auto stateHandler = KickStarter::stateHandler();
        stateHandler && stateHandler->IsPaused() && !defaultSound->playWhilePaused) {
        PWDebug::LogWarning(fmt::format("Cannot play audio '{}' on Sound '{}' while the game is paused - check 'Play "
                                        "while game paused?' on the Sound component's Inspector.",
                                        audioClip->name, defaultSound->Name()),
                            defaultSound);
    }

    // Looked for again on each call until one is found. A Sound without an AudioSource plays
    // nothing, and no message is logged.
    if (!defaultAudioSource) defaultAudioSource = defaultSound->GetComponent<host::AudioSource>();
    if (!defaultAudioSource) return;

    // A one-shot does not assign the source's clip, so it does not count as the current clip in
    // the comparison below.
    if (!doLoop && !avoidRestarting) {
        defaultSound->SetMaxVolume();
        defaultAudioSource->PlayOneShot(audioClip);
    } else if (doLoop || defaultAudioSource->clip != audioClip || !defaultSound->IsPlaying()) {
        // Reached for a loop, for a different clip, or when the sound is not playing. With
        // avoidRestarting and no loop, a clip that is already playing is left to run on; a looped
        // request sets the clip and calls Play each time, whatever avoidRestarting says.
        defaultAudioSource->clip = audioClip;
        defaultSound->Play(doLoop);
    }
}

}  // namespace PW
