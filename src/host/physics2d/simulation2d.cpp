/*
 * Mirrors enabled bodies and colliders into a Box2D world, steps that world and copies the outcome
 * back to the objects. Each physics step first syncs bodies, then colliders, since fixtures are
 * hung on the bodies' rigid counterparts. Step then loads velocities and forces, runs the solver,
 * writes placements back and reports touches last. The Engine holds the state that these stages
 * share. Placement versions tell an outside move from the simulation's own writes, and enable
 * counts reveal an off and on between two steps.
 */
#include "host/physics2d/simulation2d.h"

#include <box2d/box2d.h>

#include "host/objects/contacts.h"
#include "host/objects/time.h"

namespace host {
namespace {

/// How far two signatures of a collider may differ and still be the same.
constexpr float sameness = 1e-5f;
constexpr int positionIterations = 3;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(const b2Vec2& v) { return {v.x, v.y}; }

/// The object's place in the plane, with its turn about z in radians.
struct Pose2D {
    Vec2 position;
    float angle;

    static Pose2D Of(const Object& object) { return {Vec2(object.Position()), object.EulerAngles().z * degToRad}; }

    // Undoes the shift, then the turn; scale is left in. With position (1, 0) and a quarter turn,
    // the world point (1, 2) has offset (0, 2) and becomes (2, 0).
    Vec2 ToLocal(Vec2 world) const {
        const Vec2 offset = world - position;
        const float c = std::cos(angle), s = std::sin(angle);
        return {c * offset.x + s * offset.y, -s * offset.x + c * offset.y};
    }
};

/// Box2D takes no polygon of about no area.
bool HasArea(const b2Vec2* points, int count) {
    // The sum is twice the signed area, so `abs` below makes either winding pass.
    float area = 0;
    for (int i = 0; i < count; ++i) area += b2Cross(points[i], points[(i + 1) % count]);
    return std::abs(area) > 4 * b2_linearSlop * b2_linearSlop;
}

// Convex here means that the corners do not turn both ways. Straight corners have no turn and are
// passed over, so extra points along an edge do no harm.
bool IsConvex(const std::vector<Vec2>& path) {
    float sign = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 a = path[i], b = path[(i + 1) % path.size()], c = path[(i + 2) % path.size()];
        const float turn = Cross(b - a, c - b);
        if (turn == 0) continue;
        if (sign != 0 && (turn > 0) != (sign > 0)) return false;
        sign = turn;
    }
    return true;
}

/// Cuts a simple outline into triangles, ear by ear.
std::vector<std::array<Vec2, 3>> Triangles(std::vector<Vec2> path) {
    std::vector<std::array<Vec2, 3>> found;
    float area = 0;
    for (std::size_t i = 0; i < path.size(); ++i) area += Cross(path[i], path[(i + 1) % path.size()]);
    // The ear test below takes a positive turn for an outward corner, which holds only for a
    // counterclockwise outline.
    if (area < 0) std::ranges::reverse(path);
    while (path.size() > 3) {
        bool cut = false;
        for (std::size_t i = 0; i < path.size() && !cut; ++i) {
            const Vec2 a = path[(i + path.size() - 1) % path.size()], b = path[i], c = path[(i + 1) % path.size()];
            // A straight or inward corner cannot be an ear.
            if (Cross(b - a, c - b) <= 0) continue;
            // An ear may be cut only if no other corner lies in it or on its border. Points equal
            // to a, b or c are let through by value, so a repeated corner does not block its own
            // ear. Each cut removes one point: an outline of 5 points gives 3 triangles.
            const bool holdsAnother = std::ranges::any_of(path, [&](Vec2 p) {
                if (p == a || p == b || p == c) return false;
                return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
            });
            if (holdsAnother) continue;
            found.push_back({a, b, c});
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) break;  // Not a simple outline: what is left is dropped.
    }
    if (path.size() == 3) found.push_back({path[0], path[1], path[2]});
    return found;
}

}  // namespace

