/*
 * Checks the actions that load and unload props from an action list, along with the two systems
 * behind them: one loads a whole screen of props, the other single props. A list here usually runs
 * one action and then sets a Boolean, so the Boolean shows when the list was allowed to go on. The
 * tests step frames until then and compare the instances by name or reference. A load must answer
 * its list whether it succeeds, fails, is cancelled or is cut off by a scene change.
 */
#include "services/actions/streamable_actions.h"

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/platform/streaming.h"
#include "services/streaming/additional_resource_repository.h"
#include "services/streaming/dynamic_streamable_system.h"
#include "support/game_test.h"

namespace {

using Systems::Streamables::AdditionalResourceRepository;
using Systems::Streamables::DynamicStreamableSystem;

/// Props "a", "b" and "c", each with a reference asset, and one reference to a prop that is not
/// there. The screens of scene 0 are: a and b; c and the missing one; none.
class StreamableActionsTest : public support::GameTest {
protected:
    StreamableActionsTest() {
        for (const char* prop : {"a", "b", "c", "missing"}) {
            // The missing prop gets a reference asset but no prop file, so the action finds its
            // reference and it is the load that fails.
            if (std::string_view(prop) != "missing") {
                // The doubled braces are how fmt writes a literal brace. The names "Prop a" to
                // "Prop c" are what the tests compare later.
                WriteFile(fmt::format("props/{}.json", prop), fmt::format(R"({{ "name": "Prop {}" }})", prop));
            }
            WriteFile(fmt::format("resources/{}.json", prop),
                      fmt::format(
                          R"({{ "type": "Systems.Streamables.AssetReferenceSO", "assetReference": "props/{}.json" }})",
                          prop));
        }
        WriteFile("resources/screens.json", R"({ "type": "Systems.Streamables.SceneStreamableData", "SceneName": "main",
            "ScreenInfos": [{ "Streamables": ["props/a.json", "props/b.json"] },
                            { "Streamables": ["props/c.json", "props/missing.json"] },
                            { "Streamables": [] }] })");
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "First done", "variableType": "Boolean" },
            { "id": 2, "label": "Second done", "variableType": "Boolean" },
            { "id": 3, "label": "Third done", "variableType": "Boolean" } ] })");
        // A second scene to change to, needed by the last test.
        WriteGameScene("second");
        StartGame(R"({ "name": "Streaming", "components": [
            { "type": "Systems.Streamables.DynamicStreamableSystem", "_sceneStreamables": ["resources/screens.json"] }] })");
    }

    /// Runs one action, then marks the variable done.
    static host::Ref<host::Object> RunThenMark(std::string_view action, int doneVariable) {
        // The variable is set by the second action, so it stays false for as long as the first one
        // keeps the list waiting.
        return RunActions(fmt::format(R"({}, {{ "type": "ActionVarSet", "variableID": {}, "boolValue": "True" }})",
                                      action, doneVariable));
    }
    // The screen comes first here and the scene second, the reverse of their order in the JSON.
    static std::string LoadScreen(int screen, int scene = 0) {
        return fmt::format(R"({{ "type": "LoadSceneStreamables", "SceneIndex": {}, "ScreenIndex": {} }})", scene,
                           screen);
    }
    static std::string LoadProp(std::string_view name) {
        return fmt::format(R"({{ "type": "LoadStreamable", "AssetReferenceSo": "resources/{}.json" }})", name);
    }
    static std::string UnloadProp(std::string_view name) {
        return fmt::format(R"({{ "type": "UnloadStreamable", "AssetReferenceSo": "resources/{}.json" }})", name);
    }
    static bool Done(int variable) { return PW::GlobalVariables::GetBooleanValue(variable); }
    static int LoadFrames() { return host::StreamingSettings::Get().framesPerLoad; }
    static std::vector<std::string> NamesOf(const std::vector<host::Ref<host::Object>>& objects) {
        std::vector<std::string> names;
        // A reference to a destroyed object tests false, so a list copied before an unload can
        // still be named afterwards.
        for (const auto& object : objects) names.push_back(object ? object->Name() : "(destroyed)");
        return names;
    }
    // Counts objects at the top of the scene, where single props are placed, so a second instance
    // would show.
    static int CountRoots(std::string_view name) {
        return static_cast<int>(
            std::ranges::count(host::AllRootObjects(), name, [](const auto& root) { return root->Name(); }));
    }
    static DynamicStreamableSystem& Screens() { return *DynamicStreamableSystem::Instance(); }
    static AdditionalResourceRepository& Singles() { return *AdditionalResourceRepository::Instance(); }
    static host::AssetReference Prop(std::string_view name) { return {fmt::format("props/{}.json", name)}; }
};

