/*
 * Registers the game's settings with the host's type system, then answers questions about them for
 * the rest of the program. The stored fields are raw choices, and many count only in certain
 * combinations, so the methods weigh them against one another, and at times against the running
 * scene or player. They build on each other: touch decides whether there is a cursor, the cursor
 * decides how interaction menus open and close, and the interaction method decides whether items
 * can be selected, given or dragged. SavePrefix, GetAspectRatioEnforcement, AspectRatio and
 * SetDefaultPlayer can also change the fields.
 */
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

// Works in three steps: the fields by group, a text for each, then a check for loaded objects. The
// texts name their field by a plain string, which the compiler does not compare with the member,
// so a renamed field has to be followed there by hand.
void SettingsManager::Describe(host::Type<SettingsManager>& type) {
    PW_FIELDS(type, saveFileName, saveTimeDisplay, customSaveFormat, takeSaveScreenshots, saveScreenshots,
              screenshotResolutionFactor, useProfiles, maxSaves, orderSavesByUpdateTime, reloadSceneWhenLoading,
              saveWithThreading, saveAssetReferencesWithStreamables, saveLabels, referenceScenesInSave, sceneAttributes,
              actionListOnStart, blackOutWhenSkipping);
    PW_FIELDS(type, playerSwitching, player, players);
    // These are the choices as stored. Several are overruled by touch or by the interaction
    // method, so code that acts on seeInteractions, selectInteractions or clickUpInteractions
    // needs the answer of GetSeeInteractions, SelectInteractionMethod or ReleaseClickInteractions
    // instead.
    PW_FIELDS(type, movementMethod, inputMethod, interactionMethod, selectInteractions, autoHideInteractionIcons,
              cancelInteractions, seeInteractions, closeInteractionMenuIfTapHotspot, stopPlayerOnClickHotspot,
              cycleInventoryCursors, scaleCursorSpeedWithScreen, autoCycleWhenInteract,
              showHoverInteractionInHotspotLabel, allowDefaultinteractions, alwaysCloseInteractionMenus,
              whenReselectHotspot, lockCursorOnStart, hideLockedCursor, disableFreeAimWhenDragging,
              disableFreeAimWhenDraggingPickUp, runConversationsWithKeys, clickUpInteractions, defaultMouseClicks,
              allowGameplayDuringConversations);
    // inventoryInteractions, rightClickInventory, inventoryDragDrop and
    // autoDisableUnhandledHotspots each have a method further down that tells whether the stored
    // value applies under the current interaction method.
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
    // forceAspectRatio is still acted on: GetAspectRatioEnforcement turns it into a value of
    // aspectRatioEnforcement and clears it.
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
    // loadingSceneIs picks which of loadingScene and loadingSceneName counts. The other may hold a
    // leftover value, which IsInLoadingScene does not look at.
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
    // The text without a field name describes the settings as a whole. The others are tied to
    // their field by name and not by position: maxSaves, for one, comes later here than in its
    // field list.
    type.About("How the game is played, saved and shown: one file, named by References.")
        .About("saveFileName", "the prefix of the save files and preference keys; empty takes the game folder's name")
        .About("saveTimeDisplay",
               "how a save's time shows in its label: the date, the time and date, none or customSaveFormat")
        .About("customSaveFormat", "the date pattern of labels under CustomFormat, such as MMMM dd, yyyy")
        .About("takeSaveScreenshots", "kept from older files; saveScreenshots decides")
        .About("screenshotResolutionFactor", "the size of save pictures against the playable area, 1 for full size")
        .About("useProfiles", "players may keep several profiles, each with its own options and saves")
        .About("orderSavesByUpdateTime", "saves menus list the newest save first, not by slot")
        .About("reloadSceneWhenLoading", "loading a save made in the current scene opens that scene afresh")
        .About("saveWithThreading", "save files are encoded and written on a worker thread")
        .About("saveAssetReferencesWithStreamables", "kept for older files; nothing reads it")
        .About("saveLabels", "the labels of new saves, imports and the autosave")
        .About("referenceScenesInSave", "whether saves store scenes by number or by name")
        .About("sceneAttributes", "kept for older files; nothing reads it")
        .About("blackOutWhenSkipping", "the screen goes black for a few frames while a cutscene is skipped")
        .About("maxSaves", "the number of save slots, the autosave among them")
        .About("saveScreenshots", "when a save takes a picture of the screen")
        .About("actionListOnStart", "a list file run once, when the game's first scene starts")
        .About("playerSwitching", "Allow for several player characters in `players`; else one `player`")
        .About("player", "the single player character's template, when switching is not allowed")
        .About("players", "the player characters, when switching is allowed")
        .About("movementMethod", "how the player moves: PointAndClick walks to a tap, None has no player to walk")
        .About("inputMethod", "TouchScreen, MouseAndKeyboard or KeyboardOrController; the game may change it")
        .About("interactionMethod", "ContextSensitive: a tap uses a hotspot, or uses the selected item on it")
        .About("selectInteractions",
               "with ChooseHotspotThenInteraction and no touch: a menu, or cycling menu or cursor")
        .About("autoHideInteractionIcons", "interaction menus show only the icons that the hotspot or item uses")
        .About("cancelInteractions",
               "when an open interaction menu closes: the pointer leaves it, a tap off it, or scripts")
        .About("seeInteractions", "when interaction menus open: a tap on the hotspot, the pointer over it, or scripts")
        .About("closeInteractionMenuIfTapHotspot", "a tap on another hotspot closes an open interaction menu")
        .About("stopPlayerOnClickHotspot", "a tap on a hotspot that opens its menu stops the player walking")
        .About("cycleInventoryCursors", "cycling through interactions takes in the carried items too")
        .About("scaleCursorSpeedWithScreen", "a controller moves the cursor at a speed that grows with the screen")
        .About("autoCycleWhenInteract", "after an interaction the cursor moves on to the next interaction")
        .About("showHoverInteractionInHotspotLabel",
               "with ChooseInteractionThenHotspot, the label names the interaction under the pointer")
        .About("allowDefaultinteractions",
               "a hotspot's first use interaction runs when it has none for the chosen icon")
        .About("alwaysCloseInteractionMenus", "interaction menus close as soon as an interaction runs")
        .About("whenReselectHotspot", "choosing the same hotspot again restores its last icon or starts from the first")
        .About("lockCursorOnStart", "the cursor starts locked to the middle of the screen")
        .About("hideLockedCursor", "kept for older files; nothing reads it")
        .About("disableFreeAimWhenDragging", "the camera does not turn with the pointer while a draggable is held")
        .About("disableFreeAimWhenDraggingPickUp",
               "the camera does not turn with the pointer while an object picked up is held")
        .About("runConversationsWithKeys", "the number keys choose the options of a running conversation")
        .About("clickUpInteractions", "interactions act when a touch or click is released, not when it begins")
        .About("defaultMouseClicks", "kept for older files; nothing reads it")
        .About("allowGameplayDuringConversations", "the scene stays playable while a conversation's options are shown")
        .About("shareInventory", "with player switching, all the players carry one inventory")
        .About("dragDropThreshold", "how many pixels an item must be dragged before it counts as a drag; 0 for none")
        .About("allowInventoryInteractionsDuringConversations",
               "items may be used while a conversation's options are shown")
        .About("inventoryDropLook", "an item dropped where nothing uses it is examined")
        .About("inventoryDropLookNoDrag", "an item let go without dragging shows its interactions")
        .About("inventoryInteractions",
               "Single uses an item at once; Multiple offers its interactions (ContextSensitive is always Single)")
        .About("inventoryDisableLeft", "a tap on nothing puts the selected item away")
        .About("allowDefaultInventoryInteractions",
               "an item's first interaction runs when it has none for the chosen icon")
        .About("inventoryDisableUnhandled", "the selected item is put away after an unhandled use of it")
        .About("inventoryDisableDefined", "the selected item is put away after a use that a hotspot or item handles")
        .About("inventoryInteractionsHaltPlayer", "using an item on a hotspot stops the player where they stand")
        .About("activeWhenHover", "an inventory slot under the pointer shows the item's active picture")
        .About("inventoryActiveEffect",
               "how the selected item's cursor shows it is over a use: not at all, brighter, or pulsing")
        .About("inventoryPulseSpeed", "how fast the Pulse effect throbs, 1 for normal")
        .About("activeWhenUnhandled", "the active effect shows over any hotspot, not only those that use the item")
        .About("canReorderItems", "items can be dragged to other slots of an inventory box")
        .About("selectInventoryDisplay",
               "how a selected item shows in its box: unchanged, its selected or hover picture, or hidden")
        .About(
            "rightClickInventory",
            "what a right click on an item does: put away the selection, examine it, nothing, or examine the hotspot")
        .About("reverseInventoryCombinations", "combining A with B runs B's combination with A when A has none")
        .About("canMoveWhenActive", "the player may walk while an item is selected")
        .About("selectInvWithUnhandled",
               "an item's unhandled interaction with the icon selectInvWithIconID selects it for use")
        .About("selectInvWithIconID", "the cursor icon whose unhandled interaction selects an item for use")
        .About("giveInvWithUnhandled",
               "an item's unhandled interaction with the icon giveInvWithIconID selects it for giving")
        .About("giveInvWithIconID", "the cursor icon whose unhandled interaction selects an item for giving")
        .About("autoDisableUnhandledHotspots",
               "hotspots with no use for the selected item turn off until it is put away")
        .About("clickPrefab", "a marker made where the player was sent to walk")
        .About("clickMarkerPosition", "where the marker goes: the point tapped or the end of the player's route")
        .About("walkableClickRange",
               "how far around a tap off the walkable area to look for it, in parts of the screen's height; 0 for no "
               "search")
        .About("navMeshSearchDirection",
               "where to look for walkable ground from a tap: straight down, or outwards around it")
        .About("ignoreOffScreenNavMesh", "kept for older files; nothing reads it")
        .About("doubleClickMovement",
               "a double tap makes the player run, is needed to walk at all, or is as a single tap")
        .About("magnitudeAffectsDirect", "with Direct movement, a half-pushed stick walks slower")
        .About("directTurnsInstantly", "with Direct movement, the player faces the new direction at once")
        .About("stopTurningWhenReleaseInput", "with Direct movement, the player stops turning when the input is let go")
        .About("disableMovementWhenInterationMenusAreOpen", "the player cannot move while an interaction menu is open")
        .About("directMovementType", "with Direct movement: directions as the camera sees them, or tank controls")
        .About("limitDirectMovement", "with Direct movement, snap directions to four or eight, or not at all")
        .About("directMovementPerspective", "kept for older files; nothing reads it")
        .About("destinationAccuracy",
               "how close characters stop to their destination, 1 for exactly (with experimentalAccuracy)")
        .About("experimentalAccuracy", "characters walk to the exact point asked for when destinationAccuracy is 1")
        .About("engineUIClicksAlwaysBlocks", "taps on an engine UI canvas never reach the scene")
        .About("pathfindUpdateFrequency", "seconds between new routes for a walking character; 0 keeps its route")
        .About("verticalReductionFactor",
               "how much slower characters move up and down the screen than across it, in 2D")
        .About("rotationsAffectedByVerticalReduction", "turning in 2D is flattened by the same factor")
        .About("jumpSpeed", "the upward speed of a player's jump")
        .About("singleTapStraight", "with point and click, a single tap walks straight towards it")
        .About("singleTapStraightPathfind", "a straight single-tap walk finds its route on the walkable area")
        .About("clickHoldSeparationStraight",
               "seconds a touch must be held before it counts as held, with singleTapStraight")
        .About("useFPCamDuringConversations",
               "a first-person player's camera stays on while a conversation's options show")
        .About("onlyInteractWhenCursorUnlocked",
               "in first person, hotspots take taps only while the cursor is unlocked")
        .About("freeAimSmoothSpeed", "how fast free aim follows the input; 0 for no smoothing")
        .About("firstPersonMovementSmoothing", "in first person, movement eases to its new direction")
        .About("assumeInputsDefined", "take every named input as bound, without the warning for missing ones")
        .About("activeInputs", "inputs that run a list when pressed, each turned on or off by actions")
        .About("freeAimTouchSpeed", "how far free aim turns for each pixel of a touch drag")
        .About("dragWalkThreshold",
               "the player walks once a drag reaches ten times this many pixels from where it began")
        .About("dragRunThreshold", "the player runs once a drag reaches ten times this many pixels from where it began")
        .About("drawDragLine", "a line is drawn from where a movement drag began to the finger")
        .About("dragLineWidth", "the drag line's width, in pixels")
        .About("dragLineColor", "the drag line's colour")
        .About("offsetTouchCursor", "with touch, a drag moves a cursor that taps where it lies, not under the finger")
        .About("doubleTapHotspots", "with touch, the first tap only selects a hotspot and the second uses it")
        .About("firstPersonTouchScreen",
               "with touch in first person: drags only turn, one touch moves and turns, or two touches move")
        .About("directTouchScreen",
               "with touch and Direct movement: drags move the player, or the game's own input does")
        .About("touchUpWhenPaused", "with touch, menus of a paused game act when the finger is lifted")
        .About("touchUpInteractScene", "with a dragged touch cursor, the scene acts when the finger is lifted")
        .About("inventoryDragDrop", "items are used by dragging them onto a hotspot")
        .About("forceAspectRatio", "from older files: on means Fixed enforcement")
        .About("aspectRatioEnforcement",
               "whether the playable area keeps wantedAspectRatio, a range up to maxAspectRatio, or the screen's")
        .About("wantedAspectRatio", "the width over the height of the playable area, or its narrowest with Range")
        .About("maxAspectRatio", "the widest playable area with Range enforcement")
        .About("renderBorderCamera", "a camera draws black over the bars outside the playable area")
        .About("landscapeModeOnly", "kept for older files; nothing reads it")
        .About("cacheCameraMain", "the engine's main camera is looked up once and kept")
        .About("linearColorTextures", "screen pictures for fades and saves are turned to linear colour")
        .About("cameraPerspective_int", "kept from older files; cameraPerspective decides")
        .About("relyOnSafeArea", "the playable area keeps out of the device's notches and rounded corners")
        .About("cameraPerspective", "TwoD for a game of sprites; a scene may override it")
        .About("movingTurning", "the plane of movement: Engine2D for the 2D physics and floors")
        .About("hotspotDetection", "MouseOver finds the hotspot under the pointer")
        .About("closeInteractionMenusIfPlayerLeavesVicinity",
               "with PlayerVicinity, a hotspot's menu closes when the player walks away")
        .About("placeDistantHotspotsOnSeparateLayer",
               "with PlayerVicinity, hotspots out of reach move to distantHotspotLayer")
        .About("hotspotsInVicinity",
               "with PlayerVicinity: the nearest hotspot only, cycling through them, or all at once")
        .About("hotspotIconDisplay",
               "when hotspots show an icon: never, always, while highlighted, while flashing or by scripts")
        .About("hotspotIcon", "the icon shown: hotspotIconTexture, or the hotspot's first use icon")
        .About("hotspotIconTexture", "the picture of hotspot icons with Texture")
        .About("hotspotIconGraphic", "the look of hotspot icons with Texture, animated or not")
        .About("hotspotIconSize", "the size of hotspot icons, in parts of the screen's width")
        .About("playerFacesHotspots", "the player turns their head towards the hotspot chosen")
        .About("onlyFaceHotspotOnSelect",
               "the player turns only when a hotspot is selected, not when the pointer passes over")
        .About("scaleHighlightWithMouseProximity", "hotspots light up as the pointer comes near them")
        .About("highlightProximityFactor", "how quickly that light fades with the pointer's distance; higher is nearer")
        .About("occludeIcons", "in 3D, icons hidden behind something are not drawn")
        .About("hideIconUnderInteractionMenu", "icons are hidden while an interaction menu is open")
        .About("hotspotDrawing", "whether icons are drawn on the screen or as objects in the scene")
        .About("hideUnhandledHotspots", "hotspots with no use for the selected item are hidden")
        .About("navMeshRaycastLength", "how far a tap's ray looks for walkable ground in 3D, in scene units")
        .About("hotspotRaycastLength", "how far a tap's ray looks for hotspots in 3D, in scene units")
        .About("moveableRaycastLength",
               "how far a tap's ray looks for draggables, and how near they must stay, in scene units")
        .About("hotspotLayer", "the physics layer of hotspots that are on")
        .About("distantHotspotLayer", "the physics layer of hotspots out of the player's reach")
        .About("navMeshLayer", "the physics layer of walkable areas")
        .About("backgroundImageLayer", "the layer of background pictures, drawn by their own camera")
        .About("deactivatedLayer", "the physics layer that objects turned off move to")
        .About("useLoadingScreen", "go through the loading scene between scenes")
        .About("manualSceneActivation", "a scene loaded in the background waits for an action to open it")
        .About("loadingSceneIs", "whether the loading scene is given by loadingScene (number) or loadingSceneName")
        .About("loadScenesFromStreamable", "scenes named but not in game.json are streamed by that name")
        .About("loadingSceneName", "the loading scene, by name")
        .About("loadingScene", "the loading scene, by its place in game.json")
        .About("useAsyncLoading", "scenes load in the background, with a progress that menus can show")
        .About("loadingDelay", "seconds the loading scene stays before the next scene loads")
        .About("blackOutWhenInitialising", "the screen is black for the first frames of a scene")
        .About("spawnPersistentEnginePrefab", "build the persistent engine from resources/PersistentEngine first")
        .About("playMusicWhilePaused", "music plays on while the game is paused")
        .About("playAmbienceWhilePaused", "ambience plays on while the game is paused")
        .About("musicStorages", "the music tracks that actions and saves name by number")
        .About("ambienceStorages", "the ambience tracks that actions and saves name by number")
        .About("loadAmbienceFadeTime", "seconds of the fade into the ambience of a loaded save")
        .About("crossfadeAmbienceWhenLoading", "a loaded save's ambience crossfades from what plays")
        .About("restartAmbienceTrackWhenLoading", "a loaded save's ambience starts its track again")
        .About("loadMusicFadeTime", "seconds of the fade into the music of a loaded save")
        .About("crossfadeMusicWhenLoading", "a loaded save's music crossfades from what plays")
        .About("restartMusicTrackWhenLoading", "a loaded save's music starts its track again")
        .About("autoEndOtherMusicWhenPlayed", "kept for older files; each sound action has its own")
        .About("volumeControl", "whether the options' volumes set each sound or the mixer groups")
        .About("musicMixerGroup", "the mixer group of music, with AudioMixerGroups")
        .About("sfxMixerGroup", "the mixer group of sound effects, with AudioMixerGroups")
        .About("speechMixerGroup", "the mixer group of speech, with AudioMixerGroups")
        .About("musicAttentuationParameter", "the mixer's volume parameter for music")
        .About("sfxAttentuationParameter", "the mixer's volume parameter for sound effects")
        .About("speechAttentuationParameter", "the mixer's volume parameter for speech")
        .About("defaultLanguage", "a new player's text language, 0 for the original")
        .About("defaultVoiceLanguage", "a new player's speech language, 0 for the original")
        .About("defaultShowSubtitles", "whether a new player's options show subtitles")
        .About("defaultSfxVolume", "a new player's sound effects volume, from 0 to 1")
        .About("defaultMusicVolume", "a new player's music volume, from 0 to 1")
        .About("defaultSpeechVolume", "a new player's speech volume, from 0 to 1")
        .About("showDebugLogs", "which of the framework's messages reach the log")
        .About("printActionCommentsInConsole", "kept from older files; actionCommentLogging decides")
        .About("actionCommentLogging", "when actions' comments are logged as they run: never, if shown, or always")
        .About("showActiveActionLists", "when the window of running lists shows; only EditorAndBuild shows it here");
    // Both lists hold pointers that the methods below follow without a null test: GetPlayerIDArray
    // reads entry->ID and GetInputList reads input->inputName. An empty entry must therefore not
    // get past loading. The lambda captures nothing and works only on the object handed to it.
    type.AfterLoad([](SettingsManager& self) {
        RequireRecords(self.players, "players");
        RequireRecords(self.activeInputs, "activeInputs");
    });
}

