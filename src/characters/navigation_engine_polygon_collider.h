#pragma once

#include <vector>

#include "characters/navigation_engine.h"
#include "characters/route_graph.h"
#include "characters/walkable_area.h"

namespace host {
class Collider2D;
class PolygonShape2D;
}  // namespace host

namespace PW {

/// Finds 2D routes over the polygons of the active walkable area: a graph of the corners that can
/// see each other, searched for the shortest way. Standing characters may cut small polygons out of
/// the first polygon, so that others walk round them.
class NavigationEngine_PolygonCollider : public NavigationEngine {
public:
    static void Describe(host::Type<NavigationEngine_PolygonCollider>& type);
    void OnReset(NavigationMesh* navMesh) override;
    std::vector<host::Vec3> GetPointsArray(host::Vec3 startPosition, host::Vec3 targetPosition,
                                           Char* _char = nullptr) override;
    using NavigationEngine::GetPointsArray;
    host::Vec3 GetPointNear(host::Vec3 point, float minDistance, float maxDistance) override;
    std::string GetPrefabName() const override { return "NavMesh2D"; }
    void TurnOn(NavigationMesh* navMesh) override;
    void ResetHoles(NavigationMesh* navMesh) override { ResetHoles(navMesh, true); }
    bool RequiresNavMeshGameObject() const override { return true; }

    /// Restores the polygons' authored paths and appends the holes; with `rebuild`, their corner lists and graphs.
    void ResetHoles(NavigationMesh* navMesh, bool rebuild);
    /// The corners of one polygon, in the world, as the last reset found them.
    const std::vector<host::Vec2>& VertexData(int polygon) const;

private:
    struct Ends {
        host::Vec2 start, target;
        int polygon = 0;
    };

    static void CalcSearchRadius(const NavigationMesh& navMesh, float& radius, float& step);
    WalkableArea Area(const NavigationMesh& navMesh) const;
    /// The caches describe the corners of this mesh, as it is now.
    bool CacheIsFor(const NavigationMesh& navMesh) const;
    Ends CorrectEnds(NavigationMesh& navMesh, host::Vec2 start, host::Vec2 target) const;
    host::Vec2 GetNearestToMesh(const NavigationMesh& navMesh, host::Vec2 point, const host::PolygonShape2D& polygon,
                                bool hasMultiple) const;
    static host::Vec2 GetNearestOffMesh(host::Vec2 point, const host::PolygonShape2D& polygon);
    void AddCharHoles(NavigationMesh& navMesh, const Char* charToExclude);
    void RebuildVertexArray(const host::PolygonShape2D& polygon, int polygonIndex);
    void CreateCache(const NavigationMesh& navMesh, int polygonIndex);

    /// What a polygon's cached graph was made from.
    struct CachedGround {
        std::vector<host::Vec2> points;
        WalkableArea area;
    };

    std::vector<std::vector<host::Vec2>> allVertexData;
    std::vector<WeightMatrix> allCachedGraphs;
    std::vector<CachedGround> cachedGrounds_;
    host::Ref<NavigationMesh> cachedMesh;
    float searchRadius = 0.02f;
    float searchStep = 0.04f;
};

}  // namespace PW
