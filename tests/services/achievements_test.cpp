/*
 * Follows an achievement from its name to the service's identifier, through sign-in and report, to
 * the Boolean that records the answer. The first tests feed the resolver XML text directly. The
 * fixture then loads a game with that text as a resource and one Boolean for each of two
 * achievements, labelled with the achievement's name. Reports are answered later than the call
 * that makes them, so the tests step until the Boolean changes.
 */
#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/platform/games_service.h"
#include "host/platform/platform.h"
#include "services/glue/touch_on_close_save_controller.h"
#include "services/platforms/android_achievement_resolver.h"
#include "services/platforms/android_platform.h"
#include "services/platforms/platform_manager.h"
#include "support/game_test.h"

namespace {

using Systems::Platforms::AndroidAchievementResolver;
using Systems::Platforms::AndroidPlatform;
using Systems::Services::AchievementSystem;
using Systems::Services::PlatformManager;

// Besides the plain entries, the text holds awkward ones: a nested group, a key that is not the
// first attribute, an entry without text, and keys with nothing or a single letter after the
// underscore.
constexpr std::string_view gamesIds = R"(<?xml version="1.0" encoding="utf-8"?>
<resources>
  <string name="app_id">12345</string>
  <string name="achievement_engineer">corvane.engineer</string>
  <group>
    <string translatable="false" name="achievement_fixer">corvane.fixer</string>
    <string name="achievement_repair">corvane.repair</string>
  </group>
  <string name="achievement_rusty"></string>
  <string name="achievement_">corvane.nothing</string>
  <string name="achievement_x">corvane.everything</string>
</resources>)";

TEST(AchievementResolver, FindsTheFirstKeyWhoseTailIsInTheName) {
    const AndroidAchievementResolver resolver(gamesIds);
    // A key is compared by what follows its underscore, less the first letter. From
    // achievement_engineer that leaves "ngineer", which both "Engineer" and "Chief engineer"
    // contain. From achievement_x it leaves nothing, so that key is passed over.
    const std::pair<std::string, std::string> cases[] = {
        {"Engineer", "corvane.engineer"},  // the first letter is never compared
        {"engineer", "corvane.engineer"},
        {"Chief engineer", "corvane.engineer"},
        {"Repair", "corvane.repair"},  // at any depth
        {"Fixer", ""},                 // its key is not its first attribute
        {"Rusty", ""},                 // no identifier
        {"Engineer and repair", "corvane.engineer"},
        {"Repair and engineer", "corvane.engineer"},  // earlier in the resource
        {"x", ""},                                    // keys with nothing after their underscore match nothing
        {"", ""},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(resolver.GetAchievementIdByName(name), id) << name;
}

TEST(AchievementResolver, AMissingOrDamagedDocumentResolvesNothing) {
    // The documents are empty, cut off in the middle of a tag, and well formed but with other
    // element names.
    for (std::string_view document :
         {"", "<resources><string name=", "<other><a name=\"achievement_engineer\">id</a></other>"}) {
        EXPECT_EQ(AndroidAchievementResolver(document).GetAchievementIdByName("Engineer"), "") << document;
    }
}

/// A game with the "games-ids" resource and the Booleans of two achievements.
class AchievementsTest : public support::GameTest {
protected:
    // The resource and the variables are in place before the scene is loaded. The scene is loaded
    // without a step, so a test can still act before the manager starts.
    AchievementsTest() {
        WriteFile("resources/games-ids.xml", gamesIds);
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "Engineer", "variableType": "Boolean" },
            { "id": 2, "label": "Repair", "variableType": "Boolean" } ] })");
        LoadGame(R"({ "name": "Platform", "components": [{ "type": "Systems.Services.PlatformManager" }] })");
    }

    static bool Unlocked(int id) { return PW::GlobalVariables::GetBooleanValue(id); }
    static double Progress(const std::string& serviceId) { return host::GamesService::Get().Progress(serviceId); }
};

TEST_F(AchievementsTest, AnUnlockBeforeSignInIsDroppedAndOneAfterReachesTheServiceAndItsBoolean) {
    AchievementSystem::Instance()->SetAchievement("Engineer");  // before the manager has started
    Step();
    ASSERT_FALSE(PlatformManager::Instance()->IsAuthenticated());
    AchievementSystem::Instance()->SetAchievement("Engineer");  // while signing in
    ASSERT_TRUE(StepUntil([] { return PlatformManager::Instance()->IsAuthenticated(); }, 1));
    // The further steps give a postponed unlock time to arrive, which shows that the early calls
    // were dropped and not queued.
    Step(5);
    EXPECT_EQ(Progress("corvane.engineer"), 0);
    EXPECT_FALSE(Unlocked(1));
    EXPECT_EQ(host::Platform::Get().sleepTimeout, host::Platform::neverSleep);

    RunActions(R"({ "type": "SetAchievement", "AchievementName": "Engineer" })");
    // The Boolean is written when the service answers, not when the action runs, so the test waits
    // for it.
    ASSERT_TRUE(StepUntil([] { return Unlocked(1); }, 1));
    EXPECT_EQ(Progress("corvane.engineer"), 100);
    EXPECT_FALSE(Unlocked(2));

    // The call reports success because the operation exists. An unknown achievement name still
    // changes nothing.
    EXPECT_TRUE(host::CallOperation(*AchievementSystem::Instance(), "SetAchievement", std::string("Nobody")));
    Step(3);
    EXPECT_FALSE(Unlocked(2));
}

TEST_F(AchievementsTest, AFailedReportWritesFalse) {
    // The Boolean starts as true, so the false written after the refusal can be told from no write
    // at all.
    PW::GlobalVariables::SetBooleanValue(2, true);
    const auto platform = std::make_shared<AndroidPlatform>();
    platform->ReportAchievement("Repair", 100);  // signed out, so the service refuses it
    ASSERT_TRUE(StepUntil([] { return !Unlocked(2); }, 1));
    EXPECT_EQ(Progress("corvane.repair"), 0);
}

TEST_F(AchievementsTest, AStoredAnswerWithoutItsVariableIsAnErrorOnlyWhereTheNameIsTheIdentifier) {
    // No variable is labelled "Florist", so there is nowhere to store the answer, and the error is
    // logged once.
    AchievementSystem::StoreAchievementInternal("Florist", true);
    EXPECT_EQ(TakeLog("Save error: variable for achievement 'Florist' doesn't exists!"), 1);
    AchievementSystem::StoreAchievementInternal("Engineer", true);
    EXPECT_TRUE(Unlocked(1));
}

TEST_F(AchievementsTest, LosingFocusAsksTheCloseSaveController) {
    Step();
    EXPECT_FALSE(host::FindFirst<TouchOnCloseSaveController>());
    host::World::Current().SetFocused(false);
    Step();
    // The controller did not exist before the focus was lost, so it is created on demand.
    EXPECT_TRUE(host::FindFirst<TouchOnCloseSaveController>());
}

}  // namespace