// Gives each settings object an icon graphic of its own from the start, so the pointer is not null
// before anything has been loaded or assigned.
SettingsManager::SettingsManager() : hotspotIconGraphic(std::make_shared<CursorIconBase>()) {}

// Works out a prefix on first use and keeps it in saveFileName, which is why the method is not
// const. The reference returned is to that field, so it shows any later change to it and must not
// outlive the settings.
const std::string& SettingsManager::SavePrefix() {
    // A name that is already set is returned untouched. Once the folder has supplied one, later
    // calls end up here too, and the prefix stays the same for as long as the field does.
    if (saveFileName.empty()) {
        // generic_string writes the path with forward slashes on every platform, so one separator
        // is enough for the split, on Windows too.
        auto segments = host::Split(host::Files::GameFolder().generic_string(), '/');
        // A slash at the start or end of the path can leave empty segments. They have to go before
        // the next line counts from the end, or a trailing slash would shift the choice by one.
        std::erase(segments, "");
        // Takes the last segment but one, or the only one there is. For /games/demo/data the
        // segments are games, demo and data, so index 3 - 2 = 1 gives demo; for /data index 0
        // gives data. A bare root leaves no segments and the prefix stays empty, to be tried again
        // on the next call.
        if (!segments.empty()) saveFileName = segments[segments.size() < 2 ? 0 : segments.size() - 2];
    }
    return saveFileName;
}

