/*
 * Runs up to three timed tweens on one object, for position, rotation and scale, or applies a
 * change at once. `Move` stores the two ends and starts the timing, `OnFrame` blends between them,
 * and the finishing methods write the exact end and stop the tween. The three tweens share
 * `inWorldSpace`, so a new `Move` also changes the space in which those already running are read
 * and written. `SaveData` records where running tweens would end, not where they have got to.
 */
#include "scene_objects/moveable.h"

#include <fmt/format.h>

#include "characters/char.h"
#include "characters/marker.h"
#include "core/event_manager.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/time.h"
#include "host/physics3d/body3d.h"
#include "persistence/moveable_data.h"

namespace PW {

namespace {

// Compared with a squared length, so vectors less than 0.00001 apart count as the same.
constexpr float sameVector = 1e-10f;
// Compared with the dot product of two unit quaternions, which is the cosine of half the angle
// between them. Turns closer than about 0.16 degrees count as the same.
constexpr float sameRotation = 0.999999f;

bool Differ(host::Vec3 a, host::Vec3 b) { return host::SqrLength(a - b) >= sameVector; }
bool Differ(host::Quat a, host::Quat b) { return glm::dot(a, b) <= sameRotation; }

/// Puts an object at a world placement with a world scale, which only works without its parent.
void PlaceUnparented(host::Object& object, const std::function<void()>& place) {
    // The parent is remembered before it is detached, so that it can be put back once `place` has
    // run. Without a parent, local scale and world scale are the same thing.
    const auto parent = object.Parent();
    object.SetParent(nullptr, true);
    place();
    object.SetParent(parent.Get(), true);
}

}  // namespace

void Moveable::Describe(host::Type<Moveable>& type) {
    type.About("Moves, turns and scales its object over time, as actions ask.");
    type.Operation("StopMoving", &Moveable::StopMoving)
        .Operation("Kill", &Moveable::Kill)
        .Operation("EndMovement", &Moveable::EndMovement);
}

// Timing

void Moveable::Timing::Start(MoveMethod moveMethod, float seconds, const host::Curve& timeCurve) {
    method = moveMethod;
    changeTime = seconds;
    startTime = host::Time::Now();
    // The caller's curve is kept just for `CustomCurve`; other methods get an empty one, so a
    // curve from an earlier tween can't linger.
    curve = moveMethod == MoveMethod::CustomCurve ? timeCurve : host::Curve();
}

// A tween begun at 10 that takes 2 seconds is over from 12 on.
bool Moveable::Timing::IsOver() const { return host::Time::Now() >= startTime + changeTime; }

float Moveable::Timing::Weight() const { return PWGame::Interpolate(startTime, changeTime, method, curve); }

host::Vec3 Moveable::Timing::Blend(host::Vec3 from, host::Vec3 to) const {
    const float weight = Weight();
    return method == MoveMethod::Curved ? host::Slerp(from, to, weight) : PWGame::Lerp(from, to, weight);
}

// Life cycle

void Moveable::OnWake() { body_ = GetComponent<host::Body3D>(); }

void Moveable::OnEnable() { EventManager::OnManuallyTurnPWOff().Subscribe(this, &Moveable::StopMoving); }

// Must name the same method as `OnEnable`, so that a disabled object no longer hears the event.
void Moveable::OnDisable() { EventManager::OnManuallyTurnPWOff().Unsubscribe(this, &Moveable::StopMoving); }

void Moveable::OnFrame() {
    if (position_.IsRunning()) {
        if (position_.IsOver()) {
            // The end is written outright instead of blended, so the object lands exactly on it
            // however long the last frame was.
            FinishPosition();
        } else {
            WritePosition(position_.Blend(startPosition, endPosition));
        }
    }
    if (rotation_.IsRunning()) {
        if (rotation_.IsOver()) {
            FinishRotation();
            // A character keeps a look direction of its own, so it is given the new one at once
            // and its turning is stopped.
            if (const auto character = GetComponent<Char>()) {
                character->SetLookDirection(endRotation * host::Axis::forward, true);
                character->StopTurning();
            }
        } else if (doEulerRotation) {
            // Blends the angles themselves, so a turn can take the long way: from 0 to 270 about
            // one axis, a linear blend at weight 0.5 gives 135. The quaternion branch below blends
            // orientations and knows nothing of the angles asked for.
            const auto euler = rotation_.Blend(startEulerRotation, endEulerRotation);
            WriteRotation(host::FromEuler(euler));
        } else {
            const float weight = rotation_.Weight();
            WriteRotation(rotation_.method == MoveMethod::Curved ? host::Slerp(startRotation, endRotation, weight)
                                                                 : PWGame::Lerp(startRotation, endRotation, weight));
        }
    }
    if (scale_.IsRunning()) {
        if (scale_.IsOver()) {
            FinishScale();
        } else {
            GetObject().SetLocalScale(scale_.Blend(startScale, endScale));
        }
    }
}

// Space

host::Vec3 Moveable::ReadPosition() const {
    return inWorldSpace ? GetObject().Position() : GetObject().LocalPosition();
}

host::Quat Moveable::ReadRotation() const {
    return inWorldSpace ? GetObject().Rotation() : GetObject().LocalRotation();
}

void Moveable::WritePosition(host::Vec3 position) const {
    inWorldSpace ? GetObject().SetPosition(position) : GetObject().SetLocalPosition(position);
}

void Moveable::WriteRotation(host::Quat rotation) const {
    inWorldSpace ? GetObject().SetRotation(rotation) : GetObject().SetLocalRotation(rotation);
}

void Moveable::SetWorldScale(host::Vec3 scale) const {
    auto& object = GetObject();
    PlaceUnparented(object, [&] { object.SetLocalScale(scale); });
}

void Moveable::FinishPosition() {
    WritePosition(endPosition);
    position_.Stop();
}

void Moveable::FinishRotation() {
    WriteRotation(doEulerRotation ? host::FromEuler(endEulerRotation) : endRotation);
    rotation_.Stop();
}

void Moveable::FinishScale() {
    GetObject().SetLocalScale(endScale);
    scale_.Stop();
}

// Moving

Moveable::Timing& Moveable::TimingOf(TransformType transformType) {
    switch (transformType) {
        case TransformType::Rotate: return rotation_;
        case TransformType::Scale: return scale_;
        default: return position_;
    }
}

void Moveable::ZeroVelocities() const {
    // Velocity is cleared just on a body that physics moves, so that leftover motion doesn't
    // compete with the placement about to be written.
    if (!body_ || body_->isKinematic) return;
    body_->velocity = host::Vec3(0);
    body_->angularVelocity = host::Vec3(0);
}

void Moveable::Move(host::Vec3 newVector, MoveMethod moveMethod, bool worldSpace, float transitionTime,
                    TransformType transformType, bool eulerRotation, const host::Curve& timeCurve, bool clearExisting) {
    ZeroVelocities();
    // Set before `Aim` or `Place` runs, because both read or write through it.
    inWorldSpace = worldSpace;
    if (transitionTime <= 0) {
        if (clearExisting) StopMoving();
        Place(newVector, transformType);
        return;
    }
    if (transformType == TransformType::CopyMarker) return;
    // This is a warning and not a stop: the tween still runs, between local scales.
    if (transformType == TransformType::Scale && inWorldSpace) {
        PWDebug::LogWarning(
            fmt::format("Cannot change the world-space scale value of {} over time.", GetObject().Name()), this);
    }
    // The object is already at the target. Calling again with a time of 0 places it exactly and
    // stops this tween, and can't recurse further, since a zero time returns before `Aim`.
    if (!Aim(newVector, transformType, eulerRotation)) {
        Move(newVector, moveMethod, worldSpace, 0, transformType, eulerRotation, timeCurve, clearExisting);
        return;
    }
    TimingOf(transformType).Start(moveMethod, transitionTime, timeCurve);
    if (!clearExisting) return;
    // The tween just started is skipped, so the other two are stopped and it runs on.
    for (auto* other : {&position_, &rotation_, &scale_}) {
        if (other != &TimingOf(transformType)) other->Stop();
    }
}

bool Moveable::Aim(host::Vec3 target, TransformType transformType, bool eulerRotation) {
    switch (transformType) {
        case TransformType::Scale:
            startScale = GetObject().LocalScale();
            endScale = target;
            return Differ(startScale, endScale);
        case TransformType::Rotate:
            // Both the angles and the quaternions are filled in, whichever form is used, so
            // `startRotation` and `endRotation` are valid in either mode. `OnFrame` needs
            // `endRotation` even after an Euler turn, for a character's look direction.
            startEulerRotation = inWorldSpace ? GetObject().EulerAngles() : GetObject().LocalEulerAngles();
            startRotation = ReadRotation();
            endRotation = host::FromEuler(target);
            endEulerRotation = target;
            doEulerRotation = eulerRotation;
            return doEulerRotation ? Differ(startEulerRotation, endEulerRotation) : Differ(startRotation, endRotation);
        default:
            startPosition = ReadPosition();
            endPosition = target;
            return Differ(startPosition, endPosition);
    }
}

void Moveable::Place(host::Vec3 target, TransformType transformType) {
    switch (transformType) {
        case TransformType::Scale: inWorldSpace ? SetWorldScale(target) : GetObject().SetLocalScale(target); break;
        case TransformType::Rotate: WriteRotation(host::FromEuler(target)); break;
        case TransformType::Translate: WritePosition(target); break;
        // Returns rather than breaks, because `TimingOf` would give the position tween for this
        // type and stop it.
        case TransformType::CopyMarker: return;
    }
    TimingOf(transformType).Stop();
}

void Moveable::Move(const Marker& marker, MoveMethod moveMethod, bool worldSpace, float transitionTime,
                    const host::Curve& timeCurve) {
    ZeroVelocities();
    inWorldSpace = worldSpace;
    const auto& target = marker.GetObject();
    if (transitionTime > 0) {
        // A marker gives an orientation and not a path of angles, so the quaternion blend is used.
        doEulerRotation = false;
        startPosition = ReadPosition();
        startRotation = ReadRotation();
        startScale = GetObject().LocalScale();
        endPosition = inWorldSpace ? target.Position() : target.LocalPosition();
        endRotation = inWorldSpace ? target.Rotation() : target.LocalRotation();
        endScale = target.LocalScale();
        // One difference is enough to start all three tweens with the same timing, so they end
        // together.
        if (Differ(startPosition, endPosition) || Differ(startRotation, endRotation) || Differ(startScale, endScale)) {
            for (auto* timing : {&position_, &rotation_, &scale_}) timing->Start(moveMethod, transitionTime, timeCurve);
            return;
        }
    }
    // Reached when no time is given or nothing differs. Running tweens stop first, or the next
    // frame would overwrite the placement below.
    StopMoving();
    auto& object = GetObject();
    if (!inWorldSpace) {
        object.SetLocalPosition(target.LocalPosition());
        object.SetLocalRotation(target.LocalRotation());
        object.SetLocalScale(target.LocalScale());
        return;
    }
    PlaceUnparented(object, [&] {
        // The marker's world scale can be set as a local scale here, because the object has no
        // parent while this runs.
        object.SetLocalScale(target.LossyScale());
        object.SetPosition(target.Position());
        object.SetRotation(target.Rotation());
    });
}

bool Moveable::IsMoving(TransformType transformType) const {
    switch (transformType) {
        case TransformType::Rotate: return rotation_.IsRunning();
        case TransformType::Scale: return scale_.IsRunning();
        default: return position_.IsRunning();
    }
}

void Moveable::StopMoving() {
    position_.Stop();
    rotation_.Stop();
    scale_.Stop();
}

void Moveable::EndMovement() {
    // Each end is written in the space that its tween ran in.
    if (position_.IsRunning()) WritePosition(endPosition);
    // `doEulerRotation` tells which of the two stored ends belongs to the running turn.
    if (rotation_.IsRunning()) WriteRotation(doEulerRotation ? host::FromEuler(endEulerRotation) : endRotation);
    if (scale_.IsRunning()) GetObject().SetLocalScale(endScale);
    StopMoving();
}

// Saving

void Moveable::SaveData(MoveableData& data) const {
    // The record holds world positions and angles, so a local tween's end is taken out of its parent.
    const auto parent = GetObject().Parent();
    const bool local = !inWorldSpace && parent;
    if (position_.IsRunning()) {
        // For a parent at (5, 0, 0) without turn or scale, a local end of (1, 0, 0) is saved as
        // (6, 0, 0).
        const auto end = local ? parent->TransformPoint(endPosition) : endPosition;
        data.LocX = end.x;
        data.LocY = end.y;
        data.LocZ = end.z;
    }
    if (rotation_.IsRunning()) {
        data.doEulerRotation = doEulerRotation;
        if (doEulerRotation) {
            const auto end =
                local ? host::ToEuler(parent->Rotation() * host::FromEuler(endEulerRotation)) : endEulerRotation;
            data.RotX = end.x;
            data.RotY = end.y;
            data.RotZ = end.z;
        } else {
            // The quaternion is stored in the tween's own space, unlike the angles above;
            // `inWorldSpace`, saved below, tells `LoadData` which space that is.
            data.RotW = endRotation.w;
            data.RotX = endRotation.x;
            data.RotY = endRotation.y;
            data.RotZ = endRotation.z;
        }
    } else {
        // With no turn running, this flag makes `LoadData` skip the quaternion fields, which were
        // not written here.
        data.doEulerRotation = true;
    }
    if (scale_.IsRunning()) {
        data.ScaleX = endScale.x;
        data.ScaleY = endScale.y;
        data.ScaleZ = endScale.z;
    }
    data.inWorldSpace = inWorldSpace;
}

void Moveable::LoadData(const MoveableData& data) {
    // Must be set before `WriteRotation`, which picks its space by it.
    inWorldSpace = data.inWorldSpace;
    if (!data.doEulerRotation) WriteRotation(host::Quat(data.RotW, data.RotX, data.RotY, data.RotZ));
    // The record holds end states, so a tween left over from before loading must not carry on over
    // them.
    StopMoving();
}

}  // namespace PW
