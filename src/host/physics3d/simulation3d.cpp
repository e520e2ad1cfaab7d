/*
 * Mirrors the enabled colliders, bodies and joints in a Bullet world, steps that world and answers
 * queries from it. A collider becomes a `Solid`, a body a `Mover` and a joint a `Link`; Bullet's
 * user pointers lead back to the first two, so these must stay at one address while the world
 * knows them. `Sync` brings the mirror up to date before each step, cast, overlap test and
 * controller move. `Step` then hands over velocities, advances the world, writes placements back,
 * and lastly tells listeners of broken joints and touches.
 */
#include "host/physics3d/simulation3d.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "host/objects/contacts.h"
#include "host/objects/time.h"
#include "host/render/mesh.h"

namespace host {
namespace {

/// How near two shapes must come to count as touching.
constexpr float touchSlop = 0.005f;
/// The gap that a character controller keeps from what it meets.
constexpr float skin = 0.01f;
/// How often a character controller's move may turn along what it meets.
constexpr int slideTurns = 4;
/// Marks a body's collision object, whose user pointer is then its `Mover`.
constexpr int moverTag = 1;
/// Keeps a body that content gives no mass a body all the same.
constexpr float leastMass = 1e-4f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes w last, while `Quat` is built with w first, so the two conversions must not be made
// alike.
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Placement(Vec3 position, Quat rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }
// 1 lets an axis move and 0 holds it: a lock on x alone gives (0, 1, 1). Bullet takes these as
// factors, and `Step` multiplies velocities by them.
Vec3 Factors(AxisLocks locks) { return {locks.x ? 0 : 1, locks.y ? 0 : 1, locks.z ? 0 : 1}; }

/// Where a collider's shape lies in the world. A character controller stays upright.
btTransform PlacementOf(const Collider3D& collider, bool upright) {
    const Object& object = collider.GetObject();
    // Upright drops the rotation of the shape alone. The centre still comes through the object's
    // whole transform, so an offset `center` turns with the object.
    return Placement(collider.WorldCentre(), upright ? Quat(1, 0, 0, 0) : object.Rotation());
}

}  // namespace

/// The simulation's side of one enabled collider.
struct Solid {
    // Null for a shape that `Shape` did not make, such as a body's compound, whose user pointer is
    // left unset.
    static Solid* Of(const btCollisionShape* shape) {
        return shape ? static_cast<Solid*>(shape->getUserPointer()) : nullptr;
    }
    // Opens the collider's private slot to the code here. The slot and the engine's `solids` share
    // ownership of one `Solid`.
    static std::shared_ptr<Solid>& Slot(const Collider3D& collider) { return collider.solid_; }

    Ref<Collider3D> collider;
    // What `shape` was built from, after a mesh on a body was turned into a hull, so that
    // `SyncSolid` compares like with like.
    Collider3D::Form form;
    bool isTrigger = false;
    bool isController = false;
    bool stale = false;      ///< Its body came or went: it must be made again.
    Body3D* body = nullptr;  ///< The body whose compound shape holds this one, if any.
    std::unique_ptr<btCollisionShape> shape;
    // Bullet's triangle array keeps pointers into `points` and `corners` and copies nothing, so
    // neither may change while `triangles` is in use.
    std::vector<btScalar> points;
    std::vector<int> corners;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionObject> object;  ///< When it stands on its own.
    // The object's placement version that Bullet last received; while it is unchanged,
    // `PlaceSolid` leaves the transform alone.
    std::uint32_t placedVersion = 0;
    btTransform partPlacement = btTransform::getIdentity();  ///< In its body's space.
};

namespace {

/// The simulation's side of one enabled body.
struct Mover {
    Ref<Body3D> body;
    // `rigid` holds bare pointers to the compound and the motion state. It is declared after both,
    // and so destroyed before them.
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Solid*> parts;  ///< In the order of the compound's children.
    // To be set whenever `parts` or a part's placement changes. It starts out true so that
    // `ReshapeMovers` puts a new body into the world, even one without colliders.
    bool reshape = true;
    bool inWorld = false;
    // The placement version last read from or written to the object. A different one at the next
    // sync means that something else moved it.
    std::uint32_t writtenVersion = 0;
    // -1 matches no mass that `SyncBodySettings` works out, as those are 0 or at least
    // `leastMass`, so it forces mass and inertia to be set again.
    float builtMass = -1;
    bool builtKinematic = false;
};

/// A joint as the solver holds it.
struct Link {
    Ref<FixedJoint> joint;
    const btRigidBody* a = nullptr;
    const btRigidBody* b = nullptr;
    std::unique_ptr<btFixedConstraint> constraint;
    // A broken link is already out of the world but stays listed until its joint goes, or else
    // `SyncJoints` would make the joint anew.
    bool broken = false;
};

/// False for the shapes of a pair that content asked to ignore.
bool MayTouch(const btCollisionShape* first, const btCollisionShape* second);

/// The collider of a collision object, or of a body's part of it.
Solid* SolidAt(const btCollisionObject* object, int part) {
    // An object that stands on its own has one collider, whatever the index, which may be a
    // triangle's number there. For a body the index is that of the compound's child, and -1 or one
    // out of range gives null.
    if (object->getUserIndex() != moverTag) return static_cast<Solid*>(object->getUserPointer());
    const auto& parts = static_cast<const Mover*>(object->getUserPointer())->parts;
    return part >= 0 && part < static_cast<int>(parts.size()) ? parts[part] : nullptr;
}

}  // namespace

struct Simulation3D::Engine {
    Engine() {
        // Bullet holds these two as global function pointers, so they are plain functions that
        // reach the simulation through `Get`. They decide between the parts of compounds; `Filter`
        // below decides between whole objects.
        gCompoundChildShapePairCallback = &MayTouch;
        gCompoundCompoundChildShapePairCallback = &MayTouch;
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }
    // The world keeps bare pointers, and the members declared after it are destroyed first, so all
    // is taken out here. Constraints go before the bodies they refer to; a broken one has been
    // removed already.
    ~Engine() {
        for (Link& link : links) {
            if (link.constraint && !link.broken) world.removeConstraint(link.constraint.get());
        }
        for (auto& [body, mover] : movers) {
            if (mover->inWorld) world.removeRigidBody(mover->rigid.get());
        }
        for (auto& [collider, solid] : solids) {
            if (solid->object && solid->object->getBroadphaseHandle()) world.removeCollisionObject(solid->object.get());
        }
    }

