/*
 * Declares a detector that both physics systems feed through the same two methods, so 2D and 3D
 * colliders share one list.
 */
#pragma once

#include <vector>

#include "host/objects/object.h"
#include "host/physics2d/body2d.h"
#include "host/physics3d/body3d.h"

namespace PW {

class Hotspot;

/// A trigger region on the player that keeps the list of the hotspots within it.
class DetectHotspots : public host::Component, public host::TriggerListener3D, public host::TriggerListener2D {
public:
    static void Describe(host::Type<DetectHotspots>& type);

    // Not const, because it may tidy the list and clamp the index before it answers. Null when
    // nothing is listed or the chosen hotspot is off.
    host::Ref<Hotspot> GetSelected();
    host::Ref<Hotspot> NearestHotspot() const { return nearestHotspot; }
    // Gives a copy, which stays as it is while the detector's own list changes.
    std::vector<host::Ref<Hotspot>> GetAllDetectedHotspots() const { return hotspots; }
    bool IsHotspotInTrigger(const Hotspot* hotspot) const;
    void HighlightAll();
    void CycleHotspots(bool goRight);
    void ForceRemoveHotspot(Hotspot* hotspot);
    /// Called in the active player's frame.
    void _Update();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnTriggerStay(host::Collider3D& other) override { Detect(other.GetObject()); }
    void OnTriggerStay2D(host::Collider2D& other) override { Detect(other.GetObject()); }
    void OnTriggerExit(host::Collider3D& other) override { Lose(other.GetObject()); }
    void OnTriggerExit2D(host::Collider2D& other) override { Lose(other.GetObject()); }

    void Detect(host::Object& other);
    void Lose(host::Object& other);
    void OnInitialiseScene();
    void OnListChanged();
    void FindNearest();
    bool BelongsToActivePlayer() const;

    host::Ref<Hotspot> nearestHotspot;
    // An index into hotspots that may be out of range after the list shrinks, so it is bounded
    // before each use.
    int selected = 0;
    std::vector<host::Ref<Hotspot>> hotspots;
    int hotspotLayerInt = -1;
    int distantHotspotLayerInt = -1;
    // Whether the cycling axis was at rest when last read, so that holding it cycles once.
    bool axisAtRest_ = true;
    bool highlightedAll_ = false;  ///< So a hotspot that leaves must be dimmed again.
};

}  // namespace PW
