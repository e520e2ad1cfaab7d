#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "host/objects/object.h"

namespace PW {

class Hotspot;

// What several of the `Remember` components do alike.

/// Calls `apply(live, stored)` for as many positions as both lists have: a save may be older than the scene.
template <class Live, class Stored, class Apply>
void ApplyByPosition(Live& live, const std::vector<Stored>& stored, Apply apply) {
    for (std::size_t index = 0; index < std::min(live.size(), stored.size()); ++index)
        apply(live[index], stored[index]);
}

template <class Live, class Stored, class Apply>
void ApplyByPosition(Live& live, const std::optional<std::vector<Stored>>& stored, Apply apply) {
    if (stored) ApplyByPosition(live, *stored, apply);
}

/// For the records that have `LocX`, `RotX`, `ScaleX` and so on.
template <class Data>
void StorePlacement(Data& data, host::Vec3 location, host::Vec3 eulerAngles, host::Vec3 scale) {
    std::tie(data.LocX, data.LocY, data.LocZ) = std::tuple(location.x, location.y, location.z);
    std::tie(data.RotX, data.RotY, data.RotZ) = std::tuple(eulerAngles.x, eulerAngles.y, eulerAngles.z);
    std::tie(data.ScaleX, data.ScaleY, data.ScaleZ) = std::tuple(scale.x, scale.y, scale.z);
}

template <class Data>
void ApplyWorldPlacement(const Data& data, host::Object& object) {
    object.SetPosition({data.LocX, data.LocY, data.LocZ});
    object.SetEulerAngles({data.RotX, data.RotY, data.RotZ});
    object.SetLocalScale({data.ScaleX, data.ScaleY, data.ScaleZ});
}

/// Nothing for a missing component.
template <class Switchable>
void Turn(const host::Ref<Switchable>& component, bool isOn) {
    if (component) isOn ? component->TurnOn() : component->TurnOff();
}

/// Puts the object on the settings' hotspot layer, or on their deactivated layer.
void SetInteractiveLayer(host::Object& object, bool isOn);

/// Whether a record keeps the hotspot as on.
bool RecordsAsOn(const Hotspot& hotspot);

}  // namespace PW
