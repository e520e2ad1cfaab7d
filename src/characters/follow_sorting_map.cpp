/*
 * Keeps an object's sprites in step with the area of a sorting map that it stands on, writing that
 * area's order or layer either to a sorting group or to the renderers gathered on waking. Starting
 * up, and each scene initialisation, first records the sprites' own orders and then picks the map.
 * UpdateRenderers does the regular work from that state, until one of the lock methods sets
 * lockSorting and puts in a fixed value. The same map also yields scale and speed factors, while
 * SetDepth shifts the object along one axis from a position recorded once.
 */
#include "characters/follow_sorting_map.h"
#include "host/objects/fields.h"

#include "characters/char.h"
#include "characters/sorting_map.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/render/renderer.h"

namespace PW {

void FollowSortingMap::Describe(host::Type<FollowSortingMap>& type) {
    type.About("Orders and scales its object's sprites by where it stands on a sorting map.");
    PW_FIELDS(type, lockSorting, affectChildren, followSortingMap, customSortingMap, offsetOriginal, livePreview);
    type.Operation("UpdateSortingMap", &FollowSortingMap::UpdateSortingMap)
        .Operation("LockSortingOrder", &FollowSortingMap::LockSortingOrder)
        .Operation("LockSortingLayer", &FollowSortingMap::LockSortingLayer)
        .Operation("SetDepth", &FollowSortingMap::SetDepth);
    type.About("lockSorting", "its order stays as it is")
        .About("affectChildren", "its children's sprites are sorted too")
        .About("followSortingMap", "it follows the scene's sorting map rather than customSortingMap")
        .About("customSortingMap", "the map that it follows instead")
        .About("offsetOriginal", "the sprites' own orders are added to the map's")
        .About("livePreview", "kept for editing tools; the game does not read it");
}

// Decides what later writes go to. A sorting group takes precedence, even with affectChildren off,
// and then no renderers are gathered.
void FollowSortingMap::OnWake() {
    sortingGroup = GetComponentInChildren<host::SortingGroup>(true);
    if (!sortingGroup) {
        renderers.clear();
        const auto own = GetComponent<host::Renderer>();
        if (affectChildren) {
            for (const auto& renderer : GetComponentsInChildren<host::Renderer>(true)) renderers.push_back(renderer);
        } else if (own) {
            renderers.push_back(own);
        }
        if (!own && !affectChildren)
            PWDebug::LogWarning(
                "FollowSortingMap on " + GetObject().Name() + " must be attached alongside a Renderer component.",
                this);
    }
    if (GetComponent<Char>()) {
        PWDebug::LogWarning("The 'Follow Sorting Map' component attached to the character '" + GetObject().Name() +
                                " is on the character's root - it should instead be placed on their sprite child.  "
                                "To prevent movement locking, the Follow Sorting Map has been disabled.",
                            this);
        // Disabling goes through OnDisable's counterpart to OnEnable, so a component on a
        // character's root does not stay in use.
        SetEnabled(false);
    }
}

void FollowSortingMap::OnEnable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
    EventManager::OnInitialiseScene().Subscribe(this, &FollowSortingMap::OnInitialiseScene);
}

void FollowSortingMap::OnStart() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
    SetOriginalOffsets();
    UpdateSortingMap();
    if (!sortingMap) PWDebug::Log(GetObject().Name() + " cannot find Sorting Map to follow!", this);
}

void FollowSortingMap::OnDisable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Unregister(this);
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
}

void FollowSortingMap::OnInitialiseScene() {
    SetOriginalOffsets();
    UpdateSortingMap();
}

// Runs its loop once at most when there are renderers: a second pass would read orders that
// ApplyOrder had already changed and add the map's order twice. A missing renderer still gets a 0,
// which keeps offsets and renderers matched by index.
void FollowSortingMap::SetOriginalOffsets() {
    if (!offsets.empty() || sortingGroup) return;
    for (const auto& renderer : renderers) offsets.push_back(offsetOriginal && renderer ? renderer->sortingOrder : 0);
}

// Uses local coordinates under a parent and world ones otherwise, the same choice that SetDepth
// makes when it writes the position back.
void FollowSortingMap::SetOriginalDepth() {
    const auto& object = GetObject();
    originalDepth = object.Parent() ? object.LocalPosition() : object.Position();
}

void FollowSortingMap::UpdateSortingMap() {
    host::Ref<SortingMap> wanted;
    if (followSortingMap) {
        if (const auto sceneSettings = KickStarter::sceneSettings()) wanted = sceneSettings->sortingMap;
    } else {
        wanted = customSortingMap;
    }
    // The depth test lets the first call through even when no map is found, so the axis and
    // starting position are recorded regardless. Later calls change the map but leave both as they
    // were.
    if (wanted.Get() != sortingMap.Get() || !depthSet) {
        sortingMap = wanted;
        if (!depthSet) {
            depthAxis = SceneSettings::IsTopDown() ? DepthAxis::Y : DepthAxis::Z;
            SetOriginalDepth();
            depthSet = true;
        }
    }
}

