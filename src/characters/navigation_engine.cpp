/*
 * Supplies the plain behaviour and the shared helpers that route finders derive from. On its own
 * it walks straight to the target, while a derived engine overrides the single-target route and
 * the version for several targets chains whatever that gives. The helpers find the active mesh,
 * the layers to query and random points around a place.
 */
#include "characters/navigation_engine.h"

#include <cmath>

#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/math/random.h"

namespace PW {

std::vector<host::Vec3> NavigationEngine::GetPointsArray(host::Vec3 /*startPosition*/, host::Vec3 targetPosition,
                                                         Char* /*_char*/) {
    return {targetPosition};
}

std::vector<host::Vec3> NavigationEngine::GetPointsArray(host::Vec3 startPosition,
                                                         const std::vector<host::Vec3>& targetPositions, Char* _char) {
    // No targets is treated as a route to the start itself, so the answer still comes from the
    // engine's own single-target search.
    if (targetPositions.empty()) return GetPointsArray(startPosition, startPosition, _char);

    std::vector<host::Vec3> points;
    host::Vec3 from = startPosition;
    for (const host::Vec3& target : targetPositions) {
        // The call is virtual, so the legs follow the derived engine's routes. A leg that begins
        // where the last one ended doesn't repeat that point.
        for (const host::Vec3& point : GetPointsArray(from, target, _char)) {
            if (points.empty() || !host::Approximately(point, points.back())) points.push_back(point);
        }
        // The next leg starts at the requested target, even where the route ended at a corrected
        // point.
        from = target;
    }
    return points;
}

host::Vec3 NavigationEngine::GetPointNear(host::Vec3 point, float /*minDistance*/, float /*maxDistance*/) {
    // A follower walks to whatever this gives, so the point itself is the safe answer.
    return point;
}

host::Ref<NavigationMesh> NavigationEngine::ActiveNavMesh() {
    const auto sceneSettings = KickStarter::sceneSettings();
    return sceneSettings ? sceneSettings->navMesh : nullptr;
}

host::LayerMask NavigationEngine::NavMeshMask() {
    const auto settings = KickStarter::settingsManager();
    // With no layer named, queries look at everything instead of finding nothing.
    if (!settings || settings->navMeshLayer.empty()) return host::LayerMask::All();
    return host::LayerMask::Named(settings->navMeshLayer);
}

void NavigationEngine::MoveToNavMeshLayer(NavigationMesh& navMesh) {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    const int layer = host::Layers::Find(settings->navMeshLayer);
    // A negative number means that the layer doesn't exist, and the mesh then stays on the layer
    // it has.
    if (layer < 0) {
        PWDebug::LogError("Can't find layer " + settings->navMeshLayer +
                              " - please define it in Engine's Tags Manager (Edit -> Project settings -> Tags and "
                              "Layers).",
                          &navMesh);
        return;
    }
    navMesh.GetObject().SetLayer(layer);
}

host::Vec3 NavigationEngine::RandomPointAround(host::Vec3 point, float minDistance, float maxDistance) {
    const host::Vec2 direction = host::Random::InsideUnitCircle();
    const float distance = host::Random::Range(minDistance, maxDistance);
    // A 2D level lies in x and y. Otherwise the ground is x and z, so the circle's y becomes z and
    // the height is kept.
    if (SceneSettings::IsEngine2D()) return point + host::Vec3(direction * distance, 0);
    return point + host::Vec3(direction.x, 0, direction.y) * distance;
}

}  // namespace PW
