/*
 * Checks a repository that loads props over several frames, keeps the instances as children of its
 * own object and reports through a global Boolean when one is ready. In the full path, a scene
 * event sets a tag and passes an animator, the behaviour with that tag supplies the asset, and the
 * repository loads it. Entering the behaviour's state then shows the prop, and leaving it hides
 * the prop and clears the Boolean. The other tests mostly call the repository directly to check
 * repeated requests, the budget and failures.
 */
#include "services/streaming/resource_repository.h"

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/platform/streaming.h"
#include "support/game_test.h"

namespace {

using Systems::Streamables::InstantiateStreamable;
using Systems::Streamables::ResourceRepository;

// These ids must match the "vars" JSON in the fixture. The first reports readiness and the second
// carries the tag.
constexpr int propReady = 109;
constexpr int propTag = 110;

/// A stage whose animator has a state for each of three props, entered while its Boolean is set.
class ResourceRepositoryTest : public support::GameTest {
protected:
    ResourceRepositoryTest() {
        for (const char* prop : {"a", "b", "c"}) WriteFile(fmt::format("props/{}.json", prop), R"({ "name": "Prop" })");
        WriteFile("resources/stage.json", R"({ "type": "AnimatorController",
            "parameters": [{ "name": "ShowA", "type": "Bool" }],
            "layers": [{ "states": [
                { "name": "Idle", "transitions": [{ "to": "A", "conditions": ["ShowA"] }] },
                { "name": "A", "transitions": [{ "to": "Idle", "conditions": [{ "parameter": "ShowA", "mode": "IfNot" }] }],
                  "behaviours": [{ "type": "Systems.Streamables.LoadStreamableAnimation", "Tag": "a", "assetReference": "props/a.json" }] },
                { "name": "B", "behaviours": [{ "type": "Systems.Streamables.LoadStreamableAnimation", "Tag": "b", "assetReference": "props/b.json" }] }
            ] }] })");
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 109, "label": "Prop ready", "variableType": "Boolean" },
            { "id": 110, "label": "Prop tag", "variableType": "String" } ] })");
        // The stage stands away from the origin, so a prop at (4, 1, 0) can only have taken its
        // place from there.
        StartGame(R"(
            { "name": "Stage", "position": [4, 1, 0], "components": [{ "type": "Animator", "controller": "resources/stage.json" }] },
            { "name": "Events", "components": [{ "type": "Systems.Streamables.InstantiateStreamable" }] })");
    }

    /// What a scene event does: picks the tag, then asks for the prop.
    void Instantiate(std::string_view tag) {
        // The tag must be set first, because the operation is given only the animator and finds
        // the tag in the variable.
        PW::GlobalVariables::SetStringValue(propTag, std::string(tag));
        EXPECT_TRUE(
            host::CallOperation(*Find("Events"), "Instantiate", host::AnyRef(Find<host::Animator>("Stage").Get())));
    }
    static bool Ready() { return PW::GlobalVariables::GetBooleanValue(propReady); }
    static host::AssetReference Prop(std::string_view name) { return {fmt::format("props/{}.json", name)}; }
    static ResourceRepository& Repository() { return *ResourceRepository::Instance(); }
    // The number of frames one load takes. Tests step one more than this before they expect a
    // result.
    static int LoadFrames() { return host::StreamingSettings::Get().framesPerLoad; }
};

TEST_F(ResourceRepositoryTest, APropLoadsOverSeveralFramesAndShowsOnlyInItsState) {
    Instantiate("a");
    Step();
    EXPECT_TRUE(Repository().IsLoading(Prop("a")));
    EXPECT_FALSE(Ready());
    ASSERT_TRUE(StepUntil([] { return Ready(); }, 1));

    const auto prop = Repository().InstanceOf(Prop("a"));
    ASSERT_TRUE(prop);
    // Ready means loaded, not visible. The prop stays inactive until its state is entered.
    EXPECT_FALSE(prop->IsActiveSelf());
    EXPECT_EQ(prop->Position(), host::Vec3(4, 1, 0));
    EXPECT_TRUE(prop->IsChildOf(&Repository().GetObject()));

    const auto animator = Find<host::Animator>("Stage");
    animator->SetBool("ShowA", true);
    Step(2);
    EXPECT_TRUE(prop->IsActiveSelf());
    animator->SetBool("ShowA", false);
    Step(2);
    EXPECT_FALSE(prop->IsActiveSelf());
    // Leaving the state hides the prop through the same path as HideAsset, which also takes the
    // ready flag back.
    EXPECT_FALSE(Ready());
}

