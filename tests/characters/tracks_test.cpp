/*
 * Plays timelines on a Director and checks that their tracks take hold of a character and let go
 * again. Each test writes a timeline resource, starts a scene whose Director binds its track to
 * the actor, calls Play and then steps the game. One track steers the head target, the other takes
 * over the walking animation.
 */
#include "characters/npc.h"
#include "characters_fixture.h"
#include "host/timeline/director.h"

namespace characters_tests {
namespace {

class TracksTest : public CharactersTest {};

TEST_F(TracksTest, AHeadTurnTrackOverridesTheHeadWhileItPlays) {
    WriteFile("resources/look.json", R"({ "type": "Timeline", "tracks": [
        { "type": "HeadTurnTrack", "clips": [{ "type": "HeadTurnShot", "duration": 1, "headTurnTarget": "Lamp",
                                                "localSpaceOffset": [0, 1, 0] }] }] })");
    // The clip's "Lamp" is resolved through the Director's references. The lamp at (3, 0, 0) plus
    // the clip's offset of (0, 1, 0) gives the target (3, 1, 0).
    StartGame(Character("NPC", "Actor", 0, 0) + R"(,
        { "name": "Lamp", "position": [3, 0, 0] },
        { "name": "Stage", "components": [{ "type": "Director", "timeline": "resources/look.json",
            "bindings": ["@Actor"], "references": [{ "name": "Lamp", "target": "@Lamp" }] }] })");
    const auto actor = Find<PW::NPC>("Actor");
    Find<host::Director>("Stage")->Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(host::Approximately(actor->GetHeadTurnTarget(), {3, 1, 0}));
    EXPECT_EQ(TakeLog("will not be able to respond to the head-turning Timeline track"), 1)
        << "a sprite engine has no head IK";
    // Playback has now run for 1.5 seconds, past the clip's duration of 1.
    StepSeconds(1);
    EXPECT_FALSE(host::Approximately(actor->GetHeadTurnTarget(), {3, 1, 0})) << "released when the shot ends";
}

TEST_F(TracksTest, ATwoDAnimationTrackWalksACharacterThatTheTimelineMoves) {
    WriteFile("resources/walk.json", R"({ "type": "Timeline", "tracks": [
        { "type": "CharacterAnimation2DTrack", "clips": [{ "type": "CharacterAnimation2DShot", "duration": 2 }] }] })");
    StartGame(Character("NPC", "Actor", 0, 0) + R"(,
        { "name": "Stage", "components": [{ "type": "Director", "timeline": "resources/walk.json", "bindings": ["@Actor"] }] })");
    const auto actor = Find<PW::NPC>("Actor");
    Find<host::Director>("Stage")->Play();
    Step(2);
    // The position is set directly, with one step after each move, so the track sees steady
    // motion: twenty moves of 0.05 carry the actor one unit to the right.
    for (int i = 0; i < 20; ++i) {
        actor->GetObject().SetPosition(actor->GetObject().Position() + host::Vec3(0.05f, 0, 0));
        Step();
    }
    EXPECT_TRUE(actor->AnimationControlledByAnimationShot());
    EXPECT_EQ(actor->GetSpriteDirectionSuffix(true), "R") << "it faces the way it is moved";
    Step(5);
    EXPECT_FALSE(actor->AnimationControlledByAnimationShot()) << "standing still hands the animation back";
}

}  // namespace
}  // namespace characters_tests