struct Simulation2D::Engine {
    /// The simulation's side of one enabled body.
    struct Mover {
        Ref<Body2D> body;
        b2Body* rigid = nullptr;
        // The object's placement version that the rigid body already reflects. Any other version
        // means that something else moved the object.
        std::uint32_t writtenVersion = 0;
        // The body's enable count when this was made; a newer count makes SyncBodies replace the
        // mover.
        int enlistments = 0;
        bool reweigh = true;
        // Masses are held at 1e-4 or more, so -1 matches none of them.
        float weighedMass = -1;
    };
    /// The fixtures of one collider, on its body or on a still body of its own.
    struct Piece {
        Ref<Collider2D> collider;
        Mover* mover = nullptr;
        b2Body* owner = nullptr;
        std::vector<b2Fixture*> fixtures;
        // The numbers that the fixtures were built from; SyncColliders rebuilds when they change.
        std::vector<float> signature;
        Enablings generation;
    };

    Engine() : world(b2Vec2(0, -9.81f)) {}

    // A still body belongs to its piece alone and goes with its fixtures. A mover's body is
    // shared, so it loses only this piece's fixtures and must be weighed again. A piece without an
    // owner is merely cleared, so a second call does no harm.
    void Remove(Piece& piece) {
        if (piece.owner && !piece.mover) {
            world.DestroyBody(piece.owner);
        } else if (piece.owner) {
            for (b2Fixture* fixture : piece.fixtures) piece.owner->DestroyFixture(fixture);
            piece.mover->reweigh = true;
        }
        piece.fixtures.clear();
        piece.owner = nullptr;
        piece.mover = nullptr;
    }

    b2World world;
    // Movers and pieces must keep their addresses while they are in these maps: pieces point at
    // movers, and fixtures carry the address of their piece as user data.
    std::map<const Body2D*, std::unique_ptr<Mover>> movers;
    std::map<const Collider2D*, std::unique_ptr<Piece>> pieces;
    /// How often each body has been enabled. Keyed by address, so the handle tells whether that
    /// address still holds the body that was counted.
    struct Enlistment {
        Ref<Body2D> body;
        int count = 0;
    };
    std::map<const Body2D*, Enlistment> enlistments;

    int EnlistmentsOf(const Body2D* body) {
        const auto found = enlistments.find(body);
        return found != enlistments.end() && found->second.body.Get() == body ? found->second.count : 0;
    }
};

Simulation2D::Simulation2D() : engine_(std::make_unique<Engine>()) {}

Simulation2D::~Simulation2D() = default;

void Simulation2D::Enlist(Body2D& body) {
    bodies_.Add(&body);
    Engine::Enlistment& enlistment = engine_->enlistments[&body];
    // A new entry, or one left by another body at the same address, starts again from 0, so the
    // first enabling counts as 1.
    if (enlistment.body.Get() != &body) enlistment = {&body, 0};
    ++enlistment.count;
}

void Simulation2D::Run(Phase phase) {
    // With no body left, a step still runs while touches are remembered, so that their ends can be
    // told.
    if (phase != Phase::PhysicsStep || (bodies_.IsEmpty() && touching_.empty())) return;
    Sync();
    Step();
}

void Simulation2D::Sync() {
    SyncBodies();
    SyncColliders();
}

