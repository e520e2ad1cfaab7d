/*
 * Carries out what tracks of different shapes have in common: checks on an object that has moved,
 * motion without a body, end colliders and snap points. A shape works out the object's trackValue
 * and calls RunChecks, which plays region sounds, may start a snap and may pass the object to
 * another track. What changes during play is kept on the draggable (trackValue, regionID, its two
 * end colliders) rather than on the track. End colliders need a fixed order: CreateEndColliders
 * makes them, the shape places them, AssignColliders finishes them, and OnDisconnect destroys
 * them.
 */
#include "scene_objects/drag_track.h"
#include "host/objects/fields.h"

#include <fmt/format.h>

#include <limits>

#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/resource.h"
#include "host/audio/audio_source.h"
#include "host/objects/time.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/camera.h"
#include "interaction/player_input.h"
#include "scene_objects/moveable_drag.h"

namespace PW {

namespace {

/// How close to a snap point an object must be for its connections to be tried.
constexpr float connectionReach = 0.01f;
/// The steps by which the distance to a track on the screen is measured.
constexpr int screenSamples = 24;

}  // namespace

void DragTrack::Describe(host::Type<DragTrack>& type) {
    type.About(
        "What the tracks that a draggable is locked to share; a place on one runs from 0 at one end to 1 at the "
        "other.");
    PW_FIELDS(type, colliderMaterial, discSize, handleColour, dragMovementCalculation, doSnapping, allTrackSnapData,
              snapSpeed, onlySnapOnPlayerRelease, preventEndToEndJumping, actionListSource);
    type.About("colliderMaterial", "the physics material of the colliders at its ends")
        .About("discSize", "kept for editing tools; the game does not read it")
        .About("handleColour", "kept for editing tools; the game does not read it")
        .About("dragMovementCalculation", "whether a drag moves the object by the drag's way or towards the pointer")
        .About("doSnapping", "a released object moves to a snap point whose region holds it")
        .About("allTrackSnapData", "the snap points, each with a place, a width and a list")
        .About("snapSpeed", "how fast an object moves to a snap point")
        .About("onlySnapOnPlayerRelease", "objects snap only when the player lets go, not while they move along it")
        .About("preventEndToEndJumping",
               "an object dragged to an end of a track that does not loop stays there, rather than jumping to the "
               "other end")
        .About("actionListSource", "whether the snap points' lists are in the scene or list files");
}

// The point is taken relative to the pivot, turned, and put back, so its distance from the pivot
// stays the same.
host::Vec3 DragTrack::RotatePointAroundPivot(host::Vec3 point, host::Vec3 pivot, host::Quat rotation) {
    return rotation * (point - pivot) + pivot;
}

// The track is followed as 24 straight pieces on the screen, and the nearest piece counts. A full
// circle is thus measured as chords of 15 degrees each. Without a main camera the answer is
// infinity, so the track cannot come out as nearer than another.
float DragTrack::GetMinDistanceToScreenPoint(host::Vec2 point) const {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return std::numeric_limits<float>::infinity();
    float nearest = std::numeric_limits<float>::infinity();
    auto previous = host::Vec2(camera->WorldToScreenPoint(GetGizmoPosition(0)));
    for (int i = 1; i <= screenSamples; ++i) {
        const auto next =
            host::Vec2(camera->WorldToScreenPoint(GetGizmoPosition(static_cast<float>(i) / screenSamples)));
        nearest = std::min(nearest, glm::distance(point, host::ClosestPointOnSegment(point, previous, next)));
        previous = next;
    }
    return nearest;
}

// Moving a draggable

void DragTrack::SetPositionAlong(float proportionAlong, Moveable_Drag& draggable) {
    // Only the number is recorded here. A shape's override places the object first and calls this
    // last.
    draggable.trackValue = proportionAlong;
}

void DragTrack::UpdateDraggable(Moveable_Drag& draggable) {
    // The checks read trackValue, so it has to be renewed before they run.
    draggable.trackValue = GetDecimalAlong(draggable);
    RunChecks(draggable);
}

// The connection check comes last because it can move the object to another track, after which
// this track's regions no longer apply to it.
void DragTrack::RunChecks(Moveable_Drag& draggable) {
    DoRegionAudioCheck(draggable);
    if (!onlySnapOnPlayerRelease) DoSnapCheck(draggable);
    DoConnectionCheck(draggable);
}

// A dot product of 0 passes in either direction, so a force square to the track is not refused
// here.
bool DragTrack::AllowsDirection(const Moveable_Drag& draggable, float dotProduct) {
    switch (draggable.dragTrackDirection) {
        case DragTrackDirection::BackwardOnly: return dotProduct <= 0;
        case DragTrackDirection::ForwardOnly: return dotProduct >= 0;
        default: return true;
    }
}

void DragTrack::DragWithoutBody(host::Vec3 force, host::Vec3 axis, float dotProduct, Moveable_Drag& draggable) {
    if (!AllowsDirection(draggable, dotProduct)) return;
    // A drag mostly across the track moves nothing.
    if (std::abs(glm::dot(host::Normalized(force), axis)) < 0.3f) return;
    // A mass of 0 or less gives a speed of 0 instead of a division by zero, and the object stays
    // put. With a frame of 0.02 s and a mass of 0.5 the speed is 0.0004, which EaseTowards turns
    // into a share of 0.0008; a dot product of 100 then moves trackValue by 0.08.
    const float speed = draggable.simulatedMass > 0 ? host::Time::Delta() * 0.01f / draggable.simulatedMass : 0;
    // The target is an offset from the present place and may lie far outside 0 to 1.
    ApplyAutoForce(draggable.trackValue + dotProduct, speed, draggable, false);
}

// The pull shrinks as the object nears the position, so it slows down on arrival. With a pull of
// 500, a speed of 2 and a mass of 4 the result is 250, cut to 200 by the default maxSpeed. A
// missing body, or one with no mass, counts as mass 1.
host::Vec3 DragTrack::AutoVelocity(float position, float speed, const Moveable_Drag& draggable,
                                   bool ignoreMaxSpeed) const {
    const auto body = draggable.Rigidbody();
    const float mass = body && body->mass > 0 ? body->mass : 1;
    auto velocity = GetForceToPosition(draggable, position) * speed / mass;
    if (!ignoreMaxSpeed) velocity = host::ClampLength(velocity, draggable.maxSpeed);
    return velocity;
}

// Covers a share of the way that is left, and the share is capped at 1 so that it cannot
// overshoot. With a frame of 0.02 s and a speed of 0.1 the share is 0.2: from 0.5 towards 1 the
// next value is 0.6.
float DragTrack::EaseTowards(float position, float speed, const Moveable_Drag& draggable) const {
    return draggable.trackValue + (position - draggable.trackValue) * host::Clamp01(host::Time::Delta() * speed * 100);
}

// End colliders

bool DragTrack::CreateEndColliders(Moveable_Drag& draggable) const {
    // An object that does not move by its body gets no new colliders; the answer is true only if
    // it already has both.
    if (!draggable.UsesRigidbody()) return draggable.maxCollider && draggable.minCollider;
    const auto make = [&draggable]() -> host::Ref<host::Collider3D> {
        // A copy of the shared resource is preferred. If that copy has no collider, the result is
        // null and the method reports false.
        if (const auto resource = Resource::DragCollider()) {
            const auto copy = resource->GetObject().Instantiate();
            return copy ? copy->GetComponent<host::Collider3D>() : nullptr;
        }
        const auto object = host::Object::Create("DragCollider");
        const auto box = object->AddComponent<host::BoxShape3D>();
        // Four radii wide and high but only 0.02 thick: a plate, whose thin side AssignColliders
        // turns to face along the track.
        box->size = {draggable.colliderRadius * 4, draggable.colliderRadius * 4, 0.02f};
        return box;
    };
    // A collider that exists is kept, so calling this again makes no duplicates.
    if (!draggable.maxCollider) draggable.maxCollider = make();
    if (!draggable.minCollider) draggable.minCollider = make();
    return draggable.maxCollider && draggable.minCollider;
}

void DragTrack::AssignColliders(Moveable_Drag& draggable) {
    if (!UsesEndColliders() || !draggable.maxCollider || !draggable.minCollider) return;
    const auto name = draggable.GetObject().Name();
    for (const auto& [collider, suffix] :
         {std::pair{draggable.maxCollider, "_UpperLimit"}, std::pair{draggable.minCollider, "_LowerLimit"}}) {
        auto& object = collider->GetObject();
        // The quarter turn is added to the rotation the collider has, so the shape must set that
        // rotation afresh before each call or the turns would add up.
        object.SetRotation(host::AngleAxis(90, object.Right()) * object.Rotation());
        collider->material = colliderMaterial;
        object.SetParent(&GetObject(), true);
        object.SetName(name + suffix);
    }
    // The pairs to ignore are set once both end colliders exist and are in place.
    LimitCollisions(draggable);
}

// Works in two passes over the colliders that exist now; ones created later are not covered until
// this runs again. The first pass leaves the end colliders able to stop only this object, and the
// second frees the object from its surroundings. Triggers are left out of both.
void DragTrack::LimitCollisions(Moveable_Drag& draggable) const {
    std::vector<host::Collider3D*> ends;
    for (const auto& end : {draggable.maxCollider, draggable.minCollider}) {
        if (end) ends.push_back(end.Get());
    }
    const auto own = draggable.GetComponentsInChildren<host::Collider3D>(true);
    const auto isOwn = [&own](const host::Collider3D* collider) {
        return std::ranges::find(own, collider) != own.end();
    };
    const auto isEnd = [&ends](const host::Collider3D* collider) {
        return std::ranges::find(ends, collider) != ends.end();
    };
    const auto player = KickStarter::player();
    std::vector<host::Collider3D*> scene;
    for (auto* collider : host::Collider3D::All()) scene.push_back(collider);

    for (auto* other : scene) {
        // The object's own colliders are skipped here, which is what lets the ends still stop it.
        if (other->isTrigger || isOwn(other) || isEnd(other)) continue;
        for (auto* end : ends) host::Physics3D::IgnoreCollision(*other, *end);
    }
    for (const auto& mine : own) {
        if (!mine || mine->isTrigger) continue;
        for (auto* other : scene) {
            if (other->isTrigger || isOwn(other) || isEnd(other)) continue;
            const bool ofPlayer = player && other->GetObject().IsChildOf(&player->GetObject());
            const bool ofBody = other->AttachedBody() != nullptr;
            // The player is judged by its own flag alone, even if it has a body. Other things with
            // a body keep colliding unless ignoreMoveableRigidbodies is set, and scenery without a
            // body is ignored in either case, so it cannot jam the object on its track.
            if (ofPlayer && !draggable.ignorePlayerCollider) continue;
            if (!ofPlayer && ofBody && !draggable.ignoreMoveableRigidbodies) continue;
            host::Physics3D::IgnoreCollision(*mine, *other);
        }
    }
}

void DragTrack::OnDisconnect(Moveable_Drag& draggable) {
    // Looping over addresses clears the draggable's own members, so CreateEndColliders makes new
    // ones at the next connection.
    for (auto* end : {&draggable.maxCollider, &draggable.minCollider}) {
        if (*end) (*end)->GetObject().Destroy();
        *end = nullptr;
    }
}

// Snap points

std::shared_ptr<TrackSnapData> DragTrack::GetSnapData(int regionID) const {
    // Where two points share an ID, the first in the list is the one found.
    for (const auto& point : allTrackSnapData) {
        if (point && point->id == regionID) return point;
    }
    return nullptr;
}

// An unknown ID gives 0, which is also the start of the track; only the warning tells the two
// apart.
float DragTrack::GetRegionPositionAlong(int regionID) const {
    if (const auto point = GetSnapData(regionID)) return point->positionAlong;
    PWDebug::LogWarning(fmt::format("Could not find snap point with ID {} on Track {}", regionID, GetObject().Name()),
                        this);
    return 0;
}

bool DragTrack::IsWithinTrackRegion(float trackValue, int regionID) const {
    const auto point = GetSnapData(regionID);
    return point && point->IsWithinRegion(trackValue);
}

// With signed differences of -0.2 and 0.1 the first point wins, although the second is nearer. An
// object already resting on the winner is left alone, so repeated checks do not start the same
// move again.
void DragTrack::SnapToNearest(Moveable_Drag& draggable) {
    const TrackSnapData* winner = nullptr;
    float smallest = std::numeric_limits<float>::infinity();
    // The smallest signed difference wins, and disabled points pull too: content is tuned to this.
    for (const auto& point : allTrackSnapData) {
        if (!point) continue;
        const float distance = point->GetDistanceFrom(draggable.trackValue);
        if (distance < smallest) {
            smallest = distance;
            winner = point.get();
        }
    }
    // Outside every region nothing snaps.
    if (!winner || draggable.IsRestingOn(winner->id)) return;
    winner->MoveTo(draggable, snapSpeed);
}

// OnLetGo also ends up here, so the object must no longer be marked as held by then, or letting go
// would snap nothing.
void DragTrack::DoSnapCheck(Moveable_Drag& draggable) {
    // A scripted move may take the object out of, or through, a region.
    if (!doSnapping || draggable.IsAutoMoving() || draggable.IsHeld()) return;
    SnapToNearest(draggable);
}

// Where regions overlap, the first in the list counts. The sound plays only when regionID changes;
// leaving every region sets it to -1, so coming back plays the sound again.
void DragTrack::DoRegionAudioCheck(Moveable_Drag& draggable) const {
    for (const auto& point : allTrackSnapData) {
        if (!point || !point->IsWithinRegion(draggable.trackValue)) continue;
        if (draggable.regionID != point->id && point->soundOnEnter) {
            host::AudioSource::PlayAtPoint(point->soundOnEnter, point->GetWorldPosition(*this));
        }
        draggable.regionID = point->id;
        return;
    }
    draggable.regionID = -1;
}

void DragTrack::DoConnectionCheck(Moveable_Drag& draggable) const {
    // Only the player's drag chooses another track.
    if (!TypeSupportsSnapConnections() || !draggable.IsHeld()) return;
    const auto input = KickStarter::playerInput();
    const auto force = input ? input->GetDragForce(&draggable) : host::Vec3(0);
    // A copy is walked, so the loop stays valid if the track's list changes while a connection is
    // evaluated.
    const auto points = allTrackSnapData;
    for (const auto& point : points) {
        // Measured in proportions of the track: for a point at 0.5, an object at 0.495 is tried
        // and one at 0.48 is not.
        if (!point || std::abs(point->positionAlong - draggable.GetPositionAlong()) >= connectionReach) continue;
        point->EvaluateConnectionPoints(*this, draggable, force);
        // Once the object has changed track, the remaining points are no longer its own.
        if (draggable.track != this) return;
    }
}

}  // namespace PW
