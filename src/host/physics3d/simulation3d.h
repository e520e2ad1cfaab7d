#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "host/objects/contacts.h"
#include "host/objects/world.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/physics3d.h"

namespace host {

struct Solid;

/// The run's 3D simulation: it mirrors the enabled colliders, bodies and joints, steps them every
/// physics step and answers the queries of `Physics3D`. It is made by the first 3D collider or body
/// to be enabled, and a step without any body or character controller costs nothing.
class Simulation3D : public Service {
public:
    static Simulation3D& Get() { return PerRun<Simulation3D>(); }

    Simulation3D();
    ~Simulation3D() override;

    void Run(Phase phase) override;

    void Enlist(Body3D& body) { bodies_.Add(&body); }
    void Dismiss(Body3D& body) { bodies_.Remove(&body); }
    void Enlist(FixedJoint& joint) { joints_.Add(&joint); }
    void Dismiss(FixedJoint& joint) { joints_.Remove(&joint); }
    /// The enabled body nearest above the collider, if any.
    Body3D* BodyOf(const Collider3D& collider) const;

    /// Brings the mirror up to date with the objects, as a query or a step needs.
    void Sync();

    /// With `radius` 0 a ray. The nearest first; only the nearest unless `all`.
    std::vector<Hit3D> Cast(const Ray& ray, float radius, float length, LayerMask mask, Triggers triggers, bool all);
    std::vector<Ref<Collider3D>> Overlap(Vec3 centre, float radius, LayerMask mask, Triggers triggers);
    /// Moves the controller's object as far as it can go; says whether it ended on the ground.
    bool Move(CharacterController& controller, Vec3 motion);

    void SetIgnored(const Collider3D& a, const Collider3D& b, bool ignore);
    bool IsIgnored(const Collider3D* a, const Collider3D* b) const;

    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity) { gravity_ = gravity; }

private:
    struct Engine;
    using Pair = std::pair<const Collider3D*, const Collider3D*>;

    static Pair Ordered(const Collider3D* a, const Collider3D* b) { return a < b ? Pair(a, b) : Pair(b, a); }

    void SyncSolids();
    /// Takes the solids of colliders no longer enabled out of the simulation.
    std::vector<std::shared_ptr<Solid>> RetireSolids();
    void SyncSolid(Collider3D& collider);
    void RebuildSolid(Solid& solid, Collider3D::Form form, Body3D* body, bool isController);
    void PlaceSolid(Solid& solid, bool isController);
    /// Rebuilds the compound shapes of bodies whose parts changed.
    void ReshapeMovers();
    void SyncBodySettings();
    void SyncBodies();
    void SyncJoints();
    void Step();
    void WriteBack();
    void BreakJoints();
    void ReportTouches();
    /// How often the collider and its body have been enabled.
    Enablings EnablingsOf(const Collider3D& collider) const;

    std::unique_ptr<Engine> engine_;
    Registry<Body3D> bodies_;
    Registry<FixedJoint> joints_;
    std::map<Pair, std::pair<Ref<Collider3D>, Ref<Collider3D>>> ignored_;
    Contacts<Collider3D> touching_;
    Vec3 gravity_{0, -9.81f, 0};
};

}  // namespace host
