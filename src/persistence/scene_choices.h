#pragma once

namespace PW {

class NavigationMesh;
class SceneSettings;
class SortingMap;
class TintMap;

// Each makes a new choice in a scene's settings, and lets what depends on it catch up.

void ChangeNavMesh(SceneSettings& settings, NavigationMesh& navMesh);
void ChangeSortingMap(SceneSettings& settings, SortingMap& sortingMap);
void ChangeTintMap(SceneSettings& settings, TintMap& tintMap);

}  // namespace PW
