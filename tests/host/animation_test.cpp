/*
 * Drives animators, single-clip players and tweens through whole frames and checks what they leave
 * on the objects: places, scales, colours, blend shapes and bone directions. The fixture writes
 * its pictures, clips and controller as files, and LoadWalker then builds a scene from them. Tests
 * change parameters or goals, step some frames and read the result, so nearly every expectation
 * depends on how much time was stepped before it.
 */
#include "host/animation/animator.h"

#include "host/animation/clip_player.h"
#include "host/animation/tween.h"
#include "host/content/content.h"
#include "host/render/mesh.h"
#include "host/render/screen.h"
#include "support/world_test.h"

namespace host {
namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

/// Counts what its state tells it, in every copy of it.
class Counter : public StateBehaviour {
public:
    static void Describe(Type<Counter>& type) { type.Field("tally", &Counter::tally); }

    void OnEnable() override { ++enables; }
    void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) override { ++enters; }
    void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) override {
        ++updates;
    }
    void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) override { ++exits; }

    std::string tally;
    int enables = 0, enters = 0, updates = 0, exits = 0;
};

/// Hears a clip's events.
class Feet : public Component {
public:
    // Clip events find their method by this name. The "call" in walk.json has to match it, and its
    // "argument" arrives as the foot.
    static void Describe(Type<Feet>& type) { type.Operation("PlayFootstep", &Feet::PlayFootstep); }

    void PlayFootstep(int foot) { steps.push_back(foot); }

    std::vector<int> steps;
};

/// Looks at a point and reaches for another, as a character's head-turning and hand goals do.
class Gazer : public Component, public IKListener {
public:
    Vec3 target{0};
    std::optional<Vec3> reach;

    // Goals last for one frame, so they are set again on each call. Without a point to reach, the
    // hand's goal is left alone and the arm goes back to its own pose.
    void OnAnimatorIK(int /*layerIndex*/) override {
        const auto animator = GetComponent<Animator>();
        animator->SetLookAtPosition(target);
        animator->SetLookAtWeight(1);
        if (!reach) return;
        animator->SetIKPosition(IKGoal::RightHand, *reach);
        animator->SetIKPositionWeight(IKGoal::RightHand, 1);
    }
};

