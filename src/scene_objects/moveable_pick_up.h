#pragma once

#include <memory>
#include <optional>

#include "scene_objects/drag_base.h"

namespace PW {

/// A body that the player lifts, carries, turns and throws.
class Moveable_PickUp : public DragBase {
public:
    static void Describe(host::Type<Moveable_PickUp>& type);

    bool allowRotation = false;
    float breakForce = 300;
    bool allowThrow = false;
    float chargeTime = 0.5f;  ///< Seconds to charge a throw fully.
    float pullbackDistance = 0.6f;
    float throwForce = 400;
    bool autoSetConstraints = true;  ///< Its rotation is frozen while it is carried.
    float maxAngularVelocity = 7;
    float maxDistance = 1;  ///< The range of distances from the camera at which it is first held.
    float minDistance = 0.2f;
    float initialLift = 0.05f;

    ActionListSource actionListSource = ActionListSource::InScene;
    host::Ref<Interaction> interactionOnGrab;
    host::Ref<Interaction> interactionOnDrop;
    std::shared_ptr<ActionListAsset> actionListAssetOnGrab;
    std::shared_ptr<ActionListAsset> actionListAssetOnDrop;
    int moveParameterID = -1;
    int dropParameterID = -1;

    void Grab(host::Vec3 grabPosition) override;
    void LetGo(bool ignoreInteractions = false) override;
    void ApplyDragForce(host::Vec3 force, host::Vec3 mousePosition, float distance) override;
    void UpdateMovement() override;
    bool CanToggleCursor() const override { return !isChargingThrow && !inRotationMode; }

    /// Carries it to a point of the world rather than to the pointer.
    void OverrideMoveToPosition(host::Vec3 position) { moveToPositionOverride = position; }
    void ClearMoveOverride() { moveToPositionOverride.reset(); }

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void ChargeThrow();
    void ReleaseThrow();
    /// False when rotation has just ended, which is all that happens in that frame.
    bool DetectRotationInput();
    void SetRotationMode(bool on);
    void FreezeRotation(bool frozen) const;
    void ZoomHoldDistance();
    host::Vec3 GetWorldMousePosition();
    float GetAlignedDistance(host::Vec2 screenPoint) const;
    void Carry(host::Body3D& body) const;
    void RunInteraction(bool onGrab);

    bool isChargingThrow = false;
    float throwCharge = 0;
    float chargeStartTime = 0;
    bool inRotationMode = false;
    bool cursorUnlockedWhenRotate = false;
    float originalDistanceToCamera = 0;
    host::Vec3 currentTorque{0};
    host::Vec2 screenMousePosition{0};
    host::Vec2 lockedScreenOffset{0};
    host::Vec2 startRotationMousePosition{0};
    host::Vec3 worldMousePosition{0};
    host::Vec3 deltaMovement{0};
    std::optional<host::Vec3> moveToPositionOverride;
};

/// Drops the pick-up on the far end of its object's fixed joint when that joint breaks.
class JointBreaker : public host::Component, public host::JointListener {
public:
    static void Describe(host::Type<JointBreaker>& type);

protected:
    void OnWake() override { fixedJoint = GetComponent<host::FixedJoint>(); }

private:
    void OnJointBreak(float breakForce) override;

    /// Its own object's, the only joint whose break it hears of.
    host::Ref<host::FixedJoint> fixedJoint;
};

}  // namespace PW
