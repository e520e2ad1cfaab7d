/*
 * Gives the persistence code damaged, missing or out-of-range input and checks that it is refused
 * or read in a fixed way, with the running game left as it was. The input ranges from strings and
 * records handed straight to the parsers to stored options and a save file rewritten on disk.
 * Tests that need a running game call Start themselves, after any settings that must be in place
 * first. Refusals are judged by return values, by messages taken from the log and by counts of
 * load events, often after a few more frames in which a late effect would show.
 */
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "host/objects/scene.h"
#include "interaction/hotspot.h"
#include "persistence/constant_id_manager.h"
#include "persistence/options.h"
#include "persistence/remember_hotspot.h"
#include "persistence/save_file_handler.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/serializer.h"
#include "persistence/visibility_data.h"
#include "speech_sound/speech_manager.h"
#include "support/game_test.h"

namespace {

using PW::ConstantID;
using PW::GlobalVariables;
using PW::KickStarter;
using PW::Options;
using PW::SaveSystem;

class PersistenceFaults : public support::GameTest {
protected:
    // One variable of each kind that the tests need, known to them by ID: 1 for a number, 2 for
    // text and 3 for an object reference. They are configured before the game starts.
    PersistenceFaults() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "coins", "variableType": "Integer" },
            { "id": 2, "label": "note", "variableType": "String" },
            { "id": 3, "label": "held", "variableType": "GameObject" } ] })");
    }

    void Start() {
        WriteGameScene("second");
        StartGame(R"(
            { "name": "Unnumbered", "components": [{ "type": "ConstantID" }] },
            { "name": "Seven", "components": [{ "type": "ConstantID", "constantID": 7 }] },
            { "name": "Door", "components": [{ "type": "Hotspot" }, { "type": "RememberHotspot", "constantID": 5 }] })");
        PW::EventManager::OnFailLoading().Subscribe([failures = failedLoads_](int) { ++*failures; });
        PW::EventManager::OnFinishLoading().Subscribe([finished = finishedLoads_] { ++*finished; });
    }

    int FailedLoads() const { return *failedLoads_; }
    int FinishedLoads() const { return *finishedLoads_; }

    // The event handlers hold their own shares of these counters and not a pointer to the fixture,
    // so a handler that outlives the test still has something valid to count in.
    const std::shared_ptr<int> failedLoads_ = std::make_shared<int>(0);
    const std::shared_ptr<int> finishedLoads_ = std::make_shared<int>(0);
};

// The scene has a component without a number, so a lookup of 0 that compared numbers blindly would
// have something to find. The lookup of 7 at the end shows that the registry is filled and that
// the misses are not for want of entries.
TEST_F(PersistenceFaults, IdentityZeroIsNeverFound) {
    Start();
    const auto& registry = KickStarter::stateHandler()->GetConstantIDManager();
    const host::Scene& scene = *PW::SceneChanger::CurrentScene();
    EXPECT_FALSE(ConstantID::GetComponent(0));
    EXPECT_FALSE(registry.GetConstantID(0, true));
    EXPECT_FALSE(registry.GetConstantID(0, scene, true));
    EXPECT_FALSE(registry.GetConstantID(0, scene, false));
    EXPECT_TRUE(registry.GetComponents<ConstantID>(0).empty());
    EXPECT_EQ(&registry.GetConstantID(7, scene, false)->GetObject(), Find("Seven").Get());
}

TEST_F(PersistenceFaults, ArrayStringsReadBadPiecesAsZero) {
    EXPECT_EQ(ConstantID::StringToIntArray("1|x|3"), (std::vector<int>{1, 0, 3}));
    // The piece with a comma is not a number and reads as 0, and the bar at the end makes a third,
    // empty piece that also reads as 0.
    EXPECT_EQ(ConstantID::StringToFloatArray("0.5|2,5|"), (std::vector<float>{0.5f, 0, 0}));
    // Bools differ from numbers here: a piece that is neither word comes out true.
    EXPECT_EQ(ConstantID::StringToBoolArray("True|False|x"), (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(ConstantID::StringToIntArray(""));
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<int>{}), "");
    // The separators inside a string are replaced by words, so that the one bar left in the result
    // is the one between the two strings.
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<std::string>{"a|b", "c:d"}), "a*PIPE*b|c*COLON*d");
}