// The cursor and interactions

bool SettingsManager::CanUseCursor() const { return !IsTouch() || CanDragCursor(); }

// Tells whether touch drags move a separate cursor. First person is left out because drags there
// can turn or move the player. CanUseCursor rests on this: without touch there is a cursor in any
// case, with touch only when this is true. So touch with offsetTouchCursor on gives a cursor under
// PointAndClick but none under FirstPerson.
bool SettingsManager::CanDragCursor() const {
    return IsTouch() && offsetTouchCursor && movementMethod != MovementMethod::FirstPerson;
}

// Without a cursor nothing can hover over a hotspot, so the stored choice gives way to a tap. This
// replaces ViaScriptOnly as well as CursorOverHotspot.
SeeInteractions SettingsManager::GetSeeInteractions() const {
    return CanUseCursor() ? seeInteractions : SeeInteractions::ClickOnHotspot;
}

// The ways of closing that wait for the cursor to leave need a cursor. Without one, a tap off the
// menu closes it whatever cancelInteractions holds, ViaScriptOnly included.
bool SettingsManager::CanClickOffInteractionMenu() const {
    return cancelInteractions == CancelInteractions::ClickOffMenu || !CanUseCursor();
}

// Asks GetSeeInteractions and not the field, so on a touch screen without a dragged cursor the
// answer is false even when CursorOverHotspot is stored.
bool SettingsManager::MouseOverForInteractionMenu() const {
    return GetSeeInteractions() == SeeInteractions::CursorOverHotspot;
}

