/*
 * Shapes the tracks as a straight line, an arc whose rim the object rides, and a pivot on which it
 * turns. UpdateDraggable turns the object's actual place into trackValue, puts the object back
 * exactly on the track and then runs the base class's checks. Drags and scripted moves push the
 * other way: a draggable that uses its body gets a force or torque, and for the rest a new
 * trackValue is worked out and the object is placed from it. Places and rotations are derived from
 * the track's own transform, not added to the last ones, so errors do not build up.
 */
#include "scene_objects/drag_track_shapes.h"
#include "host/objects/fields.h"

#include <cmath>

#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "host/objects/time.h"
#include "host/physics3d/body3d.h"
#include "host/render/camera.h"
#include "scene_objects/moveable_drag.h"

namespace PW {

namespace {

constexpr float degreesPerRadian = 57.29578f;
/// How long after the start a hinge ignores the pull towards a position, while its scene settles.
constexpr float hingeSettleTime = 0.2f;

/// Keeps only the part of a body's velocity that runs along `axis` of `frame`.
void KeepVelocityAlongUp(host::Body3D& body, const host::Object& frame) {
    // In the frame's own axes the track runs along y, so the sideways parts can simply be dropped:
    // (3, 2, 1) becomes (0, 2, 0).
    const auto local = frame.InverseTransformDirection(body.velocity);
    body.velocity = frame.TransformDirection({0, local.y, 0});
}

/// At an end of its track a body keeps no speed onwards: the track holds it there, and speed that
/// gathered against the end, as under gravity at the low end, would fling it off when it next moves.
void StopAtEnds(host::Body3D& body, host::Vec3 axis, float value) {
    // The axis must have unit length, or the wrong amount would be taken off. At a value of 1.02 a
    // speed of 3 onwards becomes 0, while a speed of 3 back towards the start is kept, so the
    // object can still leave the end.
    const float onwards = glm::dot(body.velocity, axis);
    if ((value >= 1 && onwards > 0) || (value <= 0 && onwards < 0)) body.velocity -= axis * onwards;
}

/// Where the track alone moves an object, its body keeps no speed of its own: under gravity it would
/// drift, ever faster, from where the track put it.
void StillBody(const Moveable_Drag& draggable) {
    // A body that does drive the object is left untouched, since its speed is what moves it.
    if (const auto body = draggable.Rigidbody(); body && !draggable.UsesRigidbody())
        body->velocity = body->angularVelocity = host::Vec3(0);
}

/// A hinge's object stays at its pivot. A body may turn there, but keeps no speed along the way.
void HoldAtPivot(Moveable_Drag& draggable, host::Vec3 pivot) {
    // The spin of a body that drives the object survives this; only its travel is stopped.
    draggable.GetObject().SetPosition(pivot);
    StillBody(draggable);
    if (const auto body = draggable.Rigidbody()) body->velocity = host::Vec3(0);
}

/// Places an end collider at `position`, its up along `up` as one of the track's axes, before the
/// base step stands it across the track.
void PlaceEnd(host::Collider3D& collider, host::Vec3 position, host::Quat rotation) {
    // Both values are absolute, which lets AssignColliders run again without its quarter turn
    // adding up.
    collider.GetObject().SetPosition(position);
    collider.GetObject().SetRotation(rotation);
}

}  // namespace

// DragTrack_Straight

void DragTrack_Straight::Describe(host::Type<DragTrack_Straight>& type) {
    type.About("A straight track along its object's up axis, on which a draggable slides, rolls or screws.");
    PW_FIELDS(type.Base<DragTrack>(), rotationType, maxDistance, dragMustScrew, screwThread, generateColliders);
    type.About("rotationType", "whether the object also rolls as it slides, or screws along the track")
        .About("maxDistance", "the track's length, in scene units")
        .About("dragMustScrew", "a screw is dragged round rather than along")
        .About("screwThread", "how many turns a screw makes along the track")
        .About("generateColliders", "colliders are made at its ends to stop the object");
}

host::Vec3 DragTrack_Straight::Axis() const {
    // Each frame's place is worked out from the last, so an axis a little off unit length would creep.
    return host::Normalized(GetObject().Up());
}

// Among the turning kinds, only a screw that is dragged round has a moving icon, and then only if
// the drag does not follow the cursor's position.
bool DragTrack_Straight::IconIsStationary() const {
    return dragMovementCalculation == DragMovementCalculation::CursorPosition ||
           rotationType == DragRotationType::Roll || (rotationType == DragRotationType::Screw && !dragMustScrew);
}

host::Vec3 DragTrack_Straight::GetGizmoPosition(float proportionAlong) const {
    const auto& self = GetObject();
    return self.Position() + Axis() * proportionAlong * maxDistance;
}

// A distance has no sign, so a place just before the start would read like one just after it. The
// result is right only for an object already on the track, which is why UpdateDraggable snaps
// first. A track without length gives 0.
float DragTrack_Straight::GetDecimalAlong(const Moveable_Drag& draggable) const {
    return maxDistance > 0 ? glm::distance(draggable.GetObject().Position(), GetObject().Position()) / maxDistance : 0;
}

// Projects the pointer onto the track as seen on the screen, measuring back from the far end. With
// the start at (0, 0), the end at (100, 0) and the pointer at (25, 40), the part along the rail is
// 75 of 100, so the result is 0.25. A pointer beyond an end gives less than 0 or more than 1.
float DragTrack_Straight::GetScreenPointProportionAlong(host::Vec2 point, host::Vec3 /*grabRelativePosition*/,
                                                        const Moveable_Drag* /*draggable*/) const {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return 0;
    const auto start = host::Vec2(camera->WorldToScreenPoint(GetGizmoPosition(0)));
    const auto end = host::Vec2(camera->WorldToScreenPoint(GetGizmoPosition(1)));
    const auto rail = start - end;
    const auto toPoint = point - end;
    const float lengths = glm::length(rail) * glm::length(toPoint);
    // Seen exactly end-on, the track has no length on the screen to divide by.
    if (glm::length(rail) <= 0) return 0;
    // A pointer right on the far end has no direction; a cosine of 1 does no harm there, as its
    // length is about 0 and the result is 1.
    const float cosine = lengths < 1e-15f ? 1.f : host::Clamp(glm::dot(rail, toPoint) / lengths, -1.f, 1.f);
    return 1 - glm::length(toPoint) * cosine / glm::length(rail);
}

// The strength follows the way left and its sign gives the direction: from 0.25 to 0.75 it is 500
// along the axis, and at the target it is 0.
host::Vec3 DragTrack_Straight::GetForceToPosition(const Moveable_Drag& draggable, float target) const {
    return Axis() * (host::Clamp01(target) - draggable.trackValue) * 1000.f;
}

float DragTrack_Straight::GetForceDotProduct(host::Vec3 force, Moveable_Drag& draggable) const {
    if (force == host::Vec3(0)) return 0;
    if (IsDraggedRound()) {
        // The screw vector is refreshed before dragVector is read. ApplyDragForce later uses the
        // same dragVector as its axis and relies on this call having come first.
        draggable.UpdateScrewVector();
        return glm::dot(force, draggable.dragVector);
    }
    return glm::dot(force, Axis());
}

// For a step of 0.001 in a frame of 0.02 s on a track 2 units long, the intensity is 10.
float DragTrack_Straight::GetMoveSoundIntensity(float deltaTrackPosition) const {
    return std::abs(deltaTrackPosition) * host::Time::Delta() * 250000 * maxDistance;
}

void DragTrack_Straight::AssignColliders(Moveable_Drag& draggable) {
    if (!UsesEndColliders() || !CreateEndColliders(draggable)) return;
    const auto& self = GetObject();
    const auto up = Axis();
    // The object's centre follows the track, so each end stands one colliderRadius further out.
    // With a length of 2 and a radius of 0.25 they sit at 2.25 and -0.25.
    PlaceEnd(*draggable.maxCollider, self.Position() + up * maxDistance + up * draggable.colliderRadius,
             self.Rotation());
    // Turned upside down, so that its up points away from the track as the upper one's does.
    PlaceEnd(*draggable.minCollider, self.Position() - up * draggable.colliderRadius,
             host::AngleAxis(180, self.Forward()) * self.Rotation());
    // This has to come after both are placed, because it turns them from the rotation given here.
    DragTrack::AssignColliders(draggable);
}

void DragTrack_Straight::SetRotation(Moveable_Drag& draggable, float proportionAlong) const {
    // The radius is a divisor below, so an object without one is not turned.
    if (rotationType == DragRotationType::None || draggable.colliderRadius <= 0) return;
    const auto& self = GetObject();
    // Half the distance travelled over the radius, in degrees. On a track of length 2, halfway
    // along, with a radius of 0.5, this is 1 radian or about 57.3 degrees; a screw with a
    // screwThread of 3 turns about 171.9, round the track's axis instead of its forward.
    float angle = maxDistance * proportionAlong / draggable.colliderRadius * 0.5f * degreesPerRadian;
    host::Vec3 axis = self.Forward();
    if (rotationType == DragRotationType::Screw) {
        angle *= screwThread;
        axis = Axis();
    }
    const auto rotation = host::AngleAxis(angle, axis) * self.Rotation();
    // An object moved by its body is turned through the body, so that the physics step carries out
    // the turn.
    if (draggable.UsesRigidbody()) {
        draggable.Rigidbody()->MoveRotation(rotation);
    } else {
        draggable.GetObject().SetRotation(rotation);
    }
}

// The proportion is not clamped: a value above 1 puts the object beyond the end, so callers keep
// it within 0 to 1.
void DragTrack_Straight::SetPositionAlong(float proportionAlong, Moveable_Drag& draggable) {
    draggable.GetObject().SetPosition(GetGizmoPosition(proportionAlong));
    SetRotation(draggable, proportionAlong);
    DragTrack::SetPositionAlong(proportionAlong, draggable);
}

void DragTrack_Straight::SnapToTrack(Moveable_Drag& draggable, bool onStart) {
    const auto& self = GetObject();
    // Unlike GetDecimalAlong this keeps the sign. On a track of length 2, an object half a unit
    // before the start gives -0.25, which is clamped to 0.
    const float unclamped =
        maxDistance > 0 ? glm::dot(draggable.GetObject().Position() - self.Position(), Axis()) / maxDistance : 0;
    const float along = host::Clamp01(unclamped);
    // At the start any speed the body has is wiped; later only the part off the track, or onwards
    // at an end, is removed.
    if (onStart) {
        SetRotation(draggable, along);
        if (const auto body = draggable.Rigidbody()) body->velocity = body->angularVelocity = host::Vec3(0);
    }
    draggable.GetObject().SetPosition(GetGizmoPosition(along));
    if (draggable.UsesRigidbody()) {
        KeepVelocityAlongUp(*draggable.Rigidbody(), self);
        // The unclamped place is passed, so an object pushed past an end counts as being at it.
        // The sideways speed is already gone by now.
        StopAtEnds(*draggable.Rigidbody(), Axis(), unclamped);
    }
    StillBody(draggable);
}

void DragTrack_Straight::UpdateDraggable(Moveable_Drag& draggable) {
    SnapToTrack(draggable, false);
    // SnapToTrack does not store the value, so it is read here from the corrected place, before
    // the rotation and the checks that depend on it.
    draggable.trackValue = GetDecimalAlong(draggable);
    SetRotation(draggable, draggable.trackValue);
    RunChecks(draggable);
}

void DragTrack_Straight::ApplyDragForce(host::Vec3 force, Moveable_Drag& draggable) {
    const float dotProduct = GetForceDotProduct(force, draggable);
    if (!AllowsDirection(draggable, dotProduct)) return;
    const auto up = Axis();
    auto motion = up * dotProduct;
    if (rotationType == DragRotationType::Screw) {
        // Dragged round, a screw takes only its direction from the dot product; the strength is
        // the whole force over the root of the distance from its centre. A force of 10 held 0.25
        // away gives 10 * 0.4 / 0.5 = 8 along the track.
        if (dragMustScrew) {
            const float lever = std::sqrt(glm::distance(draggable.GetObject().Position(), draggable.GetGrabPosition()));
            // Turned at its very centre, a screw has no lever to turn it by.
            motion = lever > 0 ? host::Normalized(up * dotProduct) * glm::length(force) * 0.4f / lever : host::Vec3(0);
        }
        // A finer thread moves more slowly: a screwThread of 4 halves the motion. At 0 or less the
        // screw does not move, which also avoids dividing by zero.
        motion = screwThread > 0 ? motion / std::sqrt(screwThread) : host::Vec3(0);
    }
    if (draggable.UsesRigidbody()) {
        draggable.Rigidbody()->AddForce(motion);
        return;
    }
    // The axis has to be the one the dot product was taken along, since DragWithoutBody tests the
    // force's direction against it.
    DragWithoutBody(force, IsDraggedRound() ? host::Normalized(draggable.dragVector) : up, dotProduct, draggable);
}

void DragTrack_Straight::ApplyAutoForce(float position, float speed, Moveable_Drag& draggable, bool ignoreMaxSpeed) {
    if (draggable.UsesRigidbody()) {
        const auto body = draggable.Rigidbody();
        // Adding the difference between the wanted and the present velocity makes the body take on
        // the wanted one at once, however fast it was moving.
        body->AddForce(AutoVelocity(position, speed, draggable, ignoreMaxSpeed) - body->velocity,
                       host::ForceMode::VelocityChange);
        return;
    }
    // A drag can aim far past an end: from 0.9 with a dot product of 5 the target is 5.9. Clamping
    // the eased value keeps the object on the track.
    SetPositionAlong(host::Clamp01(EaseTowards(position, speed, draggable)), draggable);
}

// DragTrack_Arc

void DragTrack_Arc::Describe(host::Type<DragTrack_Arc>& type) {
    type.About(
        "What the two round tracks share: an arc about the object's forward axis, from its right towards its up.");
    PW_FIELDS(type.Base<DragTrack>(), maxAngle, radius, doLoop);
    type.About("maxAngle", "how far round the arc goes, in degrees")
        .About("radius", "the arc's radius, in scene units")
        .About("doLoop", "the arc is a whole circle, round which the object may go on");
}

// The turn starts from the track's own rotation: with a MaxAngle() of 90, halfway along is 45
// degrees about its forward.
host::Quat DragTrack_Arc::TurnAt(float proportionAlong) const {
    return host::AngleAxis(MaxAngle() * proportionAlong, GetObject().Forward()) * GetObject().Rotation();
}

// Proportion 0 lies on the track's right, one radius from the centre, and higher values go round
// towards its up.
host::Vec3 DragTrack_Arc::GetGizmoPosition(float proportionAlong) const {
    const auto& self = GetObject();
    return RotatePointAroundPivot(self.Position() + self.Right() * radius, self.Position(),
                                  host::AngleAxis(MaxAngle() * proportionAlong, self.Forward()));
}

float DragTrack_Arc::GetMoveSoundIntensity(float deltaTrackPosition) const {
    return std::abs(deltaTrackPosition) * host::Time::Delta() * 2500 * MaxAngle();
}

// Takes an angle from 0 to 360. The gap outside an open arc is split in the middle: for a maxAngle
// of 90 the middle is 225, so 300 counts as before the start and gives 0, while 200 counts as past
// the end and gives about 2.2. Callers clamp where they need to.
float DragTrack_Arc::ProportionOfAngle(float angle) const {
    if (Loops()) return angle / 360;
    if (angle > 180 + maxAngle / 2) return 0;
    return maxAngle > 0 ? angle / maxAngle : 0;
}

// Compares angles about the centre as they look on the screen: from the arc's start to the
// pointer, and from the start to the arc's end. The result may lie outside 0 to 1.
float DragTrack_Arc::ProportionOnScreen(host::Vec2 point, host::Vec3 shift, float extraAngle) const {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return 0;
    const auto screen = [&camera](host::Vec3 world) { return host::Vec2(camera->WorldToScreenPoint(world)); };
    const auto centre = screen(GetObject().Position() + shift);
    const auto start = screen(GetGizmoPosition(0) + shift) - centre;
    const auto end = screen(GetGizmoPosition(1) + shift) - centre;
    float pointAngle = PWGame::SignedAngle(start, point - centre);
    float endAngle = PWGame::SignedAngle(start, end);
    // Seen from its other side, the arc runs the opposite way round on the screen, so both angles
    // change sign before they are brought into 0 to 360.
    if (glm::dot(GetObject().Forward(), camera->GetObject().Forward()) < 0) {
        pointAngle = -pointAngle;
        endAngle = -endAngle;
    }
    if (pointAngle < 0) pointAngle += 360;
    if (endAngle < 0) endAngle += 360;
    pointAngle += extraAngle;
    // A whole circle ends where it begins, so the angle to its end says nothing about its size.
    const float total = Loops() ? 360 : endAngle;
    // Past the middle of the gap, the pointer counts as before the start. With a total of 90, an
    // angle of 300 becomes -60 and gives about -0.67 instead of 3.3.
    if (pointAngle > total / 2 + 180) pointAngle -= 360;
    return total > 0 ? pointAngle / total : 0;
}

// The signed way to the target. On a loop it takes the shorter way round: from 0.9 to 0.1 the
// plain difference of -0.8 becomes 0.2, forwards across the join.
float DragTrack_Arc::WayTo(const Moveable_Drag& draggable, float target) const {
    float way = host::Clamp01(target) - draggable.trackValue;
    if (Loops()) {
        if (way > 0.5f) way -= 1;
        if (way < -0.5f) way += 1;
    }
    return way;
}

// DragTrack_Curved

void DragTrack_Curved::Describe(host::Type<DragTrack_Curved>& type) {
    type.About("A track of an arc, on whose rim a draggable rides.");
    PW_FIELDS(type.Base<DragTrack_Arc>(), generateColliders);
    type.About("generateColliders", "colliders are made at its ends to stop the object");
}

float DragTrack_Curved::GetDecimalAlong(const Moveable_Drag& draggable) const {
    const auto& self = GetObject();
    const auto offset = draggable.GetObject().Position() - self.Position();
    // The angle is taken from the track's left and made negative below it, so that 180 minus it
    // runs from 0 to 360. An object at the track's up gives 90, one straight below gives 270.
    float beta = host::Angle(-self.Right(), offset);
    // Exactly on the right, beta stays 180 and the angle is 0; made negative, it would read as
    // 360, the other end of a loop.
    if (beta < 180 && glm::dot(offset, self.Up()) < 0) beta = -beta;
    return ProportionOfAngle(180 - beta);
}

float DragTrack_Curved::GetScreenPointProportionAlong(host::Vec2 point, host::Vec3 /*grabRelativePosition*/,
                                                      const Moveable_Drag* /*draggable*/) const {
    return ProportionOnScreen(point, host::Vec3(0), 0);
}

host::Vec3 DragTrack_Curved::GetForceToPosition(const Moveable_Drag& draggable, float target) const {
    // The object's up points along the rim, because TurnAt turns the object with its place on the
    // arc.
    return draggable.GetObject().Up() * WayTo(draggable, target) * 1000.f;
}

float DragTrack_Curved::GetForceDotProduct(host::Vec3 force, Moveable_Drag& draggable) const {
    // This depends on the object having been turned to its place on the rim; only then is its up
    // the direction of travel.
    return glm::dot(force, draggable.GetObject().Up());
}

void DragTrack_Curved::AssignColliders(Moveable_Drag& draggable) {
    if (!UsesEndColliders() || !CreateEndColliders(draggable)) return;
    const auto& self = GetObject();
    const auto start = self.Position() + self.Right() * radius;
    const float ratio = radius > 0 ? host::Clamp(draggable.colliderRadius / radius, -1.f, 1.f) : 0;
    // The angle that one colliderRadius takes up on the rim. A radius of 0.5 on an arc of radius 1
    // gives 30 degrees, so with a maxAngle of 90 the ends stand at -30 and 120. The clamp above
    // keeps the ratio within what asin accepts.
    const float alpha = std::asin(ratio) * degreesPerRadian;
    // Carries the arc's starting point round by the given angle and turns the collider by the same
    // amount, so it keeps facing along the rim.
    const auto place = [&](host::Collider3D& collider, host::Quat upright, float turn) {
        const auto by = host::AngleAxis(turn, self.Forward());
        PlaceEnd(collider, RotatePointAroundPivot(start, self.Position(), by), by * upright);
    };
    place(*draggable.maxCollider, host::AngleAxis(180, self.Forward()) * self.Rotation(), alpha + maxAngle);
    place(*draggable.minCollider, self.Rotation(), -alpha);
    DragTrack::AssignColliders(draggable);
}

void DragTrack_Curved::PlaceOnRim(float proportionAlong, Moveable_Drag& draggable) const {
    draggable.GetObject().SetPosition(GetGizmoPosition(proportionAlong));
    draggable.GetObject().SetRotation(TurnAt(proportionAlong));
}

// On this shape the end colliders are switched along with the object, so a scripted jump to the
// other half has the right one ready.
void DragTrack_Curved::SetPositionAlong(float proportionAlong, Moveable_Drag& draggable) {
    Connect(draggable);
    PlaceOnRim(proportionAlong, draggable);
    if (UsesEndColliders()) UpdateColliders(proportionAlong, draggable);
    DragTrack::SetPositionAlong(proportionAlong, draggable);
}

void DragTrack_Curved::SnapToTrack(Moveable_Drag& draggable, bool onStart) {
    // Read before anything is moved, as the speed corrections need the place the body has actually
    // reached.
    const float unclamped = GetDecimalAlong(draggable);
    if (draggable.UsesRigidbody()) {
        // The object's own frame is used because the direction of travel changes round the arc. It
        // must be done before the object is turned below.
        KeepVelocityAlongUp(*draggable.Rigidbody(), draggable.GetObject());
        StopAtEnds(*draggable.Rigidbody(), host::Normalized(draggable.GetObject().Up()), unclamped);
    }
    StillBody(draggable);
    const float along = host::Clamp01(unclamped);
    auto& object = draggable.GetObject();
    // The rotation comes first: the object's right then points from the centre to its place on the
    // rim, and the next line uses it.
    object.SetRotation(TurnAt(along));
    object.SetPosition(GetObject().Position() + object.Right() * radius);
    // Only at the start is trackValue written here; otherwise UpdateDraggable has stored it
    // already.
    if (onStart) SetPositionAlong(along, draggable);
}

void DragTrack_Curved::UpdateDraggable(Moveable_Drag& draggable) {
    // Stored before the object is put back and not clamped, so for an object past the end of an
    // open arc it can be more than 1.
    draggable.trackValue = GetDecimalAlong(draggable);
    SnapToTrack(draggable, false);
    if (UsesEndColliders()) UpdateColliders(draggable.trackValue, draggable);
    RunChecks(draggable);
}

void DragTrack_Curved::UpdateColliders(float proportionAlong, Moveable_Drag& draggable) const {
    // Past the end, both colliders stay as they were, so the one that stops the object is not
    // switched.
    if (proportionAlong > 1 || !draggable.UsesRigidbody() || !draggable.maxCollider || !draggable.minCollider) return;
    // Only the end on the object's half of the arc is solid. On a wide arc the other would stand
    // in the way: with a maxAngle of 340 and an offset of 30 degrees, the lower one sits at 330,
    // on the track itself.
    draggable.maxCollider->SetEnabled(proportionAlong > 0.5f);
    draggable.minCollider->SetEnabled(proportionAlong <= 0.5f);
}

void DragTrack_Curved::ApplyDragForce(host::Vec3 force, Moveable_Drag& draggable) {
    const float dotProduct = GetForceDotProduct(force, draggable);
    if (!AllowsDirection(draggable, dotProduct)) return;
    const auto up = draggable.GetObject().Up();
    if (draggable.UsesRigidbody()) {
        // Only the part of the force along the rim reaches the body.
        draggable.Rigidbody()->AddForce(up * dotProduct);
        return;
    }
    DragWithoutBody(force, up, dotProduct, draggable);
}

void DragTrack_Curved::ApplyAutoForce(float position, float speed, Moveable_Drag& draggable, bool ignoreMaxSpeed) {
    if (draggable.UsesRigidbody()) {
        const auto body = draggable.Rigidbody();
        body->AddForce(AutoVelocity(position, speed, draggable, ignoreMaxSpeed) - body->velocity,
                       host::ForceMode::VelocityChange);
        return;
    }
    // The value is not clamped here. On a loop 1.05 places the object 18 degrees past the start,
    // and GetDecimalAlong reads that back as 0.05; on an open arc the next UpdateDraggable brings
    // the object back to the end.
    SetPositionAlong(EaseTowards(position, speed, draggable), draggable);
}

// DragTrack_Hinge

void DragTrack_Hinge::Describe(host::Type<DragTrack_Hinge>& type) {
    type.About("A track of a pivot, on which a draggable turns, for part of a turn or several turns.");
    PW_FIELDS(type.Base<DragTrack_Arc>(), limitRevolutions, maxRevolutions, alignDragToFront);
    type.About("limitRevolutions", "the object may turn only maxRevolutions times")
        .About("maxRevolutions", "how many whole turns it may make, with limitRevolutions")
        .About("alignDragToFront", "the drag keeps one direction however far the object has turned");
}

void DragTrack_Hinge::Connect(Moveable_Drag& draggable) {
    // The highest turn allowed is maxRevolutions - 1, so a maximum of 0 would make that limit
    // negative and hold the object at its end from the outset.
    if (maxRevolutions <= 0) maxRevolutions = 1;
    LimitCollisions(draggable);
}

void DragTrack_Hinge::SetPositionAlong(float proportionAlong, Moveable_Drag& draggable) {
    // The place is the pivot for every proportion; only the rotation tells them apart.
    HoldAtPivot(draggable, GetObject().Position());
    draggable.GetObject().SetRotation(TurnAt(proportionAlong));
    DragTrack::SetPositionAlong(proportionAlong, draggable);
}

float DragTrack_Hinge::GetDecimalAlong(const Moveable_Drag& draggable) const {
    const auto up = draggable.GetObject().Up();
    // The angle between the two ups has no sign. An up that leans towards the track's right is
    // more than half a turn round, so 30 degrees that way is read as 330.
    float angle = host::Angle(GetObject().Up(), up);
    if (glm::dot(GetObject().Right(), up) > 0) angle = 360 - angle;
    if (Loops()) return angle / 360;
    if (angle > 180 + maxAngle / 2) return 0;
    return MaxAngle() > 0 ? angle / MaxAngle() : 0;
}

void DragTrack_Hinge::SnapToTrack(Moveable_Drag& draggable, bool onStart) {
    HoldAtPivot(draggable, GetObject().Position());
    // At the start the object takes on the track's rotation and a value of 0, whatever angle it
    // had. Later calls leave its angle alone, as that is what UpdateDraggable measures.
    if (!onStart) return;
    draggable.GetObject().SetRotation(GetObject().Rotation());
    draggable.trackValue = 0;
}

void DragTrack_Hinge::UpdateDraggable(Moveable_Drag& draggable) {
    // SetPositionAlong overwrites trackValue, so the old value is kept for noticing when the
    // object passes the join of a loop.
    const float old = draggable.trackValue;
    HoldAtPivot(draggable, GetObject().Position());
    float value = GetDecimalAlong(draggable);
    const bool clamped = value <= 0 || value > 1;
    value = host::Clamp01(value);
    if (clamped) {
        // At either end the spin is taken away; otherwise the body would go on turning against the
        // limit.
        if (const auto body = draggable.Rigidbody()) body->angularVelocity = host::Vec3(0);
    }
    SetPositionAlong(value, draggable);
    if (Loops() && limitRevolutions) {
        // A jump between the two ends of the range means that the join was passed: 0.05 to 0.95 is
        // backwards, one turn fewer, and 0.95 to 0.05 is forwards, one turn more.
        if (old < 0.1f && value > 0.9f) --draggable.revolutions;
        if (old > 0.9f && value < 0.1f) ++draggable.revolutions;
        // Going back past the first turn holds the object at the start.
        if (draggable.revolutions < 0) {
            draggable.revolutions = 0;
            TurnTo(0, draggable);
        } else if (draggable.revolutions > maxRevolutions - 1) {
            // With a maxRevolutions of 3 the count runs from 0 to 2. The value is set to 1, not 0,
            // though both look alike: if the next call reads the angle as 0, it counts up from 1,
            // comes back here and holds the object at the end.
            draggable.revolutions = maxRevolutions - 1;
            TurnTo(1, draggable);
        }
    }
    RunChecks(draggable);
}

void DragTrack_Hinge::TurnTo(float value, Moveable_Drag& draggable) {
    SetPositionAlong(value, draggable);
    // SetPositionAlong does not stop the spin of a body that drives the object, so that is done
    // here.
    if (const auto body = draggable.Rigidbody()) body->angularVelocity = host::Vec3(0);
}

host::Vec3 DragTrack_Hinge::GetAxisOffset(host::Vec3 grabPosition) const {
    const auto& self = GetObject();
    return grabPosition - (self.Position() + self.Forward() * glm::dot(grabPosition, self.Forward()));
}

void DragTrack_Hinge::ApplyDragForce(host::Vec3 force, Moveable_Drag& draggable) {
    const auto& object = draggable.GetObject();
    const auto axis = alignDragToFront ? GetObject().Up() : object.Up();
    const auto right = alignDragToFront ? GetObject().Right() : object.Right();
    const auto offset = GetAxisOffset(alignDragToFront ? draggable.dragVector : draggable.GetGrabPosition());
    float dotProduct = glm::dot(force, axis);
    // The same push turns the object the opposite way when it is held on the other side of the
    // pivot, so the sign is reversed there.
    if (glm::dot(offset, right) < 0) dotProduct = -dotProduct;
    if (!AllowsDirection(draggable, dotProduct)) return;
    if (draggable.UsesRigidbody()) {
        const float lever = glm::length(offset);
        // Held on its axis, it has no lever to turn it by.
        if (lever <= 0) return;
        // The dot product gives only the direction of the turn; its strength is the whole force
        // over the lever. A force of 10 held 0.5 from the axis gives a torque of 8.6.
        draggable.Rigidbody()->AddTorque(host::Normalized(object.Forward() * dotProduct) * glm::length(force) * 0.43f /
                                         lever);
        return;
    }
    DragWithoutBody(force, axis, dotProduct, draggable);
}

void DragTrack_Hinge::ApplyAutoForce(float position, float speed, Moveable_Drag& draggable, bool ignoreMaxSpeed) {
    if (host::Time::Now() < hingeSettleTime) return;
    if (draggable.UsesRigidbody()) {
        const auto body = draggable.Rigidbody();
        // Here the wanted velocity is a turning speed, so it is compared with the angular velocity
        // and applied as torque.
        body->AddTorque(AutoVelocity(position, speed, draggable, ignoreMaxSpeed) - body->angularVelocity,
                        host::ForceMode::VelocityChange);
        return;
    }
    SetPositionAlong(EaseTowards(position, speed, draggable), draggable);
}

float DragTrack_Hinge::GetScreenPointProportionAlong(host::Vec2 point, host::Vec3 grabRelativePosition,
                                                     const Moveable_Drag* draggable) const {
    const auto forward = GetObject().Forward();
    // Moves the measured arc along the pivot's axis to the depth of the grabbed point, so that in
    // perspective the angles are taken where the player holds the object.
    const auto shift = glm::dot(grabRelativePosition, forward) * forward;
    // Held on the side away from its right, the object is half a turn from the pointer, so 180
    // degrees are added. On an arc that spans 90 on the screen, a pointer at 200 becomes 380, then
    // 20, and gives about 0.22. Without a draggable nothing is added.
    const bool behind = draggable && glm::dot(draggable->GetGrabPosition() - draggable->GetObject().Position(),
                                              draggable->GetObject().Right()) < 0;
    return ProportionOnScreen(point, shift, behind ? 180.f : 0.f);
}

host::Vec3 DragTrack_Hinge::GetForceToPosition(const Moveable_Drag& draggable, float target) const {
    // The pull lies along the object's forward, the axis it turns about, so AutoVelocity makes a
    // turning speed of it.
    return draggable.GetObject().Forward() * WayTo(draggable, target) * 1000.f;
}

}  // namespace PW
