// Where a character's head looks, and what its hands reach for and hold.
#include <cmath>

#include "characters/anim_engine.h"
#include "characters/char.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/state_handler.h"
#include "host/animation/animator.h"
#include "host/objects/scene.h"

namespace PW {

namespace {

// Offsets closer together than this count as the same, so that rounding does not make an unchanged
// target look new.
constexpr float smallOffset = 0.00001f;

}  // namespace

// A look at a hotspot does not replace one that was set manually; the call is then dropped without
// an event.
void Char::SetHeadTurnTarget(host::Object* _headTurnTarget, host::Vec3 _headTurnTargetOffset, bool isInstant,
                             HeadFacing _headFacing) {
    if (_headFacing == HeadFacing::Hotspot && headFacing == HeadFacing::Manual) return;
    // Compared before the fields are overwritten below. A facing of None counts as a change
    // because clearing leaves the old target in place, and setting the same one again must still
    // be announced.
    const bool changed = _headTurnTarget != headTurnTarget.Get() ||
                         glm::distance(_headTurnTargetOffset, headTurnTargetOffset) >= smallOffset ||
                         headFacing == HeadFacing::None;
    headTurnTarget = _headTurnTarget;
    headTurnTargetOffset = _headTurnTargetOffset;
    headFacing = _headFacing;
    // Skips the easing: the target angles are worked out now, and the current ones jump to them
    // before they are passed on to the animation.
    if (isInstant) {
        CalculateHeadTurn();
        headTurnWeight = 1;
        actualHeadAngles = targetHeadAngles;
        AnimateHeadTurn();
    }
    if (changed || isInstant)
        EventManager::Call_OnSetHeadTurnTarget(this, headTurnTarget, headTurnTargetOffset, isInstant);
}

// Clears only a look of the given kind, so ending a hotspot look leaves a manual one alone.
void Char::ClearHeadTurnTarget(bool isInstant, HeadFacing _headFacing) {
    if (headFacing == _headFacing) ClearHeadTurnTarget(isInstant);
}

// Only the facing is reset. headTurnTarget stays set, so OnAnimatorIK can go on applying the
// angles while they ease back to 0.
void Char::ClearHeadTurnTarget(bool isInstant) {
    headFacing = HeadFacing::None;
    if (isInstant) {
        targetHeadAngles = actualHeadAngles = host::Vec2(0);
        // The weight is 1 just for this call, so that AnimateHeadTurn does not treat the head as
        // settling, and 0 afterwards.
        headTurnWeight = 1;
        AnimateHeadTurn();
        headTurnWeight = 0;
    }
    EventManager::Call_OnClearHeadTurnTarget(this, isInstant);
}

// The Timeline's target comes first, and its offset turns with that object. The ordinary offset is
// added along world axes. With no target, the result is a point ahead of the character.
host::Vec3 Char::GetHeadTurnTarget() const {
    if (timelineHeadTurnOverride && timelineHeadTurnTarget)
        return timelineHeadTurnTarget->Position() +
               timelineHeadTurnTarget->TransformDirection(timelineHeadTurnTargetOffset);
    if (headTurnTarget) return headTurnTarget->Position() + headTurnTargetOffset;
    return Position() + TransformForward();
}

void Char::SnapHeadMovement() {
    headTurnWeight = 1;
    actualHeadAngles = targetHeadAngles;
    AnimateHeadTurn();
}

// Easing creeps up on its target, so a difference below 0.1 in both angles counts as having
// arrived.
bool Char::IsMovingHead() const {
    return std::abs(actualHeadAngles.x - targetHeadAngles.x) >= 0.1f ||
           std::abs(actualHeadAngles.y - targetHeadAngles.y) >= 0.1f;
}

host::Vec3 Char::HeadPosition() const {
    if (neckBone) return neckBone->Position();
    return Position() + host::Axis::up * (0.8f * ColliderHeight().value_or(0.f));
}

// The caller must make sure that headTurnTarget is set. Yaw is measured on the ground plane,
// limited to 100 degrees for sprites and 70 for others, and then given its sign.
host::Vec2 Char::AnglesToHeadTarget() const {
    const host::Vec3 forward = TransformForward();
    host::Vec3 toTarget = headTurnTarget->Position() + headTurnTargetOffset - Position();
    toTarget.y = 0;
    const bool isSprite = animEngine && animEngine->isSpriteBased;
    float yaw = std::min(host::Angle(host::Vec3(forward.x, 0, forward.z), toTarget), isSprite ? 100.f : 70.f);
    if (host::SignedAngle(host::Vec3(forward.x, 0, forward.z), toTarget, host::Axis::up) < 0) yaw = -yaw;

    // Pitch is measured from the head, not the feet. A target 1 above and 2 away gives about 27
    // degrees; one straight overhead would give 90 and is cut to 50.
    const host::Vec3 fromHead = headTurnTarget->Position() + headTurnTargetOffset - HeadPosition();
    const float horizontal = glm::length(host::Vec2(fromHead.x, fromHead.z));
    float pitch = std::min(glm::degrees(std::atan2(std::abs(fromHead.y), horizontal)), 50.f);
    if (fromHead.y < 0) pitch = -pitch;

    // Clips take fractions rather than degrees: a yaw of 60 becomes 1, and so does a pitch of 30
    // towards a target straight ahead. For a target directly to the side, the dot product is 0 and
    // that pitch is halved to 0.5.
    if (!ikHeadTurning) {
        yaw /= 60;
        pitch *= 0.5f + 0.5f * glm::dot(forward, host::Normalized(toTarget));
        pitch /= 30;
    }
    return {yaw, pitch};
}

// While there is a target, its angles are taken at once, and AnimateHeadTurn does the smoothing.
// Without one, the target angles themselves ease back to 0.
void Char::CalculateHeadTurn() {
    if (headFacing != HeadFacing::None && headTurnTarget) {
        headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 1, headTurnSpeed);
        targetHeadAngles = AnglesToHeadTarget();
    } else {
        targetHeadAngles = targetHeadAnglesLerp.Update(targetHeadAngles, host::Vec2(0), headTurnSpeed);
    }
}