TEST_F(PersistenceFaults, VariablesStringsSurviveSeparatorsAndDamage) {
    Start();
    GlobalVariables::SetIntegerValue(1, 4);
    GlobalVariables::GetVariable(2)->SetStringValue("a|b:c", 12);
    const auto vars = GlobalVariables::GetAllVars();
    const auto text = SaveSystem::CreateVariablesData(vars, false, PW::VariableLocation::Global);

    // Read into copies: the live ones stay as they are.
    GlobalVariables::SetIntegerValue(1, 0);
    const auto copies = SaveSystem::UnloadVariablesData(text, false, vars);
    ASSERT_EQ(copies.size(), vars.size());
    EXPECT_EQ(copies[0]->IntegerValue(), 4);
    EXPECT_EQ(copies[1]->TextValue(), "a|b:c");
    EXPECT_EQ(copies[1]->textValLineID, 12);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 0);

    // Entries without a value, unknown IDs and stray separators are passed over.
    SaveSystem::UnloadVariablesData("1|9:5|:|2:x||1:6", true, vars);
    // Split at the bars, the text is 1, 9:5, a lone colon, 2:x, an empty piece and 1:6. Only 2:x
    // and 1:6 have both a known ID and a value, so the number goes from 0 to 6 and the text
    // becomes x.
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 6);
    EXPECT_EQ(GlobalVariables::GetVariable(2)->TextValue(), "x");
}

TEST_F(PersistenceFaults, AGlobalObjectSavedUnassignedIsClearedOnLoad) {
    Start();
    const auto vars = GlobalVariables::GetAllVars();
    const auto text = SaveSystem::CreateVariablesData(vars, false, PW::VariableLocation::Global);
    // Assigned only after the text was made, so the text says that nothing was held. Loading has
    // to write that emptiness over the live reference and not skip it.
    GlobalVariables::GetVariable(3)->SetGameObjectValue(Find("Seven").Get());
    SaveSystem::UnloadVariablesData(text, true, vars);
    EXPECT_FALSE(GlobalVariables::GetVariable(3)->GameObjectValue());
}

TEST_F(PersistenceFaults, ARecordOfAnotherKindIsIgnored) {
    Start();
    const auto remember = Find<PW::RememberHotspot>("Door");
    PW::HotspotData off;
    off.objectID = 5;
    remember->LoadData(PW::Serializer::SaveScriptData(off));
    ASSERT_FALSE(Find<PW::Hotspot>("Door")->IsOn());

    // It has the door's own number and is set to on, so only its kind tells it from a record that
    // should turn the hotspot on.
    PW::VisibilityData visibility;
    visibility.objectID = 5;
    visibility.isOn = true;
    remember->LoadData(PW::Serializer::SaveScriptData(visibility));
    remember->LoadData("Binary!!");
    EXPECT_FALSE(Find<PW::Hotspot>("Door")->IsOn());
}

TEST_F(PersistenceFaults, TheFiftiethProfileIsRefusedAndChangesNothing) {
    Settings().useProfiles = true;
    Start();
    // Profile 0 is there from the start, so creating IDs 1 to maxProfiles - 1 fills the list
    // exactly and the next request is one too many.
    for (int created = 1; created < Options::maxProfiles; ++created) ASSERT_EQ(Options::CreateProfile(), created);
    const auto active = Options::optionsData();
    EXPECT_EQ(Options::CreateProfile("one too many"), -1);
    EXPECT_EQ(TakeLog("maximum number of profiles"), 1);
    EXPECT_EQ(Options::optionsData(), active);
    EXPECT_EQ(Options::GetActiveProfileID(), Options::maxProfiles - 1);
    // IDs count from 0 but default names count from 1.
    EXPECT_EQ(Options::GetProfileIDName(0), "Profile 1");
}

TEST_F(PersistenceFaults, AStoredLanguageOutsideTheListReverts) {
    Start();
    // With two languages the valid indices are 0 and 1, so these are one below the range, the
    // first past its end and one well beyond it. The value is stored in one run and read in the
    // next, and the languages are configured again before that run starts.
    for (int language : {-3, 2, 7}) {
        PW::OptionsData stored(0);
        stored.language = language;
        Options::SavePrefsToID(0, stored);
        Relaunch();
        Configure(*Managers().speechManager, R"({ "languages": ["English", "French"] })");
        Start();
        EXPECT_EQ(Options::GetLanguage(), 0) << language;
        EXPECT_EQ(TakeLog("Language set to an invalid index - reverting to original language."), 1) << language;
    }
}

TEST_F(PersistenceFaults, ScenesThatAreNotInTheBuildAreRefused) {
    Start();
    const auto changer = KickStarter::sceneChanger();
    EXPECT_FALSE(changer->ChangeScene(9, true));
    EXPECT_EQ(TakeLog("The scene with build index 9 was not found in the Build settings."), 1);
    EXPECT_FALSE(changer->ChangeScene("nowhere", true));
    EXPECT_FALSE(changer->AddSubScene("nowhere"));
    EXPECT_EQ(TakeLog("The scene named 'nowhere' was not found in the Build settings."), 2);
    EXPECT_FALSE(changer->IsLoading());
    // A change of scene that had been queued in spite of the refusal would take place in these
    // frames.
    Step(3);
    EXPECT_EQ(PW::SceneChanger::CurrentSceneName(), "main");
    EXPECT_TRUE(Find<PW::Hotspot>("Door"));
}

