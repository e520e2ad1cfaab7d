/*
 * Checks that a level shows on the player's return what was recorded of it when they left. Four
 * tests change objects of the first scene, go to the second and come back, then look at what the
 * scene now holds; another edits the stored records directly. Records are matched to objects by
 * constant ID, so a number has to belong to one object. The last test covers that rule: a scene
 * that gives one number to two objects has both named in the log.
 */
#include "persistence/level_storage.h"
#include "core/kick_starter.h"
#include "host/content/content.h"
#include "interaction/hotspot.h"
#include "persistence/remember_hotspot.h"
#include "persistence/remember_transform.h"
#include "persistence/scene_changer.h"
#include "support/game_test.h"

namespace {

using PW::KickStarter;
using PW::SceneChanger;

/// A scene with a vase that can be removed, a sign whose record must not be kept, a bell whose
/// component is switched off, and a template of coins that can be spawned into it.
class LevelStorage : public support::GameTest {
protected:
    // The coin carries its number in two components, so a spawned copy's new identity has to reach
    // both of them. The second scene gives the tests somewhere to go, at index 1; the one with the
    // vase, sign and bell is index 0.
    LevelStorage() {
        WriteFile("resources/SaveableData/Prefabs/Coin.json", R"({ "name": "Coin", "components": [
            { "type": "RememberTransform", "constantID": 30, "linkedPrefabID": 30, "saveScenePresence": true },
            { "type": "ConstantID", "constantID": 30 } ] })");
        WriteGameScene("second");
        StartGame(R"(
            { "name": "Vase", "components": [{ "type": "RememberTransform", "constantID": 40, "saveScenePresence": true }] },
            { "name": "Sign", "components": [{ "type": "Hotspot" }, { "type": "RememberHotspot", "constantID": 41 }] },
            { "name": "Bell", "components": [{ "type": "Hotspot" }, { "type": "RememberHotspot", "constantID": 42 }] })");
    }

    void GoAndComeBack() {
        ASSERT_TRUE(KickStarter::sceneChanger()->ChangeScene(1, true));
        ASSERT_TRUE(StepUntil([] { return SceneChanger::CurrentSceneIndex() == 1; }, 3));
        ASSERT_TRUE(KickStarter::sceneChanger()->ChangeScene(0, true));
        ASSERT_TRUE(StepUntil([] { return SceneChanger::CurrentSceneIndex() == 0; }, 3));
        Step(2);
    }

    // Found by name, because a spawned coin no longer has the template's number. The pointers are
    // good only until the coins are destroyed, so call this again after each change of scene.
    static std::vector<host::Object*> Coins() {
        std::vector<host::Object*> coins;
        for (const auto& transform : host::FindAll<PW::RememberTransform>()) {
            if (transform->GetObject().Name() == "Coin") coins.push_back(&transform->GetObject());
        }
        return coins;
    }

    // Instantiating alone leaves the copy with the template's number, 30; the call to OnSpawn is
    // what gives it one of its own.
    static host::Ref<host::Object> SpawnCoin(host::Vec3 position) {
        const auto coinTemplate = host::Resources::Load<host::Object>("SaveableData/Prefabs/Coin");
        EXPECT_TRUE(coinTemplate);
        const auto coin = coinTemplate->Instantiate(position, host::Quat(1, 0, 0, 0));
        coin->GetComponent<PW::RememberTransform>()->OnSpawn();
        return coin;
    }
};

TEST_F(LevelStorage, SpawnedObjectsComeBackWithTheirIdentity) {
    const auto coin = SpawnCoin({3, 1, 0});
    // Kept as a plain number, since the coin itself goes away with its scene and only the number
    // can be compared afterwards.
    const int identity = coin->GetComponent<PW::RememberTransform>()->constantID;
    EXPECT_NE(identity, 0);
    EXPECT_NE(identity, 30);
    EXPECT_EQ(coin->GetComponent<PW::ConstantID>()->constantID, identity);
    EXPECT_EQ(TakeLog("Spawned new instance of Coin, given new ID: "), 1);

    GoAndComeBack();
    const auto coins = Coins();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->Position(), host::Vec3(3, 1, 0));
    for (const auto& constantID : coins[0]->GetComponents<PW::ConstantID>())
        EXPECT_EQ(constantID->constantID, identity);

    // Coming back twice keeps one of it.
    GoAndComeBack();
    EXPECT_EQ(Coins().size(), 1u);
}