// Gives the stored way only without touch and with ChooseHotspotThenInteraction. ClickingMenu is
// also the fallback for everything else, so getting it back does not prove that hotspots open
// menus: ContextSensitive gives it too. Use ChoosesInteractionBy where that difference matters.
SelectInteractions SettingsManager::SelectInteractionMethod() const {
    return !IsTouch() && interactionMethod == Method::ChooseHotspotThenInteraction ? selectInteractions
                                                                                   : SelectInteractions::ClickingMenu;
}

// Differs from SelectInteractionMethod in two ways. It is false for every way of selecting unless
// the method is ChooseHotspotThenInteraction, and it takes no account of touch. With touch and a
// stored CyclingCursorAndClickingHotspot, SelectInteractionMethod gives ClickingMenu while this
// still answers true for the cycling cursor.
bool SettingsManager::ChoosesInteractionBy(SelectInteractions way) const {
    return interactionMethod == Method::ChooseHotspotThenInteraction && selectInteractions == way;
}

// The setting counts with touch under any interaction method, but without touch only where
// interactions are clicked in a menu. With a mouse and ContextSensitive the answer is false even
// when clickUpInteractions is on.
bool SettingsManager::ReleaseClickInteractions() const {
    return clickUpInteractions && (IsTouch() || ChoosesInteractionBy(SelectInteractions::ClickingMenu));
}