/// A walker of two states, each a picture and a place: "Idle" (red, at x 0) and "Walk" (blue, at x 1).
/// It walks while "Speed" is above 0.5, fading over half a second, and jumps back to idle on "Stop".
class AnimationTest : public support::WorldTest {
protected:
    AnimationTest() {
        // Both types must be known before LoadWalker reads the controller and the scene that name
        // them.
        Types().Add<Counter>("Tests.Counter").Add<Feet>("Tests.Feet");
        Screen::Resize(200, 100);
        WriteImage("art/idle.svg", 100, 100, "#ff0000");
        WriteImage("art/walk.svg", 100, 100, "#0000ff");
        // Both clips hold x still, at 0 here and at 1 in walk.json. The body's x therefore tells
        // the mix: a value between the two means that both states count.
        WriteFile("resources/idle.json",
                  R"({ "type": "AnimationClip", "loop": true, "frames": ["art/idle.svg"], "framePath": "Body",
            "tracks": [{ "path": "Body", "property": "position.x", "keys": [[0, 0], [1, 0]] }] })");
        WriteFile("resources/walk.json",
                  R"({ "type": "AnimationClip", "loop": true, "frames": ["art/walk.svg"], "framePath": "Body",
            "tracks": [{ "path": "Body", "property": "position.x", "keys": [[0, 1], [1, 1]] }],
            "events": [{ "time": 0.5, "call": "PlayFootstep", "argument": 1 }] })");
        // Walk has no transition of its own, so lowering "Speed" does not leave it. Only "Stop"
        // leads out, and as that transition gives no duration, it jumps.
        WriteFile("resources/walker.json", R"({ "type": "AnimatorController",
            "parameters": [{ "name": "Speed" }, { "name": "Stop", "type": "Trigger" }],
            "layers": [{ "states": [
                { "name": "Idle", "clip": "resources/idle.json",
                  "transitions": [{ "to": "Walk", "duration": 0.5,
                                    "conditions": [{ "parameter": "Speed", "mode": "Greater", "threshold": 0.5 }] }] },
                { "name": "Walk", "clip": "resources/walk.json", "behaviours": [{ "type": "Tests.Counter" }] } ],
              "anyStateTransitions": [{ "to": "Idle", "conditions": ["Stop"] }] }] })");
    }

    // The extra text goes in straight after the last component, so it has to begin with a comma.
    // This also fills walker and body, which Seen and WalkBehaviour need.
    void LoadWalker(std::string_view more = "") {
        LoadScene(fmt::format(R"(
            {{ "tag": "MainCamera", "position": [0, 0, -10],
               "components": [{{ "type": "Camera", "orthographic": true, "orthographicSize": 1 }}] }},
            {{ "name": "Walker", "components": [{{ "type": "Animator", "controller": "resources/walker.json" }},
                                                {{ "type": "Tests.Feet" }} {}],
               "children": [{{ "name": "Body", "components": [{{ "type": "SpriteRenderer" }}] }},
                            {{ "name": "Head" }}] }})",
                              more));
        walker = Find<Animator>("Walker");
        body = Find("Walker/Body");
    }

    /// The colour at the middle of the body.
    Color Seen() {
        // Reading the colour takes a frame, so each call also moves the animation on.
        Step();
        const Vec2 point = ScreenPoint(*body);
        const Bitmap frame = Screen::Capture();
        // Screen points count rows from the other end than the bitmap does, so the row is
        // mirrored: at height 100, y 50 reads row 49.
        return frame.At(ToInt(point.x), frame.height - 1 - ToInt(point.y));
    }

    // The counts belong to the walker's own copy of the behaviour. If there is none, at() throws
    // instead of giving a bad reference.
    Counter& WalkBehaviour() { return *walker->GetBehaviours<Counter>().at(0); }

    Ref<Animator> walker;
    Ref<Object> body;
};

TEST_F(AnimationTest, ATransitionChangesTheSpriteThroughACrossFade) {
    LoadWalker();
    EXPECT_EQ(Seen(), red);
    EXPECT_EQ(body->LocalPosition().x, 0);
    EXPECT_TRUE(walker->CurrentState(0).IsName("Idle"));

    // A speed of 1 is above the threshold of 0.5 and starts the fade. Six frames end within its
    // half second.
    walker->SetFloat("Speed", 1);
    Step(6);
    EXPECT_TRUE(walker->IsInTransition(0));
    EXPECT_TRUE(walker->NextState(0).IsName("Walk"));
    EXPECT_GT(body->LocalPosition().x, 0.1f) << "both states count during the fade";
    EXPECT_LT(body->LocalPosition().x, 0.9f);

    // Another half second ends the fade, however much of it the six frames took.
    StepSeconds(0.5f);
    EXPECT_FALSE(walker->IsInTransition(0));
    EXPECT_TRUE(walker->CurrentState(0).IsName("Walk"));
    EXPECT_EQ(Seen(), blue);
    EXPECT_FLOAT_EQ(body->LocalPosition().x, 1);
}