void Simulation2D::SyncBodies() {
    Engine& engine = *engine_;
    for (auto entry = engine.movers.begin(); entry != engine.movers.end();) {
        Engine::Mover& mover = *entry->second;
        // A mover stays only while its body lives, is enlisted and has not been enabled anew
        // since. Otherwise it goes, and the loop further down makes a fresh one if the body is
        // still enlisted.
        if (mover.body && bodies_.Contains(mover.body) && mover.enlistments == engine.EnlistmentsOf(mover.body)) {
            ++entry;
            continue;
        }
        for (auto& [key, piece] : engine.pieces) {
            // DestroyBody frees the fixtures as well, so the pieces must forget them first, or
            // Remove would destroy them twice. The null owner also makes SyncColliders build them
            // again.
            if (piece->mover == &mover) piece->fixtures.clear(), piece->owner = nullptr, piece->mover = nullptr;
        }
        engine.world.DestroyBody(mover.rigid);
        entry = engine.movers.erase(entry);
    }
    std::erase_if(engine.enlistments, [&](const auto& entry) {
        const Body2D* body = entry.second.body.Get();
        return !body || !bodies_.Contains(body);
    });

    for (Body2D* body : bodies_) {
        if (engine.movers.contains(body)) continue;
        const Pose2D pose = Pose2D::Of(body->GetObject());
        b2BodyDef definition;
        definition.position = ToBox(pose.position);
        definition.angle = pose.angle;
        // Only a starting value: the loop below sets the real type in this same pass.
        definition.type = b2_dynamicBody;
        auto mover = std::make_unique<Engine::Mover>();
        mover->body = body;
        mover->rigid = engine.world.CreateBody(&definition);
        mover->writtenVersion = body->GetObject().PlacementVersion();
        mover->enlistments = engine.EnlistmentsOf(body);
        engine.movers[body] = std::move(mover);
    }

    for (auto& [key, owned] : engine.movers) {
        Engine::Mover& mover = *owned;
        Body2D& body = *mover.body;
        b2Body& rigid = *mover.rigid;
        const b2BodyType type = body.bodyType == BodyType2D::Static      ? b2_staticBody
                                : body.bodyType == BodyType2D::Kinematic ? b2_kinematicBody
                                                                         : b2_dynamicBody;
        if (rigid.GetType() != type) {
            rigid.SetType(type);
            // Box2D works out the mass anew from the fixtures when the type changes, which loses
            // the scaling to the body's own mass.
            mover.reweigh = true;
        }
        if (rigid.IsEnabled() != body.simulated) rigid.SetEnabled(body.simulated);
        rigid.SetGravityScale(body.gravityScale);
        rigid.SetLinearDamping(std::max(body.linearDamping, 0.f));
        rigid.SetAngularDamping(std::max(body.angularDamping, 0.f));
        if (rigid.IsFixedRotation() != body.freezeRotation) rigid.SetFixedRotation(body.freezeRotation);
        rigid.SetBullet(body.continuous);
        const Object& object = body.GetObject();
        // Teleports the rigid body only after an outside move. Without the check, every step would
        // overwrite the solver's own position and angle with values that went through the object.
        if (object.PlacementVersion() != mover.writtenVersion) {
            const Pose2D pose = Pose2D::Of(object);
            rigid.SetTransform(ToBox(pose.position), pose.angle);
            mover.writtenVersion = object.PlacementVersion();
        }
    }
}

