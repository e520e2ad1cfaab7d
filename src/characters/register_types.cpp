/*
 * Registers the character types with the host's type registry, each under a string name that is
 * spelled like its class. RegisterCharacterTypes is the entry point; it adds the components and
 * data types, then hands the same registry to the functions for actions and tracks. The
 * descriptions of two small walkable-ground types, which add no fields to their base, are here
 * too.
 */
#include "characters/register_types.h"

#include "characters/anim_engines.h"
#include "characters/char.h"
#include "characters/collision.h"
#include "characters/follow_sorting_map.h"
#include "characters/footstep_sounds.h"
#include "characters/marker.h"
#include "characters/nav_mesh_base.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_engine_polygon_collider.h"
#include "characters/navigation_engines_3d.h"
#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "characters/npc.h"
#include "characters/paths.h"
#include "characters/player.h"
#include "characters/player_movement.h"
#include "characters/player_prefab.h"
#include "characters/player_start.h"
#include "characters/sorting_map.h"
#include "host/objects/type.h"

namespace PW {

// Declared here and not in a header, so the signatures must match the definitions exactly; a
// difference would declare another overload and fail at link time.
void RegisterCharacterActions(host::TypeRegistry& types);
void RegisterCharacterTracks(host::TypeRegistry& types);

// A new character type needs its header above and a line here. The names are plain strings that
// the compiler does not check against the class, so renaming a class leaves its registered name as
// it was.
void RegisterCharacterTypes(host::TypeRegistry& types) {
    types.Add<Char>("Char");
    types.Add<NPC>("NPC");
    types.Add<Player>("Player");
    types.Add<PlayerPrefab>("PlayerPrefab");
    types.Add<PlayerMovement>("PlayerMovement");
    types.Add<ClickMarker>("ClickMarker");
    types.Add<Paths>("Paths");
    types.Add<Marker>("Marker");
    types.Add<PlayerStart>("PlayerStart");
    types.Add<SortingMap>("SortingMap");
    types.Add<FollowSortingMap>("FollowSortingMap");
    types.Add<FootstepSounds>("FootstepSounds");
    types.Add<Expression>("Expression");
    types.Add<NavigationManager>("NavigationManager");
    types.Add<NavMeshBase>("NavMeshBase");
    types.Add<NavigationMesh>("NavigationMesh");
    types.Add<NavMeshSegment>("NavMeshSegment");
    types.Add<StaticObstacle>("StaticObstacle");
    types.Add<_Collision>("_Collision");

    types.Add<NavigationEngine_PolygonCollider>("NavigationEngine_PolygonCollider");
    types.Add<NavigationEngine_meshCollider>("NavigationEngine_meshCollider");
    types.Add<NavigationEngine_EngineNavigation>("NavigationEngine_EngineNavigation");
    types.Add<NavMeshAgentIntegration>("NavMeshAgentIntegration");

    types.Add<AnimEngine_SpritesEngine>("AnimEngine_SpritesEngine");
    types.Add<AnimEngine_SpritesEngineComplex>("AnimEngine_SpritesEngineComplex");
    types.Add<AnimEngine_SpritesTilepack>("AnimEngine_SpritesTilepack");
    types.Add<AnimEngine_Legacy>("AnimEngine_Legacy");
    types.Add<AnimEngine_Statemotion>("AnimEngine_Statemotion");

    // Both receive the registry after the types above have been added to it.
    RegisterCharacterActions(types);
    RegisterCharacterTracks(types);
}

}  // namespace PW

namespace PW {

// Names NavMeshBase as the base and adds only the summary text.
void NavMeshSegment::Describe(host::Type<NavMeshSegment>& type) {
    type.Base<NavMeshBase>().About("A piece of walkable 3D ground.");
}

}  // namespace PW

namespace PW {

void StaticObstacle::Describe(host::Type<StaticObstacle>& type) {
    type.Base<NavMeshBase>().About("Something that routes on the 3D ground lead round.");
}

}  // namespace PW