TEST_F(LevelStorage, RemovedObjectsAreRemovedAgainOnReturn) {
    Find("Vase")->DestroyNow();
    GoAndComeBack();
    EXPECT_FALSE(FindObject("Vase"));
}

TEST_F(LevelStorage, AnObjectScheduledForDeletionIsRecordedAsGone) {
    // No frame passes between the scheduling and the change of scene, so the record has to count
    // the vase as gone on the strength of the request.
    KickStarter::sceneChanger()->ScheduleForDeletion(Find("Vase").Get());
    GoAndComeBack();
    EXPECT_FALSE(FindObject("Vase"));
}

TEST_F(LevelStorage, PreventedAndDisabledRecordsAreNeitherKeptNorApplied) {
    // Both hotspots are turned off before leaving, so finding them on again means that they are as
    // the scene file has them and that no record was applied.
    Find<PW::RememberHotspot>("Sign")->SetSavePrevented(true);
    Find<PW::Hotspot>("Sign")->TurnOff();
    Find<PW::RememberHotspot>("Bell")->SetEnabled(false);
    Find<PW::Hotspot>("Bell")->TurnOff();
    GoAndComeBack();
    EXPECT_TRUE(Find<PW::Hotspot>("Sign")->IsOn());
    EXPECT_TRUE(Find<PW::Hotspot>("Bell")->IsOn());
    const auto* level = KickStarter::levelStorage()->GetLevelData(0);
    ASSERT_TRUE(level);
    EXPECT_FALSE(std::ranges::any_of(level->allScriptData, [](const auto& record) { return record.objectID == 42; }));
}

TEST_F(LevelStorage, RemovingAnObjectsRecordsRemovesThemAll) {
    KickStarter::levelStorage()->StoreCurrentLevelData();
    auto* level = KickStarter::levelStorage()->GetLevelData();
    ASSERT_TRUE(level);
    // Object 41 now has two script records, its hotspot's and this one, so a removal that stopped
    // at the first match would be caught. Object 40's record is in the transform list, which the
    // same call must also reach.
    level->allScriptData.push_back({41, "extra"});
    KickStarter::levelStorage()->RemoveDataFromCurrentLevelData(41);
    KickStarter::levelStorage()->RemoveDataFromCurrentLevelData(40);
    EXPECT_FALSE(std::ranges::any_of(level->allScriptData, [](const auto& record) { return record.objectID == 41; }));
    EXPECT_FALSE(
        std::ranges::any_of(level->allTransformData, [](const auto& record) { return record.objectID == 40; }));
}

}  // namespace

namespace {

using Identities = support::GameTest;

// Door has the number 5 twice on itself, which is no clash; Crate, inactive and a child of Shelf,
// has it too, which is. Loose and Rope share only the lack of a number, and that is not reported.
TEST_F(Identities, TwoObjectsOfASceneWithOneNumberAreNamed) {
    StartGame(R"(
        { "name": "Door", "components": [{ "type": "Hotspot" }, { "type": "RememberHotspot", "constantID": 5 },
                                         { "type": "ConstantID", "constantID": 5 }] },
        { "name": "Shelf", "components": [{ "type": "ConstantID", "constantID": 6 }],
          "children": [{ "name": "Crate", "active": false, "components": [{ "type": "ConstantID", "constantID": 5 }] }] },
        { "name": "Loose", "components": [{ "type": "ConstantID" }] },
        { "name": "Rope", "components": [{ "type": "ConstantID" }] })");
    EXPECT_EQ(TakeLog("scenes/main.json: the objects 'Door' and 'Shelf/Crate' have the same Constant ID, 5, by which "
                      "saved games tell them apart"),
              1);
    // The message above has already been taken from the log, so a count of zero means that there
    // was no second complaint.
    EXPECT_EQ(TakeLog("Constant ID"), 0);
}

}  // namespace