    /// Keeps the pairs that content asked to ignore, and a body's own parts, apart.
    struct Filter : btOverlapFilterCallback {
        explicit Filter(Simulation3D::Engine& engine) : engine(engine) {}
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
            // Each side's mask must hold the other's group. Two colliders that stand still
            // therefore do not pair up, since `RebuildSolid` leaves the static group out of their
            // mask.
            if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask) ||
                !(second->m_collisionFilterGroup & first->m_collisionFilterMask))
                return false;
            const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
            // A trigger or controller below a body has an object of its own in Bullet. Without
            // this check it would touch the very body that carries it.
            if (const Body3D* body = engine.BodyBehind(a); body && body == engine.BodyBehind(b)) return false;
            // A compound has no `Solid`, so it passes here and its parts are judged one by one
            // later.
            return MayTouch(a->getCollisionShape(), b->getCollisionShape());
        }
        Simulation3D::Engine& engine;
    };

    /// The body that moves a collision object, if any.
    const Body3D* BodyBehind(const btCollisionObject* object) const {
        if (object->getUserIndex() == moverTag) return static_cast<const Mover*>(object->getUserPointer())->body;
        const auto* solid = static_cast<const Solid*>(object->getUserPointer());
        return solid && solid->collider ? Simulation3D::Get().BodyOf(*solid->collider) : nullptr;
    }

    Mover* MoverOf(const Body3D* body) const {
        // Looks up by address and does not read the body, so null simply finds nothing.
        const auto found = movers.find(body);
        return found == movers.end() ? nullptr : found->second.get();
    }

    /// Pools sized for a room's few dozen bodies rather than thousands; they grow beyond this on demand.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return sizes;
    }

    // The world keeps pointers to the four members declared before it, so they must be made first
    // and destroyed last.
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Filter filter{*this};
    std::map<const Collider3D*, std::shared_ptr<Solid>> solids;
    std::map<const Body3D*, std::unique_ptr<Mover>> movers;
    std::vector<Link> links;
    Registry<CharacterController> controllers;
    /// Grows `reach` to hold the bounds of one more collision object.
    void Widen(const Bounds& box) {
        // The first box replaces `reach`; joining it to the starting value would draw in a place
        // where nothing may be.
        reach = hasReach ? Bounds{glm::min(reach.min, box.min), glm::max(reach.max, box.max)} : box;
        hasReach = true;
    }

    Bounds reach;  ///< Around every collision object.
    bool hasReach = false;
};

namespace {

bool MayTouch(const btCollisionShape* first, const btCollisionShape* second) {
    const Solid* a = Solid::Of(first);
    const Solid* b = Solid::Of(second);
    // Anything without a `Solid` may touch, since content can ask to ignore colliders alone.
    return !a || !b || !Simulation3D::Get().IsIgnored(a->collider, b->collider);
}

void Grip(btCollisionObject& object, const PhysicsMaterial* material) {
    // A default material stands in for none, giving friction 0.6 and bounciness 0 from the one
    // place where they are set.
    const PhysicsMaterial fallback;
    object.setFriction((material ? *material : fallback).friction);
    object.setRestitution((material ? *material : fallback).bounciness);
}

/// Makes the shape of a collider's form.
void Shape(Solid& solid) {
    const Collider3D::Form& form = solid.form;
    const Vec3 size = glm::abs(form.measures);
    // Taken down in order of dependence: the shape points to the triangle array, which points into
    // the two lists.
    solid.shape.reset();
    solid.triangles.reset();
    solid.points.clear();
    solid.corners.clear();
    switch (form.kind) {
        case Collider3D::Form::Kind::Box: solid.shape = std::make_unique<btBoxShape>(ToBullet(size)); break;
        case Collider3D::Form::Kind::Sphere: solid.shape = std::make_unique<btSphereShape>(size.x); break;
        case Collider3D::Form::Kind::Capsule:
            // Bullet wants the distance between the centres of the caps: radius 0.5 and height 2
            // give 1. A height below the two caps gives 0, which is a ball.
            solid.shape = std::make_unique<btCapsuleShape>(size.x, std::max(size.y - 2 * size.x, 0.f));
            break;
        case Collider3D::Form::Kind::Mesh:
        case Collider3D::Form::Kind::Hull: {
            if (form.mesh) {
                for (const Vec3& vertex : form.mesh->vertices) {
                    // The signed scale goes into the vertices themselves, so the shape needs no
                    // scaling in Bullet and a mirrored mesh comes out mirrored.
                    const Vec3 scaled = vertex * form.measures;
                    solid.points.insert(solid.points.end(), {scaled.x, scaled.y, scaled.z});
                }
                const auto& triangles = form.mesh->triangles;
                const int vertexCount = static_cast<int>(form.mesh->vertices.size());
                // One or two indices left over at the end are dropped. A triangle that names a
                // vertex outside the list is skipped, because Bullet would read past the array.
                for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                    if (std::max({triangles[i], triangles[i + 1], triangles[i + 2]}) >= vertexCount ||
                        std::min({triangles[i], triangles[i + 1], triangles[i + 2]}) < 0)
                        continue;
                    solid.corners.insert(solid.corners.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
                }
            }
            // A mesh without a usable triangle falls through to the hull, perhaps one without
            // points, so that `shape` is set whatever the content gave.
            if (form.kind == Collider3D::Form::Kind::Mesh && !solid.corners.empty()) {
                solid.triangles = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(solid.corners.size() / 3), solid.corners.data(), 3 * sizeof(int),
                    static_cast<int>(solid.points.size() / 3), solid.points.data(), 3 * sizeof(btScalar));
                solid.shape = std::make_unique<btBvhTriangleMeshShape>(solid.triangles.get(), true);
            } else {
                auto hull = std::make_unique<btConvexHullShape>();
                // With false, Bullet leaves the bounds alone at each point; they are worked out
                // once after the loop.
                for (std::size_t i = 0; i + 2 < solid.points.size(); i += 3)
                    hull->addPoint(btVector3(solid.points[i], solid.points[i + 1], solid.points[i + 2]), false);
                hull->recalcLocalAabb();
                solid.shape = std::move(hull);
            }
            break;
        }
    }
    // Set on every new shape, because `Solid::Of` and with it `MayTouch` find the collider through
    // it.
    solid.shape->setUserPointer(&solid);
}

