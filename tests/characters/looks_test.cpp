/*
 * Checks what a character or prop looks and sounds like: direction frames and mirroring, held
 * objects, expressions, head and hand targets, sorting by depth, and footstep clips. The sprite
 * direction tests work on plain values and need no scene. Most others start a small one, change an
 * object and, where the result shows on the sprite or its position, step a frame before reading
 * it. The hand target tests pass time to a command themselves through Update, so their fades do
 * not depend on the frame rate.
 */
#include <string>

#include "characters/anim_engine.h"
#include "characters/char.h"
#include "characters/follow_sorting_map.h"
#include "characters/footstep_sounds.h"
#include "characters/ik_limb_controller.h"
#include "characters/npc.h"
#include "characters/sorting_map.h"
#include "characters/sprite_direction_data.h"
#include "characters_fixture.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "host/audio/audio_source.h"
#include "host/text/strings.h"
#include "persistence/constant_id.h"

namespace characters_tests {
namespace {

// Angles start at 0 for down and go through 90 for left, 180 for up and 270 for right. The second
// constructor flag adds the diagonals halfway between them.
TEST(SpriteDirections, AnglesMapToTheNearestDirectionThatExists) {
    const PW::SpriteDirectionData four(true, false);
    const PW::SpriteDirectionData eight(true, true);
    struct Case {
        float angle;
        std::string_view inFour, inEight;
    };
    // At 30, down is 30 away and left 60, so four directions give "D"; with eight, "DL" at 45 is
    // just 15 away. At 240 the same sums give "R" and "UR". 350 and -10 are the same angle, 10
    // away from down, so distances have to be measured around the circle.
    for (const Case& c : {Case{0, "D", "D"}, Case{30, "D", "DL"}, Case{100, "L", "L"}, Case{180, "U", "U"},
                          Case{240, "R", "UR"}, Case{290, "R", "R"}, Case{350, "D", "D"}, Case{-10, "D", "D"}}) {
        EXPECT_EQ(four.GetDirectionalSuffix(c.angle), c.inFour) << c.angle;
        EXPECT_EQ(eight.GetDirectionalSuffix(c.angle), c.inEight) << c.angle;
    }
    // With no directions at all the suffix is empty, so a state name is used as it stands.
    EXPECT_EQ(PW::SpriteDirectionData(false, false).GetDirectionalSuffix(90), "");
}

TEST(SpriteDirections, TheSaveFormHoldsEightFlags) {
    PW::SpriteDirectionData data(true, false);
    // The first four flags are the main directions and the last four the diagonals.
    EXPECT_EQ(data.SaveData(), "11110000");
    data.LoadData("1111");
    EXPECT_EQ(data.SaveData(), "11110000") << "a wrong length is ignored";
    // A set of flags that is neither the main four nor all eight makes the data Custom. With down
    // alone every angle gives "D", even 200, which is closest to up.
    data.LoadData("10000000");
    EXPECT_EQ(data.directions, PW::SpriteDirectionData::Directions::Custom);
    for (const float angle : {0.f, 90.f, 200.f, 359.f}) EXPECT_EQ(data.GetDirectionalSuffix(angle), "D");
    data.LoadData("11111111");
    EXPECT_EQ(data.directions, PW::SpriteDirectionData::Directions::Eight);
}

TEST(SpriteDirections, SnappingTakesBoundariesDown) {
    using PW::AngleSnapping;
    // 22.5 lies halfway between 0 and 45 and goes to the lower one; 45 does the same between 0 and
    // 90.
    EXPECT_EQ(PW::Char::FlattenSpriteAngle(22.5f, AngleSnapping::FortyFiveDegrees), 0);
    EXPECT_EQ(PW::Char::FlattenSpriteAngle(22.6f, AngleSnapping::FortyFiveDegrees), 45);
    // 316 is just past the boundary at 315 and goes up to 360, not round to 0. Code that uses the
    // result has to take both values as down.
    EXPECT_EQ(PW::Char::FlattenSpriteAngle(316, AngleSnapping::NinetyDegrees), 360);
    EXPECT_EQ(PW::Char::FlattenSpriteAngle(45, AngleSnapping::NinetyDegrees), 0);
    EXPECT_EQ(PW::Char::FlattenSpriteAngle(123, AngleSnapping::None), 123);
}

class LooksTest : public CharactersTest {
protected:
    // The character and its child are both named "Sprite", so the child's path is "Sprite/Sprite".
    // `fields` is passed without a leading comma.
    host::Ref<PW::NPC> StartWith(std::string_view fields) {
        StartGame(Character("NPC", "Sprite", 0, 0, fields));
        return Find<PW::NPC>("Sprite");
    }
};

TEST_F(LooksTest, ASpriteFacesTheWayItTurnsAndMirrorsWhereFramesAreShared) {
    const auto npc = StartWith(R"("frameFlipping": "LeftMirrorsRight", "turnSpeed": -1)");
    struct Case {
        host::Vec3 look;  ///< On the screen, as (x, 0, y).
        float angle;
        std::string_view shown, facing;
        bool mirrored;
    };
    for (const Case& c : {Case{{1, 0, 0}, 270, "R", "R", false}, Case{{-1, 0, 0}, 90, "R", "L", true},
                          Case{{0, 0, -1}, 0, "D", "D", false}, Case{{0, 0, 1}, 180, "U", "U", false}}) {
        npc->SetLookDirection(c.look, true);
        Step();
        EXPECT_NEAR(npc->GetSpriteAngle(), c.angle, 0.01f) << c.facing;
        // Without an argument the suffix names the frames that are shown; with `true` it names the
        // real facing. They differ where frames are mirrored: looking left shows "R" and faces
        // "L".
        EXPECT_EQ(npc->GetSpriteDirectionSuffix(), c.shown);
        EXPECT_EQ(npc->GetSpriteDirectionSuffix(true), c.facing);
        EXPECT_EQ(npc->spriteChild->LocalScale().x < 0, c.mirrored) << c.facing;
    }
}

TEST_F(LooksTest, ALockedMirroredCharacterFacesItsWayAgainAfterACustomAnimation) {
    const auto npc = StartWith(R"("frameFlipping": "LeftMirrorsRight")");
    npc->SetSpriteDirection(PW::CharDirection::Left);
    Step();
    EXPECT_LT(npc->spriteChild->LocalScale().x, 0);
    npc->charState = PW::CharState::Custom;
    Step();
    EXPECT_GT(npc->spriteChild->LocalScale().x, 0) << "custom animations play unmirrored";
    // The sprite is unmirrored at this moment, yet the direction to save must still be left. Taken
    // from the visible frames, it would be the wrong way round after loading.
    EXPECT_EQ(npc->GetSpriteDirectionToSave(), "L");
    npc->charState = PW::CharState::Idle;
    Step();
    EXPECT_LT(npc->spriteChild->LocalScale().x, 0);
    EXPECT_EQ(npc->GetSpriteDirectionToSave(), "L");
}

TEST_F(LooksTest, ASpriteEngineBrakesThreeTimesFaster) {
    const auto npc = StartWith(R"("acceleration": 6)");
    ASSERT_TRUE(npc->GetAnimEngine());
    EXPECT_EQ(npc->GetAnimEngine()->turningStyle, PW::TurningStyle::Linear);
    // The reported deceleration stays 6. The faster braking shows in the speed itself, which has
    // to fall below a fifth within ten frames.
    EXPECT_EQ(npc->GetDeceleration(), 6) << "no deceleration of its own means the acceleration";
    npc->MoveToPoint({5, 0, 0});
    StepSeconds(1);
    npc->EndPath();
    EXPECT_EQ(npc->charState, PW::CharState::Decelerate);
    // Read after the path has ended but before a frame has passed, so it is the speed at which
    // braking begins.
    const float before = npc->GetMoveSpeed();
    Step(10);
    EXPECT_LT(npc->GetMoveSpeed(), before * 0.2f);
}

TEST_F(LooksTest, EnginesAreMadeByName) {
    using PW::AnimationEngine;
    for (const auto kind : {AnimationEngine::SpritesEngine, AnimationEngine::SpritesEngineComplex,
                            AnimationEngine::SpritesTilepack, AnimationEngine::Legacy, AnimationEngine::Statemotion}) {
        const auto engine = PW::AnimEngine::Create(kind);
        ASSERT_TRUE(engine) << host::EnumName(kind);
        // The second argument is the class name for a Custom engine and is left empty for the
        // built-in kinds. An unknown custom name gives no engine, as the last check shows.
        EXPECT_EQ(engine->Class()->name, PW::AnimEngine::ClassNameOf(kind, ""));
    }
    EXPECT_FALSE(PW::AnimEngine::Create(AnimationEngine::Custom, "NoSuchEngine"));
}

TEST_F(LooksTest, HoldingNeedsAHandBone) {
    const auto npc = StartWith(R"("leftHandBone": "@Sprite/Sprite")");
    const auto cup = host::Object::Create("Cup");
    // The character was given a left hand bone and no right one, so this is refused, logged once,
    // and leaves the right hand empty.
    EXPECT_FALSE(npc->HoldObject(cup, PW::Hand::Right));
    EXPECT_FALSE(npc->rightHandHeldObject) << "nothing is held without a bone";
    EXPECT_EQ(TakeLog("no hand bone found"), 1);
    EXPECT_TRUE(npc->HoldObject(cup, PW::Hand::Left));
    EXPECT_EQ(npc->leftHandHeldObject.Get(), cup.Get());
    // The left hand bone is the sprite child itself, so the held cup becomes a child of it and
    // moves along with it.
    EXPECT_EQ(cup->Parent().Get(), npc->spriteChild.Get());
}

TEST_F(LooksTest, ExpressionsAreFoundByLabel) {
    const auto npc = StartWith(R"("useExpressions": true, "expressions": [{ "ID": 3, "label": "Happy" }])");
    // "none" is a label of its own, with an ID that clears the expression. An unknown label gives
    // -1 instead, so the two results must not be mixed up.
    EXPECT_EQ(npc->GetExpressionID("none"), PW::Char::noExpressionID);
    EXPECT_EQ(npc->GetExpressionID("Happy"), 3);
    EXPECT_EQ(npc->GetExpressionID("Sad"), -1);
    npc->SetExpression("Happy");
    ASSERT_TRUE(npc->CurrentExpression());
    EXPECT_EQ(npc->CurrentExpression()->ID, 3);
    npc->SetExpression(PW::Char::noExpressionID);
    EXPECT_FALSE(npc->CurrentExpression());
    EXPECT_EQ(npc->GetLipSyncFrame(), 0);
    EXPECT_EQ(npc->GetLipSyncNormalised(), 0) << "nothing to divide without shapes";
}

TEST_F(LooksTest, AHotspotHeadTargetDoesNotReplaceAManualOne) {
    const auto npc = StartWith({});
    const auto lamp = host::Object::Create("Lamp");
    const auto door = host::Object::Create("Door");
    npc->SetHeadTurnTarget(lamp, host::Vec3(0), false, PW::HeadFacing::Manual);
    npc->SetHeadTurnTarget(door, host::Vec3(0), false, PW::HeadFacing::Hotspot);
    EXPECT_TRUE(host::Approximately(npc->GetHeadTurnTarget(), lamp->Position()));
    npc->ClearHeadTurnTarget(false, PW::HeadFacing::Hotspot);
    EXPECT_EQ(npc->headFacing, PW::HeadFacing::Manual) << "only a hotspot facing is cleared that way";
    // Without a kind of facing, the call clears the manual target as well.
    npc->ClearHeadTurnTarget(true);
    EXPECT_EQ(npc->headFacing, PW::HeadFacing::None);
}

// Hand targets

TEST_F(LooksTest, AHandTargetFadesInAlongItsCurveAndSavesAsText) {
    StartGame(R"({ "name": "Cup", "components": [{ "type": "ConstantID", "constantID": 7 }] })");
    const auto cup = Find("Cup");
    // The weight goes from 0 to 1 over half a second.
    const host::Curve curve{{0, 0}, {0.5f, 1}};
    PW::IKCommand command(cup, curve, false);
    command.Update(0.25f);
    EXPECT_GT(command.Weight(), 0);
    EXPECT_LT(command.Weight(), 1);
    // Updates add up: 0.25 and 0.5 make 0.75, past the last key at 0.5, and from there the weight
    // stays at 1.
    command.Update(0.5f);
    EXPECT_EQ(command.Weight(), 1);
    // The text is the target's constant ID, a colon, and the curve's keys as time,value pairs
    // joined by `#`.
    EXPECT_EQ(command.GetSaveData(), "7:0,0#0.5,1");

    const auto loaded = PW::IKCommand::LoadData("7:0,0#0.5,1");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->HasTarget(cup));
    // A loaded command is at full weight without any Update, so a restored hand does not fade in a
    // second time.
    EXPECT_EQ(loaded->Weight(), 1);
    // Loading gives nothing if the curve cannot be read, or if the ID is 0 and so names no target.
    EXPECT_FALSE(PW::IKCommand::LoadData("7:junk"));
    EXPECT_FALSE(PW::IKCommand::LoadData("0:0,0#1,1"));
}

TEST_F(LooksTest, ALongOrInstantCurveReachesItsEnd) {
    StartGame(R"({ "name": "Cup" })");
    PW::IKCommand slow(Find("Cup"), host::Curve{{0, 0}, {2, 1}}, false);
    // Thirty updates of 0.1 make 3 seconds, past the curve's end at 2.
    for (int i = 0; i < 30; ++i) slow.Update(0.1f);
    EXPECT_EQ(slow.Weight(), 1) << "a curve keyed in seconds is read in seconds";
    // A curve with a single key has no length, so the weight must not come from dividing by it.
    PW::IKCommand instant(Find("Cup"), host::Curve{{0, 1}}, false);
    instant.Update(0.02f);
    EXPECT_EQ(instant.Weight(), 1);
    // A single key is written without any `#`, and reading it back must still give a curve.
    EXPECT_TRUE(PW::IKCommand::StringToCurve(PW::IKCommand::CurveToString(host::Curve{{0.25f, 0.5f}})));
}

TEST_F(LooksTest, ASecondTargetTakesOverFromTheFirst) {
    StartGame(R"({ "name": "Cup" }, { "name": "Jug" })");
    PW::IKLimbController hand;
    const host::Curve curve{{0, 0}, {1, 1}};
    // `true` puts the target at full weight at once, with no fade along the curve.
    hand.AddTarget(Find("Cup"), curve, true);
    hand.AddTarget(Find("Cup"), curve, false);
    EXPECT_EQ(hand.Commands().size(), 1U) << "the same target at full weight changes nothing";
    hand.AddTarget(Find("Jug"), curve, false);
    ASSERT_EQ(hand.Commands().size(), 2U);
    // The first command stays in the list but is no longer active, so the hand can pass from the
    // cup to the jug without a jump.
    EXPECT_FALSE(hand.Commands()[0].IsActive());
    EXPECT_TRUE(hand.Commands()[1].HasTarget(Find("Jug")));
}

// Sorting maps and footsteps

class SortingTest : public CharactersTest {
protected:
    // The rotation turns the map's z axis onto the world's y axis, so an area's `z` is a height on
    // the screen. `extra` continues the component's fields and has to begin with a comma.
    host::Ref<PW::SortingMap> Map(std::string_view areas, std::string_view extra = {}) {
        StartGame(std::string(R"({ "name": "Map", "rotation": [-90, 0, 0], "components": [
            { "type": "SortingMap", "originScale": 100, "sortingAreas": )") +
                  std::string(areas) + std::string(extra) + "}] }");
        return Find<PW::SortingMap>("Map");
    }
};

TEST_F(SortingTest, ScaleRunsBetweenTheAreas) {
    const auto map = Map(R"([{ "z": 1, "order": 1, "scale": 80 }, { "z": 2, "order": 2, "scale": 50 }])");
    struct Case {
        host::Vec3 position;
        float scale;
    };
    // At height 0.5 the scale is halfway from the origin's 100 to 80, which is 90; at 1.5 it is
    // halfway from 80 to 50, which is 65. Beyond the last area it stays at 50 and below the origin
    // at 100. Moving sideways, as in the last case, changes nothing.
    for (const Case& c : {Case{{0, 0.5f, 0}, 90}, Case{{0, 1.5f, 0}, 65}, Case{{0, 3, 0}, 50}, Case{{0, -1, 0}, 100},
                          Case{{5, 2, 0}, 50}}) {
        EXPECT_NEAR(map->GetScale(c.position), c.scale, 1e-3f) << host::ToText(c.position);
    }
}

TEST_F(SortingTest, AFollowerUsesACustomMapOnlyWhenGivenOne) {
    StartGame(R"({ "name": "Near", "rotation": [-90, 0, 0], "components": [{ "type": "SortingMap" }] },
                 { "name": "Far", "rotation": [-90, 0, 0], "components": [{ "type": "SortingMap" }] },
                 { "name": "Prop", "components": [{ "type": "SpriteRenderer" }, { "type": "FollowSortingMap" }] })",
              R"({ "type": "SceneSettings", "sortingMap": "@Near" })");
    const auto follower = Find<PW::FollowSortingMap>("Prop");
    EXPECT_EQ(follower->GetSortingMap().Get(), Find<PW::SortingMap>("Near").Get());
    follower->SetSortingMap(Find<PW::SortingMap>("Far"));
    EXPECT_EQ(follower->GetSortingMap().Get(), Find<PW::SortingMap>("Far").Get());
    // Handing over the scene's own map makes the follower follow the scene again, rather than keep
    // that map as a custom one.
    follower->SetSortingMap(Find<PW::SortingMap>("Near"));
    EXPECT_TRUE(follower->followSortingMap);
    EXPECT_EQ(follower->GetSortingMap().Get(), Find<PW::SortingMap>("Near").Get());
}

TEST_F(SortingTest, OfTwoInOneBandTheLowerOnScreenIsDrawnInFront) {
    // The map starts at y -5, so the props lie 6 and 4 along it, both inside the one area that
    // ends at 10. They share its order, and depth alone has to separate them.
    StartGame(R"({ "name": "Map", "rotation": [-90, 0, 0], "position": [0, -5, 0], "components": [
                    { "type": "SortingMap", "sortingAreas": [{ "z": 10, "order": 0 }] }] },
                 { "name": "High", "position": [0, 1, 0], "components": [{ "type": "SpriteRenderer" }, { "type": "FollowSortingMap" }] },
                 { "name": "Low", "position": [0, -1, 0], "components": [{ "type": "SpriteRenderer" }, { "type": "FollowSortingMap" }] })",
              R"({ "type": "SceneSettings", "sortingMap": "@Map", "sharedLayerSeparationDistance": 0.01 })");
    Step(2);
    // The higher prop keeps its depth, and the lower one is moved by a single separation distance
    // of 0.01.
    EXPECT_NEAR(Find("High")->Position().z, 0, 1e-5f);
    EXPECT_NEAR(Find("Low")->Position().z, -0.01f, 1e-5f) << "towards the camera, which looks along +z";
}

