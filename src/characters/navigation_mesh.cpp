/*
 * Holds the walkable areas that navigation engines work on, plus a collider that can be switched.
 * An area finds no routes itself: turning it on or changing its holes hands it to the engine from
 * NavigationManager::ActiveEngine, which does the rebuilding. The shared base hides or shows the
 * picture, registers with the state handler and stops 3D colliders from bumping into the area.
 * Areas are switched off by moving their object to another layer, whose name comes from the
 * settings.
 */
#include "characters/navigation_mesh.h"
#include "host/objects/fields.h"

#include <algorithm>

#include "characters/collision.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "core/enums.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/physics2d/collider2d.h"
#include "host/physics3d/collider3d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/mesh.h"
#include "persistence/remember_nav_mesh_2d.h"

namespace PW {

// The base of walkable areas

void NavMeshBase::Describe(host::Type<NavMeshBase>& type) {
    type.About("The base of walkable areas and obstacles: shapes that steer routes but are not seen.");
    PW_FIELDS(type, disableRenderer, ignoreCollisions);
    type.Operation("Hide", &NavMeshBase::Hide).Operation("Show", &NavMeshBase::Show);
    type.About("disableRenderer", "its picture is hidden when the scene starts")
        .About("ignoreCollisions", "3D colliders do not bump into it");
}

host::Ref<host::Collider3D> NavMeshBase::Collider() const { return GetComponent<host::Collider3D>(); }

void NavMeshBase::BaseAwake() {
    if (disableRenderer) Hide();
}

void NavMeshBase::OnEnable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
}

// OnEnable does nothing while there is no state handler, so registration is tried again at start.
void NavMeshBase::OnStart() { OnEnable(); }

void NavMeshBase::OnDisable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Unregister(this);
}

void NavMeshBase::Hide() {
    if (const auto renderer = GetComponent<host::Renderer>()) renderer->SetEnabled(false);
}

void NavMeshBase::Show() {
    const auto renderer = GetComponent<host::Renderer>();
    if (!renderer) return;
    renderer->SetEnabled(true);
    const auto meshRenderer = renderer.As<host::MeshRenderer>();
    const auto collider = Collider();
    // The picture takes its mesh from the collider, so what is shown is the shape that physics
    // uses. Without a collider mesh the renderer keeps the one it has.
    if (meshRenderer && collider && collider->GetForm().mesh) meshRenderer->mesh = collider->GetForm().mesh;
}

void NavMeshBase::IgnoreNavMeshCollisions() {
    std::vector<host::Ref<host::Collider3D>> colliders;
    for (host::Collider3D* collider : host::Collider3D::All()) colliders.emplace_back(collider);
    IgnoreNavMeshCollisions(colliders);
}

void NavMeshBase::IgnoreNavMeshCollisions(const std::vector<host::Ref<host::Collider3D>>& allColliders) {
    if (!ignoreCollisions) return;
    const auto own = Collider();
    if (!own || !own->IsEnabled() || !GetObject().IsActive() || own->isTrigger) return;
    // Pairs are settled once, for colliders that are enabled and active now. One that is switched
    // on later is not covered until this runs again.
    for (const auto& other : allColliders) {
        if (!other || other.Get() == own.Get() || !other->IsEnabled() || !other->GetObject().IsActive() ||
            other->isTrigger)
            continue;
        host::Physics3D::IgnoreCollision(*own, *other);
    }
}

void NavMeshSegment::OnWake() {
    // Hiding comes before the checks, so it happens under any navigation method; the layer change
    // below is for EngineNavigation alone.
    BaseAwake();
    const auto sceneSettings = KickStarter::sceneSettings();
    const auto settings = KickStarter::settingsManager();
    if (!sceneSettings || !settings || sceneSettings->navigationMethod != PW_NavigationMethod::EngineNavigation) return;
    const int layer = host::Layers::Find(settings->navMeshLayer);
    // A negative number means that no layer has that name, and the object then stays on its
    // present layer.
    if (layer < 0) {
        PWDebug::LogWarning("No 'NavMesh' layer exists - please define one in the Tags Manager.", this);
    } else {
        GetObject().SetLayer(layer);
    }
}

// The 2D walkable area

void NavigationMesh::Describe(host::Type<NavigationMesh>& type) {
    type.About(
        "A floor to walk on: with a trigger PolygonShape2D on the NavMesh layer, named by SceneSettings' navMesh.");
    type.Base<NavMeshBase>();
    PW_FIELDS(type, polygonColliderHoles, characterEvasion, characterEvasionPoints, characterEvasionYScale, accuracy,
              gizmoColour, upDirection);
    type.Operation("TurnOn", &NavigationMesh::TurnOn)
        .Operation("TurnOff", &NavigationMesh::TurnOff)
        .Operation("ResetHoles", &NavigationMesh::ResetHoles);
    type.About("polygonColliderHoles", "shapes cut out of the walkable area")
        .About("characterEvasion", "which characters walkers go round: none, only those standing still, or all")
        .About("characterEvasionPoints", "how many points round a character a route may pass through")
        .About("characterEvasionYScale", "how much flatter than wide the area round a character is, 1 for round")
        .About("accuracy", "how closely routes follow the area's edges, from 0 to 1")
        .About("gizmoColour", "kept for editing tools; the game does not read it")
        .About("upDirection", "which way is up for 3D ground");
}