TEST_F(ResourceRepositoryTest, ARequestForALoadedPropIsReadyAtOnceAndLeavesItInPlace) {
    Repository().RequestAsset(Prop("a"), {1, 0, 0});
    ASSERT_TRUE(StepUntil([] { return Ready(); }, 1));
    // Hiding clears the flag but keeps the instance, which is why the next request needs no load.
    Repository().HideAsset(Prop("a"));
    EXPECT_FALSE(Ready());

    // No frame is stepped before the checks, so the flag must be set within the call. The new
    // place is ignored: the prop stays at (1, 0, 0), not (9, 9, 0).
    Repository().RequestAsset(Prop("a"), {9, 9, 0});
    EXPECT_TRUE(Ready());
    EXPECT_FALSE(Repository().IsLoading(Prop("a")));
    EXPECT_EQ(Repository().InstanceOf(Prop("a"))->Position(), host::Vec3(1, 0, 0));
}

TEST_F(ResourceRepositoryTest, RequestsDuringALoadKeepTheirOwnPropsAndPlaces) {
    // Room for two is needed here, or "b" would evict "a" before the checks.
    Repository().SetAssetBudget(2);
    Repository().RequestAsset(Prop("a"), {1, 0, 0});
    Step();
    Repository().RequestAsset(Prop("b"), {2, 0, 0});
    Repository().RequestAsset(Prop("a"), {3, 0, 0});  // joins the load of "a"
    // The request for "b" came one frame after the first for "a", so this wait covers both loads.
    Step(LoadFrames() + 1);

    ASSERT_TRUE(Repository().InstanceOf(Prop("a")));
    ASSERT_TRUE(Repository().InstanceOf(Prop("b")));
    EXPECT_EQ(Repository().InstanceOf(Prop("a"))->Position(), host::Vec3(1, 0, 0));
    EXPECT_EQ(Repository().InstanceOf(Prop("b"))->Position(), host::Vec3(2, 0, 0));
    // Three requests leave two children, so the second request for "a" made no instance of its
    // own.
    EXPECT_EQ(Repository().GetObject().ChildCount(), 2);
}

TEST_F(ResourceRepositoryTest, TheBudgetEvictsTheOldestPropButNeverTheNewest) {
    // Without a budget, each prop evicts the one before.
    for (const char* name : {"a", "b"}) {
        Repository().RequestAsset(Prop(name), {});
        Step(LoadFrames() + 1);
    }
    EXPECT_FALSE(Repository().InstanceOf(Prop("a")));
    ASSERT_TRUE(Repository().InstanceOf(Prop("b")));

    // Called by name with a number, the way a scene event would set the budget.
    EXPECT_TRUE(host::CallOperation(Repository(), "SetAssetBudget", 2));
    // This reference turns false once its object is destroyed, so it can be tested after the
    // eviction.
    const auto propB = Repository().InstanceOf(Prop("b"));
    // With a budget of 2, "b" is held first and "a" joins it. Then "c" makes three, and "b" goes
    // as the oldest, which leaves "a" and "c".
    for (const char* name : {"a", "c"}) {
        Repository().RequestAsset(Prop(name), {});
        Step(LoadFrames() + 1);
    }
    EXPECT_FALSE(propB);
    EXPECT_TRUE(Repository().InstanceOf(Prop("a")));
    EXPECT_TRUE(Repository().InstanceOf(Prop("c")));
    EXPECT_EQ(Repository().GetObject().ChildCount(), 2);

    Repository().ReleaseAsset(Prop("b"));  // no longer known: ignored
    Repository().ReleaseAsset(Prop("a"));
    EXPECT_FALSE(Repository().InstanceOf(Prop("a")));
}

TEST_F(ResourceRepositoryTest, AFailedLoadIsReportedKeepsNothingAndMayBeTriedAgain) {
    // No file was written for this name, so the load must fail.
    Repository().RequestAsset(Prop("missing"), {});
    Step(LoadFrames() + 1);
    EXPECT_EQ(TakeLog("AssetReference props/missing.json failed to load."), 1);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(Repository().InstanceOf(Prop("missing")));
    EXPECT_EQ(Repository().GetObject().ChildCount(), 0);

    Repository().RequestAsset(Prop("missing"), {});
    // A load under way again shows that the earlier failure neither blocks the asset nor counts as
    // loaded.
    EXPECT_TRUE(Repository().IsLoading(Prop("missing")));
}

TEST_F(ResourceRepositoryTest, AnUnknownTagOrHidingAnUnknownPropChangesNothing) {
    // The flag is set beforehand so that a wrong clearing by either call below would show.
    PW::GlobalVariables::SetBooleanValue(propReady, true);
    // The operation itself still succeeds. The unknown tag only leads to a log entry, and no load
    // starts.
    Instantiate("zzz");
    EXPECT_EQ(TakeLog("Unable to find 'AnimationBehaviour' with tag: zzz in animator: Stage (Animator)"), 1);
    Repository().HideAsset(Prop("a"));
    EXPECT_TRUE(Ready());
    // A whole load's time passes, so a prop requested by mistake would have arrived by now.
    Step(LoadFrames() + 1);
    EXPECT_EQ(Repository().GetObject().ChildCount(), 0);

    EXPECT_TRUE(host::CallOperation(*Find("Events"), "UnloadUnusedAssets"));
    EXPECT_EQ(TakeLog("Assets clear"), 1);
}

}  // namespace