TEST_F(AnimationTest, TriggersAreSpentAndBehavioursHearTheirStateInEachAnimator) {
    LoadWalker();
    walker->SetFloat("Speed", 1);
    StepSeconds(1);
    // The reference is kept across the change of state, so the same copy shows both its one enter
    // and its later exit.
    Counter& walk = WalkBehaviour();
    EXPECT_EQ(walk.enables, 1);
    EXPECT_EQ(walk.enters, 1);
    EXPECT_GT(walk.updates, 30);
    EXPECT_EQ(walk.exits, 0);

    // The speed has to drop as well. At 1, Idle's own transition would soon lead back to Walk.
    walker->SetFloat("Speed", 0);
    walker->SetTrigger("Stop");
    Step();
    EXPECT_TRUE(walker->CurrentState(0).IsName("Idle"));
    EXPECT_EQ(walk.exits, 1);
    EXPECT_FALSE(walker->GetBool("Stop")) << "a transition spends its trigger";
    EXPECT_EQ(Seen(), red);

    // A second animator shares the controller but gets its own copy of the behaviour, so the
    // counts of one never mix with the other's.
    const auto other = Object::Create("Other")->AddComponent<Animator>();
    other->controller = walker->controller;
    EXPECT_NE(other->GetBehaviours<Counter>().at(0).get(), &walk);
}

TEST_F(AnimationTest, PlayingTheCurrentStateGoesOnUnlessATimeIsGiven) {
    LoadWalker();
    // Play needs no condition to be met. The speed stays 0, and Walk goes on because nothing leads
    // out of it on its own.
    walker->Play("Walk");
    StepSeconds(0.5f);
    const float along = walker->CurrentState(0).normalizedTime;
    EXPECT_GT(along, 0.4f);
    // Without a time, playing the current state again must not restart it, so its time has to be
    // greater after the next frame.
    walker->Play("Walk");
    Step();
    EXPECT_GT(walker->CurrentState(0).normalizedTime, along);

    // A given time does move the state, to a quarter of the clip. The unknown name after it must
    // change nothing.
    walker->Play("Walk", -1, 0.25f);
    walker->Play("Nowhere");
    Step();
    // The clip lasts one second, so one frame adds the same amount to the normalised time as to
    // the clock.
    EXPECT_NEAR(walker->CurrentState(0).normalizedTime, 0.25f + Driver::frameTime, 1e-4f);
    StepSeconds(1);
    EXPECT_GT(walker->CurrentState(0).normalizedTime, 1) << "normalised time runs on past the end";
}

TEST_F(AnimationTest, ClipEventsReachTheObjectOncePerPass) {
    LoadWalker();
    walker->Play("Walk");
    // The event sits at 0.5 in a loop of one second. In 2.2 seconds it is passed at 0.5 and 1.5
    // but not yet at 2.5, which makes two steps.
    StepSeconds(2.2f);
    EXPECT_EQ(Find<Feet>("Walker")->steps, (std::vector<int>{1, 1}));
}

TEST_F(AnimationTest, RebindPutsEverythingBackAndRootMotionMovesTheObject) {
    WriteFile("resources/stride.json", R"({ "type": "AnimationClip", "loop": true, "rootVelocity": [0, 0, 3],
        "tracks": [{ "path": "Body", "property": "scale.y", "keys": [[0, 2], [1, 2]] }] })");
    WriteFile("resources/strider.json", R"({ "type": "AnimatorController",
        "layers": [{ "states": [{ "name": "Stride", "clip": "resources/stride.json" }] }] })");
    LoadScene(R"({ "name": "Strider", "rotation": [0, 90, 0],
        "components": [{ "type": "Animator", "controller": "resources/strider.json", "applyRootMotion": true }],
        "children": [{ "name": "Body" }] })");
    StepSeconds(1);
    // The clip moves 3 units a second along the object's own z axis. Turned by 90 degrees about y,
    // that axis points along x, so one second gives about 3 there.
    EXPECT_NEAR(Find("Strider")->Position().x, 3, 0.1f) << "root motion follows the object's turn";
    EXPECT_EQ(Find("Strider/Body")->LocalScale().y, 2);

    // The scale is read without another step, since the next frame would write the clip's 2 again.
    Find<Animator>("Strider")->Rebind();
    EXPECT_EQ(Find("Strider/Body")->LocalScale().y, 1);
}

