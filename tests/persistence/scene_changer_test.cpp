/*
 * Drives the scene changer through plain switches, preloads, sub-scenes, a loading scene, held
 * activation and saved games. A change only begins when it is asked for, so the tests step the
 * game until a condition holds and then check the current scene, the previous scene and the log.
 * "second" and "third" run a start cutscene that writes their number to global integer 1, which
 * tells a scene that has started from one that is merely loaded. Settings are changed before the
 * game starts, and tests that relaunch configure the game again before they load a save.
 */
#include "persistence/scene_changer.h"
#include "actionlists/global_variables.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/variables_manager.h"
#include "host/objects/scene.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "persistence/level_storage.h"
#include "persistence/save_system.h"
#include "persistence/sub_scene.h"
#include "support/game_test.h"

namespace {

using PW::GlobalVariables;
using PW::KickStarter;
using PW::SceneChanger;

/// Each scene sets the global integer to its own number when it starts, so a scene that opens is seen.
class SceneChanges : public support::GameTest {
protected:
    SceneChanges() {
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 1, "label": "started", "variableType": "Integer" }] })");
        // The number is one more than the build index: "second" is scene 1 and sets 2, "third" is
        // scene 2 and sets 3. That leaves 0 to mean that neither has started. The lamp carries a
        // remembering component with a constant ID, which the sub-scene tests rely on to get its
        // state back.
        for (const auto& [name, number] : {std::pair{"second", 2}, {"third", 3}}) {
            WriteGameScene(name,
                           fmt::format(R"({{ "name": "Intro", "components": [{{ "type": "Cutscene", "actions": [
                {{ "type": "ActionVarSet", "variableID": 1, "intValue": {} }} ] }}] }},
                {{ "name": "Lamp", "components": [{{ "type": "Hotspot" }},
                                                  {{ "type": "RememberHotspot", "constantID": 12 }}] }})",
                                       number),
                           R"({ "type": "SceneSettings", "cutsceneOnStart": "@Intro" })");
        }
    }

    static SceneChanger& Changer() { return *KickStarter::sceneChanger(); }
    static int Started() { return GlobalVariables::GetIntegerValue(1); }
};

TEST_F(SceneChanges, TheBuildTableAnswersByNameAndByIndex) {
    StartGame();
    EXPECT_EQ(Changer().NameToIndex("third"), 2);
    // An unknown name gives 0, which is also the index of "main", so only the log tells the two
    // apart. An unknown index gives an empty name.
    EXPECT_EQ(Changer().NameToIndex("nowhere"), 0);
    EXPECT_EQ(TakeLog("The scene named 'nowhere' was not found in the Build settings."), 1);
    EXPECT_EQ(Changer().IndexToName(1), "second");
    EXPECT_EQ(Changer().IndexToName(9), "");
    // "second" is in the build table but not open at this point, and its scene info has the index
    // -1.
    EXPECT_EQ(SceneChanger::GetSceneInfo("second").BuildIndex(), -1);
    // The current scene, a negative index and an empty name are all refused, and none of them
    // leaves a load under way.
    EXPECT_FALSE(Changer().ChangeScene(0, true));
    EXPECT_FALSE(Changer().ChangeScene(-1, true));
    EXPECT_FALSE(Changer().ChangeScene("", true));
    EXPECT_FALSE(Changer().IsLoading());
}

TEST_F(SceneChanges, ChangingRecordsThePreviousSceneAndStartsTheNext) {
    StartGame();
    ASSERT_TRUE(Changer().ChangeScene("second", true));
    // The first change is still running, as no step has been taken since, so the second is refused
    // and logged. Started() reaching 2 shows that the first one went through unharmed.
    EXPECT_FALSE(Changer().ChangeScene(2, true));
    EXPECT_EQ(TakeLog("Cannot switch scene while another scene-loading operation is underway."), 1);
    ASSERT_TRUE(StepUntil([] { return Started() == 2; }, 2));
    EXPECT_EQ(Changer().PreviousSceneIndex(), 0);
    EXPECT_EQ(Changer().PreviousSceneName(), "main");
    EXPECT_FALSE(Changer().IsLoading());
}

TEST_F(SceneChanges, AScrappedPreloadNeverOpens) {
    Settings().useAsyncLoading = true;
    StartGame();
    Changer().PreloadScene(2);
    // A progress of 1 means the preload is complete, so the change below has finished data to
    // throw away.
    ASSERT_TRUE(StepUntil([] { return Changer().GetLoadingProgress() == 1; }, 5));
    ASSERT_TRUE(Changer().ChangeScene(1, true));
    EXPECT_EQ(TakeLog("Preloaded data will be scrapped."), 1);
    ASSERT_TRUE(StepUntil([] { return SceneChanger::CurrentSceneName() == "second"; }, 5));
    // The extra second gives the scrapped scene time to open. Had it done so, its cutscene would
    // have set the integer to 3.
    StepSeconds(1);
    EXPECT_EQ(Started(), 2);
    EXPECT_EQ(SceneChanger::CurrentSceneName(), "second");
    EXPECT_FALSE(host::Scenes::FindOpen(2));
}

