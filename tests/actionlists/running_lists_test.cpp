#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "support/game_test.h"

namespace {

using PW::KickStarter;

class RunningLists : public support::GameTest {
protected:
    RunningLists() {
        StartGame(R"({ "name": "Saver", "components": [{ "type": "Cutscene", "autosaveAfter": true,
                         "actionListType": "RunInBackground",
                         "actions": [{ "type": "ActionPause", "timeToPause": 1 }] }] })");
        PW::EventManager::OnBeforeSaving().Subscribe([this](int) { ++saves; });
    }

    int saves = 0;
};

TEST_F(RunningLists, AListThatAsksForItAutosavesWhenItEnds) {
    Find<PW::Cutscene>("Saver")->Interact();
    StepSeconds(1.5f);
    EXPECT_EQ(saves, 1);
}

TEST_F(RunningLists, AKilledListNeverAutosaves) {
    Find<PW::Cutscene>("Saver")->Interact();
    Step();
    KickStarter::actionListManager()->KillAllLists();
    EXPECT_TRUE(KickStarter::actionListManager()->ActiveLists().empty());

    // Any list that ends purges the records.
    RunActions(R"({ "type": "ActionPause", "timeToPause": 0.1 })");
    StepSeconds(1.5f);
    EXPECT_EQ(saves, 0);
}

}  // namespace
