#pragma once

#include <vector>

#include "host/objects/object.h"

namespace host {
class Collider3D;
}

namespace PW {

/// The base of the walkable areas and obstacles: shapes that steer routes, but are neither seen nor bumped into.
class NavMeshBase : public host::Component {
public:
    static void Describe(host::Type<NavMeshBase>& type);

    bool disableRenderer = true;
    bool ignoreCollisions = true;

    host::Ref<host::Collider3D> Collider() const;
    void Hide();
    void Show();
    /// With every collider of the scene.
    void IgnoreNavMeshCollisions();
    void IgnoreNavMeshCollisions(const std::vector<host::Ref<host::Collider3D>>& allColliders);

protected:
    void OnWake() override { BaseAwake(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void BaseAwake();
};

/// A piece of 3D ground for the host's navigation.
class NavMeshSegment : public NavMeshBase {
public:
    static void Describe(host::Type<NavMeshSegment>& type);

protected:
    void OnWake() override;
};

/// Something that the host's navigation leads round.
class StaticObstacle : public NavMeshBase {
public:
    static void Describe(host::Type<StaticObstacle>& type);
};

}  // namespace PW