TEST_F(SceneChanges, AScrappedPreloadIsNamedAsTheChangeNamesItsScenes) {
    Settings().useAsyncLoading = true;
    StartGame();
    Changer().PreloadScene(2);
    ASSERT_TRUE(StepUntil([] { return Changer().GetLoadingProgress() == 1; }, 5));
    ASSERT_TRUE(Changer().ChangeScene(1, true));
    // A change by index names both scenes by index, and a change by name names both by name, even
    // though the preload was asked for in the same style each time.
    EXPECT_EQ(TakeLog("Opening scene 1, but have preloaded scene 2.  Preloaded data will be scrapped."), 1);
    ASSERT_TRUE(StepUntil([] { return Started() == 2; }, 5));

    Changer().PreloadScene("main");
    ASSERT_TRUE(StepUntil([] { return Changer().GetLoadingProgress() == 1; }, 5));
    ASSERT_TRUE(Changer().ChangeScene("third", true));
    EXPECT_EQ(TakeLog("Opening scene 'third', but have preloaded scene 'main'.  Preloaded data will be scrapped."), 1);
    ASSERT_TRUE(StepUntil([] { return Started() == 3; }, 5));
}

TEST_F(SceneChanges, TheControllersCursorIsPutBackWhereItWasLeftEvenWhileLocked) {
    Settings().inputMethod = PW::InputMethod::KeyboardOrController;
    StartGame();
    const host::Vec2 left(100, 80);
    KickStarter::playerInput()->SetSimulatedCursorPosition(left);
    // Locked, the pointer stands at the centre, while the controller's cursor stays where it was.
    KickStarter::playerInput()->forceGameplayCursor = PW::ForceGameplayCursor::KeepLocked;
    Step();
    // Makes sure the lock really moves the pointer off 100; without that, the checks after the
    // change would prove nothing.
    ASSERT_NE(KickStarter::playerInput()->GetMousePosition().x, left.x);

    ASSERT_TRUE(Changer().ChangeScene(1, true));
    ASSERT_TRUE(StepUntil([] { return Started() == 2; }, 2));
    Step();
    EXPECT_EQ(KickStarter::playerInput()->GetMousePosition().x, left.x);
    EXPECT_EQ(KickStarter::playerInput()->GetMousePosition().y, left.y);
}

TEST_F(SceneChanges, APreloadedSceneOpensWhenAskedFor) {
    Settings().useAsyncLoading = true;
    StartGame();
    Changer().PreloadScene("third");
    ASSERT_TRUE(StepUntil([] { return Changer().GetLoadingProgress() == 1; }, 5));
    // The preloaded scene is complete, but its start cutscene has not run.
    EXPECT_EQ(Started(), 0);
    ASSERT_TRUE(Changer().ChangeScene("third", true));
    ASSERT_TRUE(StepUntil([] { return Started() == 3; }, 5));
}

TEST_F(SceneChanges, SubScenesOpenOnceAndKeepTheirOwnState) {
    StartGame();
    ASSERT_TRUE(Changer().AddSubScene(1));
    // Asked for again before it is listed, it is still opened only once.
    Changer().AddSubScene(1);
    // The main scene is already open and cannot be added as a sub-scene. The same goes further
    // down for "second", once it is open, when asked for by name.
    EXPECT_FALSE(Changer().AddSubScene(0));
    ASSERT_TRUE(StepUntil([] { return Changer().SubScenesAreOpen(); }, 2));
    Step(2);
    EXPECT_FALSE(Changer().AddSubScene("second"));
    ASSERT_EQ(Changer().SubScenes().size(), 1u);
    EXPECT_EQ(Changer().SubScenes()[0]->SceneIndex(), 1);
    EXPECT_EQ(SceneChanger::CurrentSceneName(), "main");

    // The sub-scene's lamp is put out, recorded when its scene is removed, and given back when it returns.
    const auto lamp = Find<PW::Hotspot>("Lamp");
    lamp->TurnOff();
    ASSERT_TRUE(Changer().RemoveScene(1));
    ASSERT_TRUE(StepUntil([] { return !host::Scenes::FindOpen(1); }, 2));
    EXPECT_FALSE(Changer().SubScenesAreOpen());
    // Removing the scene stored its level data under build index 1, and the lamp's state is read
    // back from there when the scene is added again.
    ASSERT_TRUE(KickStarter::levelStorage()->GetLevelData(1));

    ASSERT_TRUE(Changer().AddSubScene("second"));
    ASSERT_TRUE(StepUntil([] { return Changer().SubScenesAreOpen(); }, 2));
    Step(2);
    EXPECT_FALSE(Find<PW::Hotspot>("Lamp")->IsOn());
}

