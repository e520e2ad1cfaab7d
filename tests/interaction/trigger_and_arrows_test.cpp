/*
 * Builds small scenes from JSON and counts what triggers and arrow prompts set off in them. Their
 * action lists raise a counter that Runs reads, so a result is checked as a number of runs. The
 * trigger tests move objects into and out of a region. The prompt tests give each arrow a
 * different number of counting actions, so the total also tells which arrow was chosen.
 */
#include <fmt/format.h>

#include "core/kick_starter.h"
#include "host/render/screen.h"
#include "interaction/arrow_prompt.h"
#include "interaction/player_input.h"
#include "interaction/pw_trigger.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

class TriggerTest : public InteractionTest {
protected:
    /// A trigger two units wide at the origin that watches "Ball" by position, and the ball, outside it.
    void StartWithTrigger(int triggerType, std::string_view extra = {}) {
        // Doubled braces come out as single ones in the JSON; the single pairs take the trigger
        // type, the counting action and extra. As extra lands right after the actions array, it
        // has to begin with a comma.
        StartGame(fmt::format(
            R"({{ "name": "Region", "components": [{{ "type": "BoxShape2D", "size": [2, 2], "isTrigger": true }},
            {{ "type": "PW_Trigger", "detectionMethod": "TransformPosition", "detectsPlayer": false, "obsToDetect": ["@Ball"],
               "triggerType": {}, "actionListType": "RunInBackground", "actions": [{}] {} }}] }},
            {{ "name": "Ball", "position": [5, 0, 0] }})",
            triggerType, countRun, extra));
    }
    // Takes exactly one frame, which the run counts below rely on.
    void MoveBall(float x) const {
        Find("Ball")->SetPosition({x, 0, 0});
        Step();
    }
};

TEST_F(TriggerTest, AnEnterTriggerRunsOnceWhenTheObjectArrives) {
    StartWithTrigger(PW::PW_Trigger::onEnter);
    MoveBall(0);
    // Three more frames inside must not add a run, since only the arrival counts.
    Step(3);
    EXPECT_EQ(Runs(), 1);
    MoveBall(5);
    MoveBall(0.5f);
    EXPECT_EQ(Runs(), 2);
}

TEST_F(TriggerTest, AContinuousTriggerRunsEveryFrameInside) {
    StartWithTrigger(PW::PW_Trigger::continuous);
    MoveBall(0);
    Step(4);
    // One run for the frame in MoveBall and four for the steps after it.
    EXPECT_EQ(Runs(), 5);
    MoveBall(5);
    Step(2);
    EXPECT_EQ(Runs(), 5);
}

TEST_F(TriggerTest, AnExitTriggerForgetsTheObjectWhenTurnedOff) {
    StartWithTrigger(PW::PW_Trigger::onExit);
    MoveBall(0);
    MoveBall(5);
    EXPECT_EQ(Runs(), 1);
    MoveBall(0);
    // Turned off while the ball is inside. The ball then leaves unseen, and the trigger must not
    // report that exit once it is on again.
    Find<PW::PW_Trigger>("Region")->TurnOff();
    MoveBall(5);
    Find<PW::PW_Trigger>("Region")->TurnOn();
    Step(2);
    EXPECT_EQ(Runs(), 1) << "no exit after the trigger was off";
}

TEST_F(TriggerTest, AGameplayTriggerWaitsOutACutscene) {
    // No cutscene is running, so not even a continuous trigger with the ball inside may run.
    StartWithTrigger(PW::PW_Trigger::continuous, R"(, "triggerReacts": "OnlyDuringCutscenes")");
    MoveBall(0);
    Step(2);
    EXPECT_EQ(Runs(), 0) << "not in normal play";
}

TEST_F(TriggerTest, ACollisionTriggerFindsObjectsByTag) {
    // The tag list has an empty entry between its two names. The stone, which has no tag, ends up
    // inside the region too and must not be matched by that entry.
    StartGame(fmt::format(R"({{ "name": "Region", "components": [{{ "type": "BoxShape3D", "isTrigger": true }},
            {{ "type": "PW_Trigger", "detects": "AnyObjectWithTag", "detectComponent": "Crate;;Ball",
               "actionListType": "RunInBackground", "actions": [{}] }}] }},
        {{ "name": "Ball", "tag": "Ball", "position": [5, 0, 0], "components": [
            {{ "type": "Body3D", "isKinematic": true }}, {{ "type": "SphereShape3D" }}] }},
        {{ "name": "Stone", "position": [5, 3, 0], "components": [
            {{ "type": "Body3D", "isKinematic": true }}, {{ "type": "SphereShape3D" }}] }})",
                          countRun));
    MoveBall(0);
    Find("Stone")->SetPosition({0, 0.5f, 0});
    Step(5);
    EXPECT_EQ(Runs(), 1) << "the untagged stone is ignored";
}

