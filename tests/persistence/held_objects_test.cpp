#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/content/content.h"
#include "interaction/hotspot.h"
#include "persistence/remember_transform.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "support/game_test.h"

namespace {

using PW::KickStarter;
using PW::SceneChanger;

struct Holder {
    const char* name;
    int playerID;  ///< Who holds the lamp.
    int active;    ///< Who is active when the game moves on.
};
constexpr Holder holders[] = {
    {"the first player", 0, 0}, {"a second player, switched to", 1, 1}, {"a player switched away from", 1, 0}};

/// Two players with a hand each, kept across scenes while active; a room with a lamp and a cup that
/// remember their parents, of which only the lamp is saved with its presence and has a template to
/// be made again from, and only the cup has a hotspot; and a second room.
class HeldObjects : public support::GameTest {
protected:
    HeldObjects() { Begin(); }

    void Begin() {
        Settings().playerSwitching = PW::PlayerSwitching::Allow;
        for (const char* name : {"Hero", "Heroine"}) {
            const auto file = fmt::format("templates/{}.json", name);
            WriteFile(file, fmt::format(R"({{ "name": "{}", "components": [{{ "type": "Player",
                "leftHandBone": "@Left", "rightHandBone": "@Right" }}],
                "children": [{{ "name": "Left" }}, {{ "name": "Right" }}] }})",
                                        name));
            auto entry = std::make_shared<PW::PlayerPrefab>(Settings().GetPlayerIDArray());
            entry->playerOb = host::Content::LoadTemplate(file)->GetComponent<PW::Player>();
            Settings().players.push_back(entry);
        }
        WriteFile("resources/SaveableData/Prefabs/Lamp.json", std::string(lamp));
        WriteGameScene("second");
        StartGame(std::string(lamp) + "," + std::string(cup));
        const auto saved = saved_;
        PW::EventManager::OnFinishSaving().Subscribe([saved](const PW::SaveFile*) { ++*saved; });
        PW::EventManager::OnFinishLoading().Subscribe([saved] { ++*saved; });
    }

    static constexpr int lampID = 50, cupID = 51;
    static constexpr std::string_view lamp = R"({ "name": "Lamp", "position": [4, 0, 0], "components": [
        { "type": "RememberTransform", "constantID": 50, "saveParent": true, "saveScenePresence": true } ] })";
    static constexpr std::string_view cup = R"({ "name": "Cup", "position": [-4, 0, 0], "components": [
        { "type": "RememberTransform", "constantID": 51, "saveParent": true },
        { "type": "Hotspot" }, { "type": "RememberHotspot", "constantID": 51 } ] })";

    static std::vector<host::Ref<host::Object>> Copies(int identity) {
        std::vector<host::Ref<host::Object>> copies;
        for (const auto& transform : host::FindAll<PW::RememberTransform>()) {
            if (transform->constantID == identity) copies.emplace_back(&transform->GetObject());
        }
        return copies;
    }

    static host::Ref<PW::Player> PlayerWithID(int playerID) {
        const auto entry = Settings().GetPlayerPrefab(playerID);
        return entry ? entry->GetSceneInstance() : nullptr;
    }

    static void SwitchTo(int playerID) {
        RunActions(fmt::format(R"({{ "type": "ActionPlayerSwitch", "playerID": {} }})", playerID));
        Step();
    }

    static void GoTo(int sceneIndex) {
        ASSERT_TRUE(KickStarter::sceneChanger()->ChangeScene(sceneIndex, true));
        ASSERT_TRUE(StepUntil([&] { return SceneChanger::CurrentSceneIndex() == sceneIndex; }, 5));
        Step(2);
    }

    void SaveAndWait() {
        const int before = *saved_;
        ASSERT_TRUE(PW::SaveSystem::SaveGame(1));
        ASSERT_TRUE(StepUntil([&] { return *saved_ > before; }, 5));
    }

    void LoadAndWait() {
        const int before = *saved_;
        ASSERT_TRUE(PW::SaveSystem::LoadGame(1));
        ASSERT_TRUE(StepUntil([&] { return *saved_ > before; }, 5));
        Step(2);
    }

    /// One copy of the object, in that player's right hand.
    static void ExpectOnceInTheHandOf(int identity, int playerID) {
        const auto copies = Copies(identity);
        ASSERT_EQ(copies.size(), 1u);
        const auto holder = PlayerWithID(playerID);
        ASSERT_TRUE(holder);
        EXPECT_EQ(copies[0]->Parent().Get(), holder->rightHandBone.Get());
        EXPECT_EQ(holder->rightHandHeldObject.Get(), copies[0].Get());
        EXPECT_LT(glm::length(copies[0]->LocalPosition()), 1e-4f) << "where the hand holds it";
    }

    static void Hold(int identity, const Holder& holder) {
        // The hold action parents the object to the hand in the same way.
        if (holder.playerID != 0) SwitchTo(holder.playerID);
        const auto player = KickStarter::player();
        ASSERT_TRUE(player);
        ASSERT_TRUE(player->HoldObject(Copies(identity).at(0).Get(), PW::Hand::Right));
        if (holder.active != holder.playerID) SwitchTo(holder.active);
    }

    const std::shared_ptr<int> saved_ = std::make_shared<int>(0);  ///< Finished saves and loads.
};

