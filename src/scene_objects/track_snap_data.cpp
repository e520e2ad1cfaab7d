/*
 * Decides where on a drag track an object snaps and when it passes to another track. A point
 * compares its own position with a track value to tell whether an object is in its region, and
 * moves objects through Moveable_Drag. EvaluateConnectionPoints scores the present track against
 * each connection, by distance to the pointer or by force along the track, and the winner's
 * MakeConnection puts the object on the nearest enabled point of its track. Points and connections
 * keep no record of the object: its place is read afresh from the arguments of each call.
 */
#include "scene_objects/track_snap_data.h"
#include "host/objects/fields.h"

#include <limits>

#include "actionlists/action_list_asset.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "host/render/camera.h"
#include "interaction/player_input.h"
#include "scene_objects/drag_track.h"
#include "scene_objects/moveable_drag.h"

namespace PW {

namespace {

/// How near its end an object must be for a push that way to count as against it.
constexpr float endReach = 0.01f;

}  // namespace

// TrackSnapConnection

void TrackSnapConnection::Describe(host::Type<TrackSnapConnection>& type) {
    type.Field("connectedTrack", &TrackSnapConnection::connectedTrack).Shorthand("connectedTrack");
    type.About("A track that an object can move on to from a snap point.")
        .About("connectedTrack", "the track it can move on to");
}

// A track without points is refused because MakeConnection would have nowhere to put the object.
// Disabled points still count here, so a valid connection can end up moving nothing.
bool TrackSnapConnection::IsValid() const {
    return connectedTrack && connectedTrack->TypeSupportsSnapConnections() && !connectedTrack->allTrackSnapData.empty();
}

float TrackSnapConnection::EvaluateInputScore(DragMovementCalculation calculation, Moveable_Drag& draggable,
                                              host::Vec3 dragForce) const {
    // In this mode the lower score is the better one, so infinity makes an unusable connection
    // lose to every track.
    if (calculation == DragMovementCalculation::CursorPosition) {
        const auto input = KickStarter::playerInput();
        return IsValid() && input ? connectedTrack->GetMinDistanceToScreenPoint(input->GetMousePosition())
                                  : std::numeric_limits<float>::infinity();
    }
    // Here the size of the score counts and its sign gives the direction, so 0 is the weakest
    // score there is.
    return IsValid() ? connectedTrack->GetForceDotProduct(dragForce, draggable) : 0.f;
}

// Needs connectedTrack to be set. Points are compared by world distance to the object, since its
// track value means nothing on the other track.
void TrackSnapConnection::MakeConnection(Moveable_Drag& draggable) const {
    const std::shared_ptr<TrackSnapData>* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& point : connectedTrack->allTrackSnapData) {
        if (!point || !point->IsEnabled()) continue;
        const float distance =
            glm::distance(point->GetWorldPosition(*connectedTrack), draggable.GetObject().Position());
        // The strict test keeps the earlier of two points that are equally near.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &point;
        }
    }
    // The pointer refers to an element of the other track's list, so it holds only while that list
    // is unchanged. With every point null or disabled, the object stays where it is.
    if (nearest) draggable.SnapToTrack(connectedTrack.Get(), (*nearest)->id);
}

// TrackSnapData

void TrackSnapData::Describe(host::Type<TrackSnapData>& type) {
    type.About("A point of a track, and the region about it, that a released object is pulled to.");
    PW_FIELDS(type, isDisabled, positionAlong, width, id, connections, cutsceneOnSnap, soundOnEnter,
              actionListAssetOnSnap);
    type.About("isDisabled", "the point takes no objects until actions turn it on")
        .About("positionAlong", "where on the track it lies, from 0 at one end to 1 at the other")
        .About("width", "how far to either side an object snaps to it")
        .About("id", "its identifier on the track")
        .About("connections", "other tracks that an object can move on to from here")
        .About("cutsceneOnSnap", "the list run when an object snaps here")
        .About("soundOnEnter", "the clip played when an object comes into its width")
        .About("actionListAssetOnSnap", "the list file run when an object snaps here");
}

