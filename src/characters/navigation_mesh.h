#pragma once

#include <vector>

#include "characters/nav_mesh_base.h"

namespace host {
class PolygonShape2D;
}

namespace PW {

enum class CharacterEvasion { None, OnlyStationaryCharacters, AllCharacters };
enum class CharacterEvasionPoints { Four, Eight, Sixteen };

/// A walkable area: the 2D polygons of its object, or its 3D mesh collider. One is active at a time.
class NavigationMesh : public NavMeshBase {
public:
    static void Describe(host::Type<NavigationMesh>& type);

    std::vector<host::Ref<host::PolygonShape2D>> polygonColliderHoles;  ///< Cut out of the first polygon.
    CharacterEvasion characterEvasion = CharacterEvasion::OnlyStationaryCharacters;
    CharacterEvasionPoints characterEvasionPoints = CharacterEvasionPoints::Four;
    float characterEvasionYScale = 1;
    float accuracy = 1;       ///< 0..1.
    host::Color gizmoColour;  ///< For editing tools only.
    host::Vec3 upDirection{0, 1, 0};

    void TurnOn();
    void TurnOff();
    void AddHole(host::PolygonShape2D* newHole);
    void RemoveHole(host::PolygonShape2D* oldHole);
    void ResetHoles();

    host::Vec3 UpDirection() const { return upDirection; }
    const std::vector<host::Ref<host::PolygonShape2D>>& PolygonCollider2Ds();
    /// How many paths that polygon was authored with, before any hole was added; 1 when there is no such polygon.
    int OriginalPathCount(int polygon = 0);

private:
    std::vector<host::Ref<host::PolygonShape2D>> polygonCollider2Ds;
    std::vector<int> originalPathCounts_;
};

}  // namespace PW