TEST_F(HeldObjects, AHeldObjectIsInTheHandOnceAfterLeavingAndComingBack) {
    for (const int identity : {cupID, lampID}) {
        for (const Holder& holder : holders) {
            SCOPED_TRACE(fmt::format("object {}, held by {}", identity, holder.name));
            Hold(identity, holder);
            GoTo(1);
            if (holder.active == holder.playerID) ExpectOnceInTheHandOf(identity, holder.playerID);
            GoTo(0);
            ExpectOnceInTheHandOf(identity, holder.playerID);
            GoTo(1);
            GoTo(0);
            ExpectOnceInTheHandOf(identity, holder.playerID);

            Relaunch();
            Begin();
        }
    }
}

TEST_F(HeldObjects, AHeldObjectIsInTheHandOnceWhenASaveIsLoadedInANewRun) {
    struct Case {
        int identity;
        const Holder& holder;
        int savedIn;  ///< The object's own room, or the other, which only a template can bring it back to.
    };
    for (const Case& test : {Case{cupID, holders[0], 0}, Case{cupID, holders[1], 0}, Case{cupID, holders[2], 0},
                             Case{lampID, holders[0], 0}, Case{lampID, holders[0], 1}, Case{lampID, holders[1], 1}}) {
        SCOPED_TRACE(
            fmt::format("object {}, held by {}, saved in room {}", test.identity, test.holder.name, test.savedIn));
        Hold(test.identity, test.holder);
        Find<PW::Hotspot>("Cup")->TurnOff();
        if (test.savedIn != 0) GoTo(test.savedIn);
        SaveAndWait();
        EXPECT_EQ(TakeLog("'Retain in prefab?' is not checked"), 0) << "a scene's object is not a template's";

        Relaunch();
        Begin();
        LoadAndWait();
        ASSERT_EQ(SceneChanger::CurrentSceneIndex(), test.savedIn);
        ExpectOnceInTheHandOf(test.identity, test.holder.playerID);
        if (test.identity == cupID) {
            EXPECT_FALSE(Find<PW::Hotspot>("Cup")->IsOn()) << "with the rest of its state";
        }
        if (test.savedIn != 0) {
            GoTo(0);
            ExpectOnceInTheHandOf(test.identity, test.holder.playerID);
        }

        Relaunch();
        Begin();
    }
}

