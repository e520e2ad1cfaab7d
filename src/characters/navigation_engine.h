#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/objects/layers.h"
#include "host/objects/object.h"

namespace PW {

class Char;
class NavigationMesh;

/// Finds routes through a scene. A game's own engine derives from this, and is registered under the
/// name in the scene's `customNavigationClass`.
class NavigationEngine : public host::Record {
public:
    bool is2D = false;

    virtual void OnReset(NavigationMesh* /*navMesh*/) {}
    /// The points to walk through, without the start.
    virtual std::vector<host::Vec3> GetPointsArray(host::Vec3 startPosition, host::Vec3 targetPosition,
                                                   Char* _char = nullptr);
    /// The same by way of several targets.
    std::vector<host::Vec3> GetPointsArray(host::Vec3 startPosition, const std::vector<host::Vec3>& targetPositions,
                                           Char* _char = nullptr);
    /// A random point that can be walked to from `point`.
    virtual host::Vec3 GetPointNear(host::Vec3 point, float minDistance, float maxDistance);
    /// The name of its ready-made walkable area.
    virtual std::string GetPrefabName() const { return {}; }
    virtual void TurnOn(NavigationMesh* /*navMesh*/) {}
    virtual void ResetHoles(NavigationMesh* /*navMesh*/) {}
    virtual bool RequiresNavMeshGameObject() const { return false; }

protected:
    static host::Ref<NavigationMesh> ActiveNavMesh();
    static host::LayerMask NavMeshMask();
    static void MoveToNavMeshLayer(NavigationMesh& navMesh);
    /// A random point on the level, between the two distances from `point`.
    static host::Vec3 RandomPointAround(host::Vec3 point, float minDistance, float maxDistance);
};

}  // namespace PW
