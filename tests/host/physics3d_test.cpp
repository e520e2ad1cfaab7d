/*
 * Steps a 3D world of simple shapes and checks bodies, triggers, contacts, joints, spatial queries
 * and the character controller. Helpers place a collider or drop a ball, and a listener on the
 * same object writes down what the simulation reports. Dynamics are judged after a number of
 * steps. Queries are often made with no step between, since they have to see changes that were
 * just written. Expected numbers follow from the shapes: a unit box reaches 0.5 from its centre,
 * and a ball has a radius of 0.5.
 */
#include <gmock/gmock.h>

#include "host/objects/time.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/mesh.h"
#include "support/world_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the simulation tells its object, as "enter Floor".
class Listener3D : public Component, public TriggerListener3D, public ContactListener3D, public JointListener {
public:
    void OnTriggerEnter(Collider3D& other) override { heard.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerStay(Collider3D&) override { ++stays; }
    void OnTriggerExit(Collider3D& other) override { heard.push_back("exit " + other.GetObject().Name()); }
    void OnCollisionEnter(Collider3D& other) override { heard.push_back("touch " + other.GetObject().Name()); }
    void OnCollisionExit(Collider3D& other) override { heard.push_back("part " + other.GetObject().Name()); }
    // The force is cut to a whole number, so the entry reads "break 50" and not a long decimal.
    void OnJointBreak(float breakForce) override { heard.push_back("break " + std::to_string(int(breakForce))); }

    std::vector<std::string> heard;
    int stays = 0;
};

class Physics3DTest : public support::WorldTest {
protected:
    // Makes an object with one collider, a box unless another shape is named. The size counts for
    // boxes alone; other shapes keep their defaults.
    template <class Shape = BoxShape3D>
    static Ref<Shape> Place(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
        const auto object = Object::Create(std::move(name));
        object->SetPosition(position);
        const auto shape = object->AddComponent<Shape>();
        // The check is made at compile time, so a shape without a size member can be placed too.
        if constexpr (std::is_same_v<Shape, BoxShape3D>) shape->size = size;
        return shape;
    }
    /// A ball of radius 0.5 that falls from `position`.
    static Ref<Body3D> Drop(std::string name, Vec3 position) {
        const auto ball = Place<SphereShape3D>(std::move(name), position);
        return ball->GetObject().AddComponent<Body3D>();
    }
};

TEST_F(Physics3DTest, FallingBodyEntersAndLeavesTrigger) {
    const auto zone = Place("Zone", {0, 0, 0}, {4, 1, 4});
    zone->isTrigger = true;
    const auto zoneEars = zone->GetObject().AddComponent<Listener3D>();
    const auto ball = Drop("Ball", {0, 5, 0});
    const auto ballEars = ball->GetObject().AddComponent<Listener3D>();

    ASSERT_TRUE(StepUntil([&] { return !zoneEars->heard.empty(); }, 3));
    // The zone's top is at 0.5, so contact begins with the ball's centre at 1. The 0.1 leaves room
    // for the step that notices it.
    EXPECT_LT(ball->Position().y, 1.1f);
    EXPECT_LT(ball->velocity.y, -5);
    EXPECT_THAT(zoneEars->heard, ElementsAre("enter Ball"));
    EXPECT_THAT(ballEars->heard, ElementsAre("enter Zone"));

    ASSERT_TRUE(StepUntil([&] { return zoneEars->heard.size() == 2; }, 3));
    EXPECT_THAT(zoneEars->heard, ElementsAre("enter Ball", "exit Ball"));
    EXPECT_GT(zoneEars->stays, 0);
    // The ball is clear of the zone once its centre is below -1, again with 0.1 to spare.
    EXPECT_LT(ball->Position().y, -0.9f);
}

TEST_F(Physics3DTest, ReenablingColliderOrBodyRepeatsEnter) {
    const auto zone = Place("Zone", {0, 0, 0}, {4, 4, 4});
    zone->isTrigger = true;
    const auto zoneEars = zone->GetObject().AddComponent<Listener3D>();
    const auto ball = Drop("Ball", {0, 0, 0});
    ball->useGravity = false;
    const auto floor = Place("Floor", {0, -0.5f, 10}, {4, 1, 4});
    // The ball named Crate starts out just resting on the floor, so it touches from the first
    // steps. At z = 10 it is well away from the zone.
    const auto crate = Drop("Crate", {0, 0.5f, 10});
    const auto crateEars = crate->GetObject().AddComponent<Listener3D>();
    StepSeconds(0.1f);
    EXPECT_THAT(zoneEars->heard, ElementsAre("enter Ball"));
    EXPECT_THAT(crateEars->heard, ElementsAre("touch Floor"));

    // Both colliders go off and on with no step between. The trigger overlap and the solid contact
    // must each be reported as ended and begun again, though nothing has moved.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    floor->SetEnabled(false);
    floor->SetEnabled(true);
    StepSeconds(0.1f);
    EXPECT_THAT(zoneEars->heard, ElementsAre("enter Ball", "exit Ball", "enter Ball"));
    EXPECT_THAT(crateEars->heard, ElementsAre("touch Floor", "part Floor", "touch Floor"));

    // Now the visiting body is switched instead of the collider it is in, with the same result
    // expected.
    ball->SetEnabled(false);
    ball->SetEnabled(true);
    StepSeconds(0.1f);
    EXPECT_THAT(zoneEars->heard, ElementsAre("enter Ball", "exit Ball", "enter Ball", "exit Ball", "enter Ball"));
}

/// Destroys whatever enters its trigger.
class Trap : public Component, public TriggerListener3D {
public:
    void OnTriggerEnter(Collider3D& other) override {
        ++caught;
        // The object is gone once this returns, in the middle of the simulation's own round of
        // callbacks, so other must not be used afterwards.
        other.GetObject().DestroyNow();
    }
    // Counted to show that a destroyed visitor is not reported as leaving.
    void OnTriggerExit(Collider3D&) override { ++exits; }

