#pragma once

#include <optional>
#include <vector>

#include "characters/navigation_engine.h"
#include "host/objects/object.h"

namespace host {
class Collider3D;
class NavMeshAgent;
}  // namespace host

namespace PW {

class Char;

/// Finds 3D routes over the corners of the mesh collider that marks the walkable floor.
class NavigationEngine_meshCollider : public NavigationEngine {
public:
    static void Describe(host::Type<NavigationEngine_meshCollider>& type);
    void OnReset(NavigationMesh* navMesh) override;
    std::vector<host::Vec3> GetPointsArray(host::Vec3 startPosition, host::Vec3 targetPosition,
                                           Char* _char = nullptr) override;
    using NavigationEngine::GetPointsArray;
    host::Vec3 GetPointNear(host::Vec3 point, float minDistance, float maxDistance) override;
    std::string GetPrefabName() const override { return "NavMesh"; }
    void TurnOn(NavigationMesh* navMesh) override;
    void ResetHoles(NavigationMesh* navMesh) override;
    bool RequiresNavMeshGameObject() const override { return true; }

    /// Whether the last search had to give up.
    bool PathFailed() const { return pathFailed; }

private:
    host::Ref<host::Collider3D> Floor() const;
    std::optional<host::Vec3> GroundUnder(host::Vec3 point) const;
    host::Vec3 GetNearestToMesh(host::Vec3 point) const;
    bool IsLineClear(host::Vec3 from, host::Vec3 to) const;
    /// Where a straight walk from `from` leaves the floor; `to` when it does not.
    host::Vec3 GetLineBreak(host::Vec3 from, host::Vec3 to) const;
    std::vector<host::Vec3> FindComplexPath(host::Vec3 start, host::Vec3 goal);
    std::vector<host::Vec3> Shorten(std::vector<host::Vec3> points) const;
    std::vector<host::Vec3> Corners() const;

    bool pathFailed = false;
    host::Vec3 upDirection{0, 1, 0};
};

/// Asks the host's navigation for routes over its walkable ground.
class NavigationEngine_EngineNavigation : public NavigationEngine {
public:
    static void Describe(host::Type<NavigationEngine_EngineNavigation>& type);
    std::vector<host::Vec3> GetPointsArray(host::Vec3 startPosition, host::Vec3 targetPosition,
                                           Char* _char = nullptr) override;
    using NavigationEngine::GetPointsArray;
    host::Vec3 GetPointNear(host::Vec3 point, float minDistance, float maxDistance) override;
    std::string GetPrefabName() const override { return "NavMeshSegment"; }
    void TurnOn(NavigationMesh* navMesh) override;

private:
    /// The nearest ground that a search round the point finds, reaching no further than `distance`; the
    /// point itself when there is none.
    static host::Vec3 SnapToGround(host::Vec3 point, float distance);
};

/// Lets the host's navigation agent on its object walk the character along the host's routes.
class NavMeshAgentIntegration : public host::Component {
public:
    static void Describe(host::Type<NavMeshAgentIntegration>& type);

    /// A teleport of the character puts the agent there too.
    void OnTeleport();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnFrame() override;

    host::Ref<host::NavMeshAgent> agent;
    host::Ref<Char> character;
    float originalSpeed = 0;
    float stoppingDistance = 0;  ///< The agent's own, kept for the last node.
};

}  // namespace PW