// Differs from the field only in its first capital. The field alone is not enough, as it may stay
// on while another interaction method is chosen.
bool SettingsManager::ShowHoverInteractionInHotspotLabel() const {
    return interactionMethod == Method::ChooseInteractionThenHotspot && showHoverInteractionInHotspotLabel;
}

// The inventory

bool SettingsManager::CanSelectItems(bool showError) const {
    // Items stop being selectable only when three things hold together: cycleInventoryCursors is
    // on, the method is ChooseHotspotThenInteraction, and the cursor does the cycling. The items
    // are then steps in the hotspot's cycle. With any one of these missing, the answer is true.
    if (!cycleInventoryCursors || !ChoosesInteractionBy(SelectInteractions::CyclingCursorAndClickingHotspot))
        return true;
    // The flag decides only whether the refusal is logged, so queries that merely need the answer
    // can leave the log alone.
    if (showError)
        PWDebug::LogWarning(
            "Inventory items cannot be selected with this combination of settings - they are included in Interaction "
            "cycles instead.");
    return false;
}

// Under ContextSensitive a tap simply uses the selected item, which leaves no separate act of
// giving. Under the other methods giving needs an item that can be selected first.
bool SettingsManager::CanGiveItems() const { return interactionMethod != Method::ContextSensitive && CanSelectItems(); }