TEST_F(SceneChanges, TheMainSceneCanBeRemovedWhileASubSceneIsOpen) {
    StartGame();
    // The only open scene cannot be removed; with "third" open beside it, the same call succeeds.
    EXPECT_FALSE(Changer().RemoveScene("main"));
    EXPECT_EQ(TakeLog("as it is the only one open!"), 1);
    ASSERT_TRUE(Changer().AddSubScene("third"));
    ASSERT_TRUE(StepUntil([] { return Changer().SubScenesAreOpen(); }, 2));
    ASSERT_TRUE(Changer().RemoveScene("main"));
    ASSERT_TRUE(StepUntil([] { return !host::Scenes::FindOpen(0); }, 2));
    Step(2);
    // The sub-scene has become the main scene.
    EXPECT_EQ(SceneChanger::CurrentSceneName(), "third");
    EXPECT_FALSE(Changer().SubScenesAreOpen());
    // The removed main scene's data is kept as well, under its index 0.
    EXPECT_TRUE(KickStarter::levelStorage()->GetLevelData(0));
}

TEST_F(SceneChanges, ASavedGameReopensItsSubScenes) {
    StartGame();
    ASSERT_TRUE(Changer().AddSubScene("second"));
    ASSERT_TRUE(StepUntil([] { return Changer().SubScenesAreOpen(); }, 2));
    Find<PW::Hotspot>("Lamp")->TurnOff();
    ASSERT_TRUE(PW::SaveSystem::SaveGame(1));
    Step(3);
    ASSERT_TRUE(PW::SaveSystem::DoesSaveExist(1));

    Relaunch();
    Configure(*Managers().variablesManager,
              R"({ "vars": [{ "id": 1, "label": "started", "variableType": "Integer" }] })");
    OpenScene("main");
    Step(2);
    // Confirms that the relaunched game begins without the sub-scene, so that what opens next
    // comes from the save.
    ASSERT_FALSE(Changer().SubScenesAreOpen());
    ASSERT_TRUE(PW::SaveSystem::LoadGame(1));
    ASSERT_TRUE(StepUntil([] { return Changer().SubScenesAreOpen(); }, 3));
    Step(2);
    EXPECT_FALSE(Find<PW::Hotspot>("Lamp")->IsOn());
}

TEST_F(SceneChanges, TheLoadingSceneStandsBetweenTheTwo) {
    Settings().useLoadingScreen = true;
    // The loading scene is written after the fixture's two, which makes its build index 3.
    Settings().loadingScene = 3;
    WriteGameScene("loading");
    StartGame();
    bool sawLoading = false;
    // From a list, so that the change begins during a frame, as it does in play.
    RunActions(R"({ "type": "ActionPause", "timeToPause": 0.05 }, { "type": "ActionScene", "sceneNumber": 1 })");
    ASSERT_TRUE(StepUntil(
        [&] {
            // The loading scene is open only for a while, so the flag keeps a sighting from any
            // step until the wait ends.
            sawLoading |= SceneChanger::CurrentSceneName() == "loading";
            return Started() == 2;
        },
        5));
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(SceneChanger::CurrentSceneName(), "second");
    // The previous scene is "main" at 0, not the loading scene at 3: the stop in between is not
    // recorded.
    EXPECT_EQ(Changer().PreviousSceneIndex(), 0);
    TakeLog("Bypassing regular PW startup");
}

TEST_F(SceneChanges, AHeldSceneOpensOnlyWhenActivated) {
    Settings().useAsyncLoading = true;
    Settings().manualSceneActivation = true;
    StartGame();
    auto awaited = std::make_shared<std::string>();
    PW::EventManager::OnAwaitSceneActivation().Subscribe([awaited](const std::string& name) { *awaited = name; });
    ASSERT_TRUE(Changer().ChangeScene(1, true));
    // Two seconds pass with the load complete, yet "main" stays current. The event has given the
    // waiting scene's name, and only the activation call below lets it open.
    StepSeconds(2);
    EXPECT_EQ(*awaited, "second");
    EXPECT_EQ(SceneChanger::CurrentSceneName(), "main");
    EXPECT_EQ(Changer().GetLoadingProgress(), 1);
    Changer().ActivateLoadedScene();
    ASSERT_TRUE(StepUntil([] { return Started() == 2; }, 3));
}

TEST_F(SceneChanges, AGameThatRefersToScenesByNameIsLoadedByName) {
    Settings().referenceScenesInSave = PW::ChooseSceneBy::Name;
    StartGame();
    ASSERT_TRUE(Changer().ChangeScene("second", true));
    ASSERT_TRUE(StepUntil([] { return Started() == 2; }, 3));
    ASSERT_TRUE(PW::SaveSystem::SaveGame(1));
    Step(3);

    Relaunch();
    // Set again, because the relaunched game is configured anew and has to read the save in the
    // same way as it was written.
    Settings().referenceScenesInSave = PW::ChooseSceneBy::Name;
    Configure(*Managers().variablesManager,
              R"({ "vars": [{ "id": 1, "label": "started", "variableType": "Integer" }] })");
    OpenScene("main");
    Step(2);
    ASSERT_TRUE(PW::SaveSystem::LoadGame(1));
    ASSERT_TRUE(StepUntil([] { return SceneChanger::CurrentSceneName() == "second"; }, 3));
    Step(2);
    EXPECT_EQ(Changer().PreviousSceneName(), "main");
}

}  // namespace