TEST_F(AnimationTest, AListenerTurnsTheHeadForOneFrameAtATime) {
    LoadWalker();
    const auto gazer = Find("Walker")->AddComponent<Gazer>();
    walker->headBone = Find("Walker/Head");
    // The head faces along z at first and the target lies along x, so a full look turns it by a
    // right angle. A dot product above 0.99 allows about 8 degrees of error.
    gazer->target = {5, 0, 0};
    Step();
    EXPECT_GT(glm::dot(walker->headBone->Forward(), Vec3(1, 0, 0)), 0.99f);

    // A disabled listener sets no goal, and the head has to face along z again after one frame.
    // The turn is never stored in the bone's own pose.
    gazer->SetEnabled(false);
    Step();
    EXPECT_GT(glm::dot(walker->headBone->Forward(), Vec3(0, 0, 1)), 0.99f);
}

TEST_F(AnimationTest, LayersCoverOrAddToThoseBelowByTheirWeight) {
    // An additive clip adds what it has moved since its first key.
    const auto still = [](std::string_view property, float value) {
        return fmt::format(
            R"("clip": {{ "tracks": [{{ "property": "{}", "keys": [[0, 0], [0.001, {}], [1, {}]] }}] }})", property,
            value, value);
    };
    WriteFile("resources/layers.json",
              fmt::format(R"({{ "type": "AnimatorController", "layers": [
                    {{ "states": [{{ "name": "Base", {} }}] }},
                    {{ "weight": 0.5, "states": [{{ "name": "Over", {} }}] }},
                    {{ "additive": true, "states": [{{ "name": "Lift", {} }}] }} ] }})",
                          still("position.x", 1), still("position.x", 3), still("position.y", 2)));
    LoadScene(
        R"({ "name": "Layered", "components": [{ "type": "Animator", "controller": "resources/layers.json" }] })");
    Step();
    // The base gives 1 and the layer above it 3 at half weight: 1 + (3 - 1) * 0.5 = 2. The
    // additive layer adds its whole 2 to y.
    EXPECT_FLOAT_EQ(Find("Layered")->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(Find("Layered")->LocalPosition().y, 2);

    const auto animator = Find<Animator>("Layered");
    animator->SetLayerWeight(1, 1);
    animator->SetLayerWeight(2, 0.5f);
    Step();
    // At full weight the second layer hides the base, so x is 3. The additive layer at half weight
    // gives 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(Find("Layered")->LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(Find("Layered")->LocalPosition().y, 1);
    EXPECT_EQ(animator->LayerCount(), 3);
    // A layer that does not exist has weight 0, and asking for it is no error.
    EXPECT_EQ(animator->GetLayerWeight(7), 0);
}

TEST_F(AnimationTest, AHandReachesItsGoalByBendingItsArm) {
    // The animator has no controller here, and its listeners are still called. Both bones are 1
    // long and lie straight along x at rest.
    LoadScene(R"({ "name": "Body", "components": [{ "type": "Animator", "rightHandBone": "@./Shoulder/Elbow/Hand" }],
        "children": [{ "name": "Shoulder", "children": [{ "name": "Elbow", "position": [1, 0, 0],
                        "children": [{ "name": "Hand", "position": [1, 0, 0] }] }] }] })");
    const auto gazer = Find("Body")->AddComponent<Gazer>();
    gazer->target = {0, 0, 5};
    // The goals are about 1.41, 1.58 and 1.12 from the shoulder, all within the arm's length of 2.
    // The arm has to bend for each, while the elbow stays 1 from the shoulder.
    for (const Vec3 goal : {Vec3(1, 1, 0), Vec3(0, 1.5f, 0.5f), Vec3(-1, 0.5f, 0)}) {
        gazer->reach = goal;
        Step();
        EXPECT_LT(glm::distance(Find("Body/Shoulder/Elbow/Hand")->Position(), goal), 0.01f) << goal.x;
        EXPECT_NEAR(glm::distance(Find("Body/Shoulder/Elbow")->Position(), Vec3(0)), 1, 1e-4f)
            << "the arm keeps its length";
    }
    gazer->reach.reset();
    Step();
    // With no goal left, the arm is straight again, with the hand at 1 + 1 = 2 along x.
    EXPECT_LT(glm::distance(Find("Body/Shoulder/Elbow/Hand")->Position(), Vec3(2, 0, 0)), 1e-4f);
}