// The stored choice is overruled but not overwritten, so it counts again if the interaction method
// changes.
InventoryInteractions SettingsManager::GetInventoryInteractions() const {
    return interactionMethod == Method::ContextSensitive ? InventoryInteractions::Single : inventoryInteractions;
}

// Covers both ways in which items join a cycle: the hotspot's, where CanSelectItems is false, and
// the cursor's, with ChooseInteractionThenHotspot. Both need cycleInventoryCursors, so with that
// off the answer is always false.
bool SettingsManager::CyclesThroughItems() const {
    return !CanSelectItems() || (interactionMethod == Method::ChooseInteractionThenHotspot && cycleInventoryCursors);
}

RightClickInventory SettingsManager::GetRightClickInventory() const {
    // A right click keeps its own meaning only when items are not part of a cycle, are not set to
    // be dragged and are not left to a custom script. The test reads the inventoryDragDrop field
    // itself, so turning that on is enough to silence right clicks, even where InventoryDragDrop()
    // answers false.
    if (CyclesThroughItems() || inventoryDragDrop || interactionMethod == Method::CustomScript)
        return RightClickInventory::DoesNothing;
    return rightClickInventory;
}

bool SettingsManager::InventoryDragDrop() const {
    // Reading the raw inventoryInteractions is enough here: the first half already demands
    // ChooseHotspotThenInteraction, and GetInventoryInteractions overrules the field only under
    // ContextSensitive.
    const bool cyclesMenu = ChoosesInteractionBy(SelectInteractions::CyclingMenuAndClickingHotspot) &&
                            inventoryInteractions == InventoryInteractions::Multiple;
    // Dragging gives way to both kinds of item cycle and to menus that cycle through several
    // interactions. With dragging on, ChooseHotspotThenInteraction and
    // CyclingMenuAndClickingHotspot, Multiple gives false and Single gives true.
    return inventoryDragDrop && !CyclesThroughItems() && !cyclesMenu;
}

// Hotspots turn off in answer to a selected item, so the setting means nothing where items cannot
// be selected.
bool SettingsManager::AutoDisableUnhandledHotspots() const { return autoDisableUnhandledHotspots && CanSelectItems(); }

// Movement

bool SettingsManager::PlayerCanReverse() const {
    // directMovementType is looked at only under Direct. A TankControls left over from earlier
    // does not let a PointAndClick player reverse.
    return movementMethod == MovementMethod::FirstPerson ||
           (movementMethod == MovementMethod::Direct && directMovementType == DirectMovementType::TankControls);
}

// The shared test of the three queries below. As they compare one field with three different
// values, at most one of them is true at a time, and all are false without touch, outside first
// person or with CustomInput. The input method may change during play, so the answers should not
// be kept.
bool SettingsManager::IsFirstPersonTouch(FirstPersonTouchScreen scheme) const {
    return movementMethod == MovementMethod::FirstPerson && IsTouch() && firstPersonTouchScreen == scheme;
}

bool SettingsManager::IsFirstPersonDragRotation() const {
    return IsFirstPersonTouch(FirstPersonTouchScreen::TouchControlsTurningOnly);
}

bool SettingsManager::IsFirstPersonDragMovement() const {
    return IsFirstPersonTouch(FirstPersonTouchScreen::OneTouchToMoveAndTurn);
}

// The name hides the scheme: one touch turns the player and two touches move them.
bool SettingsManager::IsFirstPersonDragComplex() const {
    return IsFirstPersonTouch(FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove);
}

