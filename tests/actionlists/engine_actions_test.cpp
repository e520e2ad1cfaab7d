#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "support/game_test.h"

namespace {

using PW::GameState;
using PW::GlobalVariables;
using PW::KickStarter;

/// A cutscene "Scene" of one waiting action, and then a mark in variable 1.
class WaitingActions : public support::GameTest {
protected:
    WaitingActions() {
        Configure(*Managers().variablesManager, R"({ "vars": [{ "id": 1, "variableType": "Integer" }] })");
    }

    void StartWith(std::string_view objects, std::string_view action) {
        StartGame(fmt::format(R"({}, {{ "name": "Scene", "components": [{{ "type": "Cutscene", "actions": [{},
                                  {{ "type": "ActionVarSet", "variableID": 1, "intValue": 1 }}] }}] }})",
                              objects, action),
                  R"({ "type": "SceneSettings", "cutsceneOnStart": "@Scene" })");
    }

    static bool HasFinished() {
        return GlobalVariables::GetIntegerValue(1) == 1 &&
               KickStarter::stateHandler()->gameState() == GameState::Normal;
    }
};

TEST_F(WaitingActions, ATimelineHeldOnItsLastFrameFinishes) {
    WriteFile("resources/hold.json", R"({ "type": "Timeline", "tracks": [
        { "type": "AnimationTrack", "clips": [{ "type": "AnimationShot", "duration": 1 }] }] })");
    StartWith(R"({ "name": "Stage", "components": [{ "type": "Director", "timeline": "resources/hold.json",
                                                     "wrapMode": "Hold" }] })",
              R"({ "type": "ActionTimeline", "director": "@Stage", "willWait": true })");
    StepSeconds(0.5f);
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::Cutscene);
    EXPECT_TRUE(StepUntil(HasFinished, 2));
}

TEST_F(WaitingActions, AFilmThatCannotBeOpenedFinishes) {
    WriteFile("video/broken.mp4", "not a film");
    StartWith(R"({ "name": "Screen", "components": [{ "type": "VideoPlayer", "clip": "video/broken.mp4",
                                                      "playOnWake": false }] })",
              R"({ "type": "ActionMovie", "movieClipType": "VideoPlayer", "videoPlayer": "@Screen",
                   "willWait": true })");
    EXPECT_TRUE(StepUntil(HasFinished, 3));
    EXPECT_EQ(TakeLog("Screen could not open its clip video/broken.mp4."), 1);
}

}  // namespace
