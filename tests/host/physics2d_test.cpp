/*
 * Steps a small 2D world of boxes and balls, and checks where bodies end up and which trigger and
 * contact callbacks their objects hear. A listener component turns enter and exit calls into words
 * in a list and merely counts the stays, so a whole history can be compared at once. Changes to
 * colliders, bodies or settings are made between steps and are judged after the next ones have
 * run.
 */
#include <gmock/gmock.h>

#include "host/physics2d/body2d.h"
#include "support/world_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the simulation tells its object, as "enter Zone".
class Listener2D : public Component, public TriggerListener2D, public ContactListener2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { heard.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& other) override { heard.push_back("exit " + other.GetObject().Name()); }
    void OnCollisionEnter2D(Collider2D& other) override { heard.push_back("touch " + other.GetObject().Name()); }
    void OnCollisionExit2D(Collider2D& other) override { heard.push_back("part " + other.GetObject().Name()); }

    std::vector<std::string> heard;
    // Stays repeat for as long as the overlap lasts, so they are counted here and kept out of the
    // list.
    int stays = 0;
};

class Physics2DTest : public support::WorldTest {
protected:
    static Ref<BoxShape2D> Box(std::string name, Vec2 position, Vec2 size) {
        const auto object = Object::Create(std::move(name));
        object->SetPosition({position, 0});
        const auto box = object->AddComponent<BoxShape2D>();
        box->size = size;
        return box;
    }
    /// A ball of radius 0.5.
    static Ref<Body2D> Ball(std::string name, Vec2 position) {
        const auto object = Object::Create(std::move(name));
        object->SetPosition({position, 0});
        object->AddComponent<CircleShape2D>();
        return object->AddComponent<Body2D>();
    }
};

TEST_F(Physics2DTest, FallingBallPassesThroughTriggerAndLandsOnFloor) {
    // The floor's top is at y = 0, so a ball of radius 0.5 comes to rest with its centre at 0.5.
    Box("Floor", {0, -0.5f}, {10, 1});
    const auto zone = Box("Zone", {0, 3}, {4, 1});
    zone->isTrigger = true;
    const auto zoneEars = zone->GetObject().AddComponent<Listener2D>();
    const auto ball = Ball("Ball", {0, 6});
    const auto ballEars = ball->GetObject().AddComponent<Listener2D>();

    ASSERT_TRUE(StepUntil([&] { return !zoneEars->heard.empty(); }, 2));
    // The zone's top is at 3.5, so the ball first touches it with its centre at 4. The 0.1 allows
    // for the step in which this is noticed.
    EXPECT_LT(ball->Position().y, 4.1f);
    EXPECT_LT(ball->Velocity().y, -3);
    EXPECT_THAT(ballEars->heard, ElementsAre("enter Zone"));
    // The second entry is the exit, due when the centre has sunk below 2, half a unit under the
    // zone's lower edge.
    ASSERT_TRUE(StepUntil([&] { return zoneEars->heard.size() == 2; }, 2));
    EXPECT_THAT(zoneEars->heard, ElementsAre("enter Ball", "exit Ball"));
    EXPECT_GT(zoneEars->stays, 1);

    StepSeconds(2);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
    EXPECT_THAT(ballEars->heard, ElementsAre("enter Zone", "exit Zone", "touch Floor"));

    // Sleeping stops it and raises no exit; taking it out of the simulation does.
    ball->Sleep();
    Step();
    EXPECT_EQ(ball->Velocity(), Vec2(0));
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_THAT(ballEars->heard, ElementsAre("enter Zone", "exit Zone", "touch Floor"));
    ball->simulated = false;
    Step();
    EXPECT_THAT(ballEars->heard, ElementsAre("enter Zone", "exit Zone", "touch Floor", "part Floor"));
}

TEST_F(Physics2DTest, ReenablingColliderOrBodyRepeatsEnter) {
    const auto zone = Box("Zone", {0, 0}, {4, 4});
    zone->isTrigger = true;
    const auto ears = zone->GetObject().AddComponent<Listener2D>();
    const auto ball = Ball("Ball", {0, 0});
    ball->gravityScale = 0;
    StepSeconds(0.1f);
    EXPECT_THAT(ears->heard, ElementsAre("enter Ball"));
    // No step runs between off and on, so the collider looks unchanged to the next one. The
    // overlap must still end and begin anew.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    StepSeconds(0.1f);
    EXPECT_THAT(ears->heard, ElementsAre("enter Ball", "exit Ball", "enter Ball"));
    ball->SetEnabled(false);
    ball->SetEnabled(true);
    StepSeconds(0.1f);
    EXPECT_THAT(ears->heard, ElementsAre("enter Ball", "exit Ball", "enter Ball", "exit Ball", "enter Ball"));
}

