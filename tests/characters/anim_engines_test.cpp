/*
 * Checks how the animation engines turn a character's state and facing into what an animator or
 * clip player plays. The sprite tests share a controller file, written by their fixture's
 * constructor, and a character whose animator sits on a child object. A test changes the
 * character, steps a few frames so that the engine can react, and then asks which state the
 * animator is in or entering. The closing tests use the "Legacy" engine, which plays clip files
 * through a ClipPlayer when a cutscene action asks for it.
 */
#include <string>

#include "actionlists/action_list.h"
#include "characters/actions/action_char_anim.h"
#include "characters/anim_engine.h"
#include "characters/npc.h"
#include "characters_fixture.h"
#include "core/kick_starter.h"
#include "host/animation/animator.h"
#include "host/animation/clip_player.h"
#include "host/objects/time.h"
#include "persistence/npc_data.h"
#include "speech_sound/dialog.h"

namespace characters_tests {
namespace {

/// A sprite character whose animator on its sprite child has a state for each name and facing, on a body and a
/// head layer, and a one-second "wave".
class SpriteEngineTest : public CharactersTest {
protected:
    // Four names times four suffixes give 16 states, such as "walk_L", and the same text serves
    // both layers. Each entry ends in a comma, so another state has to follow it: "wave" on the
    // body layer, "HideHead" on the head layer.
    SpriteEngineTest() {
        std::string states;
        for (const std::string name : {"idle", "walk", "run", "talk"}) {
            for (const std::string suffix : {"_D", "_L", "_R", "_U"})
                states += R"({ "name": ")" + name + suffix + R"(" },)";
        }
        // Both keys hold 0 and the path names an empty child, so the clip moves nothing visible.
        // Its use is its length of one second, from the key times 0 and 1.
        const std::string wave =
            R"({ "name": "wave", "clip": { "tracks": [{ "path": "Nothing", "property": "position.x", "keys": [[0, 0], [1, 0]] }] } })";
        WriteFile("resources/sprite.json", R"({ "type": "AnimatorController",
            "parameters": [{ "name": "Speed" }, { "name": "IsTalking" }, { "name": "Direction" }, { "name": "Angle" }],
            "layers": [{ "states": [)" + states +
                                               wave + R"(] }, { "states": [)" + states +
                                               R"({ "name": "HideHead" }] }] })");
    }

    // `fields` are further NPC fields, given without a leading comma. `others` are further scene
    // objects and must begin with a comma, because they follow the actor directly.
    host::Ref<PW::NPC> StartWith(std::string_view fields, std::string_view others = {}) {
        StartGame(
            std::string(
                R"({ "name": "Actor", "components": [{ "type": "NPC", "spriteChild": "@Actor/Sprite", "turnSpeed": -1)") +
            (fields.empty() ? "" : ", ") + std::string(fields) +
            R"( }], "children": [{ "name": "Sprite", "components": [
                    { "type": "SpriteRenderer" }, { "type": "Animator", "controller": "resources/sprite.json" } ],
                  "children": [{ "name": "Nothing" }] }] })" +
            std::string(others));
        const auto npc = Find<PW::NPC>("Actor");
        animator = Find<host::Animator>("Actor/Sprite");
        return npc;
    }

    // During a crossfade the animator still reports the old state as current, so the state being
    // entered counts as playing too.
    bool Playing(std::string_view state, int layer = 0) {
        return animator->CurrentState(layer).IsName(state) || animator->NextState(layer).IsName(state);
    }

    // Set by StartWith, so it is empty until a scene has been started.
    host::Ref<host::Animator> animator;
};

TEST_F(SpriteEngineTest, AWalkerPlaysTheStateOfItsFacingWithSharedFramesMirrored) {
    const auto npc = StartWith(R"("frameFlipping": "LeftMirrorsRight", "runAnimSprite": "")");
    Step(2);
    EXPECT_TRUE(Playing("idle_U")) << "it starts facing up the screen";

    npc->MoveToPoint({-5, 0, 0});
    Step(5);
    EXPECT_TRUE(Playing("walk_R")) << "the left frames are the right ones mirrored";
    // A negative x scale is what mirrors the right-hand frames into left-hand ones.
    EXPECT_LT(npc->spriteChild->LocalScale().x, 0);

    // The second argument asks for a run. The controller does have "run" states, but the scene
    // gave the character an empty run name, so the engine falls back to walking while `isRunning`
    // stays true.
    npc->MoveToPoint({5, 0, 0}, true);
    Step(5);
    EXPECT_TRUE(npc->isRunning);
    EXPECT_TRUE(Playing("walk_R")) << "without a running state it walks";
    EXPECT_GT(npc->spriteChild->LocalScale().x, 0);
}