const std::vector<host::Ref<host::PolygonShape2D>>& NavigationMesh::PolygonCollider2Ds() {
    // The list is kept once it holds something, so a polygon added to the object later is not
    // noticed. An empty result is not kept and is looked up again on the next call.
    if (polygonCollider2Ds.empty()) polygonCollider2Ds = GetComponents<host::PolygonShape2D>();
    return polygonCollider2Ds;
}

int NavigationMesh::OriginalPathCount(int polygon) {
    const auto& polygons = PolygonCollider2Ds();
    // Counts are read from the live shapes the first time they are asked for and then frozen, so
    // the first call has to come before holes are added as paths. If a polygon has 1 path then and
    // 3 after two holes went in, the answer is still 1. An empty slot in the list also counts as
    // 1.
    if (originalPathCounts_.size() < polygons.size()) {
        for (std::size_t i = originalPathCounts_.size(); i < polygons.size(); ++i)
            originalPathCounts_.push_back(polygons[i] ? polygons[i]->PathCount() : 1);
    }
    if (polygon < 0 || polygon >= static_cast<int>(originalPathCounts_.size())) return 1;
    return originalPathCounts_[polygon];
}

void NavigationMesh::TurnOn() {
    const auto engine = NavigationManager::ActiveEngine();
    if (!engine) return;
    // The engine takes on the area first and cuts its holes second, so holes listed before the
    // area was turned on are applied as well.
    engine->TurnOn(this);
    engine->ResetHoles(this);
}

void NavigationMesh::TurnOff() {
    // Only the layer changes here: the collider stays enabled and the engine is not told. If the
    // layer name is not found, the area stays where it is.
    if (const auto settings = KickStarter::settingsManager()) {
        const int layer = host::Layers::Find(settings->deactivatedLayer);
        if (layer >= 0) GetObject().SetLayer(layer);
    }
}

void NavigationMesh::AddHole(host::PolygonShape2D* newHole) {
    if (!newHole) return;
    // A shape is listed once at most through this method, so the single erase in RemoveHole is
    // enough to take it out again.
    const bool listed =
        std::ranges::any_of(polygonColliderHoles, [&](const auto& hole) { return hole.Get() == newHole; });
    if (listed) return;
    polygonColliderHoles.emplace_back(newHole);
    // Editing the list alone does not alter the walkable area; the engine has to rebuild it. The
    // warning below does not undo the change, which holds for the running scene.
    ResetHoles();
    if (!GetComponent<RememberNavMesh2D>())
        PWDebug::LogWarning("Changes to " + GetObject().Name() +
                                "'s holes will not be saved because it has no RememberNavMesh2D script",
                            this);
}

void NavigationMesh::RemoveHole(host::PolygonShape2D* oldHole) {
    const auto found =
        std::ranges::find_if(polygonColliderHoles, [&](const auto& hole) { return hole.Get() == oldHole; });
    if (found == polygonColliderHoles.end()) return;
    // Erase before rebuilding, or the engine would still find the old hole in the list and cut it
    // again.
    polygonColliderHoles.erase(found);
    ResetHoles();
}

void NavigationMesh::ResetHoles() {
    // Without an engine there is nothing to rebuild, and characters walk straight.
    if (const auto engine = NavigationManager::ActiveEngine()) engine->ResetHoles(this);
}

// A switchable collider

void _Collision::Describe(host::Type<_Collision>& type) {
    type.About("A collider that actions can turn on and off.");
    PW_FIELDS(type, controlsObjectLayer);
    type.About("controlsObjectLayer",
               "TurnOn also moves it to the settings' hotspotLayer; TurnOff always to deactivatedLayer");
    type.Operation("TurnOn", &_Collision::TurnOn).Operation("TurnOff", &_Collision::TurnOff);
}

void _Collision::Switch(bool on) {
    // The 3D collider comes first: a 2D one is switched only when the object has no 3D collider.
    // With neither, the layer step below still runs.
    if (const auto collider = GetComponent<host::Collider3D>()) {
        collider->SetEnabled(on);
    } else if (const auto collider2D = GetComponent<host::Collider2D>()) {
        collider2D->SetEnabled(on);
    }
    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    if (on && !controlsObjectLayer) return;
    const int layer = host::Layers::Find(on ? settings->hotspotLayer : settings->deactivatedLayer);
    if (layer >= 0) GetObject().SetLayer(layer);
}

}  // namespace PW