// The engine gets the current angles before they are eased, so each step shows on the next call.
// Callers that want a jump therefore set actualHeadAngles first. With a headTurnSpeed of 4, the
// easing speed is 3 while settling in gameplay and 5 otherwise.
void Char::AnimateHeadTurn() {
    if (!ikHeadTurning && animEngine) animEngine->TurnHead(actualHeadAngles);
    const auto stateHandler = KickStarter::stateHandler();
    const bool settling = std::abs(headTurnWeight) < 1e-6f && stateHandler && stateHandler->IsInGameplay();
    actualHeadAngles =
        actualHeadAnglesLerp.Update(actualHeadAngles, targetHeadAngles, headTurnSpeed * (settling ? 0.75f : 1.25f));
}

// Turns the smoothed angles into a point about one unit from the head: yaw swings it sideways and
// pitch raises it, 30 degrees by about 0.55. The clamp keeps the arcsine defined.
host::Vec3 Char::CalculateIKHeadTurnPosition() const {
    const host::Vec3 origin = HeadPosition();
    const host::Quat rotation = TransformRotation();
    const host::Vec3 forward = rotation * host::Axis::forward;
    const host::Vec3 right = rotation * host::Axis::right;
    const host::Vec3 up = rotation * host::Axis::up;
    const float yaw = glm::radians(actualHeadAngles.x);
    const host::Vec3 turned = host::ClampLength(forward * std::cos(yaw) + right * std::sin(yaw), 1);
    return origin + turned + up * std::asin(std::clamp(glm::radians(actualHeadAngles.y), -1.f, 1.f));
}