using Names = std::vector<std::string>;

TEST_F(StreamableActionsTest, AScreenLoadsOverSeveralFramesAndItsListWaitsForAllOfIt) {
    RunThenMark(LoadScreen(0), 1);
    Step();
    // One frame in, the load is still running, so the list must not have moved on.
    EXPECT_FALSE(Done(1));
    EXPECT_FALSE(Screens().IsAllObjectsLoaded());
    ASSERT_TRUE(StepUntil([] { return Done(1); }, 1));
    EXPECT_EQ(NamesOf(Screens().Instances()), (Names{"Prop a", "Prop b"}));
    EXPECT_TRUE(Screens().IsAllObjectsLoaded());
}

TEST_F(StreamableActionsTest, OverlappingScreensEachFinishEvenWithAFailedLoad) {
    RunThenMark(LoadScreen(0), 1);
    Step();
    // The first screen is still loading at this point. Both lists must finish, and the instances
    // of both screens are kept together.
    RunThenMark(LoadScreen(1), 2);
    ASSERT_TRUE(StepUntil([] { return Done(1) && Done(2); }, 1));
    // The failed prop is reported once and left out, so four requested props give three instances.
    EXPECT_EQ(TakeLog("AssetReference props/missing.json failed to load."), 1);
    EXPECT_EQ(NamesOf(Screens().Instances()), (Names{"Prop a", "Prop b", "Prop c"}));
}

TEST_F(StreamableActionsTest, AnEmptyOrUnknownScreenFinishesWithoutLoading) {
    // In order: the empty screen, one past the last screen, a scene that has no data, and a
    // negative scene and screen.
    for (const auto& [scene, screen] : {std::pair{0, 2}, {0, 3}, {1, 0}, {-1, 0}, {0, -1}}) {
        // Without this reset, the true left by the round before would let the next case pass.
        PW::GlobalVariables::SetBooleanValue(1, false);
        RunThenMark(LoadScreen(screen, scene), 1);
        Step(2);
        EXPECT_TRUE(Done(1)) << scene << ", " << screen;
    }
    EXPECT_TRUE(Screens().Instances().empty());
}

TEST_F(StreamableActionsTest, UnloadingScreensReleasesTheBatchRecordedAtThePreviousRun) {
    RunThenMark(LoadScreen(0), 1);
    ASSERT_TRUE(StepUntil([] { return Done(1); }, 1));
    // This is a copy, so it still refers to the first two props after the system has dropped them.
    const auto first = Screens().Instances();
    // The first run has no earlier batch to release. It only records "a" and "b", which therefore
    // survive it.
    RunActions(R"({ "type": "UnloadPreviousSceneStreamables" })");
    Step();
    EXPECT_EQ(NamesOf(first), (Names{"Prop a", "Prop b"}));

    RunThenMark(LoadScreen(1), 2);
    ASSERT_TRUE(StepUntil([] { return Done(2); }, 1));
    // Screen 1 holds the missing prop, so a load failure is expected in the log.
    TakeLog("failed to load");
    // The second run releases the recorded "a" and "b". "Prop c" was loaded after that record was
    // made and stays.
    RunActions(R"({ "type": "UnloadPreviousSceneStreamables" })");
    Step();
    EXPECT_EQ(NamesOf(first), (Names{"(destroyed)", "(destroyed)"}));
    EXPECT_EQ(NamesOf(Screens().Instances()), (Names{"Prop c"}));
}

