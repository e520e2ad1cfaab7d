/*
 * Turns a position's depth along the map's forward axis into a band, which gives drawing order or
 * layer, and into a scale in per cent. The lookups take the first band that lies ahead of the
 * position, so sortingAreas must be kept in order of rising z. While enabled, the map is
 * registered with the state handler, whose list of followers UpdateSimilarFollowers uses to give
 * characters in the same band separate depths.
 */
#include "characters/sorting_map.h"
#include "host/objects/fields.h"

#include <algorithm>

#include "characters/follow_sorting_map.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/math/random.h"
#include "host/render/camera.h"

namespace PW {

namespace {

/// Whether `point` lies ahead of `position` along `forward`, or level with it.
bool IsAheadOrLevel(host::Vec3 forward, host::Vec3 position, host::Vec3 point) {
    return glm::dot(forward, point - position) >= 0;
}

// Stricter than IsAheadOrLevel: a point level with the position but off to one side does not
// count, while the very same point does.
bool IsAhead(host::Vec3 forward, host::Vec3 position, host::Vec3 point) {
    const host::Vec3 offset = point - position;
    return glm::dot(offset, offset) == 0 || glm::dot(forward, offset) > 0;
}

}  // namespace

void SortingArea::Describe(host::Type<SortingArea>& type) {
    type.About("One band of a sorting map, from the band before it up to z.");
    type.Structure();
    PW_FIELDS(type, z, order, layer, color, scale);
    type.About("z", "where the band begins, along the map's forward axis")
        .About("order", "the order in layer of the band")
        .About("layer", "the sorting layer of the band")
        .About("color", "kept for editing tools; the game does not read it")
        .About("scale", "the scale at the band, in per cent");
}

// Goes one unit beyond the last band, with the next order and the same scale. The layer keeps its
// default value.
SortingArea SortingArea::After(const SortingArea& last) {
    SortingArea area;
    area.z = last.z + 1;
    area.order = last.order + 1;
    area.scale = last.scale;
    area.color = host::Color{host::Random::Value(), host::Random::Value(), host::Random::Value(), 1};
    return area;
}

// Takes the middle of both neighbours: z 4 and 8 give 6, scales 100 and 60 give 80. The layer is
// not taken from either.
SortingArea SortingArea::Between(const SortingArea& first, const SortingArea& second) {
    SortingArea area;
    area.z = (first.z + second.z) / 2;
    area.order = (first.order + second.order) / 2;
    area.scale = (first.scale + second.scale) / 2;
    area.color = host::Color{host::Random::Value(), host::Random::Value(), host::Random::Value(), 1};
    return area;
}

void SortingMap::Describe(host::Type<SortingMap>& type) {
    type.About("Bands across the floor that give characters their drawing order, size and speed.");
    PW_FIELDS(type, mapType, sortingAreas, affectScale, affectSpeed, originScale, sortingMapScaleType,
              scalingAnimationCurve);
    type.Operation("SetInBetweenScales", &SortingMap::SetInBetweenScales);
    type.About("mapType", "whether its bands set a sorting layer or an order within the layer")
        .About("sortingAreas", "its bands, the nearest first, each with a depth, an order or layer and a scale")
        .About("affectScale", "characters are scaled by where they stand")
        .About("affectSpeed", "characters move slower as they get smaller")
        .About("originScale", "the scale, in per cent, at the map's own position")
        .About("sortingMapScaleType", "whether the scale changes evenly between bands, or by scalingAnimationCurve")
        .About("scalingAnimationCurve", "the scale from the origin (0) to the last band (1); 1 is full size");
}

void SortingMap::OnEnable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
}

// Tries again, because OnEnable does nothing if there was no state handler yet. Register can thus
// be called twice for the same map.
void SortingMap::OnStart() { OnEnable(); }

void SortingMap::OnDisable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Unregister(this);
}

host::Vec3 SortingMap::GetAreaPosition(int index) const {
    // An index outside the list gives the map's own position, which is where the first band
    // starts.
    if (index < 0 || index >= static_cast<int>(sortingAreas.size())) return GetObject().Position();
    return GetObject().Position() + GetObject().Forward() * sortingAreas[index].z;
}

// Negative for positions before the map's origin.
float SortingMap::DepthOf(host::Vec3 position) const {
    return glm::dot(position - GetObject().Position(), GetObject().Forward());
}

