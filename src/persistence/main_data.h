/*
 * Plain data for the part of a saved game that belongs to no single scene or player: time,
 * interface locks, menus, music, ambience and global progress. It has no logic beyond its
 * description, and each field starts from a neutral default. Composite state is flattened into
 * strings.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/script_data.h"

namespace PW {

/// A saved game's global record. The names and types of its fields are the file format.
struct MainData {
    static void Describe(host::Type<MainData>& type);

    int currentPlayerID = 0;
    float timeScale = 0;
    int previousSceneIndex = 0;
    std::string previousSceneName;

    // Optional, so that a record without variables can be told from one whose variable text is
    // empty.
    std::optional<std::string> runtimeVariablesData;
    std::string customTokenData;

    std::string menuLockData;
    std::string menuVisibilityData;
    std::string menuElementVisibilityData;
    std::string menuJournalData;

    int activeArrows = 0;
    int activeConversation = 0;
    int selectedInventoryID = 0;
    bool isGivingItem = false;

    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    bool playerIsOff = false;

    bool canKeyboardControlMenusDuringGameplay = false;
    int toggleCursorState = 0;  ///< Always 0.

    std::string musicQueueData;
    std::string lastMusicQueueData;
    int musicTimeSamples = 0;
    int lastMusicTimeSamples = 0;
    std::string oldMusicTimeSamples;

    std::string ambienceQueueData;
    std::string lastAmbienceQueueData;
    int ambienceTimeSamples = 0;
    int lastAmbienceTimeSamples = 0;
    std::string oldAmbienceTimeSamples;

    int movementMethod = 0;
    std::string activeAssetLists;
    std::string activeInputsData;
    std::string spokenLinesData;
    std::string globalObjectivesData;
    // Filled by LevelStorage::SavePersistentData, from objects that survive scene changes, are not
    // players, have a non-zero constantID and are marked as retained in their prefab.
    std::vector<ScriptData> persistentScriptData;
};

}  // namespace PW