void Simulation2D::SyncColliders() {
    Engine& engine = *engine_;
    const auto& colliders = Collider2D::All();
    for (auto entry = engine.pieces.begin(); entry != engine.pieces.end();) {
        Engine::Piece& piece = *entry->second;
        if (piece.collider && colliders.Contains(piece.collider)) {
            ++entry;
            continue;
        }
        engine.Remove(piece);
        entry = engine.pieces.erase(entry);
    }

    for (Collider2D* collider : colliders) {
        auto& slot = engine.pieces[collider];
        if (!slot) {
            slot = std::make_unique<Engine::Piece>();
            slot->collider = collider;
        }
        Engine::Piece& piece = *slot;
        const Ref<Body2D> body = Body2D::Of(*collider);
        Engine::Mover* mover = nullptr;
        // A collider whose body is not enlisted is treated as having none and gets a still body.
        // SyncBodies has already given each enlisted body its mover.
        if (body && bodies_.Contains(body)) mover = engine.movers[body].get();

        // What the fixtures are made from: the shape as its body sees it, or where it lies.
        const Object& object = collider->GetObject();
        const Pose2D frame = mover ? Pose2D::Of(mover->body->GetObject()) : Pose2D{Vec2(0), 0};
        const Pose2D own = Pose2D::Of(object);
        // Measured from the body, so moving together changes nothing: a body going from (0, 0) to
        // (3, 0) takes its child from (1, 0) to (4, 0), and `place` stays (1, 0). Without a mover
        // the frame is the world's origin, and any move of the collider forces a rebuild.
        const Vec2 place = frame.ToLocal(own.position);
        const Vec3 scale = object.LossyScale();
        const Vec2 measures = collider->Measures();
        std::vector<float> signature{place.x,
                                     place.y,
                                     own.angle - frame.angle,
                                     scale.x,
                                     scale.y,
                                     measures.x,
                                     measures.y,
                                     collider->offset.x,
                                     collider->offset.y,
                                     collider->isTrigger ? 1.f : 0.f,
                                     collider->friction,
                                     collider->bounciness,
                                     static_cast<float>(collider->enableCount_)};
        // The tolerance absorbs the rounding of a child's place and turn while its body moves;
        // exact equality would rebuild its fixtures over and over.
        const bool same = piece.owner && piece.mover == mover && piece.signature.size() == signature.size() &&
                          std::ranges::equal(piece.signature, signature,
                                             [](float a, float b) { return std::abs(a - b) <= sameness; });
        if (same) continue;

        // Built only now: a moving body's collider has a new world shape every step, and an unchanged
        // signature needs none.
        const Shape2D& shape = collider->WorldShape();
        engine.Remove(piece);
        piece.signature = std::move(signature);
        // Goes with each contact of this piece, so that touches from before a collider or body was
        // enabled again can be told from those after.
        piece.generation = {collider->enableCount_, mover ? mover->enlistments : 0};
        piece.mover = mover;
        if (mover) {
            piece.owner = mover->rigid;
            mover->reweigh = true;
        } else {
            b2BodyDef still;
            // A default definition is a static body at the origin without a turn, so world points
            // serve as its local ones.
            piece.owner = engine.world.CreateBody(&still);
        }

        b2FixtureDef definition;
        // Any even density would do, since the mass is scaled to the body's own below; this one
        // only sets how the weight is spread.
        definition.density = 1;
        definition.friction = collider->friction;
        definition.restitution = collider->bounciness;
        definition.isSensor = collider->isTrigger;
        // ReportTouches reads this back to find the collider behind a fixture.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&piece);
        const auto add = [&](const b2Shape& made) {
            definition.shape = &made;
            piece.fixtures.push_back(piece.owner->CreateFixture(&definition));
        };
        if (shape.paths.empty() && shape.radius > 0) {
            b2CircleShape circle;
            circle.m_p = ToBox(frame.ToLocal(shape.centre));
            circle.m_radius = shape.radius;
            add(circle);
        }
        for (const auto& worldPath : shape.paths) {
            std::vector<Vec2> path;
            for (const Vec2& point : worldPath) {
                const Vec2 local = frame.ToLocal(point);
                // Points closer than Box2D's slop to the last one kept are dropped, as its shapes
                // do not take nearly equal neighbours. The check after the loop does the same
                // where the path closes.
                if (path.empty() || SqrLength(local - path.back()) > b2_linearSlop * b2_linearSlop)
                    path.push_back(local);
            }
            if (path.size() > 1 && SqrLength(path.front() - path.back()) <= b2_linearSlop * b2_linearSlop)
                path.pop_back();
            if (path.size() < 3) continue;
            std::vector<b2Vec2> points;
            for (const Vec2& point : path) points.push_back(ToBox(point));
            // One polygon serves a convex outline of few enough points. Other outlines become a
            // chain if they are still and solid. A chain is only a line, with neither mass nor an
            // inside, so moving bodies and triggers get triangles instead.
            if (IsConvex(path) && path.size() <= b2_maxPolygonVertices) {
                b2PolygonShape polygon;
                if (HasArea(points.data(), static_cast<int>(points.size()))) {
                    polygon.Set(points.data(), static_cast<int>(points.size()));
                    add(polygon);
                }
            } else if (!mover && !collider->isTrigger) {
                b2ChainShape chain;
                chain.CreateLoop(points.data(), static_cast<int>(points.size()));
                add(chain);
            } else {
                for (const auto& triangle : Triangles(path)) {
                    b2PolygonShape polygon;
                    const b2Vec2 corners[3] = {ToBox(triangle[0]), ToBox(triangle[1]), ToBox(triangle[2])};
                    if (!HasArea(corners, 3)) continue;
                    polygon.Set(corners, 3);
                    add(polygon);
                }
            }
        }
    }

    for (auto& [key, owned] : engine.movers) {
        Engine::Mover& mover = *owned;
        const float mass = std::max(mover.body->mass, 1e-4f);
        if (!mover.reweigh && mass == mover.weighedMass) continue;
        mover.reweigh = false;
        mover.weighedMass = mass;
        // Starts again from the fixtures at density 1, so that repeated weighing does not
        // compound. A box of 2 by 3 weighs 6; for a body of mass 3 the scale is 0.5, and the
        // inertia is halved with the mass.
        mover.rigid->ResetMassData();
        if (mover.rigid->GetType() != b2_dynamicBody) continue;
        b2MassData data;
        mover.rigid->GetMassData(&data);
        const float scale = data.mass > 0 ? mass / data.mass : mass;
        data.I *= scale;
        data.mass = mass;
        mover.rigid->SetMassData(&data);
    }
}