TEST_F(StreamableActionsTest, SingleLoadsQueueAndAReloadMakesNoSecondInstance) {
    RunThenMark(LoadProp("a"), 1);
    RunThenMark(LoadProp("b"), 2);
    // This is time enough for one load but not for two in a row, so "b" cannot be done yet.
    Step(LoadFrames() + 1);
    EXPECT_TRUE(Done(1));
    EXPECT_FALSE(Done(2));  // waits for "a"
    ASSERT_TRUE(StepUntil([] { return Done(2); }, 1));

    const auto propA = Singles().InstanceOf(Prop("a"));
    ASSERT_TRUE(propA);
    EXPECT_EQ(propA->Name(), "Prop a");
    PW::GlobalVariables::SetBooleanValue(1, false);
    RunThenMark(LoadProp("a"), 1);
    // Two frames are enough, because "a" is already loaded and the action has nothing to wait for.
    Step(2);
    EXPECT_TRUE(Done(1));
    EXPECT_EQ(Singles().InstanceOf(Prop("a")), propA);
    // The reference above shows that the repository kept its instance. The count shows that no
    // stray copy was made beside it.
    EXPECT_EQ(CountRoots("Prop a"), 1);

    RunActions(UnloadProp("a"));
    Step();
    EXPECT_FALSE(propA);
    EXPECT_TRUE(Singles().IsAssetLoaded());
}

TEST_F(StreamableActionsTest, AFailedSingleLoadFinishesItsListAndLoadsAgainLater) {
    RunThenMark(LoadProp("missing"), 1);
    ASSERT_TRUE(StepUntil([] { return Done(1); }, 1));
    EXPECT_EQ(TakeLog("AssetReference props/missing.json failed to load."), 1);
    EXPECT_FALSE(Singles().InstanceOf(Prop("missing")));

    // The file appears only after the failure. The same reference must now load it, so a failed
    // result may not be remembered.
    WriteFile("props/missing.json", R"({ "name": "Found at last" })");
    RunThenMark(LoadProp("missing"), 2);
    ASSERT_TRUE(StepUntil([] { return Done(2); }, 1));
    ASSERT_TRUE(Singles().InstanceOf(Prop("missing")));
    EXPECT_EQ(Singles().InstanceOf(Prop("missing"))->Name(), "Found at last");
}

TEST_F(StreamableActionsTest, UnloadingAPropOnItsWayCallsItsListBack) {
    RunThenMark(LoadProp("a"), 1);
    // One frame puts the load under way, so the unload meets a prop that has no instance yet.
    Step();
    RunActions(UnloadProp("a"));
    // Cancelling must still call the waiting list back, or it would wait for a prop that never
    // comes.
    ASSERT_TRUE(StepUntil([] { return Done(1); }, 1));
    // The cancelled load gets its full time, so an instance that arrives late would be found by
    // the checks below.
    Step(LoadFrames() + 1);
    EXPECT_FALSE(Singles().InstanceOf(Prop("a")));
    EXPECT_FALSE(host::Object::Find("Prop a"));
}

TEST_F(StreamableActionsTest, UnloadingAnotherPropDuringALoadLeavesThatLoadItsOwn) {
    RunThenMark(LoadProp("a"), 1);
    ASSERT_TRUE(StepUntil([] { return Done(1); }, 1));
    const auto propA = Singles().InstanceOf(Prop("a"));
    RunThenMark(LoadProp("b"), 2);
    // Now "b" is on its way while "a" is already there, so the unload has to tell the two apart.
    Step();
    RunActions(UnloadProp("a"));
    ASSERT_TRUE(StepUntil([] { return Done(2); }, 1));
    EXPECT_FALSE(propA);
    ASSERT_TRUE(Singles().InstanceOf(Prop("b")));
    // The name is checked because the list finishing does not show which prop ended up under "b".
    EXPECT_EQ(Singles().InstanceOf(Prop("b"))->Name(), "Prop b");
}

TEST_F(StreamableActionsTest, ASceneChangeInMidLoadCallsEveryWaitingRequestBack) {
    // Counts the callbacks: one for the screen, one for "a" and one for the queued "b", which
    // makes three.
    int answered = 0;
    const auto count = [&answered] { ++answered; };
    Screens().LoadAssets(0, 0, count);
    Singles().LoadAsset(Prop("a"), count);
    Singles().LoadAsset(Prop("b"), count);  // queued behind "a"
    Step();
    EXPECT_EQ(answered, 0);

    OpenScene("second");
    // No frame is stepped after the change, so the requests are answered as part of it, including
    // the one that had not begun to load.
    EXPECT_EQ(answered, 3);
    // More frames pass to show that no request is answered twice and that no prop turns up in the
    // new scene.
    Step(LoadFrames() + 1);
    EXPECT_EQ(answered, 3);
    EXPECT_FALSE(host::Object::Find("Prop a"));
    EXPECT_FALSE(host::Object::Find("Prop b"));
}

}  // namespace
