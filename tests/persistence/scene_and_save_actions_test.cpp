/*
 * Runs scene, save, profile and option actions from small JSON action lists and checks what they
 * do to the running game. The lists report back through global integer 1, which the fixture's two
 * helpers clear before a run and read a few steps later. Where an action refuses its work, the
 * tests look for the logged warning and for state that stayed as it was. The fixture configures
 * variables and languages and writes a second scene before it starts the game, so the build table
 * holds "main" at 0 and "second" at 1.
 */
#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "core/variables_manager.h"
#include "persistence/options.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "speech_sound/speech_manager.h"
#include "support/game_test.h"

namespace {

using PW::GlobalVariables;
using PW::KickStarter;

/// Lists of the tests end by setting the integer "outcome": 1 on a check's true branch, 2 on its false one.
class SceneAndSaveActions : public support::GameTest {
protected:
    // Variable 2 holds the text "Renamed", which the save tests pass as varID to supply a new
    // label. Two languages give the valid indices 0 and 1.
    SceneAndSaveActions() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "outcome", "variableType": "Integer" },
            { "id": 2, "label": "label", "variableType": "String", "textVal": "Renamed" } ] })");
        Configure(*Managers().speechManager, R"({ "languages": ["English", "French"] })");
        WriteGameScene("second");
        StartGame();
    }

    /// Runs a check, and gives 1 for true and 2 for false; 0 when the list did not get that far.
    int Check(std::string_view check) {
        // Cleared first, so that an outcome left by an earlier check cannot pass for this one's.
        GlobalVariables::SetIntegerValue(1, 0);
        // The check is a bare run of JSON fields, since the braces and endings are added here;
        // doubled braces come out of the formatting as single ones. The first ending is taken on
        // true and the second on false. "Stop" after the "yes" step keeps the list from going on
        // to "no" and turning the 1 into a 2.
        RunActions(fmt::format(R"({{ {}, "endings": [{{ "to": "yes" }}, {{ "to": "no" }}] }},
            {{ "step": "yes", "type": "ActionVarSet", "variableID": 1, "intValue": 1, "endings": ["Stop"] }},
            {{ "step": "no", "type": "ActionVarSet", "variableID": 1, "intValue": 2, "endings": ["Stop"] }})",
                               check));
        Step(3);
        return GlobalVariables::GetIntegerValue(1);
    }

    /// Runs an action followed by a marker, and says whether the list got past it.
    bool RunsOn(std::string_view action) {
        GlobalVariables::SetIntegerValue(1, 0);
        // The marker has no condition, so 9 shows only that the list went on after the action, not
        // that the action did its work. A refused action passes too, and its effect has to be
        // checked apart.
        RunActions(fmt::format(R"({{ {} }}, {{ "type": "ActionVarSet", "variableID": 1, "intValue": 9 }})", action));
        Step(3);
        return GlobalVariables::GetIntegerValue(1) == 9;
    }
};

TEST_F(SceneAndSaveActions, SceneChecksCompareTheCurrentAndPreviousScenes) {
    // With no intCondition given, the numbers are compared for equality: current scene 0 matches 0
    // and gives 1, while 0 against 1 gives 2.
    EXPECT_EQ(Check(R"("type": "ActionSceneCheck", "sceneNumber": 0)"), 1);
    EXPECT_EQ(Check(R"("type": "ActionSceneCheck", "sceneNumber": 1)"), 2);
    EXPECT_EQ(Check(R"("type": "ActionSceneCheck", "sceneNumber": 1, "intCondition": "NotEqualTo")"), 1);
    EXPECT_EQ(Check(R"("type": "ActionSceneCheck", "chooseSceneBy": "Name", "sceneName": "main")"), 1);

    // In the first scene there is no previous one.
    EXPECT_EQ(Check(R"("type": "ActionSceneCheck", "sceneToCheck": "Previous", "sceneNumber": 0)"), 2);
    EXPECT_EQ(TakeLog("The Previous scene's Build Index is currently -1 - is this the game's first scene?"), 1);
    EXPECT_TRUE(RunsOn(R"("type": "ActionSceneSwitchPrevious")"));
    EXPECT_EQ(TakeLog("Cannot load previous scene as there is no data stored - is this the first scene in the game?"),
              1);
}

TEST_F(SceneAndSaveActions, ASwitchToTheCurrentSceneChangesNothing) {
    // Scene 0 is already open, so no load starts and the previous index keeps its first value, -1.
    // The switch to scene 1 below shows that the same action does work for another scene.
    RunActions(R"({ "type": "ActionScene", "sceneNumber": 0 })");
    Step(3);
    EXPECT_FALSE(KickStarter::sceneChanger()->IsLoading());
    EXPECT_EQ(KickStarter::sceneChanger()->PreviousSceneIndex(), -1);

    RunActions(R"({ "type": "ActionScene", "sceneNumber": 1 })");
    ASSERT_TRUE(StepUntil([] { return PW::SceneChanger::CurrentSceneIndex() == 1; }, 3));
    EXPECT_EQ(KickStarter::sceneChanger()->PreviousSceneIndex(), 0);
}

TEST_F(SceneAndSaveActions, PreloadingNeedsAsynchronousLoading) {
    EXPECT_TRUE(RunsOn(R"("type": "ActionScene", "sceneNumber": 1, "onlyPreload": true)"));
    EXPECT_EQ(TakeLog("To pre-load scenes, 'Load scenes asynchronously?' must be enabled in the Settings Manager."), 1);
    // The extra steps give a scene change time to show itself, if the refused preload had started
    // one.
    Step(3);
    EXPECT_EQ(PW::SceneChanger::CurrentSceneIndex(), 0);
}