// Answers true in two cases: the whole game is played in first person, or the view has been
// switched to the player's own first-person camera under another movement method. The first is
// settled by the setting alone, without looking at the player or the cameras, so it holds even
// when no player is in the scene.
bool SettingsManager::IsInFirstPerson() const {
    if (movementMethod == MovementMethod::FirstPerson) return true;
    const auto active = KickStarter::player();
    // There may be no active player, and a player may have no first-person camera. Both cases
    // leave eyes null.
    const _Camera* eyes = active ? active->FirstPersonCameraComponent().Get() : nullptr;
    // The main camera is fetched only when there is something to compare it with. This also keeps
    // a null eyes from matching a main camera that has nothing attached, which would otherwise
    // count as first person.
    const auto camera = eyes ? KickStarter::mainCamera() : nullptr;
    // Compares addresses, so it must be the very camera that belongs to the player and not one set
    // up like it.
    return camera && camera->attachedCamera().Get() == eyes;
}

// Scenes and the screen

bool SettingsManager::IsInLoadingScene() const {
    // With loading screens off, even the scene set as the loading scene counts as an ordinary one.
    if (!useLoadingScreen) return false;
    const auto scene = SceneChanger::CurrentScene();
    if (!scene) return false;
    // Only the kind of identity chosen is compared. With Name, loadingSceneName "Loading" and a
    // leftover loadingScene of 1, a scene "Menu" at index 1 is not the loading scene.
    return loadingSceneIs == ChooseSceneBy::Name ? scene->Name() == loadingSceneName
                                                 : scene->BuildIndex() == loadingScene;
}

// Not const, because reading the value may first carry over a flag from older files. Code that
// reads aspectRatioEnforcement directly before this has run can miss that flag.
AspectRatioEnforcement SettingsManager::GetAspectRatioEnforcement() {
    // std::exchange hands back the old flag and clears it in one step, so it counts only once.
    // With the flag on and NoneEnforced stored, the first call writes and returns Fixed. If the
    // field is set to Range afterwards, later calls return Range and do not force Fixed again.
    if (std::exchange(forceAspectRatio, false)) aspectRatioEnforcement = AspectRatioEnforcement::Fixed;
    return aspectRatioEnforcement;
}

// The value -1 means that no ratio is enforced, so callers have to test for it before they
// calculate with the result. With Range this is the narrowest ratio allowed; the widest stays in
// maxAspectRatio. Going through GetAspectRatioEnforcement makes sure the flag from older files is
// heeded first.
float SettingsManager::AspectRatio() {
    return GetAspectRatioEnforcement() == AspectRatioEnforcement::NoneEnforced ? -1 : wantedAspectRatio;
}

// Players

std::vector<int> SettingsManager::GetPlayerIDArray() const {
    // Keeps the order of the list and any repeated ID, and is empty when there are no players. It
    // does not ask whether switching is allowed.
    std::vector<int> ids;
    for (const auto& entry : players) ids.push_back(entry->ID);
    return ids;
}

// Searches the list whatever playerSwitching says, so it can find entries that the game is not
// using at the moment.
std::shared_ptr<PlayerPrefab> SettingsManager::GetPlayerPrefab(int ID) const {
    return FindRecord(players, &PlayerPrefab::ID, ID);
}

// Null when no entry carries the flag, so each caller tests the result. SetDefaultPlayer is what
// moves the flag from one entry to another.
std::shared_ptr<PlayerPrefab> SettingsManager::GetDefaultPlayerPrefab() const {
    return FindRecord(players, &PlayerPrefab::isDefault, true);
}

int SettingsManager::GetDefaultPlayerID() const {
    const auto entry = GetDefaultPlayerPrefab();
    // Entries count only while switching is allowed. With entries 0, 1 and 2 and the default on 2,
    // the answer is 2 under Allow and 0 under DoNotAllow. A list with no default gives 0 as well,
    // so 0 alone does not show that an entry was found.
    return entry && playerSwitching == PlayerSwitching::Allow ? entry->ID : 0;
}

// Looks for an entry that has no character template yet. As above, 0 also stands for no such entry
// and for switching not being allowed.
int SettingsManager::GetEmptyPlayerID() const {
    const auto entry = FindRecord(players, &PlayerPrefab::playerOb, nullptr);
    return entry && playerSwitching == PlayerSwitching::Allow ? entry->ID : 0;
}

host::Ref<Player> SettingsManager::GetDefaultPlayer(bool showError) const {
    // The single template is returned as it is. If none has been set the result is empty, and no
    // warning is logged whatever showError says.
    if (playerSwitching == PlayerSwitching::DoNotAllow) return player;
    // The flagged entry decides, even if its own template is empty. The warning below is only for
    // a list in which no entry is flagged, so an empty result can also come from here without one.
    if (const auto entry = GetDefaultPlayerPrefab()) return entry->playerOb;
    if (showError) PWDebug::LogWarning("Cannot find default player!");
    return nullptr;
}

