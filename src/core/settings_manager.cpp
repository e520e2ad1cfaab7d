#include "core/settings_manager.h"

#include "actionlists/action_list_asset.h"
#include "cameras/first_person_camera.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/cursor_manager.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/storage/files.h"
#include "host/text/strings.h"
#include "interaction/active_input.h"
#include "interaction/cursor_icon.h"
#include "inventory/inv_var.h"
#include "persistence/scene_changer.h"

namespace PW {
namespace {

using Method = PW_InteractionMethod;

}  // namespace

void SettingsManager::Describe(host::Type<SettingsManager>& type) {
    PW_FIELDS(type, saveFileName, saveTimeDisplay, customSaveFormat, takeSaveScreenshots, saveScreenshots,
              screenshotResolutionFactor, useProfiles, maxSaves, orderSavesByUpdateTime, reloadSceneWhenLoading,
              saveWithThreading, saveAssetReferencesWithStreamables, saveLabels, referenceScenesInSave, sceneAttributes,
              actionListOnStart, blackOutWhenSkipping);
    PW_FIELDS(type, playerSwitching, player, players);
    PW_FIELDS(type, movementMethod, inputMethod, interactionMethod, selectInteractions, autoHideInteractionIcons,
              cancelInteractions, seeInteractions, closeInteractionMenuIfTapHotspot, stopPlayerOnClickHotspot,
              cycleInventoryCursors, scaleCursorSpeedWithScreen, autoCycleWhenInteract,
              showHoverInteractionInHotspotLabel, allowDefaultinteractions, alwaysCloseInteractionMenus,
              whenReselectHotspot, lockCursorOnStart, hideLockedCursor, disableFreeAimWhenDragging,
              disableFreeAimWhenDraggingPickUp, runConversationsWithKeys, clickUpInteractions, defaultMouseClicks,
              allowGameplayDuringConversations);
    PW_FIELDS(type, shareInventory, inventoryDragDrop, dragDropThreshold, allowInventoryInteractionsDuringConversations,
              inventoryDropLook, inventoryDropLookNoDrag, inventoryInteractions, inventoryDisableLeft,
              allowDefaultInventoryInteractions, inventoryDisableUnhandled, inventoryDisableDefined,
              inventoryInteractionsHaltPlayer, activeWhenHover, inventoryActiveEffect, inventoryPulseSpeed,
              activeWhenUnhandled, canReorderItems, selectInventoryDisplay, rightClickInventory,
              reverseInventoryCombinations, canMoveWhenActive, selectInvWithUnhandled, selectInvWithIconID,
              giveInvWithUnhandled, giveInvWithIconID, autoDisableUnhandledHotspots);
    PW_FIELDS(type, clickPrefab, clickMarkerPosition, walkableClickRange, navMeshSearchDirection,
              ignoreOffScreenNavMesh, doubleClickMovement, magnitudeAffectsDirect, directTurnsInstantly,
              stopTurningWhenReleaseInput, disableMovementWhenInterationMenusAreOpen, directMovementType,
              limitDirectMovement, directMovementPerspective, destinationAccuracy, experimentalAccuracy,
              engineUIClicksAlwaysBlocks, pathfindUpdateFrequency, verticalReductionFactor,
              rotationsAffectedByVerticalReduction, jumpSpeed, singleTapStraight, singleTapStraightPathfind,
              clickHoldSeparationStraight, useFPCamDuringConversations, onlyInteractWhenCursorUnlocked,
              freeAimSmoothSpeed, firstPersonMovementSmoothing);
    PW_FIELDS(type, assumeInputsDefined, activeInputs, freeAimTouchSpeed, dragWalkThreshold, dragRunThreshold,
              drawDragLine, dragLineWidth, dragLineColor, offsetTouchCursor, doubleTapHotspots, firstPersonTouchScreen,
              directTouchScreen, touchUpWhenPaused, touchUpInteractScene);
    PW_FIELDS(type, forceAspectRatio, aspectRatioEnforcement, wantedAspectRatio, maxAspectRatio, renderBorderCamera,
              landscapeModeOnly, cameraPerspective, cacheCameraMain, linearColorTextures, cameraPerspective_int,
              relyOnSafeArea, movingTurning);
    PW_FIELDS(type, hotspotDetection, closeInteractionMenusIfPlayerLeavesVicinity, placeDistantHotspotsOnSeparateLayer,
              hotspotsInVicinity, hotspotIconDisplay, hotspotIcon, hotspotIconTexture, hotspotIconGraphic,
              hotspotIconSize, playerFacesHotspots, onlyFaceHotspotOnSelect, scaleHighlightWithMouseProximity,
              highlightProximityFactor, occludeIcons, hideIconUnderInteractionMenu, hotspotDrawing,
              hideUnhandledHotspots);
    PW_FIELDS(type, navMeshRaycastLength, hotspotRaycastLength, moveableRaycastLength, hotspotLayer,
              distantHotspotLayer, navMeshLayer, backgroundImageLayer, deactivatedLayer);
    PW_FIELDS(type, useLoadingScreen, manualSceneActivation, loadingSceneIs, loadScenesFromStreamable, loadingSceneName,
              loadingScene, useAsyncLoading, loadingDelay, blackOutWhenInitialising, spawnPersistentEnginePrefab);
    PW_FIELDS(type, playMusicWhilePaused, playAmbienceWhilePaused, musicStorages, ambienceStorages,
              loadAmbienceFadeTime, crossfadeAmbienceWhenLoading, restartAmbienceTrackWhenLoading, loadMusicFadeTime,
              crossfadeMusicWhenLoading, restartMusicTrackWhenLoading, autoEndOtherMusicWhenPlayed, volumeControl,
              musicMixerGroup, sfxMixerGroup, speechMixerGroup, musicAttentuationParameter, sfxAttentuationParameter,
              speechAttentuationParameter);
    PW_FIELDS(type, defaultLanguage, defaultVoiceLanguage, defaultShowSubtitles, defaultSfxVolume, defaultMusicVolume,
              defaultSpeechVolume);
    PW_FIELDS(type, showDebugLogs, printActionCommentsInConsole, actionCommentLogging, showActiveActionLists);
    type.About("How the game is played, saved and shown: one file, named by References.")
        .About("saveFileName", "the prefix of the save files and preference keys")
        .About("maxSaves", "the number of save slots, the autosave among them")
        .About("saveScreenshots", "when a save takes a picture of the screen")
        .About("actionListOnStart", "a list file run once, when the game's first scene starts")
        .About("playerSwitching", "Allow for several player characters in `players`; else one `player`")
        .About("player", "the single player character's template, when switching is not allowed")
        .About("players", "the player characters, when switching is allowed")
        .About("movementMethod", "how the player moves: PointAndClick walks to a tap, None has no player to walk")
        .About("inputMethod", "TouchScreen, MouseAndKeyboard or KeyboardOrController; the game may change it")
        .About("interactionMethod", "ContextSensitive: a tap uses a hotspot, or uses the selected item on it")
        .About("doubleTapHotspots", "with touch, the first tap only selects a hotspot and the second uses it")
        .About("inventoryDragDrop", "items are used by dragging them onto a hotspot")
        .About("cameraPerspective", "TwoD for a game of sprites; a scene may override it")
        .About("movingTurning", "the plane of movement: Engine2D for the 2D physics and floors")
        .About("hotspotDetection", "MouseOver finds the hotspot under the pointer")
        .About("useLoadingScreen", "go through the loading scene between scenes")
        .About("spawnPersistentEnginePrefab", "build the persistent engine from resources/PersistentEngine first")
        .About("defaultShowSubtitles", "whether a new player's options show subtitles")
        .About("showDebugLogs", "which of the framework's messages reach the log");
    type.AfterLoad([](SettingsManager& self) {
        RequireRecords(self.players, "players");
        RequireRecords(self.activeInputs, "activeInputs");
    });
}

SettingsManager::SettingsManager() : hotspotIconGraphic(std::make_shared<CursorIconBase>()) {}

const std::string& SettingsManager::SavePrefix() {
    if (saveFileName.empty()) {
        auto segments = host::Split(host::Files::GameFolder().generic_string(), '/');
        std::erase(segments, "");
        if (!segments.empty()) saveFileName = segments[segments.size() < 2 ? 0 : segments.size() - 2];
    }
    return saveFileName;
}

// The cursor and interactions

bool SettingsManager::CanUseCursor() const { return !IsTouch() || CanDragCursor(); }

bool SettingsManager::CanDragCursor() const {
    return IsTouch() && offsetTouchCursor && movementMethod != MovementMethod::FirstPerson;
}

SeeInteractions SettingsManager::GetSeeInteractions() const {
    return CanUseCursor() ? seeInteractions : SeeInteractions::ClickOnHotspot;
}

bool SettingsManager::CanClickOffInteractionMenu() const {
    return cancelInteractions == CancelInteractions::ClickOffMenu || !CanUseCursor();
}

bool SettingsManager::MouseOverForInteractionMenu() const {
    return GetSeeInteractions() == SeeInteractions::CursorOverHotspot;
}

SelectInteractions SettingsManager::SelectInteractionMethod() const {
    return !IsTouch() && interactionMethod == Method::ChooseHotspotThenInteraction ? selectInteractions
                                                                                   : SelectInteractions::ClickingMenu;
}

bool SettingsManager::ChoosesInteractionBy(SelectInteractions way) const {
    return interactionMethod == Method::ChooseHotspotThenInteraction && selectInteractions == way;
}

bool SettingsManager::ReleaseClickInteractions() const {
    return clickUpInteractions && (IsTouch() || ChoosesInteractionBy(SelectInteractions::ClickingMenu));
}

bool SettingsManager::ShowHoverInteractionInHotspotLabel() const {
    return interactionMethod == Method::ChooseInteractionThenHotspot && showHoverInteractionInHotspotLabel;
}

// The inventory

bool SettingsManager::CanSelectItems(bool showError) const {
    if (!cycleInventoryCursors || !ChoosesInteractionBy(SelectInteractions::CyclingCursorAndClickingHotspot))
        return true;
    if (showError)
        PWDebug::LogWarning(
            "Inventory items cannot be selected with this combination of settings - they are included in Interaction "
            "cycles instead.");
    return false;
}

bool SettingsManager::CanGiveItems() const { return interactionMethod != Method::ContextSensitive && CanSelectItems(); }

InventoryInteractions SettingsManager::GetInventoryInteractions() const {
    return interactionMethod == Method::ContextSensitive ? InventoryInteractions::Single : inventoryInteractions;
}

bool SettingsManager::CyclesThroughItems() const {
    return !CanSelectItems() || (interactionMethod == Method::ChooseInteractionThenHotspot && cycleInventoryCursors);
}

RightClickInventory SettingsManager::GetRightClickInventory() const {
    if (CyclesThroughItems() || inventoryDragDrop || interactionMethod == Method::CustomScript)
        return RightClickInventory::DoesNothing;
    return rightClickInventory;
}

bool SettingsManager::InventoryDragDrop() const {
    const bool cyclesMenu = ChoosesInteractionBy(SelectInteractions::CyclingMenuAndClickingHotspot) &&
                            inventoryInteractions == InventoryInteractions::Multiple;
    return inventoryDragDrop && !CyclesThroughItems() && !cyclesMenu;
}

bool SettingsManager::AutoDisableUnhandledHotspots() const { return autoDisableUnhandledHotspots && CanSelectItems(); }

// Movement

bool SettingsManager::PlayerCanReverse() const {
    return movementMethod == MovementMethod::FirstPerson ||
           (movementMethod == MovementMethod::Direct && directMovementType == DirectMovementType::TankControls);
}

bool SettingsManager::IsFirstPersonTouch(FirstPersonTouchScreen scheme) const {
    return movementMethod == MovementMethod::FirstPerson && IsTouch() && firstPersonTouchScreen == scheme;
}

bool SettingsManager::IsFirstPersonDragRotation() const {
    return IsFirstPersonTouch(FirstPersonTouchScreen::TouchControlsTurningOnly);
}

bool SettingsManager::IsFirstPersonDragMovement() const {
    return IsFirstPersonTouch(FirstPersonTouchScreen::OneTouchToMoveAndTurn);
}

bool SettingsManager::IsFirstPersonDragComplex() const {
    return IsFirstPersonTouch(FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove);
}

bool SettingsManager::IsInFirstPerson() const {
    if (movementMethod == MovementMethod::FirstPerson) return true;
    const auto active = KickStarter::player();
    const _Camera* eyes = active ? active->FirstPersonCameraComponent().Get() : nullptr;
    const auto camera = eyes ? KickStarter::mainCamera() : nullptr;
    return camera && camera->attachedCamera().Get() == eyes;
}

// Scenes and the screen

bool SettingsManager::IsInLoadingScene() const {
    if (!useLoadingScreen) return false;
    const auto scene = SceneChanger::CurrentScene();
    if (!scene) return false;
    return loadingSceneIs == ChooseSceneBy::Name ? scene->Name() == loadingSceneName
                                                 : scene->BuildIndex() == loadingScene;
}

AspectRatioEnforcement SettingsManager::GetAspectRatioEnforcement() {
    if (std::exchange(forceAspectRatio, false)) aspectRatioEnforcement = AspectRatioEnforcement::Fixed;
    return aspectRatioEnforcement;
}

float SettingsManager::AspectRatio() {
    return GetAspectRatioEnforcement() == AspectRatioEnforcement::NoneEnforced ? -1 : wantedAspectRatio;
}

// Players

std::vector<int> SettingsManager::GetPlayerIDArray() const {
    std::vector<int> ids;
    for (const auto& entry : players) ids.push_back(entry->ID);
    return ids;
}

std::shared_ptr<PlayerPrefab> SettingsManager::GetPlayerPrefab(int ID) const {
    return FindRecord(players, &PlayerPrefab::ID, ID);
}

std::shared_ptr<PlayerPrefab> SettingsManager::GetDefaultPlayerPrefab() const {
    return FindRecord(players, &PlayerPrefab::isDefault, true);
}

int SettingsManager::GetDefaultPlayerID() const {
    const auto entry = GetDefaultPlayerPrefab();
    return entry && playerSwitching == PlayerSwitching::Allow ? entry->ID : 0;
}

int SettingsManager::GetEmptyPlayerID() const {
    const auto entry = FindRecord(players, &PlayerPrefab::playerOb, nullptr);
    return entry && playerSwitching == PlayerSwitching::Allow ? entry->ID : 0;
}

host::Ref<Player> SettingsManager::GetDefaultPlayer(bool showError) const {
    if (playerSwitching == PlayerSwitching::DoNotAllow) return player;
    if (const auto entry = GetDefaultPlayerPrefab()) return entry->playerOb;
    if (showError) PWDebug::LogWarning("Cannot find default player!");
    return nullptr;
}

void SettingsManager::SetDefaultPlayer(Player* defaultPlayer) {
    if (!defaultPlayer) return;
    if (playerSwitching == PlayerSwitching::DoNotAllow) {
        player = defaultPlayer;
        return;
    }
    if (!FindRecord(players, &PlayerPrefab::playerOb, defaultPlayer)) {
        players.emplace_back(std::make_shared<PlayerPrefab>(GetPlayerIDArray()))->playerOb = defaultPlayer;
    }
    for (const auto& entry : players) entry->isDefault = entry->playerOb.Get() == defaultPlayer;
}

bool SettingsManager::DoPlayerAnimEnginesMatch() const {
    std::set<AnimationEngine> engines;
    for (const auto& entry : players) {
        if (entry->playerOb) engines.insert(entry->playerOb->animationEngine);
    }
    return engines.size() <= 1;
}

std::vector<std::string> SettingsManager::GetInputList() const {
    std::vector<std::string> names;
    const auto SmartAddInput = [&](bool isNeeded, std::initializer_list<std::string> wanted) {
        for (const std::string& input : wanted) {
            if (isNeeded && !input.empty() && std::ranges::count(names, input) == 0) names.push_back(input);
        }
    };

    const bool isSteered = movementMethod == MovementMethod::Direct || movementMethod == MovementMethod::FirstPerson;
    const bool usesController = inputMethod == InputMethod::KeyboardOrController;
    SmartAddInput(true, {"FlashHotspots", "EndCutscene", "EndConversation", "SkipSpeech"});
    SmartAddInput(!IsTouch(), {"InteractionA", "InteractionB", "ToggleCursor"});
    SmartAddInput(usesController || movementMethod == MovementMethod::FirstPerson,
                  {"CursorHorizontal", "CursorVertical"});
    SmartAddInput(usesController || isSteered, {"Horizontal", "Vertical"});
    SmartAddInput(isSteered, {"Run", "ToggleRun", "Jump"});
    SmartAddInput(
        hotspotDetection == HotspotDetection::PlayerVicinity && hotspotsInVicinity == HotspotsInVicinity::CycleMultiple,
        {"CycleHotspots", "CycleHotspotsLeft", "CycleHotspotsRight"});
    SmartAddInput(SelectInteractionMethod() != SelectInteractions::ClickingMenu,
                  {"CycleInteractions", "CycleInteractionsLeft", "CycleInteractionsRight"});
    SmartAddInput(allowDefaultinteractions, {"DefaultInteraction"});
    for (const auto& input : activeInputs) SmartAddInput(true, {input->inputName});
    return names;
}

}  // namespace PW