TEST_F(PersistenceFaults, RefusingToRemoveTheOnlySceneLeavesItsListsRunning) {
    Start();
    // The list is still in its pause when the removal is refused. Had the refusal ended the
    // scene's lists, the variable would never reach 8.
    RunActions(R"({ "type": "ActionPause", "timeToPause": 0.2 },
                  { "type": "ActionVarSet", "variableID": 1, "intValue": 8 })");
    Step();
    EXPECT_FALSE(KickStarter::sceneChanger()->RemoveScene(0));
    EXPECT_EQ(TakeLog("Cannot remove scene 0, as it is the only one open!"), 1);
    ASSERT_TRUE(StepUntil([] { return GlobalVariables::GetIntegerValue(1) == 8; }, 2));
}

TEST_F(PersistenceFaults, ALoadWhoseSceneCannotOpenFailsAndChangesNothing) {
    Start();
    GlobalVariables::SetIntegerValue(1, 2);
    ASSERT_TRUE(SaveSystem::SaveGame(1));
    Step(3);
    const auto file = KickStarter::saveSystem()->GetSaveFile(1);
    ASSERT_TRUE(file);
    const auto text = KickStarter::saveSystem()->SaveFileHandler()->Load(*file, false);
    auto saveData = PW::Serializer::ExtractMainData(text);
    ASSERT_FALSE(saveData.playerData.empty());
    // Both the index and the name are replaced, so the scene cannot be found by either. The rest
    // of the save is written back as it was read.
    for (auto& record : saveData.playerData) {
        record.currentScene = 9;
        record.currentSceneName = "nowhere";
    }
    ASSERT_TRUE(KickStarter::saveSystem()
                    ->SaveFileHandler()
                    ->Save(*file, PW::Serializer::CreateSaveFileText(saveData, PW::Serializer::ExtractSceneData(text)))
                    .wasSuccesful);

    // The save holds 2, so a 5 at the end shows that the failed load did not touch the variable.
    GlobalVariables::SetIntegerValue(1, 5);
    PW::SelectiveLoad withoutVariables;
    withoutVariables.loadVariables = false;
    KickStarter::saveSystem()->SetSelectiveLoadOptions(withoutVariables);
    SaveSystem::LoadGame(1);
    // No frame passes after the call, so the failure has to be reported, and the loading state
    // reset, within LoadGame itself.
    EXPECT_EQ(FailedLoads(), 1);
    EXPECT_EQ(KickStarter::saveSystem()->loadingGame(), PW::LoadingGame::No);
    EXPECT_EQ(TakeLog("The scene with build index 9 was not found"), 1);
    Step(3);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 5);
    EXPECT_EQ(PW::SceneChanger::CurrentSceneName(), "main");

    // Nothing waits for a load that never began, and the selection held for that load only.
    ASSERT_TRUE(SaveSystem::SaveGame(2));
    Step(3);
    ASSERT_TRUE(SaveSystem::LoadGame(2));
    Step(3);
    EXPECT_EQ(FinishedLoads(), 1);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 5);
    // At the load just before, the live value and the saved one were both 5, which could not show
    // whether variables were loaded. From 0, a 5 can only come from the save, so the earlier
    // choice to leave variables out is no longer in force.
    GlobalVariables::SetIntegerValue(1, 0);
    ASSERT_TRUE(SaveSystem::LoadGame(2));
    Step(3);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 5);
}

/// A save or load action whose request never started has no event to wait for.
TEST_F(PersistenceFaults, SaveActionsWithNothingToWaitForFinishAtOnce) {
    Start();
    for (
        std::string_view action : {
            R"({ "type": "ActionSaveHandle", "saveHandling": "LoadGame", "selectSaveType": "SetSaveID", "saveIndex": 7 })",
            R"({ "type": "ActionSaveHandle", "saveHandling": "LoadGame", "selectSaveType": "Autosave" })",
            R"({ "type": "ActionSaveHandle", "saveHandling": "ContinueFromLastSave" })",
            R"({ "type": "ActionSaveHandle", "saveHandling": "OverwriteExistingSave", "selectSaveType": "SlotIndexFromVariable", "slotVarID": 99 })",
        }) {
        // Reset for each action, so that the 1 set by the second action in the list shows that
        // this save action let the list go on.
        GlobalVariables::SetIntegerValue(1, 0);
        RunActions(fmt::format(R"({}, {{ "type": "ActionVarSet", "variableID": 1, "intValue": 1 }})", action));
        EXPECT_TRUE(StepUntil([] { return GlobalVariables::GetIntegerValue(1) == 1; }, 1)) << action;
    }
    TakeLog("Could not");
}

TEST_F(PersistenceFaults, ASaveActionWaitsForItsSave) {
    Start();
    RunActions(R"({ "type": "ActionSaveHandle", "saveHandling": "SaveNewGame" },
                  { "type": "ActionVarSet", "variableID": 1, "intValue": 1 })");
    ASSERT_TRUE(StepUntil([] { return GlobalVariables::GetIntegerValue(1) == 1; }, 2));
    // The variable is set by the action after the save, so the save must already exist by the time
    // it reads 1.
    EXPECT_TRUE(SaveSystem::DoesSaveExist(1));
}

}  // namespace