TEST_F(AnimationTest, SingleClipsCrossFadeAndBlendShapesFollowThem) {
    WriteFile("resources/smile.json", R"({ "type": "AnimationClip", "length": 1,
        "tracks": [{ "component": "MeshRenderer", "property": "blendShapeWeights.0", "keys": [[0, 100], [1, 100]] }] })");
    WriteFile("resources/frown.json", R"({ "type": "AnimationClip", "length": 1,
        "tracks": [{ "component": "MeshRenderer", "property": "blendShapeWeights.0", "keys": [[0, 0], [1, 0]] }] })");
    // The weight starts at 50, which neither clip holds, so the 100 seen after the first step can
    // only come from the smile.
    LoadScene(R"({ "name": "Face", "components": [
        { "type": "MeshRenderer", "blendShapeWeights": [50],
          "mesh": { "vertices": [[0, 0, 0]], "blendShapes": [{ "name": "smile", "offsets": [[0, 1, 0]] }] } },
        { "type": "ClipPlayer", "clip": "resources/smile.json" }] })");
    const auto player = Find<ClipPlayer>("Face");
    const auto face = Find<MeshRenderer>("Face");
    Step();
    const std::string smile = player->States().at(0)->name;
    EXPECT_TRUE(player->IsPlaying(smile));
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 100);

    // An added clip is played by the name given here.
    player->AddClip(host::Resources::Load<AnimationClip>("frown"), "frown");
    player->CrossFade("frown", 0.5f);
    StepSeconds(0.25f);
    // Half of the fade from 100 to 0 has passed, so the weight is near 50. The tolerance covers
    // the rounding to whole frames.
    EXPECT_NEAR(face->GetBlendShapeWeight(0), 50, 5);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 0);
    // Once the fade is over, the clip it replaced no longer counts as playing. A name that was
    // never added gives false as well.
    EXPECT_FALSE(player->IsPlaying(smile));
    EXPECT_FALSE(player->IsPlaying("nothing"));
}

TEST_F(AnimationTest, ATweenEasesOneCoordinateAndANewOneReplacesIt) {
    const auto box = Object::Create("Box");
    box->SetLocalPosition({0, 5, 1});
    Tween::MoveLocalX(*box, 4, 1);
    StepSeconds(0.5f);
    // An even movement would be at 2 after half the time. Being past 2.5 shows that it starts fast
    // and slows down.
    EXPECT_GT(box->LocalPosition().x, 2.5f) << "it eases out";
    EXPECT_LT(box->LocalPosition().x, 4);

    // This takes over x from the tween that is still running towards 4. The one for y runs beside
    // it, and z is left as it was.
    Tween::MoveLocalX(*box, -1, 0.5f);
    Tween::MoveLocalY(*box, 7, 0.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(box->LocalPosition(), Vec3(-1, 7, 1));

    Tween::MoveLocalX(*box, 10, 1);
    Step(3);
    Tween::Stop(*box);
    // Three more frames must not move the box after the stop, although the tween was far from its
    // end.
    const float stopped = box->LocalPosition().x;
    Step(3);
    EXPECT_EQ(box->LocalPosition().x, stopped);
    Tween::MoveLocalX(*box, 1, 1);
    // The box goes while its tween is still running, and the frames after that have to get by
    // without it.
    box->Destroy();
    Step(3);
}

}  // namespace
}  // namespace host