// The result is in per cent. Before the origin and beyond the last band it stays at the value of
// that end; in between it follows either the curve or a straight line from band to band.
float SortingMap::GetScale(host::Vec3 position) const {
    if (sortingAreas.empty()) return static_cast<float>(originScale);

    const bool useCurve = sortingMapScaleType == SortingMapScaleType::AnimationCurve;
    // The curve gives 1 for full size, so 0.5 becomes 50. The floor of 1 per cent keeps a curve
    // that touches zero from shrinking a character to nothing.
    const auto curveScale = [&](float t) { return std::max(1.f, scalingAnimationCurve.Evaluate(t) * 100); };
    const host::Vec3 forward = GetObject().Forward();
    const host::Vec3 origin = GetObject().Position();
    const int last = static_cast<int>(sortingAreas.size()) - 1;

    if (IsAhead(forward, position, origin) && glm::dot(forward, origin - position) > 0)
        return useCurve ? curveScale(0) : static_cast<float>(originScale);
    if (!IsAheadOrLevel(forward, position, GetAreaPosition(last)))
        return useCurve ? curveScale(1) : static_cast<float>(sortingAreas[last].scale);

    if (useCurve) {
        const float lastZ = sortingAreas[last].z;
        // With the last band at the origin there is no length to divide by.
        if (lastZ == 0) return curveScale(1);
        const float distance = glm::dot(GetAreaPosition(last) - position, forward);
        // Runs from 0 at the origin to 1 at the last band: with lastZ 10 and a depth of 4, the
        // distance left is 6 and the curve is read at 0.4.
        return curveScale(1 - distance / lastZ);
    }

    for (int i = 0; i <= last; ++i) {
        if (!IsAhead(forward, position, GetAreaPosition(i))) continue;
        const float previousZ = i > 0 ? sortingAreas[i - 1].z : 0.f;
        const float previousScale = static_cast<float>(i > 0 ? sortingAreas[i - 1].scale : originScale);
        const float span = sortingAreas[i].z - previousZ;
        // Two bands at the same z, or a first band at 0, would otherwise divide by zero.
        if (span == 0) return static_cast<float>(sortingAreas[i].scale);
        const float distance = glm::dot(GetAreaPosition(i) - position, forward);
        // Take bands at z 5 with scale 80 and z 10 with scale 60. At depth 7 the second band is 3
        // ahead over a span of 5, so the result is 0.4 * (60 - 80) + 80 = 72.
        return (1 - distance / span) * (static_cast<float>(sortingAreas[i].scale) - previousScale) + previousScale;
    }
    // Level with the last area, but to one side of the map's axis.
    return static_cast<float>(sortingAreas[last].scale);
}

// A position level with a band's z still belongs to that band: with bands at 5 and 10, depth 5
// gives the first, 6 the second, and 12 the last as well. The pointer goes into sortingAreas and
// holds only until that list changes.
const SortingArea* SortingMap::GetAreaAt(host::Vec3 position) const {
    if (sortingAreas.empty()) return nullptr;
    const host::Vec3 forward = GetObject().Forward();
    for (std::size_t i = 0; i < sortingAreas.size(); ++i) {
        if (IsAheadOrLevel(forward, position, GetAreaPosition(static_cast<int>(i)))) return &sortingAreas[i];
    }
    return &sortingAreas.back();
}

// Puts the scales on a straight line from originScale to the last band, which keeps its own. From
// 100 at the origin to 55 at z 10, a band at z 5 comes to 77.5 and is cut to 77.
void SortingMap::SetInBetweenScales() {
    if (sortingAreas.size() < 2) return;
    const SortingArea& last = sortingAreas.back();
    if (last.z == 0) return;
    for (std::size_t i = 0; i + 1 < sortingAreas.size(); ++i) {
        sortingAreas[i].scale =
            static_cast<int>(sortingAreas[i].z / last.z * static_cast<float>(last.scale - originScale) +
                             static_cast<float>(originScale));
    }
}

void SortingMap::UpdateSimilarFollowers() {
    const auto sceneSettings = KickStarter::sceneSettings();
    const auto stateHandler = KickStarter::stateHandler();
    // Here the separation distance serves only as a switch; at zero or below, followers keep the
    // depths they had.
    if (!sceneSettings || !stateHandler || sceneSettings->sharedLayerSeparationDistance <= 0) return;

    const auto camera = KickStarter::CameraMain();
    const auto screenHeight = [&](const FollowSortingMap& follower) {
        const host::Vec3 position = follower.GetObject().Position();
        // Without a main camera the height in the world stands in for the height on the screen.
        return camera ? camera->WorldToScreenPoint(position).y : position.y;
    };

    std::vector<FollowSortingMap*> band;
    for (const SortingArea& area : sortingAreas) {
        band.clear();
        for (FollowSortingMap* follower : stateHandler->FollowSortingMaps()) {
            if (follower->GetSortingMap().Get() != this) continue;
            const bool inArea = mapType == SortingMapType::SortingLayer ? follower->SortingLayer() == area.layer
                                                                        : follower->SortingOrder() == area.order;
            if (inArea) band.push_back(follower);
        }
        if (band.size() > 1) {
            std::stable_sort(band.begin(), band.end(), [&](const FollowSortingMap* a, const FollowSortingMap* b) {
                // The greatest screen y comes first and gets depth 0: heights 300, 120 and 200
                // give depths 0, 2 and 1. The stable sort leaves equal heights in the state
                // handler's order, so characters side by side do not swap depths while that order
                // holds.
                return screenHeight(*a) > screenHeight(*b);
            });
        }
        // Runs for a single follower too, which puts it back to depth 0 once the others have left
        // its band.
        for (std::size_t i = 0; i < band.size(); ++i) band[i]->SetDepth(static_cast<int>(i));
    }
}

}  // namespace PW