    int caught = 0;
    int exits = 0;
};

TEST_F(Physics3DTest, HandlersMayDestroyWhatEnters) {
    const auto zone = Place("Zone", {0, 0, 0}, {6, 1, 6});
    zone->isTrigger = true;
    const auto trap = zone->GetObject().AddComponent<Trap>();
    const auto ball = Drop("Ball", {0, 2, 0});
    // Both balls start at the same height and so reach the zone together. The second must still be
    // reported after the handler has destroyed the first.
    const auto other = Drop("Other", {2, 2, 0});
    ASSERT_TRUE(StepUntil([&] { return trap->caught == 2; }, 2));
    StepSeconds(0.2f);
    EXPECT_FALSE(ball);
    EXPECT_FALSE(other);
    EXPECT_EQ(trap->exits, 0);
    // The ray runs down the path the first ball took. Triggers are ignored because the zone would
    // answer otherwise, so any hit would be a leftover of the ball.
    EXPECT_FALSE(Physics3D::Raycast({{0, 5, 0}, {0, -1, 0}}, 10, LayerMask::All(), Triggers::Ignore));
}

TEST_F(Physics3DTest, BodyLandsOnFloorAndTellsOfTheTouch) {
    Place("Floor", {0, -0.5f, 0}, {10, 1, 10});
    const auto ball = Drop("Ball", {0, 2, 0});
    const auto ears = ball->GetObject().AddComponent<Listener3D>();
    StepSeconds(2);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
    EXPECT_THAT(ears->heard, ElementsAre("touch Floor"));

    // Lifting it by hand keeps its velocity, and it parts from the floor.
    ball->velocity = {0, 0, 0};
    ball->MovePosition({0, 3, 0});
    Step();
    EXPECT_GT(ball->Position().y, 2.5f);
    EXPECT_THAT(ears->heard, ElementsAre("touch Floor", "part Floor"));
}

TEST_F(Physics3DTest, BouncyMaterialsBounce) {
    const auto bouncy = std::make_shared<PhysicsMaterial>();
    bouncy->bounciness = 1;
    // The floor and the ball share one material, so both sides of the contact have a bounciness of
    // 1.
    Place("Floor", {0, -0.5f, 0}, {10, 1, 10})->material = bouncy;
    const auto ball = Drop("Ball", {0, 3, 0});
    ball->GetComponent<Collider3D>()->material = bouncy;
    ASSERT_TRUE(StepUntil([&] { return ball->velocity.y > 0; }, 2));
    float highest = 0;
    // Follows the ball upwards until its velocity turns, keeping the greatest height seen on the
    // way.
    EXPECT_TRUE(StepUntil(
        [&] {
            highest = std::max(highest, ball->Position().y);
            return ball->velocity.y < 0;
        },
        2));
    // The centre fell 2.5, from 3 to 0.5. Rising above 2 means that it regained more than 1.5 of
    // that.
    EXPECT_GT(highest, 2);
}

TEST_F(Physics3DTest, ForcesDampingAndLocks) {
    Physics3D::SetGravity(Vec3(0));
    const auto pushed = Drop("Pushed", {0, 0, 0});
    const auto damped = Drop("Damped", {0, 0, 5});
    damped->linearDamping = 20;
    const auto locked = Drop("Locked", {0, 0, 10});
    locked->freezePosition.x = true;
    // VelocityChange sets the bodies off at 2 units a second whatever their mass, so their paths
    // differ only through damping and locks.
    for (const auto& body : {pushed, damped, locked}) body->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    StepSeconds(1);
    EXPECT_NEAR(pushed->Position().x, 2, 0.1f);
    // Damping of 20 eats up a speed of 2 within about 2 / 20 = 0.1 units of travel. The bounds ask
    // that the body moved, but not far.
    EXPECT_GT(damped->Position().x, 0.01f);
    EXPECT_LT(damped->Position().x, 0.3f);
    EXPECT_EQ(locked->Position().x, 0);

    pushed->AddTorque({0, 100, 0});
    Step();
    EXPECT_GT(pushed->angularVelocity.y, 0);
    // However hard the torque, the spin may not pass the body's own limit; 1e-3 allows for
    // rounding.
    EXPECT_LE(glm::length(pushed->angularVelocity), pushed->maxAngularVelocity + 1e-3f);
}

TEST_F(Physics3DTest, IgnoredPairFallsThrough) {
    const auto floor = Place("Floor", {0, -0.5f, 0}, {10, 1, 10});
    const auto ghost = Drop("Ghost", {-2, 1, 0});
    const auto ball = Drop("Ball", {2, 1, 0});
    Physics3D::IgnoreCollision(*ghost->GetComponent<Collider3D>(), *floor);
    // Asked with the two colliders the other way round, since a pair has no order.
    EXPECT_TRUE(Physics3D::IsCollisionIgnored(*floor, *ghost->GetComponent<Collider3D>()));
    // Ignoring one pair must not free the floor from other bodies, so the second ball still lands.
    EXPECT_FALSE(Physics3D::IsCollisionIgnored(*floor, *ball->GetComponent<Collider3D>()));
    StepSeconds(1);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
    EXPECT_LT(ghost->Position().y, -1);
}

TEST_F(Physics3DTest, JointHoldsUntilItBreaks) {
    Physics3D::SetGravity(Vec3(0));
    const auto anchor = Drop("Anchor", {0, 0, 0});
    // Being kinematic, the anchor is not moved by what pulls on the joint, so the held body has a
    // fixed point to hang on.
    anchor->isKinematic = true;
    // At 1.5 apart the two balls leave a gap of 0.5, so the joint alone holds them together and no
    // contact takes part.
    const auto held = Drop("Held", {1.5f, 0, 0});
    const auto joint = held->GetObject().AddComponent<FixedJoint>();
    joint->connectedBody = anchor;
    joint->breakForce = 50;
    const auto ears = held->GetObject().AddComponent<Listener3D>();

    // A force acts for one step only and has to be given again before each. Ten is well under the
    // limit of 50, so the body stays put.
    for (int step = 0; step < 20; ++step) {
        held->AddForce({0, 10, 0});
        Step();
    }
    EXPECT_NEAR(held->Position().y, 0, 0.05f);
    EXPECT_THAT(ears->heard, IsEmpty());

    ASSERT_TRUE(StepUntil(
        [&] {
            held->AddForce({0, 2000, 0});
            return !ears->heard.empty();
        },
        1));
    // The listener is told the joint's limit of 50, not the far greater force that broke it.
    EXPECT_THAT(ears->heard, ElementsAre("break 50"));
    Step();
    // The joint's component is gone one step after the break.
    EXPECT_FALSE(held->GetObject().GetComponent<FixedJoint>());
    StepSeconds(0.5f);
    // With nothing holding it, the body drifts on at the speed the last push gave it.
    EXPECT_GT(held->Position().y, 0.5f);
}

TEST_F(Physics3DTest, RaysFindTheNearestColliderThatTheyMayHit) {
    const auto hidden = Place("Hidden", {0, 0, 2});
    // The default mask leaves this layer out, so rays see the box only when they ask for all
    // layers.
    hidden->GetObject().SetLayer(Layers::Find("Ignore Raycast"));
    const auto zone = Place("Zone", {0, 0, 4});
    zone->isTrigger = true;
    const auto wall = Place("Wall", {0, 0, 6});
    const auto body = Drop("Crate", {0, 10, 8});
    // The body stays at y = 10, out of the ray's way. Only its child Part, at z = 8, lies on the
    // line.
    body->isKinematic = true;
    const auto part = Place("Part", {0, 0, 8});
    part->GetObject().SetParent(&body->GetObject());

    const Ray ahead{{0, 0, 0}, {0, 0, 1}};
    Hit3D hit = Physics3D::Raycast(ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), zone.Get());
    // The zone is centred at z = 4 and its front face is at 3.5. Triggers count as hits unless
    // told otherwise.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