// Sets the default in whichever place GetDefaultPlayer will read it from: the single field, or the
// flags in the list.
void SettingsManager::SetDefaultPlayer(Player* defaultPlayer) {
    // Null is ignored, so this cannot be used to clear the default.
    if (!defaultPlayer) return;
    // Without switching the list is left as it is, flags included, so a default chosen there
    // earlier counts again once switching is allowed.
    if (playerSwitching == PlayerSwitching::DoNotAllow) {
        player = defaultPlayer;
        return;
    }
    // Adds an entry only for a template that the list does not hold, so setting the same player
    // twice does not add it twice.
    if (!FindRecord(players, &PlayerPrefab::playerOb, defaultPlayer)) {
        // The IDs are gathered before the list grows, so the new entry is built from the IDs of
        // the others. emplace_back returns the entry just added, which then gets its template.
        players.emplace_back(std::make_shared<PlayerPrefab>(GetPlayerIDArray()))->playerOb = defaultPlayer;
    }
    // Rewrites every flag, so the former default is cleared in the same pass that sets the new
    // one. It has to come after the entry is added, or a new player would stay unflagged. With A
    // as default beside B, setting C gives the flags false, false, true.
    for (const auto& entry : players) entry->isDefault = entry->playerOb.Get() == defaultPlayer;
}

// Collects the distinct animation engines in a set and checks that there is no more than one. A
// list that is empty or holds no templates counts as matching.
bool SettingsManager::DoPlayerAnimEnginesMatch() const {
    std::set<AnimationEngine> engines;
    for (const auto& entry : players) {
        // An entry without a template has no engine to compare and is skipped. Two players with
        // the same engine and one empty entry leave one engine in the set, so the answer is true.
        if (entry->playerOb) engines.insert(entry->playerOb->animationEngine);
    }
    return engines.size() <= 1;
}

// Builds the names of the inputs that the current settings call for, in the order of the calls
// below. Without touch, PointAndClick with a mouse, MouseOver, ContextSensitive, no default
// interactions and no active inputs gives 4 + 3 = 7 names. Changing only the movement to Direct
// adds Horizontal, Vertical, Run, ToggleRun and Jump, which makes 12. The list is worked out
// afresh on each call, so a copy kept by the caller goes out of date when a setting changes.
std::vector<std::string> SettingsManager::GetInputList() const {
    std::vector<std::string> names;
    // Adds a group of names when its condition holds. It writes to names through a reference, so
    // the calls must stay inside this method.
    const auto SmartAddInput = [&](bool isNeeded, std::initializer_list<std::string> wanted) {
        for (const std::string& input : wanted) {
            // Skips blank names and those already listed, which lets the groups overlap freely.
            // The search goes through the whole list for each name, which is cheap at this length.
            if (isNeeded && !input.empty() && std::ranges::count(names, input) == 0) names.push_back(input);
        }
    };

    // True for the two methods in which the player is moved by direction and not sent to a point.
    // Two of the groups below depend on it.
    const bool isSteered = movementMethod == MovementMethod::Direct || movementMethod == MovementMethod::FirstPerson;
    const bool usesController = inputMethod == InputMethod::KeyboardOrController;
    SmartAddInput(true, {"FlashHotspots", "EndCutscene", "EndConversation", "SkipSpeech"});
    SmartAddInput(!IsTouch(), {"InteractionA", "InteractionB", "ToggleCursor"});
    SmartAddInput(usesController || movementMethod == MovementMethod::FirstPerson,
                  {"CursorHorizontal", "CursorVertical"});
    // A controller needs the two axes even when the player is not steered. With PointAndClick and
    // a controller they are listed, but the running and jumping inputs in the next group are not.
    SmartAddInput(usesController || isSteered, {"Horizontal", "Vertical"});
    SmartAddInput(isSteered, {"Run", "ToggleRun", "Jump"});
    SmartAddInput(
        hotspotDetection == HotspotDetection::PlayerVicinity && hotspotsInVicinity == HotspotsInVicinity::CycleMultiple,
        {"CycleHotspots", "CycleHotspotsLeft", "CycleHotspotsRight"});
    // Asks SelectInteractionMethod and not the field, so a cycling choice left in the settings
    // brings in no cycling inputs under touch or another interaction method.
    SmartAddInput(SelectInteractionMethod() != SelectInteractions::ClickingMenu,
                  {"CycleInteractions", "CycleInteractionsLeft", "CycleInteractionsRight"});
    SmartAddInput(allowDefaultinteractions, {"DefaultInteraction"});
    // The game's own inputs come last, so one that shares a name with an input above is not listed
    // again: under Direct, an active input called Jump adds nothing. They are listed whether or
    // not they are turned on at the moment, and one without a name is left out.
    for (const auto& input : activeInputs) SmartAddInput(true, {input->inputName});
    return names;
}

}  // namespace PW