TEST_F(SceneAndSaveActions, SaveChecksCountAndFindSlots) {
    // The same questions are put before and after a save into slot 2. The number of saves goes
    // from 0 to 1, whatever the slot's number, and "IsSlotEmpty" turns from true (1) to false (2).
    EXPECT_EQ(Check(R"("type": "ActionSaveCheck", "saveCheck": "NumberOfSaveGames", "intValue": 0)"), 1);
    EXPECT_EQ(Check(R"("type": "ActionSaveCheck", "saveCheck": "IsSlotEmpty", "intValue": 2)"), 1);
    EXPECT_EQ(Check(R"("type": "ActionSaveCheck", "saveCheck": "IsSavingPossible")"), 1);
    ASSERT_TRUE(PW::SaveSystem::SaveGame(2));
    Step(3);
    EXPECT_EQ(Check(R"("type": "ActionSaveCheck", "saveCheck": "NumberOfSaveGames", "intValue": 1)"), 1);
    EXPECT_EQ(Check(R"("type": "ActionSaveCheck", "saveCheck": "IsSlotEmpty", "intValue": 2)"), 2);
    EXPECT_EQ(Check(R"("type": "ActionSaveCheck", "saveCheck": "NumberOfProfiles", "intValue": 1)"), 1);
}

TEST_F(SceneAndSaveActions, ManagingSavesRenamesAndDeletesButNotTheAutosave) {
    // Slot 0 is the autosave and slot 3 an ordinary save, so the two rename attempts differ only
    // in the slot they select.
    ASSERT_TRUE(PW::SaveSystem::SaveGame(0));
    ASSERT_TRUE(PW::SaveSystem::SaveGame(3));
    Step(3);
    EXPECT_TRUE(RunsOn(
        R"("type": "ActionManageSaves", "manageSaveType": "RenameSave", "selectSaveType": "Autosave", "varID": 2)"));
    EXPECT_EQ(TakeLog("The Autosave file cannot be renamed."), 1);
    EXPECT_TRUE(RunsOn(
        R"("type": "ActionManageSaves", "manageSaveType": "RenameSave", "selectSaveType": "SetSaveID", "saveIndex": 3, "varID": 2)"));
    EXPECT_EQ(KickStarter::saveSystem()->GetSaveFile(3)->label, "Renamed");
    EXPECT_TRUE(RunsOn(
        R"("type": "ActionManageSaves", "manageSaveType": "DeleteSave", "selectSaveType": "SetSaveID", "saveIndex": 3)"));
    EXPECT_FALSE(PW::SaveSystem::DoesSaveExist(3));
    TakeLog("File deleted");
}

TEST_F(SceneAndSaveActions, AnOverwrittenSaveTakesANewLabelOnlyFromItsVariable) {
    ASSERT_TRUE(PW::SaveSystem::SaveGame(3, true, "Dock"));
    Step(3);
    // Overwrites slot 3 with the given label fields and returns the label listed afterwards. The
    // steps in between let the save finish before its entry is read.
    const auto overwrite = [&](std::string_view labelFields) {
        RunActions(fmt::format(
            R"({{ "type": "ActionSaveHandle", "saveHandling": "OverwriteExistingSave", "selectSaveType": "SetSaveID",
                 "saveIndex": 3, {} }})",
            labelFields));
        Step(5);
        return KickStarter::saveSystem()->GetSaveFile(3)->label;
    };
    // The label changes only when both flags are set. The two cases that must leave "Dock" come
    // first, because once the label is "Renamed" they could no longer show that it was kept.
    EXPECT_EQ(overwrite(R"("updateLabel": true, "customLabel": false)"), "Dock");
    EXPECT_EQ(overwrite(R"("updateLabel": false, "customLabel": true, "varID": 2)"), "Dock");
    EXPECT_EQ(overwrite(R"("updateLabel": true, "customLabel": true, "varID": 2)"), "Renamed");
}

TEST_F(SceneAndSaveActions, WithoutProfilesTheProfileActionsOnlyWarn) {
    for (std::string_view type : {"CreateProfile", "DeleteProfile", "RenameProfile", "SwitchActiveProfile"}) {
        EXPECT_TRUE(
            RunsOn(fmt::format(R"("type": "ActionManageProfiles", "manageProfileType": "{}", "varID": 2)", type)));
    }
    // One warning for each of the four action types, counted together after the loop.
    EXPECT_EQ(TakeLog("Save game profiles are not enabled - please set in Settings Manager to use this Action."), 4);
    EXPECT_EQ(PW::Options::GetNumProfiles(), 1);
}

TEST_F(SceneAndSaveActions, OptionsAreSetWithinTheirRange) {
    // Language 1 is set first, so that a bad index falling back to 0 would be noticed. With two
    // languages, 2 is just past the end and -1 just before the start; both are logged and leave 1
    // in place.
    EXPECT_TRUE(RunsOn(R"("type": "ActionOptionSet", "method": "Language", "index": 1)"));
    EXPECT_EQ(PW::Options::GetLanguage(), 1);
    for (int index : {2, -1}) {
        EXPECT_TRUE(RunsOn(fmt::format(R"("type": "ActionOptionSet", "method": "Language", "index": {})", index)));
        EXPECT_EQ(TakeLog(fmt::format("Could not set language to index: {} - does this language exist?", index)), 1);
        EXPECT_EQ(PW::Options::GetLanguage(), 1);
    }
    EXPECT_TRUE(RunsOn(R"("type": "ActionOptionSet", "method": "MusicVolume", "volume": 0.3)"));
    EXPECT_EQ(PW::Options::GetMusicVolume(), 0.3f);
    EXPECT_TRUE(RunsOn(R"("type": "ActionOptionSet", "method": "Subtitles", "index": 1)"));
    EXPECT_TRUE(PW::Options::AreSubtitlesOn());
}

}  // namespace