    EXPECT_EQ(
        Physics3D::Raycast(ahead, Physics3D::unlimited, Physics3D::DefaultMask(), Triggers::Ignore).collider.Get(),
        wall.Get());
    // With all layers asked for, Hidden's front face at 1.5 lies within a reach of 3, but not
    // within the reach of 1 tried next.
    EXPECT_EQ(Physics3D::Raycast(ahead, 3, LayerMask::All()).collider.Get(), hidden.Get());
    EXPECT_FALSE(Physics3D::Raycast(ahead, 1, LayerMask::All()));

    // One that starts inside a collider does not hit it.
    hit = Physics3D::Raycast({{0, 0, 6}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), part.Get());
    // The owner of a hit is the object that carries the body, here the parent, while the collider
    // is still the child's.
    EXPECT_EQ(hit.Owner().Get(), &body->GetObject());
    EXPECT_EQ(hit.collider->AttachedBody().Get(), body.Get());

    std::vector<std::string> names;
    for (const Hit3D& each : Physics3D::RaycastAll(ahead)) names.push_back(each.collider->GetObject().Name());
    // Hits come nearest first. Hidden is absent because of its layer.
    EXPECT_THAT(names, ElementsAre("Zone", "Wall", "Part"));

    // Changes show in the very next query.
    wall->GetObject().SetPosition({5, 0, 6});
    EXPECT_EQ(
        Physics3D::Raycast(ahead, Physics3D::unlimited, Physics3D::DefaultMask(), Triggers::Ignore).collider.Get(),
        part.Get());
}