void FollowSortingMap::SetSortingMap(SortingMap* map) {
    const auto sceneSettings = KickStarter::sceneSettings();
    const SortingMap* sceneDefault = sceneSettings ? sceneSettings->sortingMap.Get() : nullptr;
    // With following off and no custom map, UpdateSortingMap settles on no map, and
    // UpdateRenderers then leaves the sprites as they are.
    if (!map) {
        customSortingMap = nullptr;
        followSortingMap = false;
    } else if (map != sceneDefault) {
        // A map of its own is used only while it no longer follows the scene's.
        customSortingMap = map;
        followSortingMap = false;
    } else {
        followSortingMap = true;
    }
    UpdateSortingMap();
}

// A group takes the order as given, without offsets. For separate renderers, a map order of 10 and
// an own order of 2 give 12, or 10 when withOffsets is false.
void FollowSortingMap::ApplyOrder(int order, bool withOffsets) {
    if (sortingGroup) {
        sortingGroup->sortingOrder = order;
        return;
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        const int offset = withOffsets && offsetOriginal && i < offsets.size() ? offsets[i] : 0;
        renderers[i]->sortingOrder = order + offset;
    }
}

void FollowSortingMap::ApplyLayer(const std::string& layer) {
    if (sortingGroup) {
        sortingGroup->sortingLayer = layer;
        return;
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        renderers[i]->sortingLayer = layer;
        // The layer now does the sorting, so each order goes back to the sprite's own, or to 0
        // without offsetOriginal, dropping whatever an order map had added.
        renderers[i]->sortingOrder = offsetOriginal && i < offsets.size() ? offsets[i] : 0;
    }
}

void FollowSortingMap::UpdateRenderers() {
    // The area is read below without a null check, so a map with no areas has to be turned away
    // here.
    if (lockSorting || !sortingMap || !CanSort() || sortingMap->sortingAreas.empty()) return;
    const SortingArea* area = sortingMap->GetAreaAt(GetObject().Position());
    if (sortingMap->mapType == SortingMapType::SortingLayer) {
        sortingLayer = area->layer;
        ApplyLayer(sortingLayer);
    } else {
        sortingOrder = area->order;
        ApplyOrder(sortingOrder, true);
    }
}

// Setting lockSorting stops UpdateRenderers from overwriting the order. The value is exact:
// offsets are left out.
void FollowSortingMap::LockSortingOrder(int order) {
    if (!CanSort()) return;
    lockSorting = true;
    sortingOrder = order;
    ApplyOrder(order, false);
}

void FollowSortingMap::LockSortingLayer(const std::string& layer) {
    if (!CanSort()) return;
    lockSorting = true;
    sortingLayer = layer;
    // ApplyLayer is not used here because it would also reset the renderers' orders; a lock on the
    // layer leaves them alone.
    if (sortingGroup) {
        sortingGroup->sortingLayer = layer;
        return;
    }
    for (const auto& renderer : renderers) {
        if (renderer) renderer->sortingLayer = layer;
    }
}

// Gives 0 rather than 1 when the map sets no scale, so callers must not multiply by it unchecked.
// A map value of 100 gives 1.
float FollowSortingMap::GetLocalScale() const {
    if (!sortingMap || !sortingMap->affectScale) return 0;
    return sortingMap->GetScale(GetObject().Position()) / 100;
}

// Unlike GetLocalScale, falls back to 1, which leaves a speed unchanged when multiplied.
float FollowSortingMap::GetLocalSpeed() const {
    if (!sortingMap || !sortingMap->affectSpeed) return 1;
    return sortingMap->GetScale(GetObject().Position()) / 100;
}

void FollowSortingMap::SetDepth(int index) {
    sharedDepth = index;
    const auto sceneSettings = KickStarter::sceneSettings();
    const float separation = sceneSettings ? sceneSettings->sharedLayerSeparationDistance : 0.f;
    // The lower on screen, the nearer: each step brings it towards the camera, in front of those above it.
    const float step = static_cast<float>(index) * separation;
    // Counting from the recorded position keeps repeated calls from adding up. With a start of 5,
    // index 2 and a separation of 0.5, z becomes 4, or y becomes 6, however often this runs; index
    // 0 returns to 5.
    host::Vec3 depth = originalDepth;
    if (depthAxis == DepthAxis::Z) {
        depth.z -= step;
    } else {
        depth.y += step;
    }
    auto& object = GetObject();
    // The current position is read afresh and just the depth axis replaced, so movement along the
    // other two axes is kept.
    host::Vec3 position = object.Parent() ? object.LocalPosition() : object.Position();
    if (depthAxis == DepthAxis::Z) {
        position.z = depth.z;
    } else {
        position.y = depth.y;
    }
    if (object.Parent()) {
        object.SetLocalPosition(position);
    } else {
        object.SetPosition(position);
    }
}

}  // namespace PW
