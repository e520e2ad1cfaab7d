/*
 * Gives the saved records their type names and lists the members that go into a save. `SaveData`
 * joins the state of the whole game in `MainData` with a list of `PlayerData`, while each
 * `SingleLevelData` holds one scene. The records of single objects build on `RememberData`, which
 * brings the identifier that ties a record to its object. `PW_FIELDS` takes the members by their
 * C++ names, so renaming a member here or in its header touches the format as well.
 */
#include "characters/char.h"
#include "host/objects/fields.h"
#include "persistence/moveable_data.h"
#include "persistence/npc_data.h"
#include "persistence/save_data.h"
#include "persistence/single_level_data.h"
#include "persistence/sound_data.h"
#include "persistence/visibility_data.h"

namespace PW {

// Every name here is a part of the save format.

void RememberData::Describe(host::Type<RememberData>& type) {
    // `objectID` is the `constantID` of the component that made the record. Records that name this
    // type as their base do not list these two fields again.
    PW_FIELDS(type.Name("PW.RememberData"), objectID, savePrevented);
}

// Not built on `RememberData`, so it lists an `objectID` of its own. It is marked as a structure,
// as `MainData` is, while the other records here are not.
void ScriptData::Describe(host::Type<ScriptData>& type) {
    type.Name("PW.ScriptData").Structure();
    PW_FIELDS(type, objectID, data);
}

// Holds what exists once for each game, such as the time scale, the menus, the music and the
// variables. What differs between players belongs in `PlayerData`.
void MainData::Describe(host::Type<MainData>& type) {
    type.Name("PW.MainData").Structure();
    PW_FIELDS(type, currentPlayerID, timeScale, previousSceneIndex, previousSceneName, runtimeVariablesData,
              customTokenData, menuLockData, menuVisibilityData, menuElementVisibilityData, menuJournalData,
              activeArrows, activeConversation, selectedInventoryID, isGivingItem, cursorIsOff, inputIsOff,
              interactionIsOff, menuIsOff, movementIsOff, cameraIsOff, triggerIsOff, playerIsOff,
              canKeyboardControlMenusDuringGameplay, toggleCursorState, musicQueueData, lastMusicQueueData,
              musicTimeSamples, lastMusicTimeSamples, oldMusicTimeSamples, ambienceQueueData, lastAmbienceQueueData,
              ambienceTimeSamples, lastAmbienceTimeSamples, oldAmbienceTimeSamples, movementMethod, activeAssetLists,
              activeInputsData, spokenLinesData, globalObjectivesData, persistentScriptData);
}

// Scenes are kept by number and by name side by side, for the current, the previous and the open
// sub-scenes alike.
void PlayerData::Describe(host::Type<PlayerData>& type) {
    type.Name("PW.PlayerData");
    PW_FIELDS(type, playerID, currentScene, currentSceneName, previousScene, previousSceneName, openSubScenes,
              openSubSceneNames, playerLocX, playerLocY, playerLocZ, playerRotY, playerWalkSpeed, playerRunSpeed,
              playerIdleAnim, playerWalkAnim, playerTalkAnim, playerRunAnim, playerWalkSound, playerRunSound,
              playerPortraitGraphic, playerSpeechLabel, playerDisplayLineID, playerTargetNode, playerPrevNode,
              playerPathData, playerIsRunning, playerLockedPath, playerLockedPathReversing, playerLockedPathType,
              playerActivePath, playerPathAffectY, lastPlayerTargetNode, lastPlayerPrevNode, lastPlayerActivePath,
              playerUpLock, playerDownLock, playerLeftlock, playerRightLock, playerRunLock, playerFreeAimLock,
              playerIgnoreGravity, playerLockDirection, playerSpriteDirection, playerLockScale, playerSpriteScale,
              playerLockSorting, playerSortingOrder, playerSortingLayer, inventoryData);
    // Carries on the same record: this list and the one above together make up the fields of a
    // player, so a new member must appear in one of them to be kept.
    PW_FIELDS(type, inCustomCharState, playerLockHotspotHeadTurning, isHeadTurning, headTargetID, headTargetX,
              headTargetY, headTargetZ, gameCamera, lastNavCamera, lastNavCamera2, mainCameraLocX, mainCameraLocY,
              mainCameraLocZ, mainCameraRotX, mainCameraRotY, mainCameraRotZ, isSplitScreen, isTopLeftSplit,
              splitIsVertical, splitCameraID, splitAmountMain, splitAmountOther, shakeIntensity, shakeDuration,
              shakeEffect, overlayRectX, overlayRectY, overlayRectWidth, overlayRectHeight, followSortingMap,
              customSortingMapID, activeDocumentID, collectedDocumentData, lastOpenDocumentPagesData,
              playerObjectivesData, followTargetID, followTargetIsPlayer, followFrequency, followDistance,
              followDistanceMax, followFaceWhenIdle, followRandomDirection, followAcrossScenes, leftHandIKState,
              rightHandIKState, spriteDirectionData, playerScriptData, tempPlayerStart, tempTeleportPlayerStartMethod);
}

// The scenes are not in here. `SaveOperation` passes them to the serializer beside this record, as
// a list of `SingleLevelData`.
void SaveData::Describe(host::Type<SaveData>& type) {
    type.Name("PW.SaveData");
    PW_FIELDS(type, mainData, playerData);
}

// Placements have a list apart from the other records, as `RememberTransform` makes its
// `TransformData` itself and is not a `RememberAs`.
void SingleLevelData::Describe(host::Type<SingleLevelData>& type) {
    type.Name("PW.SingleLevelData");
    PW_FIELDS(type, allScriptData, allTransformData, sceneNumber, sceneName, navMesh, playerStart, sortingMap, tintMap,
              onLoadCutscene, onStartCutscene, activeLists, localVariablesData);
}

// How `parentID` is to be read depends on the two flags. With `parentIsPlayer` it is ignored in
// favour of `parentPlayerID`; with `parentIsNPC` it names the character whose `heldHand` holds the
// object; with neither it names a plain parent, or none if it is 0.
void TransformData::Describe(host::Type<TransformData>& type) {
    type.Name("PW.TransformData").Base<RememberData>();
    PW_FIELDS(type, LocX, LocY, LocZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, bringBack, linkedPrefabID, parentID,
              parentIsNPC, parentIsPlayer, heldHand, parentPlayerID);
}

// Has placement fields of its own, with the same names as those of `TransformData` but no link to
// them: a change to one record does not reach the other.
void NPCData::Describe(host::Type<NPCData>& type) {
    type.Name("PW.NPCData").Base<RememberData>();
    PW_FIELDS(type, isOn, LocX, LocY, LocZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, idleAnim, walkAnim, talkAnim,
              runAnim, walkSound, runSound, portraitGraphic, walkSpeed, runSpeed, lockDirection, spriteDirection,
              lockScale, spriteScale, lockSorting, sortingOrder, sortingLayer, pathID, targetNode, prevNode, pathData,
              isRunning, pathAffectY, lastPathID, lastTargetNode, lastPrevNode, followTargetID, followTargetIsPlayer,
              followFrequency, followDistance, followDistanceMax, followFaceWhenIdle, followRandomDirection,
              inCustomCharState, isHeadTurning, headTargetID, headTargetX, headTargetY, headTargetZ, followSortingMap,
              customSortingMapID, speechLabel, displayLineID, leftHandIKState, rightHandIKState, spriteDirectionData);
}

// Unlike `TransformData`, this record states its own space in `inWorldSpace`, and its rotation has
// a fourth part, `RotW`, with `doEulerRotation` beside it.
void MoveableData::Describe(host::Type<MoveableData>& type) {
    type.Name("PW.MoveableData").Base<RememberData>();
    PW_FIELDS(type, isOn, trackID, trackValue, revolutions, LocX, LocY, LocZ, doEulerRotation, RotW, RotX, RotY, RotZ,
              ScaleX, ScaleY, ScaleZ, inWorldSpace);
}

// Both `fadeTime` and `relativeChangeTime` are stored with an original value, and the members of
// each pair belong together.
void SoundData::Describe(host::Type<SoundData>& type) {
    type.Name("PW.SoundData").Base<RememberData>();
    PW_FIELDS(type, isPlaying, isLooping, samplePoint, clipID, relativeVolume, maxVolume, smoothVolume, fadeTime,
              originalFadeTime, fadeType, otherVolume, targetRelativeVolume, originalRelativeVolume, relativeChangeTime,
              originalRelativeChangeTime);
}

// The tint is stored as four separate numbers, one for each channel, much as placements are split
// by axis in the records above.
void VisibilityData::Describe(host::Type<VisibilityData>& type) {
    type.Name("PW.VisibilityData").Base<RememberData>();
    PW_FIELDS(type, isOn, isFading, isFadingIn, fadeTime, fadeStartTime, fadeAlpha, useDefaultTintMap, tintMapID,
              tintIntensity, colourR, colourG, colourB, colourA);
}

}  // namespace PW