TEST_F(Physics3DTest, ABodyPutBackInPlaceIsFoundThereByTheNextQuery) {
    // One falls for a while, the other is kinematic; content writes both back, as a track does each frame.
    const auto falling = Place("Falling", {0, 0, 0}, {0.9f, 0.9f, 0.08f})->GetObject().AddComponent<Body3D>();
    const auto carried = Place("Carried", {3, 0, 0}, {0.9f, 0.9f, 0.08f})->GetObject().AddComponent<Body3D>();
    carried->isKinematic = true;
    StepSeconds(2);
    // The body has to be far from its start, so that finding it there later can only come from the
    // write below.
    ASSERT_LT(falling->Position().y, -5);
    // No step runs between these writes and the queries, so the queries themselves must take up
    // the new places.
    falling->MovePosition({0, 0, 0});
    carried->MovePosition({0, 3, 0});

    for (const Vec3 place : {Vec3(0, 0, 0), Vec3(0, 3, 0)}) {
        // Besides the centre, four points 0.35 out are tried. The plate ends at 0.45, so bounds
        // left at an old place or turned the wrong way would miss some of them.
        for (const Vec2 edge : {Vec2(0, 0), Vec2(0, 0.35f), Vec2(0, -0.35f), Vec2(0.35f, 0), Vec2(-0.35f, 0)}) {
            const Ray ray{place + Vec3(edge, -5), {0, 0, 1}};
            const Hit3D hit = Physics3D::Raycast(ray);
            ASSERT_TRUE(hit) << place.y << " " << edge.x << "," << edge.y;
            // The ray starts 5 in front of a plate 0.08 thick, whose face is 0.04 nearer: 5 - 0.04
            // = 4.96.
            EXPECT_NEAR(hit.distance, 4.96f, 1e-3f);
            EXPECT_TRUE(Physics3D::SphereCast(ray, 0.05f)) << place.y << " " << edge.x << "," << edge.y;
        }
        // The small sphere sits just inside the plate's corner at 0.45. Exactly one collider may
        // answer, so no double is left behind.
        EXPECT_THAT(Physics3D::OverlapSphere(place + Vec3(0.4f, 0.4f, 0), 0.02f), testing::SizeIs(1));
    }
    EXPECT_EQ(Physics3D::Raycast({{0, 0, -5}, {0, 0, 1}}).Owner().Get(), &falling->GetObject());
    EXPECT_EQ(Physics3D::Raycast({{0, 3, -5}, {0, 0, 1}}).Owner().Get(), &carried->GetObject());
    EXPECT_FALSE(Physics3D::Raycast({{3, 0, -5}, {0, 0, 1}})) << "nothing is left where the kinematic one was";
}