TEST_F(SpriteEngineTest, AHeadOnItsOwnLayerFollowsTheBody) {
    const auto npc = StartWith(R"("separateTalkingLayer": true, "headLayer": 1)");
    // Look directions hold the screen's x and y as (x, 0, y), so this one points up the screen.
    npc->SetLookDirection({0, 0, 1}, true);
    Step(3);
    EXPECT_TRUE(Playing("idle_U", 0));
    EXPECT_TRUE(Playing("idle_U", 1)) << "the head has not turned on its own, so it shares the body's facing";
}

TEST_F(SpriteEngineTest, AHeadOnItsOwnLayerDoesTheTalking) {
    const auto npc = StartWith(R"("separateTalkingLayer": true, "headLayer": 1)");
    npc->SetLookDirection({1, 0, 0}, true);
    Step();
    PW::KickStarter::dialog()->StartDialog(npc.Get(), "Nice weather for ducks, this.", true);
    Step(3);
    ASSERT_TRUE(npc->isTalking());
    // Without a separate talking layer the body would be the one to talk; here it must keep its
    // idle state while the head layer changes.
    EXPECT_TRUE(Playing("idle_R", 0)) << "the body stands";
    EXPECT_TRUE(Playing("talk_R", 1));
}

TEST_F(SpriteEngineTest, ACustomAnimationThatIsWaitedForEndsWithItsState) {
    const auto npc = StartWith("", R"(, { "name": "Orders", "components": [{ "type": "Cutscene", "actions": [
        { "type": "ActionCharAnim", "animChar": "@Actor", "method": "PlayCustom", "clip2D": "wave", "willWait": true } ] }] })");
    Step();
    const auto orders = Find<PW::ActionList>("Orders");
    const auto action = std::dynamic_pointer_cast<PW::ActionCharAnim>(orders->actions.at(0));
    ASSERT_TRUE(action);
    const auto engine = npc->GetAnimEngine();
    // The action is first run by hand against the engine, before the list is started, so that the
    // waiting time each call returns can be read.
    action->AssignValues(nullptr);
    // The animator needs frames to enter the state, so the first call returns a short wait of two
    // fixed steps. The next call can then measure what is left of the state.
    EXPECT_FLOAT_EQ(engine->ActionCharAnimRun(*action), 2 * host::Time::fixedStep) << "first the state is asked for";
    EXPECT_EQ(npc->charState, PW::CharState::Custom);
    Step(2);
    // The state has just begun, so a little under 1 second is left, and less 0.1 that comes to a
    // little under 0.9.
    const float wait = engine->ActionCharAnimRun(*action);
    EXPECT_GT(wait, 0.8f);
    EXPECT_LT(wait, 0.9f) << "what is left of the one-second state, less 0.1";
    // Clears what the calls by hand left in the action, so that the list begins again with the
    // first call.
    action->Reset(orders.Get());

    orders->Interact();
    const float started = host::Time::Now();
    ASSERT_TRUE(StepUntil([&] { return !orders->AreActionsRunning(); }, 3));
    EXPECT_NEAR(host::Time::Now() - started, 0.9f, 0.1f);
    EXPECT_EQ(npc->charState, PW::CharState::Idle) << "idleAfter is on by default";
}

