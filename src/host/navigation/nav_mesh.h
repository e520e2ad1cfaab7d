#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/objects/layers.h"
#include "host/objects/object.h"

namespace host {

/// Makes the ground of a 3D scene walkable. Its mesh is built, on the first question after it is
/// enabled, from the solid 3D colliders that neither a body nor a character controller moves.
class NavMeshSurface : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type);

    LayerMask layers = LayerMask::All();
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float maxSlope = 45;

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

/// Questions about the walkable ground of the surface that was enabled last.
class NavMesh {
public:
    /// The corners from start to end, both included; to the nearest reachable point when the end is
    /// cut off. Nothing when either is not on, or just above, the ground.
    static std::optional<std::vector<Vec3>> CalculatePath(Vec3 start, Vec3 end);
    /// The nearest point of the ground within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    /// Where a straight walk is stopped; nothing when the way is clear.
    static std::optional<Vec3> Raycast(Vec3 start, Vec3 end);
};

/// Walks its object over the ground to a destination, while enabled.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    float speed = 3.5f;
    float angularSpeed = 360;  ///< Degrees a second at which it turns to face its way; 0 for not at all.
    float stoppingDistance = 0;

    /// False when there is no way there.
    bool SetDestination(Vec3 destination);
    void ResetPath() { corners_.clear(); }
    /// Puts it on the ground nearest to `position`, and forgets its path.
    void Warp(Vec3 position);
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity_; }

private:
    void OnFrame() override;

    std::vector<Vec3> corners_;  ///< Those still ahead.
    Vec3 velocity_{0};
};

}  // namespace host