TEST_F(SortingTest, FootstepsWithoutRunningClipsUseTheWalkingOnes) {
    WriteTone("audio/step.wav", 0.05f);
    // Walking clips are the sole ones listed, and there is no running list to choose from.
    StartGame(R"({ "name": "Feet", "components": [{ "type": "AudioSource" },
                   { "type": "FootstepSounds", "footstepSounds": ["audio/step.wav"], "doMovementCheck": false }] })");
    const auto feet = Find<PW::FootstepSounds>("Feet");
    feet->PlayFootstep();
    EXPECT_EQ(Find<host::AudioSource>("Feet")->clip, feet->footstepSounds[0]) << "no character: nothing to check";
}

TEST_F(SortingTest, TwoFootstepClipsTakeTurnsStartingWithTheSecond) {
    WriteTone("audio/left.wav", 0.05f);
    WriteTone("audio/right.wav", 0.05f);
    StartGame(R"({ "name": "Feet", "components": [{ "type": "AudioSource" },
                   { "type": "FootstepSounds", "footstepSounds": ["audio/left.wav", "audio/right.wav"] }] })");
    const auto feet = Find<PW::FootstepSounds>("Feet");
    const auto source = Find<host::AudioSource>("Feet");
    // With two clips the choice alternates instead of being random, so the exact order can be
    // checked. The first play moves on from index 0, which is why it gives 1.
    for (const int expected : {1, 0, 1, 0}) {
        feet->PlaySound(feet->footstepSounds, false);
        EXPECT_EQ(source->clip, feet->footstepSounds[expected]);
    }
}

}  // namespace
}  // namespace characters_tests