TEST_F(SpriteEngineTest, TheParameterEngineSetsSpeedTalkingAndFacing) {
    const auto npc = StartWith(R"("animationEngine": "SpritesEngineComplex", "frameFlipping": "LeftMirrorsRight")");
    // The scene asked for LeftMirrorsRight. Mirroring on top of a state machine that picks its own
    // facings would turn the sprite twice, so the engine resets the setting.
    EXPECT_EQ(npc->frameFlipping, PW::PW_2DFrameFlipping::None) << "the state machine does its own facings";
    npc->SetLookDirection({-1, 0, 0}, true);
    Step(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Angle"), 90);
    EXPECT_EQ(animator->GetInteger("Direction"), 1) << "L";
    EXPECT_FALSE(animator->GetBool("IsTalking"));
    npc->MoveToPoint({-5, 0, 0});
    Step(10);
    EXPECT_GT(animator->GetFloat("Speed"), 0);

    PW::NPCData record;
    // This engine has no sprite names to save and puts its parameter names in the same fields of
    // the record.
    npc->GetAnimEngine()->SaveNPCData(record, *npc);
    EXPECT_EQ(record.walkAnim, "Speed") << "its parameter names are saved where sprite names would be";
    EXPECT_EQ(record.talkAnim, "IsTalking");
}

TEST_F(SpriteEngineTest, WithoutItsToolkitTheTilepackEngineSaysSo) {
    StartWith(R"("animationEngine": "SpritesTilepack")");
    Step();
    // At least one, since the message may come again on later frames.
    EXPECT_GE(TakeLog("The 'TilepackIsPresent' preprocessor is not defined - check your Build Settings."), 1);
}

// Single clips

TEST_F(CharactersTest, TheClipEngineCanPlayAndStopAClipOnAnObject) {
    // The clip moves x from 0 to 1 in one second. After half a second x should be near 0.5, well
    // above the 0.2 checked below.
    WriteFile("resources/spin.json",
              R"({ "type": "AnimationClip", "tracks": [{ "property": "position.x", "keys": [[0, 0], [1, 1]] }] })");
    StartGame(R"({ "name": "Fan", "components": [{ "type": "ClipPlayer" }] },
        { "name": "Start", "components": [{ "type": "Cutscene", "actions": [
            { "type": "ActionAnim", "animationEngine": "Legacy", "_anim": "@Fan", "clip": "resources/spin.json" } ] }] },
        { "name": "Stop", "components": [{ "type": "Cutscene", "actions": [
            { "type": "ActionAnim", "animationEngine": "Legacy", "_anim": "@Fan", "clip": "resources/spin.json",
              "method": "StopCustom", "fadeTime": 0.1 } ] }] })");
    const auto fan = Find<host::ClipPlayer>("Fan");
    Find<PW::ActionList>("Start")->Interact();
    StepSeconds(0.5f);
    const auto state = fan->States();
    // The ClipPlayer starts without clips of its own, so the single state is the one the action
    // added. Its name serves to ask about it again after the stop.
    ASSERT_EQ(state.size(), 1U);
    EXPECT_TRUE(fan->IsPlaying(state[0]->name));
    EXPECT_GT(Find("Fan")->Position().x, 0.2f);
    Find<PW::ActionList>("Stop")->Interact();
    // Stopping fades out over 0.1 seconds, so the clip has ended by the time 0.3 have passed.
    StepSeconds(0.3f);
    EXPECT_FALSE(fan->IsPlaying(state[0]->name));
}

TEST_F(CharactersTest, TheClipEngineLetsASpeakerNodAndMouthOverItsBody) {
    WriteFile("resources/nod.json",
              R"({ "type": "AnimationClip", "tracks": [{ "property": "position.y", "keys": [[0, 0], [1, 1]] }] })");
    StartGame(
        R"({ "name": "Host", "components": [{ "type": "ClipPlayer" }, { "type": "NPC", "animationEngine": "Legacy" }] },
        { "name": "Greeting", "components": [{ "type": "Cutscene", "actions": [
            { "type": "ActionSpeech", "speaker": "@Host", "messageText": "Welcome aboard.", "isBackground": true,
              "headClip": "resources/nod.json" } ] }] })");
    Find<PW::ActionList>("Greeting")->Interact();
    Step(2);
    const auto states = Find<host::ClipPlayer>("Host")->States();
    ASSERT_EQ(states.size(), 1U);
    // Playing the nod additively on the head layer lays it over the body's animation instead of
    // replacing it.
    EXPECT_EQ(states[0]->layer, static_cast<int>(PW::AnimLayer::Head));
    EXPECT_EQ(states[0]->blendMode, host::AnimationBlendMode::Additive);
    EXPECT_TRUE(Find<host::ClipPlayer>("Host")->IsPlaying(states[0]->name));
}

}  // namespace
}  // namespace characters_tests