TEST_F(Physics2DTest, ATriggerOnAStillBodyHearsWhatComesAndGoesLongAfter) {
    const auto zone = Box("Zone", {0, 0}, {4, 4});
    zone->isTrigger = true;
    // The zone's own body has no gravity, so it neither falls nor moves while the walker is away.
    zone->GetObject().AddComponent<Body2D>()->gravityScale = 0;
    const auto ears = zone->GetObject().AddComponent<Listener2D>();
    // A collider without a body of its own, moved by its transform, as a walking character is.
    const auto walker = Object::Create("Walker");
    walker->SetPosition({10, 0, 0});
    walker->AddComponent<CircleShape2D>();

    // Long past the time after which a body left still may sleep.
    StepSeconds(3);
    walker->SetPosition({0, 0, 0});
    StepSeconds(0.1f);
    EXPECT_THAT(ears->heard, ElementsAre("enter Walker"));
    // The walker now stands still inside the zone, and the count must go on rising all the same.
    const int stays = ears->stays;
    StepSeconds(0.1f);
    EXPECT_GT(ears->stays, stays);
    walker->SetPosition({10, 0, 0});
    StepSeconds(0.1f);
    EXPECT_THAT(ears->heard, ElementsAre("enter Walker", "exit Walker"));
}

TEST_F(Physics2DTest, BodyTypesVelocityAndLocks) {
    const auto held = Ball("Held", {0, 5});
    held->bodyType = BodyType2D::Static;
    const auto slider = Ball("Slider", {5, 5});
    slider->gravityScale = 0;
    slider->SetVelocity({2, 0});
    const auto pinned = Ball("Pinned", {10, 5});
    // The lock takes away the upward 3 and leaves the sideways 1, so in one second x goes from 10
    // to 11 and y stays at 5.
    pinned->freezePositionY = true;
    pinned->gravityScale = 0;
    pinned->SetVelocity({1, 3});
    StepSeconds(1);
    EXPECT_EQ(held->Position(), Vec2(0, 5));
    EXPECT_EQ(held->Velocity(), Vec2(0));
    EXPECT_NEAR(slider->Position().x, 7, 0.1f);
    EXPECT_NEAR(pinned->Position().x, 11, 0.1f);
    EXPECT_FLOAT_EQ(pinned->Position().y, 5);

    // Falling more than 1 in half a second takes an acceleration of roughly 8 or more, so the
    // change of type has to take effect promptly.
    held->bodyType = BodyType2D::Dynamic;
    StepSeconds(0.5f);
    EXPECT_LT(held->Position().y, 4);

    // A kinematic body travels where it is sent, and writing its object moves it too.
    const auto cart = Ball("Cart", {0, -10});
    cart->bodyType = BodyType2D::Kinematic;
    cart->MovePosition({1, -10});
    // One step is enough for a kinematic body to cover the whole way to its target.
    Step();
    EXPECT_NEAR(cart->Position().x, 1, 0.05f);
    cart->GetObject().SetPosition({-3, -10, 0});
    Step();
    EXPECT_NEAR(cart->Position().x, -3, 1e-4f);
}

TEST_F(Physics2DTest, SolverSettingsAreKept) {
    // This has to be a reference, or the writes below would change a copy and the simulation would
    // not see them.
    auto& settings = PhysicsSettings2D::Get();
    settings.impactCorrectionScale = 0.5f;
    settings.maxLinearCorrection = 0.1f;
    settings.gravity = {0, 0};
    settings.maxTranslationSpeed = 1;
    const auto ball = Ball("Ball", {0, 0});
    ball->SetVelocity({10, 0});
    StepSeconds(1);
    // Sent off at 10 but held to a speed of 1, the ball gets about 1 unit far in the second.
    EXPECT_NEAR(ball->Position().x, 1, 0.1f);
    // The values are read back after a second of simulation, to show that stepping does not put
    // others in their place.
    EXPECT_EQ(PhysicsSettings2D::Get().impactCorrectionScale, 0.5f);
    EXPECT_EQ(PhysicsSettings2D::Get().maxLinearCorrection, 0.1f);
}

}  // namespace
}  // namespace host