/// Collects what a ray or a swept shape meets, as content filters it.
class Sieve {
public:
    Sieve(LayerMask mask, Triggers triggers, Vec3 direction)
        : mask_(mask), triggers_(triggers), direction_(direction) {}

    Collider3D* Accept(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info, Vec3 normal) {
        // Bullet gives the number of a compound's child as the triangle index. Without that
        // information a body's part cannot be told, and the hit is dropped.
        Solid* solid = SolidAt(object, info ? info->m_triangleIndex : -1);
        if (!solid || !solid->collider) return nullptr;
        Collider3D& collider = *solid->collider;
        // The layer is that of the collider's own object, not of the body it may belong to.
        if (!mask_.Contains(collider.GetObject().Layer())) return nullptr;
        if (triggers_ == Triggers::Ignore && collider.isTrigger) return nullptr;
        if (excluded_ && collider.GetObject().IsChildOf(excluded_)) return nullptr;
        // A hit on the way out means that the cast began inside.
        if (glm::dot(normal, direction_) > 0) return nullptr;
        return &collider;
    }
    /// Passes over the object's subtree.
    void Exclude(const Object* object) { excluded_ = object; }

private:
    LayerMask mask_;
    Triggers triggers_;
    Vec3 direction_;
    const Object* excluded_ = nullptr;
};

// Keeps every accepted hit along the ray. `addSingleResult` hands back the closest fraction
// unchanged, so Bullet does not shorten the ray at a hit, and one that the sieve refuses cannot
// hide what lies behind it. The order is Bullet's, and `Cast` sorts later.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(Sieve sieve, const Ray& ray, float length) : sieve(sieve), ray(ray), length(length) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A normal given in the space of the hit object must be turned into the world before the
        // sieve compares it with the direction.
        Vec3 normal = FromBullet(normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal);
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        Collider3D* collider = sieve.Accept(result.m_collisionObject, result.m_localShapeInfo, normal);
        if (!collider) return m_closestHitFraction;
        // The fraction is of the whole cast: 0.25 of a length of 20 is 5.
        const float distance = result.m_hitFraction * length;
        hits.push_back({collider, ray.PointAt(distance), Normalized(normal), distance});
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }

    Sieve sieve;
    Ray ray;
    float length;
    std::vector<Hit3D> hits;
};

// The same for a swept shape, with the same unchanged fraction. A shape that it touches at the
// very start, at fraction 0, is passed over.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(Sieve sieve, const Ray& ray, float length) : sieve(sieve), ray(ray), length(length) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const Vec3 normal = FromBullet(
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal);
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        Collider3D* collider = sieve.Accept(result.m_hitCollisionObject, result.m_localShapeInfo, normal);
        if (!collider) return m_closestHitFraction;
        // The point is Bullet's, since a wide shape may touch beside the line of its centre. The
        // distance is how far the centre went.
        hits.push_back(
            {collider, FromBullet(result.m_hitPointLocal), Normalized(normal), result.m_hitFraction * length});
        return m_closestHitFraction;
    }

    Sieve sieve;
    Ray ray;
    float length;
    std::vector<Hit3D> hits;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(LayerMask mask, Triggers triggers) : mask(mask), triggers(triggers) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstPart,
                             const btCollisionObjectWrapper* second, int, int secondPart) override {
        // Bullet also reports points where the two are still apart; a positive distance is such a
        // gap.
        if (point.getDistance() > 0) return 0;
        // Bullet may hand over the pair in either order, so the probe is told by its address and
        // the other side's index is used.
        const bool probeFirst = first->getCollisionObject() == probe;
        const Solid* solid =
            SolidAt((probeFirst ? second : first)->getCollisionObject(), probeFirst ? secondPart : firstPart);
        if (!solid || !solid->collider) return 0;
        const Collider3D& collider = *solid->collider;
        if (!mask.Contains(collider.GetObject().Layer())) return 0;
        if (triggers == Triggers::Ignore && collider.isTrigger) return 0;
        // One collider can give several contact points but is listed once.
        if (std::ranges::find(found, solid->collider) == found.end()) found.push_back(solid->collider);
        return 0;
    }

    LayerMask mask;
    Triggers triggers;
    const btCollisionObject* probe = nullptr;
    std::vector<Ref<Collider3D>> found;
};

}  // namespace

Simulation3D::Simulation3D() : engine_(std::make_unique<Engine>()) {}

Simulation3D::~Simulation3D() = default;