// A save from before the object was taken has it where it lay then, wherever it has been carried since.
TEST_F(HeldObjects, LoadingASaveFromBeforeItWasTakenPutsItBackWhereItLay) {
    struct Case {
        int identity;
        const Holder& holder;
        int savedIn;    ///< Its own room, or the other, from which going back to its own shows it.
        int carriedTo;  ///< Where the player has it when the save is loaded.
    };
    for (const Case& test :
         {Case{cupID, holders[0], 0, 0}, Case{cupID, holders[0], 0, 1}, Case{cupID, holders[0], 1, 1},
          Case{cupID, holders[1], 0, 0}, Case{lampID, holders[0], 0, 0}, Case{lampID, holders[0], 0, 1},
          Case{lampID, holders[0], 1, 1}}) {
        SCOPED_TRACE(fmt::format("object {}, held by {}, saved in room {}, carried to room {}", test.identity,
                                 test.holder.name, test.savedIn, test.carriedTo));
        if (test.savedIn != 0) GoTo(test.savedIn);
        SaveAndWait();
        if (test.savedIn != 0) GoTo(0);
        Hold(test.identity, test.holder);
        if (test.carriedTo != 0) GoTo(test.carriedTo);

        LoadAndWait();
        ASSERT_EQ(SceneChanger::CurrentSceneIndex(), test.savedIn);
        if (test.savedIn != 0) {
            EXPECT_TRUE(Copies(test.identity).empty()) << "it lay in the other room";
            GoTo(0);
        }
        const auto copies = Copies(test.identity);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_FALSE(copies[0]->Parent());
        EXPECT_FALSE(copies[0]->IsPersistent());
        EXPECT_LT(glm::distance(copies[0]->Position(), host::Vec3(test.identity == lampID ? 4 : -4, 0, 0)), 1e-4f);

        Relaunch();
        Begin();
    }
}

// Away from its own room, only a template can make the object again for a new run; its room has it from then on.
TEST_F(HeldObjects, AnObjectCarriedAwayFromItsRoomIsMadeAgainForANewRunFromATemplateOfItsIdentity) {
    for (const bool hasTemplate : {false, true}) {
        SCOPED_TRACE(hasTemplate ? "with a template" : "without one");
        Hold(cupID, holders[0]);
        GoTo(1);
        SaveAndWait();

        Relaunch();
        if (hasTemplate) WriteFile("resources/SaveableData/Prefabs/Cup.json", std::string(cup));
        Begin();
        LoadAndWait();
        if (hasTemplate) {
            ExpectOnceInTheHandOf(cupID, 0);
            GoTo(0);
            ExpectOnceInTheHandOf(cupID, 0);
        } else {
            EXPECT_TRUE(Copies(cupID).empty());
            EXPECT_GE(TakeLog("Could not find Resources prefab with ID 51"), 1) << "says what it lacks";
        }

        Relaunch();
        Begin();
    }
}

// Let go of, it lies in the room where it was dropped and goes nowhere with the one who carried it there.
// Only what is saved with its presence stays in that room on a later visit; anything else is its own room's.
TEST_F(HeldObjects, WhatAPlayerLetsGoOfStaysInTheRoom) {
    constexpr std::string_view switchTakingItsPlace =
        R"({ "type": "ActionPlayerSwitch", "playerID": 1, "takeOldPlayerPosition": true })";
    constexpr std::string_view release = R"({ "type": "ActionSendMessage", "isPlayer": true, "playerID": 0,
        "messageToSend": "Custom", "customMessage": "ReleaseHeldObjects" })";
    for (const int identity : {cupID, lampID}) {
        for (const std::string_view letGo : {switchTakingItsPlace, release}) {
            SCOPED_TRACE(fmt::format("object {}, let go by {}", identity, letGo));
            Hold(identity, holders[0]);
            GoTo(1);
            RunActions(letGo);
            Step(2);
            ASSERT_EQ(Copies(identity).size(), 1u);
            EXPECT_FALSE(Copies(identity)[0]->IsPersistent());
            GoTo(0);
            EXPECT_EQ(Copies(identity).size(), identity == cupID ? 1u : 0u);
            GoTo(1);
            EXPECT_EQ(Copies(identity).size(), identity == lampID ? 1u : 0u);

            Relaunch();
            Begin();
        }
    }
}

}  // namespace
