/*
 * Checks that a cutscene waiting on a timeline or a film always gets past it, whether the wait
 * runs out, is skipped or cannot begin. The fixture writes a scene whose cutscene starts with the
 * game, with the action under test first and a variable change second. A test then steps the game
 * and asks HasFinished whether the second action was reached and normal play is back.
 */
#include "actionlists/action_list_manager.h"
#include "actionlists/global_variables.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "host/timeline/director.h"
#include "support/game_test.h"

namespace {

using PW::GameState;
using PW::GlobalVariables;
using PW::KickStarter;

/// A cutscene "Scene" of one waiting action, and then a mark in variable 1.
class WaitingActions : public support::GameTest {
protected:
    WaitingActions() {
        // The variable is declared before StartWith starts the game, since the cutscene's last
        // action writes to it.
        Configure(*Managers().variablesManager, R"({ "vars": [{ "id": 1, "variableType": "Integer" }] })");
    }

    // Both arguments are JSON put in as they stand. `objects` may list several, separated by
    // commas, but not none, because a comma follows it. Doubled braces are fmt's way of writing a
    // single one.
    void StartWith(std::string_view objects, std::string_view action) {
        StartGame(fmt::format(R"({}, {{ "name": "Scene", "components": [{{ "type": "Cutscene", "actions": [{},
                                  {{ "type": "ActionVarSet", "variableID": 1, "intValue": 1 }}] }}] }})",
                              objects, action),
                  R"({ "type": "SceneSettings", "cutsceneOnStart": "@Scene" })");
    }

    static bool HasFinished() {
        // The variable alone would show that the wait ended, but not that the cutscene gave
        // control back.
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
    // Half of the one-second shot, so the action must still be waiting.
    StepSeconds(0.5f);
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::Cutscene);
    EXPECT_TRUE(StepUntil(HasFinished, 2));
}

TEST_F(WaitingActions, ASkippedTimelineEndsAsWatchingItToTheEndWould) {
    // Moves x from 0 to 5 in one second, so 5 is the pose at the end of a shot.
    WriteFile("resources/slide.json", R"({ "type": "AnimationClip",
        "tracks": [{ "property": "position.x", "keys": [[0, 0], [1, 5]] }] })");
    // The timeline lasts 4 seconds. Wren's shot runs from 2 to 3 and is already over at the end;
    // the line and the door's shot run from 3 to 4 and end together with the timeline.
    WriteFile("resources/scene.json", R"({ "type": "Timeline", "tracks": [
        { "type": "AnimationTrack", "clips": [{ "type": "AnimationShot", "start": 2, "duration": 1,
                                               "clip": "resources/slide.json" }] },
        { "type": "SpeechTrack", "clips": [{ "type": "SpeechPlayableClip", "start": 3, "duration": 1,
                                             "speechPlayableData": "Is that the ferry?" }] },
        { "type": "AnimationTrack", "clips": [{ "type": "AnimationShot", "start": 3, "duration": 1,
                                               "clip": "resources/slide.json" }] }] })");
    int starts = 0, exits = 0;
    PW::EventManager::OnStartSpeech().Subscribe([&](PW::Char*, const std::string&, int) { ++starts; });
    PW::EventManager::OnCharacterExitTimeline().Subscribe([&](PW::Char*, host::Director*, int) { ++exits; });
    // The bindings follow the order of the tracks: Wren has the first shot and the speech, the
    // door the second shot.
    StartWith(R"({ "name": "Wren", "components": [{ "type": "NPC", "spriteChild": "@Wren/Sprite" }],
                   "children": [{ "name": "Sprite", "components": [{ "type": "SpriteRenderer" }] }] },
                 { "name": "Door" },
                 { "name": "Stage", "components": [{ "type": "Director", "timeline": "resources/scene.json",
                                                    "bindings": ["@Wren", "@Wren", "@Door"] }] })",
              R"({ "type": "ActionTimeline", "director": "@Stage", "willWait": true })");
    // Well before second 2, so no clip has begun when the skip comes.
    StepSeconds(0.5f);
    KickStarter::actionListManager()->EndCutscene();
    Step();
    EXPECT_TRUE(HasFinished());
    EXPECT_EQ(Find("Wren")->Position().x, 5) << "posed by a shot that had not begun";
    EXPECT_EQ(Find("Door")->Position().x, 5);
    // The jump lands on the clip's end, where its time equals its duration, and the speech
    // behaviour speaks just below that.
    EXPECT_EQ(starts, 0) << "a line that the skip jumps over is not spoken";
    EXPECT_EQ(exits, 2) << "one for each of Wren's tracks, once";
}

TEST_F(WaitingActions, AFilmThatCannotBeOpenedFinishes) {
    // The file exists but holds plain text, so it is opening the clip that fails, not finding it.
    WriteFile("video/broken.mp4", "not a film");
    StartWith(R"({ "name": "Screen", "components": [{ "type": "VideoPlayer", "clip": "video/broken.mp4",
                                                      "playOnWake": false }] })",
              R"({ "type": "ActionMovie", "movieClipType": "VideoPlayer", "videoPlayer": "@Screen",
                   "willWait": true })");
    // The action waits for the film, and must go on although it never plays.
    EXPECT_TRUE(StepUntil(HasFinished, 3));
    EXPECT_EQ(TakeLog("Screen could not open its clip"), 1);
}

}  // namespace