TEST_F(Physics3DTest, SphereCastsTouchWhatRaysPass) {
    // This box spans x from 0.7 to 1.7. A ray along x = 0 passes it, while a sphere of radius 1
    // catches its edge.
    const auto beside = Place("Beside", {1.2f, 0, 5});
    const auto behind = Place("Behind", {0, 0, 9});
    const auto zone = Place("Zone", {0, 0, 3});
    zone->isTrigger = true;
    const Ray ahead{{0, 0, 0}, {0, 0, 1}};

    EXPECT_EQ(
        Physics3D::Raycast(ahead, Physics3D::unlimited, Physics3D::DefaultMask(), Triggers::Ignore).collider.Get(),
        behind.Get());
    const Hit3D hit = Physics3D::SphereCast(ahead, 1, Physics3D::unlimited, Physics3D::DefaultMask(), Triggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), beside.Get());
    // It first meets the near edge, 0.7 to the side: where the sphere's rim crosses it.
    EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(1 - 0.7f * 0.7f), 0.05f);
    EXPECT_EQ(Physics3D::SphereCast(ahead, 1).collider.Get(), zone.Get());
    // The three boxes are in layer 0. With that one layer masked out nothing is hit, and the
    // collider is empty.
    EXPECT_EQ(Physics3D::SphereCast(ahead, 1, Physics3D::unlimited, ~LayerMask::Of(0)).collider.Get(), nullptr);

    // The sphere reaches x = 1, past the box's near side at 0.7, and the other two boxes are too
    // far off along z.
    const auto found = Physics3D::OverlapSphere({0.5f, 0, 5}, 0.5f);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].Get(), beside.Get());
}

