#pragma once

#include <memory>
#include <vector>

#include "actionlists/action_list.h"
#include "host/audio/audio_clip.h"

namespace PW {

class DragTrack;
class Moveable_Drag;

/// Whether a draggable follows the pointer's movement or its position.
enum class DragMovementCalculation { DragVector, CursorPosition };

/// A way from a snap point onto another track. Content may give just the track.
struct TrackSnapConnection {
    static void Describe(host::Type<TrackSnapConnection>& type);

    host::Ref<DragTrack> connectedTrack;

    bool IsValid() const;
    /// How far the pointer is from the track, or how much of the force runs along it.
    float EvaluateInputScore(DragMovementCalculation calculation, Moveable_Drag& draggable, host::Vec3 dragForce) const;
    void MakeConnection(Moveable_Drag& draggable) const;
};

/// A point of a track, and the region about it, that a released object is pulled to.
class TrackSnapData : public host::Record {
public:
    static void Describe(host::Type<TrackSnapData>& type);

    TrackSnapData() = default;
    TrackSnapData(float position, const std::vector<int>& usedIDs);

    bool isDisabled = false;
    float positionAlong = 0;
    float width = 0.1f;  ///< To either side.
    int id = 0;
    std::vector<TrackSnapConnection> connections;
    host::Ref<Cutscene> cutsceneOnSnap;
    std::shared_ptr<host::AudioClip> soundOnEnter;
    std::shared_ptr<ActionListAsset> actionListAssetOnSnap;

    bool IsEnabled() const { return !isDisabled; }
    void SetIsEnabled(bool enabled) { isDisabled = !enabled; }
    /// Signed; infinite outside the region.
    float GetDistanceFrom(float trackValue) const;
    bool IsWithinRegion(float trackValue) const;
    host::Vec3 GetWorldPosition(const DragTrack& track) const;
    void MoveTo(Moveable_Drag& draggable, float speed) const;
    void EvaluateConnectionPoints(const DragTrack& track, Moveable_Drag& draggable, host::Vec3 dragForce) const;
    void RunSnapCutscene(ActionListSource actionListSource) const;
};

}  // namespace PW
