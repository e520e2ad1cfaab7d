#include "persistence/scene_choices.h"

#include "characters/navigation_mesh.h"
#include "characters/sorting_map.h"
#include "core/scene_settings.h"
#include "scene_objects/follow_tint_map.h"
#include "scene_objects/tint_map.h"

namespace PW {

void ChangeNavMesh(SceneSettings& settings, NavigationMesh& navMesh) {
    if (settings.navMesh) settings.navMesh->TurnOff();
    navMesh.TurnOn();
    settings.navMesh = &navMesh;
    // Again, now that it is the scene's own, so that the navigation engine rebuilds from it.
    navMesh.TurnOff();
    navMesh.TurnOn();
}

void ChangeSortingMap(SceneSettings& settings, SortingMap& sortingMap) {
    settings.sortingMap = &sortingMap;
    settings.UpdateAllSortingMaps();
}

void ChangeTintMap(SceneSettings& settings, TintMap& tintMap) {
    settings.tintMap = &tintMap;
    for (const auto& follower : host::FindAll<FollowTintMap>()) follower->ResetTintMap();
}

}  // namespace PW