namespace {

bool HasSensor(const b2Body& rigid) {
    for (const b2Fixture* fixture = rigid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) return true;
    }
    return false;
}

}  // namespace

void Simulation2D::Step() {
    Engine& engine = *engine_;
    const PhysicsSettings2D& settings = PhysicsSettings2D::Get();
    constexpr float step = Time::fixedStep;
    // What a body had before the solver ran, needed to hold frozen axes and to undo the velocity
    // of a move by hand. Sleeping and static bodies get no entry, so a body that a contact wakes
    // keeps what the solver gave it.
    struct Before {
        Vec2 position;
        Vec2 velocity;
        bool moved;
    };
    std::map<const Body2D*, Before> before;
    for (auto& [key, owned] : engine.movers) {
        Body2D& body = *owned->body;
        b2Body& rigid = *owned->rigid;
        if (body.sleeping_) {
            if (rigid.IsAwake()) rigid.SetAwake(false);
            // Forces and moves given to a sleeping body are dropped, not saved for when it wakes.
            body.force_ = Vec2(0);
            body.moveTarget_.reset();
            continue;
        }
        if (!rigid.IsAwake()) rigid.SetAwake(true);
        if (rigid.GetType() == b2_staticBody) continue;
        // A trigger is told every step what stays in it, which a body asleep would no longer notice.
        rigid.SetSleepingAllowed(!HasSensor(rigid));
        Vec2 velocity = body.velocity_;
        const Vec2 position = FromBox(rigid.GetPosition());
        // Picks the velocity that arrives in one step: with a step of 0.02, a target 0.1 away
        // needs 5. The freezes and the speed limit below apply to it too, so a far target may not
        // be reached.
        if (body.moveTarget_) velocity = (*body.moveTarget_ - position) / step;
        if (body.freezePositionX) velocity.x = 0;
        if (body.freezePositionY) velocity.y = 0;
        if (const float fastest = std::max(settings.maxTranslationSpeed, 0.f); glm::length(velocity) > fastest)
            velocity = Normalized(velocity) * fastest;
        rigid.SetLinearVelocity(ToBox(velocity));
        rigid.SetAngularVelocity(body.freezeRotation ? 0 : body.angularVelocity_ * degToRad);
        if (body.force_ != Vec2(0)) rigid.ApplyForceToCenter(ToBox(body.force_), false);
        // Keeps the body's own velocity, not the one made for the move or cut by the limit.
        before[&body] = {position, body.velocity_, body.moveTarget_.has_value()};
        body.force_ = Vec2(0);
        body.moveTarget_.reset();
    }

    engine.world.SetGravity(ToBox(settings.gravity));
    engine.world.Step(step, std::max(settings.velocityIterations, 1), positionIterations);

    for (auto& [key, owned] : engine.movers) {
        Body2D& body = *owned->body;
        b2Body& rigid = *owned->rigid;
        const auto was = before.find(&body);
        if (was != before.end()) {
            Vec2 position = FromBox(rigid.GetPosition());
            Vec2 velocity = FromBox(rigid.GetLinearVelocity());
            // A zero velocity going in is not enough, since gravity, forces and contacts act
            // during the step; the frozen coordinate is put back afterwards.
            if (body.freezePositionX) position.x = was->second.position.x, velocity.x = 0;
            if (body.freezePositionY) position.y = was->second.position.y, velocity.y = 0;
            // A move by hand leaves the velocity that the body had, or none on a kinematic body.
            if (was->second.moved) velocity = body.IsKinematic() ? Vec2(0) : was->second.velocity;
            rigid.SetTransform(ToBox(position), rigid.GetAngle());
            rigid.SetLinearVelocity(ToBox(velocity));
        }
        // Static and disabled bodies keep the sleeping state that they had.
        if (rigid.GetType() != b2_staticBody && rigid.IsEnabled()) body.sleeping_ = !rigid.IsAwake();
    }
    // Placements go first, so that listeners find the objects where this step left them.
    WriteBack();
    ReportTouches();
}