void Char::SetTimelineHeadTurnOverride(host::Object* target, host::Vec3 offset, float weight) {
    if (!target) {
        ReleaseTimelineHeadTurnOverride();
        return;
    }
    // Offset and weight are updated on every call, but only a new target or a newly started
    // override raises the event and the log message.
    const bool changed = !timelineHeadTurnOverride || target != timelineHeadTurnTarget.Get();
    timelineHeadTurnOverride = true;
    timelineHeadTurnTarget = target;
    timelineHeadTurnTargetOffset = offset;
    timelineHeadTurnWeight = weight;
    if (!changed) return;
    EventManager::Call_OnSetHeadTurnTarget(this, target, offset, true);
    if (!animEngine || !animEngine->IKEnabled())
        PWDebug::Log("Character " + GetObject().Name() +
                         " will not be able to respond to the head-turning Timeline track because they do not have IK "
                         "head-turning enabled.",
                     this);
}

// Does nothing when no override is active, so the clear event is raised once for each override.
void Char::ReleaseTimelineHeadTurnOverride() {
    if (!timelineHeadTurnOverride) return;
    timelineHeadTurnOverride = false;
    timelineHeadTurnTarget = nullptr;
    EventManager::Call_OnClearHeadTurnTarget(this, true);
}

void Char::OnAnimatorIK(int /*layerIndex*/) {
    if (!animEngine || !animEngine->IKEnabled()) return;
    const auto animator = GetAnimator();
    if (!animator) return;
    // The Timeline's look goes straight to its target, while the ordinary look uses the eased
    // angles. The hands are handled below in either case.
    if (timelineHeadTurnOverride && timelineHeadTurnTarget) {
        animator->SetLookAtPosition(GetHeadTurnTarget());
        animator->SetLookAtWeight(timelineHeadTurnWeight, bodyIKTurnFactor, headIKTurnFactor, eyesIKTurnFactor);
    } else if (ikHeadTurning && headTurnWeight > 0 && headTurnTarget) {
        animator->SetLookAtPosition(CalculateIKHeadTurnPosition());
        animator->SetLookAtWeight(headTurnWeight, bodyIKTurnFactor, headIKTurnFactor, eyesIKTurnFactor);
    }
    leftHandIKController.OnAnimatorIK(*animator, host::IKGoal::LeftHand);
    rightHandIKController.OnAnimatorIK(*animator, host::IKGoal::RightHand);
}

bool Char::HoldObject(host::Object* objectToHold, Hand hand) {
    if (!objectToHold) return false;
    const host::Ref<host::Object>& bone = hand == Hand::Left ? leftHandBone : rightHandBone;
    if (!bone) {
        PWDebug::Log("Character " + GetObject().Name() + " cannot hold object " + objectToHold->Name() +
                         " - no hand bone found.",
                     this);
        return false;
    }
    (hand == Hand::Left ? leftHandHeldObject : rightHandHeldObject) = objectToHold;
    // Parented first, because the local position is relative to the bone; zero then puts the
    // object exactly on the hand.
    objectToHold->SetParent(bone, false);
    objectToHold->SetLocalPosition(host::Vec3(0));
    return true;
}

void Char::ReleaseHeldObjects() {
    // One kept across scenes carries what it holds along, but what it lets go of lies where it is dropped.
    const auto scene = GetObject().IsPersistent() ? host::Scenes::Active() : nullptr;
    for (host::Ref<host::Object>* held : {&leftHandHeldObject, &rightHandHeldObject}) {
        // An object that has since been given another parent is left there and merely forgotten.
        // The parent is checked first, since a missing parent would otherwise match a missing hand
        // bone.
        if (*held && (*held)->Parent() &&
            ((*held)->Parent().Get() == leftHandBone.Get() || (*held)->Parent().Get() == rightHandBone.Get())) {
            (*held)->SetParent(nullptr, true);
            if (scene) (*held)->MoveToScene(*scene);
        }
        *held = nullptr;
    }
}

}  // namespace PW