TrackSnapData::TrackSnapData(float position, const std::vector<int>& usedIDs)
    : positionAlong(position), id(SmallestUnusedID(usedIDs)) {}

// Positive when the point lies at a higher track value. With positionAlong 0.5 and width 0.1, a
// value of 0.45 gives 0.05, 0.55 gives -0.05 and 0.7 gives infinity. Unlike IsWithinRegion, it
// ignores isDisabled.
float TrackSnapData::GetDistanceFrom(float trackValue) const {
    const float difference = positionAlong - trackValue;
    return std::abs(difference) > width ? std::numeric_limits<float>::infinity() : difference;
}

bool TrackSnapData::IsWithinRegion(float trackValue) const {
    return IsEnabled() && std::abs(positionAlong - trackValue) <= width;
}

host::Vec3 TrackSnapData::GetWorldPosition(const DragTrack& track) const {
    return track.GetGizmoPosition(positionAlong);
}

void TrackSnapData::MoveTo(Moveable_Drag& draggable, float speed) const {
    draggable.AutoMoveAlongTrack(positionAlong, speed, true, host::LayerMask::Of(0), id);
}

void TrackSnapData::EvaluateConnectionPoints(const DragTrack& track, Moveable_Drag& draggable,
                                             host::Vec3 dragForce) const {
    if (!IsEnabled() || connections.empty()) return;
    const auto calculation = track.dragMovementCalculation;
    const TrackSnapConnection* winner = nullptr;
    if (calculation == DragMovementCalculation::CursorPosition) {
        const auto input = KickStarter::playerInput();
        const auto camera = KickStarter::CameraMain();
        if (!input || !camera) return;
        const auto screen = camera->WorldToScreenPoint(draggable.GetObject().Position());
        // With the pointer practically on the object there is no direction to choose by, so the
        // object keeps its track.
        if (glm::distance(host::Vec2(screen), input->GetMousePosition()) <= 0.05f) return;
        // The present track sets the mark to beat. If it is 12 away and two connections are both 8
        // away, the first of them wins; one that is also 12 away changes nothing.
        float best = track.GetMinDistanceToScreenPoint(input->GetMousePosition());
        for (const auto& connection : connections) {
            const float score = connection.EvaluateInputScore(calculation, draggable, dragForce);
            if (score < best) {
                best = score;
                winner = &connection;
            }
        }
    } else {
        const float own = track.GetForceDotProduct(dragForce, draggable);
        // A track that continues this one in line scores what this one does, give or take rounding, whichever
        // way the object is pushed: it takes over only when this track leads no further that way.
        const bool pushedAgainstEnd = !track.Loops() && ((own > 0 && draggable.trackValue >= 1 - endReach) ||
                                                         (own < 0 && draggable.trackValue <= endReach));
        float best = own;
        for (const auto& connection : connections) {
            const float score = connection.EvaluateInputScore(calculation, draggable, dragForce);
            // The larger magnitude wins whatever its sign: -0.8 beats 0.3. At equal magnitudes
            // with opposite signs the positive one wins, so 0.5 beats -0.5. When both size and
            // sign agree, the connection wins only if the object is pushed against the end and no
            // earlier connection has won.
            const bool wins = host::Approximately(std::abs(score), std::abs(best))
                                  ? (host::Approximately(score, best) ? !winner && pushedAgainstEnd : score > best)
                                  : std::abs(score) > std::abs(best);
            if (wins) {
                best = score;
                winner = &connection;
            }
        }
    }
    // At most one handover happens per call, after all the connections have been compared.
    if (winner) winner->MakeConnection(draggable);
}

// Runs just the list kind that the caller names; one set for the other source is ignored.
void TrackSnapData::RunSnapCutscene(ActionListSource actionListSource) const {
    if (actionListSource == ActionListSource::InScene) {
        if (cutsceneOnSnap) cutsceneOnSnap->Interact();
    } else if (actionListAssetOnSnap) {
        actionListAssetOnSnap->Interact();
    }
}

}  // namespace PW