void Simulation2D::WriteBack() {
    for (auto& [key, owned] : engine_->movers) {
        Engine::Mover& mover = *owned;
        Body2D& body = *mover.body;
        const b2Body& rigid = *mover.rigid;
        if (rigid.GetType() == b2_staticBody || !rigid.IsEnabled()) continue;
        body.velocity_ = FromBox(rigid.GetLinearVelocity());
        body.angularVelocity_ = rigid.GetAngularVelocity() / degToRad;
        // A body asleep has its velocity copied, but its object is left alone and its placement
        // version does not change.
        if (!rigid.IsAwake()) continue;
        Object& object = body.GetObject();
        const Vec3 position = object.Position();
        const Vec3 angles = object.EulerAngles();
        // The plane holds only x and y, so the object's depth is carried over, as are its turns
        // about x and y below.
        object.SetPosition({FromBox(rigid.GetPosition()), position.z});
        if (!body.freezeRotation) object.SetEulerAngles({angles.x, angles.y, rigid.GetAngle() / degToRad});
        // Taken after the writes above; an older version would make the next SyncBodies take them
        // for an outside move.
        mover.writtenVersion = object.PlacementVersion();
    }
}

void Simulation2D::ReportTouches() {
    Contacts<Collider2D> now;
    for (b2Contact* contact = engine_->world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const auto* a = reinterpret_cast<const Engine::Piece*>(contact->GetFixtureA()->GetUserData().pointer);
        const auto* b = reinterpret_cast<const Engine::Piece*>(contact->GetFixtureB()->GetUserData().pointer);
        // Two pieces can share several contacts, as a concave outline has many fixtures; `a == b`
        // drops those within one collider.
        if (!a || !b || !a->collider || !b->collider || a == b) continue;
        AddContact(now, *a->collider, a->generation, *b->collider, b->generation);
    }
    // The new touches are stored before any listener is called, and the report works on local
    // copies, so a listener cannot change the lists being walked.
    const auto previous = std::exchange(touching_, now);
    static constexpr ContactOperations<Collider2D, TriggerListener2D, ContactListener2D> operations{
        &TriggerListener2D::OnTriggerEnter2D, &TriggerListener2D::OnTriggerStay2D, &TriggerListener2D::OnTriggerExit2D,
        &ContactListener2D::OnCollisionEnter2D, &ContactListener2D::OnCollisionExit2D};
    ReportContacts(previous, now, [](ContactChange change, Collider2D& collider, Collider2D& other) {
        const auto body = Body2D::Of(collider);
        TellOfChange(operations, change, collider.GetObject(), body ? &body->GetObject() : nullptr, other);
    });
}

}  // namespace host