TEST_F(Physics3DTest, CharacterControllerStandsOnFloorAndStopsAtWall) {
    Place("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Place("Wall", {3, 2, 0}, {1, 4, 20});
    Place("Step", {-2, 0.1f, 0}, {1, 0.2f, 20});
    const auto walker = Object::Create("Walker");
    walker->SetPosition({0, 1.5f, 0});
    const auto controller = walker->AddComponent<CharacterController>();
    EXPECT_FALSE(controller->IsGrounded());

    // Move takes a distance, so the velocity is multiplied by the frame time. The steady 5
    // downwards presses the walker to the ground, without which it would neither land nor stay
    // grounded.
    const auto walk = [&](Vec3 velocity, float seconds) {
        for (float time = 0; time < seconds; time += support::Driver::frameTime) {
            controller->Move((velocity + Vec3(0, -5, 0)) * support::Driver::frameTime);
            Step();
        }
    };
    walk({0, 0, 0}, 0.5f);
    EXPECT_TRUE(controller->IsGrounded());
    // The floor's top is at 0, so the walker's origin is 1 above its soles.
    EXPECT_NEAR(walker->Position().y, 1, 0.02f);

    walk({2, 0, 0}, 2);
    // Two seconds at 2 would lead to x = 4. The wall's face is at 2.5, and the walker's radius of
    // 0.5 stops it at 2.
    EXPECT_NEAR(walker->Position().x, 2, 0.02f);
    EXPECT_NEAR(walker->Position().y, 1, 0.02f);
    EXPECT_TRUE(controller->IsGrounded());

    // A low step is climbed.
    walk({-2, 0, 0}, 2.2f);
    // From x = 2 the walk covers 4.4 and ends near -2.4. That is on the step, which spans -2.5 to
    // -1.5 and is 0.2 high, hence the height of 1.2.
    EXPECT_LT(walker->Position().x, -2);
    EXPECT_NEAR(walker->Position().y, 1.2f, 0.02f);

    controller->SetEnabled(false);
    // A disabled controller ignores the move; had it obeyed, x would be well above -2.
    controller->Move({10, 0, 0});
    EXPECT_LT(walker->Position().x, -2);
    EXPECT_FALSE(controller->IsGrounded());
}

TEST_F(Physics3DTest, CapsuleRestsOnMeshFloor) {
    const auto floor = Object::Create("Floor");
    // The plane is 1 across before scaling, so the floor is 10 by 10 around the origin.
    floor->SetLocalScale({10, 1, 10});
    floor->AddComponent<MeshShape3D>()->mesh = Mesh::Make(Mesh::Primitive::Plane);
    const auto standing = Object::Create("Standing");
    standing->SetPosition({1, 3, 1});
    standing->AddComponent<CapsuleShape3D>();
    const auto body = standing->AddComponent<Body3D>();
    // With its rotation locked the capsule cannot topple, so its resting height stays that of an
    // upright one.
    body->freezeRotation = AxisLocks::All();
    StepSeconds(2);
    EXPECT_NEAR(standing->Position().y, 1, 0.05f);

    // A flat mesh maps its texture across x and z.
    const Hit3D hit = Physics3D::Raycast({{2.5f, 5, -2.5f}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetObject().Name(), "Floor");
    // Across 10 units starting at -5, x = 2.5 gives 7.5 / 10 = 0.75, and z = -2.5 gives 2.5 / 10 =
    // 0.25.
    EXPECT_NEAR(hit.TextureCoord().x, 0.75f, 1e-3f);
    EXPECT_NEAR(hit.TextureCoord().y, 0.25f, 1e-3f);
}

TEST_F(Physics3DTest, ColliderBoundsAndTextureCoordinates) {
    const auto box = Place("Box", {1, 2, 3}, {2, 4, 0.1f});
    box->GetObject().SetLocalScale({2, 1, 1});
    const Bounds bounds = box->WorldBounds();
    // Size 2 times scale 2 makes the box 4 wide around x = 1, so it runs from -1 to 3. In y it is
    // 4 tall around 2, from 0 to 4.
    EXPECT_NEAR(bounds.min.x, -1, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 4, 1e-4f);
    const Hit3D hit = Physics3D::Raycast({{1.5f, 3, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    // The hit is 2.5 along the width of 4, which is 0.625, and 3 up the height of 4, which is
    // 0.75. The coordinates thus follow the scaled box.
    EXPECT_NEAR(hit.TextureCoord().x, 0.625f, 1e-3f);
    EXPECT_NEAR(hit.TextureCoord().y, 0.75f, 1e-3f);
}

}  // namespace
}  // namespace host