TEST_F(TriggerTest, ATriggerWithoutACollider) {
    StartGame(R"({ "name": "Region", "components": [{ "type": "PW_Trigger" }] })");
    EXPECT_EQ(TakeLog("Trigger 'Region' cannot detect collisions because it has no Collider!"), 1);
    // The refusal is logged and the trigger stays off.
    Find<PW::PW_Trigger>("Region")->TurnOn();
    EXPECT_EQ(TakeLog("Cannot turn Region on because it has no Collider component."), 1);
    EXPECT_FALSE(Find<PW::PW_Trigger>("Region")->IsOn());
}

// Arrow prompts

class ArrowPromptTest : public InteractionTest {
protected:
    // Up runs one counting action, Down two and Left three, so Runs tells the arrows apart.
    ArrowPromptTest() {
        StartGame(fmt::format(R"({{ "name": "Prompt", "components": [{{ "type": "ArrowPrompt",
            "upArrow": {{ "isPresent": true, "linkedCutscene": "@Up" }},
            "downArrow": {{ "isPresent": true, "linkedCutscene": "@Down" }},
            "leftArrow": {{ "isPresent": true, "linkedCutscene": "@Left" }} }}] }},
            {{ "name": "Up", "components": [{{ "type": "Cutscene", "actions": [{0}] }}] }},
            {{ "name": "Down", "components": [{{ "type": "Cutscene", "actions": [{0}, {0}] }}] }},
            {{ "name": "Left", "components": [{{ "type": "Cutscene", "actions": [{0}, {0}, {0}] }}] }})",
                              countRun));
    }
    PW::ArrowPrompt& Prompt() const { return *Find<PW::ArrowPrompt>("Prompt"); }
    static PW::PlayerInput& Input() { return *PW::KickStarter::playerInput(); }
};

TEST_F(ArrowPromptTest, APromptTakesInputOnceFadedIn) {
    Prompt().TurnOn();
    // The prompt is registered as the active one at once, while it is still fading in.
    EXPECT_EQ(Input().activeArrows.Get(), &Prompt());
    StepSeconds(0.3f);
    Prompt().DoUp();
    EXPECT_EQ(Runs(), 0) << "still fading in";
    StepSeconds(0.1f);
    Prompt().DoUp();
    // Taking this choice too would add Left's three runs to Up's one.
    Prompt().DoLeft();
    Step(2);
    EXPECT_EQ(Runs(), 1) << "the second choice came while the first was animating";
    EXPECT_FALSE(Input().activeArrows);
}

TEST_F(ArrowPromptTest, KeysChooseTheirDirection) {
    for (const auto& [key, runs] : {std::pair(host::Control::UpArrow, 1), {host::Control::DownArrow, 2}}) {
        // Both passes share one game, so the counter goes back to zero for the second.
        PW::GlobalVariables::GetVariable(1)->SetIntegerValue(0);
        Prompt().TurnOn();
        StepSeconds(0.5f);
        SetControl(key, 1);
        SetControl(key, 0);
        Step(2);
        EXPECT_EQ(Runs(), runs) << host::EnumName(key);
        StepSeconds(0.5f);
    }
}

TEST_F(ArrowPromptTest, AClickOnAnArrowChoosesIt) {
    Prompt().TurnOn();
    StepSeconds(0.5f);
    const host::Vec2 screen = host::Screen::Size();
    // A tenth of the way in from the left edge at half height is on the left arrow, and the three
    // runs prove that it was the one chosen.
    Click({0.1f * screen.x, 0.5f * screen.y});
    Step(2);
    EXPECT_EQ(Runs(), 3);
}

TEST_F(ArrowPromptTest, TurningItOffHidesItAtOnce) {
    Prompt().TurnOn();
    StepSeconds(0.5f);
    Input().RemoveActiveArrows();
    EXPECT_FALSE(Input().activeArrows);
    // A prompt that was removed must ignore a choice made on it directly.
    Prompt().DoUp();
    Step();
    EXPECT_EQ(Runs(), 0);
}

}  // namespace
}  // namespace interaction_tests
