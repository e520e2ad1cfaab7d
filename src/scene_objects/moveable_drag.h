#pragma once

#include <memory>
#include <optional>

#include "core/lerp_utils.h"
#include "host/objects/layers.h"
#include "scene_objects/drag_base.h"

namespace PW {

class DragTrack;

enum class DragMode { LockToTrack, RotateOnly, MoveAlongPlane };
enum class DragTrackDirection { NoRestriction, ForwardOnly, BackwardOnly };
enum class AlignDragMovement { AlignToCamera, AlignToPlane };

/// A drawer, lever or dial: dragged along a track, turned in place, or slid on a plane.
class Moveable_Drag : public DragBase {
public:
    static void Describe(host::Type<Moveable_Drag>& type);

    DragMode dragMode = DragMode::LockToTrack;
    host::Ref<DragTrack> track;
    DragTrackDirection dragTrackDirection = DragTrackDirection::NoRestriction;
    bool retainOriginalTransform = false;  ///< Its children stay put when it is first placed on its track.
    bool setOnStart = true;
    float trackValueOnStart = 0;
    bool applyGravity = false;

    ActionListSource actionListSource = ActionListSource::InScene;
    host::Ref<Interaction> interactionOnMove;
    host::Ref<Interaction> interactionOnDrop;
    std::shared_ptr<ActionListAsset> actionListAssetOnMove;
    std::shared_ptr<ActionListAsset> actionListAssetOnDrop;
    int moveParameterID = -1;
    int dropParameterID = -1;

    AlignDragMovement alignMovement = AlignDragMovement::AlignToCamera;
    host::Ref<host::Object> plane;
    bool noGravityWhenHeld = true;
    bool moveWithRigidbody = true;
    float simulatedMass = 0.2f;  ///< How heavy it feels without a body.

    // What its track reads and writes.
    float trackValue = 0;  ///< 0 at one end, 1 at the other.
    int revolutions = 0;   ///< Whole turns on a hinge.
    int regionID = -1;     ///< The snap point whose region it is in.
    float colliderRadius = 0.5f;
    host::Vec3 dragVector{0};
    host::Ref<host::Collider3D> maxCollider;
    host::Ref<host::Collider3D> minCollider;

    bool UsesRigidbody() const { return moveWithRigidbody && Rigidbody(); }
    float ColliderWidth() const { return colliderRadius; }
    /// The track value, with the whole turns of a hinge.
    float GetPositionAlong() const;
    void UpdateScrewVector();

    void Grab(host::Vec3 grabPosition) override;
    void LetGo(bool ignoreInteractions = false) override;
    void ApplyDragForce(host::Vec3 force, host::Vec3 mousePosition, float distance) override;
    void UpdateMovement() override;
    void _FixedUpdate() override;
    void DrawGrabIcon() override;

    /// At once when `speed` is not positive. Touching anything on a layer of `layerMask` stops it.
    void AutoMoveAlongTrack(float targetValue, float speed, bool removePlayerControl,
                            host::LayerMask layerMask = host::LayerMask::Of(0), int snapID = -1);
    void StopAutoMove(bool snapToTarget = true);
    bool IsAutoMoving() const { return activeAutoMove.has_value(); }
    /// Whether it lies where its last snap to that point left it.
    bool IsRestingOn(int snapID) const;

    void SnapToTrack(DragTrack* newTrack, float positionAlong);
    void SnapToTrack(DragTrack* newTrack, int newRegionID);
    void RunInteraction(bool onMove);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnCollisionEnter(host::Collider3D& other) override;

private:
    struct AutoMoveTrackData {
        float targetValue;
        float speed;
        host::LayerMask blockLayerMask;
        int snapID;
    };

    bool IsOnTrack() const;
    void WarnOfSetUp() const;
    host::Routine InitToTrack();
    void SetGravity(bool on) const;
    void GrabOnTrack(host::Vec3 grabPosition);
    void DragAlongPlane(host::Vec3 force) const;
    void DragRotation(host::Vec3 force);
    void DragToPointer(host::Vec2 pointer);
    void DragByForce(host::Vec3 force);
    float PointerFollowSpeed() const;
    float DistanceAlong(float value) const;
    bool CheckForEnd(bool strict);
    void Coast();
    void UpdateEndKnock();

    host::Vec3 grabPositionRelative{0};
    host::Vec3 grabWorldPosition_{0};  ///< Where an icon that stays put is drawn.
    float grabDistance = 0.5f;
    float screenToWorldOffset = 0;
    float lastFrameTotalCursorPositionAlong = 0;
    float lastFrameTotalPositionAlong = 0;
    float lastFrameTrackValue = 0;
    bool endLocked = false;
    host::Vec3 lastFrameForce{0};
    float heldIntensity = 0;
    bool canPlayCollideSound = false;

    std::optional<AutoMoveTrackData> activeAutoMove;
    bool canCallSnapEvents = true;
    int restingSnapID_ = -1;
    bool placedOnTrack_ = false;  ///< A script or a saved game has placed it, so its starting value is void.

    host::Vec3 thisFrameTorque{0};
    float toruqeDamping = 10;  // Content spells it this way.
    LerpUtils::Vector3Lerp torqueDampingLerp{true};
};

}  // namespace PW