// A disabled body is passed over and the search goes on upwards, so when a body is switched off
// its colliders fall to the next enabled one above, or to none.
Body3D* Simulation3D::BodyOf(const Collider3D& collider) const {
    for (const Object* object = &collider.GetObject(); object; object = object->Parent()) {
        for (const Ref<Body3D>& body : object->GetComponents<Body3D>()) {
            if (body->IsActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Simulation3D::Run(Phase phase) {
    if (phase != Phase::PhysicsStep) return;
    // Without a body or controller nothing is simulated, unless touches are left over from the
    // last step, which need one more step to be reported as ended.
    if (bodies_.IsEmpty() && engine_->controllers.IsEmpty() && touching_.empty()) return;
    Sync();
    Step();
}

void Simulation3D::Sync() {
    // The keys are addresses. A pair that lost a collider is dropped before a new collider at the
    // same address could inherit it.
    std::erase_if(ignored_, [](const auto& entry) { return !entry.second.first || !entry.second.second; });
    // Bodies come first, because colliders look for the movers they join, and this marks those
    // that must change. Joints come last, because they take the bodies' placements as the steps
    // before left them.
    SyncBodies();
    SyncSolids();
    SyncJoints();
}

void Simulation3D::SyncSolids() {
    // Kept until no compound shape can hold them.
    const auto retired = RetireSolids();
    // Gathered anew at each sync: `SyncSolid` adds the controllers and the bounds of lone objects,
    // `ReshapeMovers` those of bodies in the world.
    engine_->controllers.Clear();
    engine_->reach = {};
    engine_->hasReach = false;
    for (Collider3D* collider : Collider3D::All()) SyncSolid(*collider);
    // Needs every part's shape and placement settled. The settings follow, as they derive the
    // inertia from the finished compound.
    ReshapeMovers();
    SyncBodySettings();
}

std::vector<std::shared_ptr<Solid>> Simulation3D::RetireSolids() {
    Engine& engine = *engine_;
    const auto& colliders = Collider3D::All();
    std::vector<std::shared_ptr<Solid>> retired;
    for (auto entry = engine.solids.begin(); entry != engine.solids.end();) {
        Solid& solid = *entry->second;
        // Judged by the reference and not by the map's key, which may be the address of a collider
        // that no longer exists.
        if (solid.collider && colliders.Contains(solid.collider)) {
            ++entry;
            continue;
        }
        if (solid.object && solid.object->getBroadphaseHandle()) engine.world.removeCollisionObject(solid.object.get());
        if (Mover* mover = engine.MoverOf(solid.body)) {
            std::erase(mover->parts, &solid);
            mover->reshape = true;
        }
        // With an empty slot, a collider that is enabled again gets a new `Solid` from
        // `SyncSolid`.
        if (solid.collider) Solid::Slot(*solid.collider).reset();
        retired.push_back(entry->second);
        entry = engine.solids.erase(entry);
    }
    return retired;
}

void Simulation3D::SyncSolid(Collider3D& collider) {
    Engine& engine = *engine_;
    auto& slot = Solid::Slot(collider);
    // Seen for the first time since it was enabled. Having no shape yet, it is sure to be built
    // below.
    if (!slot) {
        slot = std::make_shared<Solid>();
        slot->collider = &collider;
        engine.solids[&collider] = slot;
    }
    Solid& solid = *slot;
    const bool isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
    if (isController) engine.controllers.Add(static_cast<CharacterController*>(&collider));
    // Triggers and controllers do not join a body's compound. They stand on their own even below a
    // body, and follow their object.
    Body3D* body = collider.isTrigger || isController ? nullptr : BodyOf(collider);
    Collider3D::Form form = collider.GetForm();
    // Bullet's moving bodies need convex shapes. The change comes before the comparison below, or
    // the form would differ at each sync and be rebuilt every time.
    if (body && form.kind == Collider3D::Form::Kind::Mesh) form.kind = Collider3D::Form::Kind::Hull;
    if (!solid.shape || solid.stale || form != solid.form || body != solid.body ||
        collider.isTrigger != solid.isTrigger) {
        RebuildSolid(solid, std::move(form), body, isController);
    }
    PlaceSolid(solid, isController);
    if (solid.object) {
        // Covers lone objects; a part is covered by the bounds of its body.
        btVector3 least, greatest;
        solid.object->getCollisionShape()->getAabb(solid.object->getWorldTransform(), least, greatest);
        engine.Widen({FromBullet(least), FromBullet(greatest)});
    }
}

void Simulation3D::RebuildSolid(Solid& solid, Collider3D::Form form, Body3D* body, bool isController) {
    Engine& engine = *engine_;
    Collider3D& collider = *solid.collider;
    // Must leave the world before the object goes here and the shape goes in `Shape`, as the world
    // would be left with pointers to both.
    if (solid.object && solid.object->getBroadphaseHandle()) engine.world.removeCollisionObject(solid.object.get());
    solid.object.reset();
    // Still the former body; `solid.body` is replaced only after the solid has left its parts.
    if (Mover* mover = engine.MoverOf(solid.body)) {
        std::erase(mover->parts, &solid);
        mover->reshape = true;
    }
    solid.form = std::move(form);
    solid.stale = false;
    solid.isTrigger = collider.isTrigger;
    solid.isController = isController;
    solid.body = body;
    Shape(solid);
    // A part gets no collision object: the compound that `ReshapeMovers` builds stands for it.
    if (Mover* mover = engine.MoverOf(body)) {
        mover->parts.push_back(&solid);
        mover->reshape = true;
        return;
    }
    solid.object = std::make_unique<btCollisionObject>();
    solid.object->setCollisionShape(solid.shape.get());
    solid.object->setUserPointer(&solid);
    solid.object->setWorldTransform(PlacementOf(collider, isController));
    solid.placedVersion = collider.GetObject().PlacementVersion();
    int flags = 0;
    int group = btBroadphaseProxy::StaticFilter;
    int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    if (isController) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        group = btBroadphaseProxy::CharacterFilter;
        mask = btBroadphaseProxy::AllFilter;
    } else if (BodyOf(collider)) {
        group = btBroadphaseProxy::DefaultFilter;
        mask = btBroadphaseProxy::AllFilter;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    // Contacts are still found, and so can be reported, but the solver pushes nothing apart.
    if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    solid.object->setCollisionFlags(flags);
    // Bullet skips a pair in which neither side is active. Kept awake, this object goes on being
    // tested against bodies that have fallen asleep.
    solid.object->setActivationState(DISABLE_DEACTIVATION);
    engine.world.addCollisionObject(solid.object.get(), group, mask);
}

void Simulation3D::PlaceSolid(Solid& solid, bool isController) {
    Engine& engine = *engine_;
    Collider3D& collider = *solid.collider;
    if (solid.object) {
        // Given anew at each sync, because a material's fields can change without any sign.
        Grip(*solid.object, collider.material.get());
        if (const auto version = collider.GetObject().PlacementVersion(); version != solid.placedVersion) {
            solid.object->setWorldTransform(PlacementOf(collider, isController));
            // Without new bounds in the broadphase, a query made before the next step would look
            // for it in its old place.
            engine.world.updateSingleAabb(solid.object.get());
            solid.placedVersion = version;
        }
    } else if (solid.body) {
        const Object& owner = solid.body->GetObject();
        // The part as seen from its body: with no rotation, a collider at (1, 2, 0) and a body at
        // (1, 0, 0) give (0, 2, 0).
        const btTransform relative =
            Placement(owner.Position(), owner.Rotation()).inverse() * PlacementOf(collider, false);
        // While both move together this stays the same but for rounding, and the tolerances keep
        // rounding from rebuilding the compound. The dot product's sign is dropped, because q and
        // -q are the same rotation.
        const bool moved =
            !(relative.getOrigin() - solid.partPlacement.getOrigin()).fuzzyZero() ||
            std::abs(std::abs(relative.getRotation().dot(solid.partPlacement.getRotation())) - 1) > 1e-6f;
        if (moved) {
            solid.partPlacement = relative;
            if (Mover* mover = engine.MoverOf(solid.body)) mover->reshape = true;
        }
    }
}

void Simulation3D::ReshapeMovers() {
    Engine& engine = *engine_;
    for (auto& [key, owned] : engine.movers) {
        Mover& mover = *owned;
        if (mover.inWorld) {
            btVector3 least, greatest;
            mover.rigid->getAabb(least, greatest);
            engine.Widen({FromBullet(least), FromBullet(greatest)});
        }
        if (!mover.reshape) continue;
        mover.reshape = false;
        // Taken out and put back, so that the world forgets what it kept for the former shape and
        // takes up new bounds.
        if (mover.inWorld) engine.world.removeRigidBody(mover.rigid.get());
        auto shape = std::make_unique<btCompoundShape>();
        // Built whole from `parts`, so that each child's number is its index there; `SolidAt`
        // depends on it.
        for (Solid* part : mover.parts) shape->addChildShape(part->partPlacement, part->shape.get());
        // The body must have the new compound before the next line releases the old one.
        mover.rigid->setCollisionShape(shape.get());
        mover.shape = std::move(shape);
        // New parts mean a new inertia, which `SyncBodySettings` works out when it sees the -1.
        mover.builtMass = -1;
        int flags = mover.rigid->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (mover.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        mover.rigid->setCollisionFlags(flags);
        engine.world.addRigidBody(mover.rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        mover.inWorld = true;
    }
}

void Simulation3D::SyncBodySettings() {
    // The bodies' own settings, and what content did to them since the last step.
    for (auto& [key, owned] : engine_->movers) {
        Mover& mover = *owned;
        Body3D& body = *mover.body;
        btRigidBody& rigid = *mover.rigid;
        // Bullet takes a mass of 0 for a body that forces cannot move. That is right for a
        // kinematic one; any other gets at least `leastMass`.
        const float mass = body.isKinematic ? 0 : std::max(body.mass, leastMass);
        if (mass != mover.builtMass || body.isKinematic != mover.builtKinematic) {
            btVector3 inertia(0, 0, 0);
            if (mass > 0 && !mover.parts.empty()) mover.shape->calculateLocalInertia(mass, inertia);
            // An empty compound has no extent to derive an inertia from, so each axis gets the
            // mass itself: mass 3 gives (3, 3, 3).
            if (mass > 0 && mover.parts.empty()) inertia.setValue(mass, mass, mass);
            rigid.setMassProps(mass, inertia);
            // `Step` reads the world inertia to turn angular impulses into spin, so it has to be
            // current before that.
            rigid.updateInertiaTensor();
            int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
            if (body.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            rigid.setCollisionFlags(flags);
            rigid.setActivationState(body.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
            mover.builtMass = mass;
            mover.builtKinematic = body.isKinematic;
        }
        const Object& object = body.GetObject();
        if (object.PlacementVersion() != mover.writtenVersion) {
            // Queries before the next step must find the body where content put it, so its bounds
            // move with it. A kinematic body's step takes its speed from where it was to the motion
            // state; a dynamic one is simply put there.
            const btTransform placement = Placement(object.Position(), object.Rotation());
            rigid.setWorldTransform(placement);
            mover.motion->setWorldTransform(placement);
            if (!body.isKinematic) {
                rigid.setInterpolationWorldTransform(placement);
                // A sleeping body that content lifted would otherwise hang where it was put.
                rigid.activate(true);
            }
            if (mover.inWorld) engine_->world.updateSingleAabb(&rigid);
        }
        mover.writtenVersion = object.PlacementVersion();
        rigid.setLinearFactor(ToBullet(Factors(body.freezePosition)));
        rigid.setAngularFactor(ToBullet(Factors(body.freezeRotation)));
        // Bullet multiplies by the mass it holds at this moment, so this must follow
        // `setMassProps`.
        rigid.setGravity(ToBullet(body.useGravity ? gravity_ : Vec3(0)));
        // `Step` applies the damping itself; Bullet's own would slow the body a second time.
        rigid.setDamping(0, 0);
        // The solver takes one material a body: that of its first part.
        Grip(rigid, mover.parts.empty() || !mover.parts.front()->collider
                        ? nullptr
                        : mover.parts.front()->collider->material.get());
    }
}

void Simulation3D::SyncBodies() {
    Engine& engine = *engine_;
    for (auto entry = engine.movers.begin(); entry != engine.movers.end();) {
        Mover& mover = *entry->second;
        if (mover.body && bodies_.Contains(mover.body)) {
            ++entry;
            continue;
        }
        // A constraint refers to its rigid bodies, so the joints on this one go first.
        // `SyncJoints` makes them again if the body returns.
        std::erase_if(engine.links, [&](Link& link) {
            if (link.a != mover.rigid.get() && link.b != mover.rigid.get()) return false;
            if (!link.broken) engine.world.removeConstraint(link.constraint.get());
            return true;
        });
        if (mover.inWorld) engine.world.removeRigidBody(mover.rigid.get());
        // The parts still exist here, since colliders are retired later. `SyncSolid` then rebuilds
        // each on its own or for another body.
        for (Solid* part : mover.parts) part->stale = true;
        entry = engine.movers.erase(entry);
    }
    for (Body3D* body : bodies_) {
        if (engine.movers.contains(body)) continue;
        auto mover = std::make_unique<Mover>();
        mover->body = body;
        const Object& object = body->GetObject();
        mover->motion = std::make_unique<btDefaultMotionState>(Placement(object.Position(), object.Rotation()));
        mover->shape = std::make_unique<btCompoundShape>();
        // The mass of 1 holds until `SyncBodySettings` sets the real one later in the same sync.
        mover->rigid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1, mover->motion.get(), mover->shape.get()));
        mover->rigid->setUserPointer(mover.get());
        mover->rigid->setUserIndex(moverTag);
        // Otherwise adding the body to the world would give it the world's gravity, whereas here
        // each body has its own through `useGravity`.
        mover->rigid->setFlags(mover->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        mover->writtenVersion = object.PlacementVersion();
        // The colliders below it join it when they are next seen.
        for (const Ref<Collider3D>& collider : object.GetComponentsInChildren<Collider3D>()) {
            // Triggers depend on this mark: their `solid.body` stays null, so nothing else would
            // tell `SyncSolid` to move them from the static group to the moving one.
            if (const auto& solid = Solid::Slot(*collider)) solid->stale = true;
        }
        engine.movers[body] = std::move(mover);
    }
}

void Simulation3D::SyncJoints() {
    Engine& engine = *engine_;
    std::erase_if(engine.links, [&](Link& link) {
        if (link.joint && joints_.Contains(link.joint)) return false;
        if (!link.broken) engine.world.removeConstraint(link.constraint.get());
        return true;
    });
    for (FixedJoint* joint : joints_) {
        const auto own = joint->GetComponent<Body3D>();
        Mover* a = own && own->IsActiveAndEnabled() ? engine.MoverOf(own) : nullptr;
        Mover* b = joint->connectedBody ? engine.MoverOf(joint->connectedBody) : nullptr;
        // Bullet's fixed body stands for the world when no body is connected.
        const btRigidBody* rigidB = b ? b->rigid.get() : &btTypedConstraint::getFixedBody();
        auto link = std::ranges::find_if(engine.links, [&](const Link& each) { return each.joint == joint; });
        // A link is left as it is when it broke or still ties the same two rigid bodies. Otherwise
        // it is taken out and, if it can be, made anew.
        if (link != engine.links.end() && (link->broken || (a && link->a == a->rigid.get() && link->b == rigidB))) {
            if (!link->broken) {
                // Bullet compares an impulse, which is force times time: with a step of 0.02 s, a
                // force of 100 would be a limit of 2. It is set at each sync, so a changed
                // `breakForce` takes effect.
                const float limit = joint->breakForce * Time::fixedStep;
                link->constraint->setBreakingImpulseThreshold(std::isfinite(limit) ? limit : SIMD_INFINITY);
            }
            continue;
        }
        if (link != engine.links.end()) {
            engine.world.removeConstraint(link->constraint.get());
            engine.links.erase(link);
        }
        // Waits for both bodies. If the connected one is disabled, the joint must not tie its own
        // body to the world in its stead.
        if (!a || (joint->connectedBody && !b)) continue;

        btRigidBody& first = *a->rigid;
        btRigidBody& second = b ? *b->rigid : btTypedConstraint::getFixedBody();
        // Where the first body lies in the second's space: unrotated at (3, 1, 0) and (1, 1, 0),
        // that is (2, 0, 0). With identity as the first's frame, both frames coincide at the start
        // and the joint pulls nothing.
        const btTransform inSecond = second.getWorldTransform().inverse() * first.getWorldTransform();
        Link made{joint, &first, &second,
                  std::make_unique<btFixedConstraint>(first, second, btTransform::getIdentity(), inSecond)};
        const float limit = joint->breakForce * Time::fixedStep;
        made.constraint->setBreakingImpulseThreshold(std::isfinite(limit) ? limit : SIMD_INFINITY);
        // True keeps the two joined bodies from colliding with each other.
        engine.world.addConstraint(made.constraint.get(), true);
        engine.links.push_back(std::move(made));
    }
}

void Simulation3D::Step() {
    Engine& engine = *engine_;
    constexpr float step = Time::fixedStep;
    for (auto& [key, owned] : engine.movers) {
        Mover& mover = *owned;
        Body3D& body = *mover.body;
        btRigidBody& rigid = *mover.rigid;
        if (body.isKinematic) {
            // Content alone moves a kinematic body. What was gathered is dropped, or it would all
            // act at once when the body becomes dynamic.
            body.velocityChange_ = body.spinChange_ = body.angularImpulse_ = Vec3(0);
            continue;
        }
        const Vec3 spin = FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(body.angularImpulse_));
        // Dividing cannot turn the velocity round, however strong the damping: with damping 2 and
        // a step of 0.02 s, 10 becomes 10 / 1.04, about 9.6. Negative damping counts as none.
        Vec3 velocity = (body.velocity + body.velocityChange_) / (1 + step * std::max(body.linearDamping, 0.f));
        Vec3 angular =
            (body.angularVelocity + body.spinChange_ + spin) / (1 + step * std::max(body.angularDamping, 0.f));
        if (const float most = std::max(body.maxAngularVelocity, 0.f); glm::length(angular) > most)
            angular = Normalized(angular) * most;
        velocity *= Factors(body.freezePosition);
        angular *= Factors(body.freezeRotation);
        // Wakes a body whose velocity is to change; one at rest that nothing touched may go on
        // sleeping.
        if (velocity != FromBullet(rigid.getLinearVelocity()) || angular != FromBullet(rigid.getAngularVelocity()))
            rigid.activate(true);
        rigid.setLinearVelocity(ToBullet(velocity));
        rigid.setAngularVelocity(ToBullet(angular));
        body.velocityChange_ = body.spinChange_ = body.angularImpulse_ = Vec3(0);
    }
    // With 0 substeps Bullet advances by exactly the time given, once, and neither saves up time
    // nor interpolates.
    engine.world.stepSimulation(step, 0, step);
    // Comes before the two calls that run content, so that listeners find objects where the step
    // left them.
    WriteBack();
    BreakJoints();
    ReportTouches();
}

void Simulation3D::WriteBack() {
    for (auto& [key, owned] : engine_->movers) {
        Mover& mover = *owned;
        Body3D& body = *mover.body;
        const btRigidBody& rigid = *mover.rigid;
        if (body.isKinematic) continue;
        // Copied for sleeping bodies too, or the next step would hand an old velocity back to
        // Bullet and wake them.
        body.velocity = FromBullet(rigid.getLinearVelocity());
        body.angularVelocity = FromBullet(rigid.getAngularVelocity());
        if (!rigid.isActive()) continue;
        const btTransform& placement = rigid.getWorldTransform();
        Object& object = body.GetObject();
        object.SetPosition(FromBullet(placement.getOrigin()));
        object.SetRotation(FromBullet(placement.getRotation()));
        // Notes the simulation's own write, which the next sync would otherwise take for a move by
        // content.
        mover.writtenVersion = object.PlacementVersion();
    }
}

void Simulation3D::BreakJoints() {
    std::vector<std::pair<Ref<FixedJoint>, float>> broken;
    for (Link& link : engine_->links) {
        // Bullet disables a constraint whose impulse went over its threshold.
        if (link.broken || link.constraint->isEnabled()) continue;
        link.broken = true;
        engine_->world.removeConstraint(link.constraint.get());
        if (link.joint) broken.emplace_back(link.joint, link.joint->breakForce);
    }
    // Listeners run after the loop over `links`, because a query made by one syncs the joints and
    // may change that list. Each reference is tested again, since a listener may destroy the joint
    // or another listener.
    for (const auto& [joint, force] : broken) {
        if (!joint) continue;
        for (const Ref<JointListener>& listener : joint->GetComponents<JointListener>()) {
            if (listener) Guarded(listener.GetEntity(), [&] { listener->OnJointBreak(force); });
        }
        if (joint) joint->Destroy();
    }
}

void Simulation3D::ReportTouches() {
    Contacts<Collider3D> now;
    btDispatcher& dispatcher = engine_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet keeps points for shapes that are merely near. A gap of 0.004 still counts as
            // touching, one of 0.01 does not.
            if (point.getDistance() > touchSlop) continue;
            const Solid* a = SolidAt(manifold.getBody0(), point.m_index0);
            const Solid* b = SolidAt(manifold.getBody1(), point.m_index1);
            if (!a || !b || !a->collider || !b->collider || a == b) continue;
            // The counts of enablings let a touch from before an off and on be told from one after
            // it.
            AddContact(now, *a->collider, EnablingsOf(*a->collider), *b->collider, EnablingsOf(*b->collider));
        }
    }
    // Replaced before any listener runs; the reports work from the two local sets.
    const auto previous = std::exchange(touching_, now);
    static constexpr ContactOperations<Collider3D, TriggerListener3D, ContactListener3D> operations{
        &TriggerListener3D::OnTriggerEnter, &TriggerListener3D::OnTriggerStay, &TriggerListener3D::OnTriggerExit,
        &ContactListener3D::OnCollisionEnter, &ContactListener3D::OnCollisionExit};
    ReportContacts(previous, now, [this](ContactChange change, Collider3D& collider, Collider3D& other) {
        Body3D* body = BodyOf(collider);
        TellOfChange(operations, change, collider.GetObject(), body ? &body->GetObject() : nullptr, other);
    });
}

Enablings Simulation3D::EnablingsOf(const Collider3D& collider) const {
    const Body3D* body = BodyOf(collider);
    // Either count changes the result, so switching off and on just the body is noticed too. No
    // body counts as 0.
    return {collider.enableCount_, body ? body->enableCount_ : 0};
}

std::vector<Hit3D> Simulation3D::Cast(const Ray& ray, float radius, float length, LayerMask mask, Triggers triggers,
                                      bool all) {
    // What content changed since the last step must show in the answer.
    Sync();
    const Vec3 direction = Normalized(ray.direction);
    // Written as a negation so that a length that is not a number ends here too.
    if (direction == Vec3(0) || !(length > 0) || engine_->solids.empty()) return {};
    // An unlimited cast ends beyond everything there is.
    const Bounds& reach = engine_->reach;
    // The farthest that any corner of `reach` can lie, taken axis by axis: from the origin, a
    // reach of (-3, 0, 0) to (2, 4, 0) gives (3, 4, 0), so 5. With radius 0.5 the cast is cut to
    // at most 6.5, a finite end that Bullet can work with.
    const float far = glm::length(glm::max(glm::abs(reach.min - ray.origin), glm::abs(reach.max - ray.origin)));
    length = std::min(length, far + radius + 1);
    const Ray unit{ray.origin, direction};
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(unit.PointAt(length));
    std::vector<Hit3D> hits;
    if (radius <= 0) {
        RayCollector collector({mask, triggers, direction}, unit, length);
        // Triangles seen from behind do not stop the ray.
        collector.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        engine_->world.rayTest(from, to, collector);
        hits = std::move(collector.hits);
    } else {
        const btSphereShape sphere(radius);
        SweepCollector collector({mask, triggers, direction}, unit, length);
        engine_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                       btTransform(btQuaternion::getIdentity(), to), collector);
        hits = std::move(collector.hits);
    }
    // Bullet reports hits in no useful order. All are gathered even for a single hit, which is
    // then the first after sorting.
    std::ranges::stable_sort(hits, {}, &Hit3D::distance);
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<Ref<Collider3D>> Simulation3D::Overlap(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    Sync();
    // A radius of 0 or less becomes a tiny ball, which finds what lies at the point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is not added to the world, so it needs no removal and other queries cannot find
    // it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    OverlapCollector collector(mask, triggers);
    collector.probe = &probe;
    engine_->world.contactTest(&probe, collector);
    return collector.found;
}

bool Simulation3D::Move(CharacterController& controller, Vec3 motion) {
    Sync();
    const auto& solid = Solid::Slot(controller);
    if (!solid || !solid->object) return false;
    // Holds because a controller's form is a capsule, which is convex in Bullet.
    const auto* capsule = static_cast<const btConvexShape*>(solid->shape.get());
    const Object& object = controller.GetObject();
    const float climb = std::max(controller.stepOffset, 0.f);
    // A face counts as ground if its normal's y is at least this: 45 degrees gives about 0.707, 0
    // allows level ground alone.
    const float leastUp = std::cos(std::clamp(controller.slopeLimit, 0.f, 90.f) * degToRad);
    const Vec3 start = controller.WorldCentre();

    // Sweeps the capsule along `travel` until it meets something solid; gives the normal it met.
    const auto sweep = [&](Vec3& at, Vec3 travel) -> std::optional<Vec3> {
        const float distance = glm::length(travel);
        if (distance < 1e-6f) return std::nullopt;
        const Vec3 direction = travel / distance;
        Sieve sieve(LayerMask::All(), Triggers::Ignore, direction);
        // Leaves out the controller's own capsule and whatever its object carries.
        sieve.Exclude(&object);
        // Looks further than the travel by `skin`, so that something just past the end still keeps
        // its gap.
        SweepCollector collector(sieve, {at, direction}, distance + skin);
        const btVector3 to = ToBullet(at + direction * (distance + skin));
        engine_->world.convexSweepTest(capsule, btTransform(btQuaternion::getIdentity(), ToBullet(at)),
                                       btTransform(btQuaternion::getIdentity(), to), collector);
        std::erase_if(collector.hits, [&](const Hit3D& hit) { return IsIgnored(&controller, hit.collider); });
        if (collector.hits.empty()) {
            at += travel;
            return std::nullopt;
        }
        const Hit3D& nearest = *std::ranges::min_element(collector.hits, {}, &Hit3D::distance);
        // Stops short by the gap: a hit at 0.3 gives a move of 0.29. At 0.005 it gives 0 and not a
        // step backwards.
        at += direction * std::clamp(nearest.distance - skin, 0.f, distance);
        return nearest.normal;
    };
    // Slides along what it meets; a steep face is a wall, whatever its tilt.
    const auto slide = [&](Vec3& at, Vec3 travel) {
        for (int turn = 0; turn < slideTurns && SqrLength(travel) > 1e-12f; ++turn) {
            const Vec3 before = at;
            const auto normal = sweep(at, travel);
            if (!normal) return;
            travel -= at - before;
            Vec3 face = *normal;
            // Flattening the normal takes away its upward part, along which the slide would
            // otherwise climb the steep face.
            if (face.y < leastUp) face = Normalized(Vec3(face.x, 0, face.z));
            // A face with no sideways part, such as a level ceiling, gives nothing to slide along.
            if (face == Vec3(0)) return;
            // Removes just the part that goes into the face: travel (1, 0, 0) against (-0.6, 0,
            // 0.8) has a dot product of -0.6 and becomes (0.64, 0, 0.48). Travel away from the
            // face is left alone.
            travel -= face * std::min(glm::dot(travel, face), 0.f);
        }
    };

    Vec3 at = start;
    const Vec3 across(motion.x, 0, motion.z);
    float raised = 0;
    // A move goes up by the step height, then across, then down, which carries it onto low steps.
    // Without sideways motion there is nothing to climb.
    if (SqrLength(across) > 0 && climb > 0) {
        const float before = at.y;
        sweep(at, {0, climb, 0});
        // What was really gained, which is less than `climb` under a low ceiling.
        raised = at.y - before;
    }
    slide(at, across);
    bool grounded = false;
    // Takes the lift back along with the vertical motion: -0.1 after a lift of 0.3 falls 0.4. A
    // jump of 0.5 leaves 0.2 still to rise and does not count as grounded.
    const float fall = motion.y - raised;
    if (fall < 0) {
        const auto normal = sweep(at, {0, fall, 0});
        grounded = normal && normal->y >= leastUp;
    } else {
        sweep(at, {0, fall, 0});
    }

    controller.GetObject().SetPosition(object.Position() + (at - start));
    // Brings Bullet up to date at once and notes the version, so that the next sync finds nothing
    // to move.
    solid->object->setWorldTransform(PlacementOf(controller, true));
    engine_->world.updateSingleAabb(solid->object.get());
    solid->placedVersion = object.PlacementVersion();
    return grounded;
}

void Simulation3D::SetIgnored(const Collider3D& a, const Collider3D& b, bool ignore) {
    // Ordered, so that the pair is the same whichever collider is named first.
    const Pair key = Ordered(&a, &b);
    if (ignore) {
        ignored_[key] = {Ref<Collider3D>(const_cast<Collider3D*>(&a)), Ref<Collider3D>(const_cast<Collider3D*>(&b))};
    } else {
        ignored_.erase(key);
    }
    // Pairs that already touch are looked at again.
    for (const Collider3D* collider : {&a, &b}) {
        if (const auto& solid = Solid::Slot(*collider); solid && solid->object)
            engine_->world.getPairCache()->cleanProxyFromPairs(solid->object->getBroadphaseHandle(),
                                                               &engine_->dispatcher);
    }
}

bool Simulation3D::IsIgnored(const Collider3D* a, const Collider3D* b) const {
    if (!a || !b) return false;
    const auto found = ignored_.find(Ordered(a, b));
    // A pair whose collider was destroyed may stay listed until the next sync, but no longer
    // counts.
    return found != ignored_.end() && found->second.first && found->second.second;
}

}  // namespace host
