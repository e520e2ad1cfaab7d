#pragma once

#include "scene_objects/drag_track.h"

namespace PW {

enum class DragRotationType { None, Roll, Screw };

/// A rail along its object's up axis, which may roll or screw what slides on it.
class DragTrack_Straight : public DragTrack {
public:
    static void Describe(host::Type<DragTrack_Straight>& type);

    DragRotationType rotationType = DragRotationType::None;
    float maxDistance = 2;
    bool dragMustScrew = false;  ///< A screw is dragged round rather than along.
    float screwThread = 1;
    bool generateColliders = true;

    bool TypeSupportsSnapConnections() const override { return true; }
    bool UsesEndColliders() const override { return generateColliders; }
    bool IconIsStationary() const override;
    host::Vec3 GetGizmoPosition(float proportionAlong) const override;
    float GetDecimalAlong(const Moveable_Drag& draggable) const override;
    float GetScreenPointProportionAlong(host::Vec2 point, host::Vec3 grabRelativePosition,
                                        const Moveable_Drag* draggable) const override;
    host::Vec3 GetForceToPosition(const Moveable_Drag& draggable, float target) const override;
    float GetForceDotProduct(host::Vec3 force, Moveable_Drag& draggable) const override;
    float GetMoveSoundIntensity(float deltaTrackPosition) const override;

    void Connect(Moveable_Drag& draggable) override { AssignColliders(draggable); }
    void AssignColliders(Moveable_Drag& draggable) override;
    void SetPositionAlong(float proportionAlong, Moveable_Drag& draggable) override;
    void SnapToTrack(Moveable_Drag& draggable, bool onStart) override;
    void ApplyDragForce(host::Vec3 force, Moveable_Drag& draggable) override;
    void ApplyAutoForce(float position, float speed, Moveable_Drag& draggable, bool ignoreMaxSpeed) override;
    void UpdateDraggable(Moveable_Drag& draggable) override;

private:
    /// Its object's up, at unit length.
    host::Vec3 Axis() const;
    bool IsDraggedRound() const { return rotationType == DragRotationType::Screw && dragMustScrew; }
    void SetRotation(Moveable_Drag& draggable, float proportionAlong) const;
};

/// What the two round tracks share: an arc about the object's forward axis, from its right towards its up.
class DragTrack_Arc : public DragTrack {
public:
    static void Describe(host::Type<DragTrack_Arc>& type);

    float maxAngle = 60;
    float radius = 2;
    bool doLoop = false;

    float MaxAngle() const { return Loops() ? 360 : maxAngle; }
    host::Vec3 GetGizmoPosition(float proportionAlong) const override;
    float GetMoveSoundIntensity(float deltaTrackPosition) const override;

protected:
    host::Quat TurnAt(float proportionAlong) const;
    /// An angle of 0..360 as a proportion; 0 past the middle of the open gap.
    float ProportionOfAngle(float angle) const;
    /// The proportion that a screen point lies at, with the arc moved by `shift` and the point turned by `extraAngle`.
    float ProportionOnScreen(host::Vec2 point, host::Vec3 shift, float extraAngle) const;
    /// From the draggable to a target; on a loop, the short way round.
    float WayTo(const Moveable_Drag& draggable, float target) const;
};

/// An arc on whose rim the object rides.
class DragTrack_Curved : public DragTrack_Arc {
public:
    static void Describe(host::Type<DragTrack_Curved>& type);

    bool generateColliders = true;

    bool TypeSupportsSnapConnections() const override { return true; }
    bool Loops() const override { return doLoop || maxAngle == 360; }
    bool UsesEndColliders() const override { return !Loops() && generateColliders; }
    float GetDecimalAlong(const Moveable_Drag& draggable) const override;
    float GetScreenPointProportionAlong(host::Vec2 point, host::Vec3 grabRelativePosition,
                                        const Moveable_Drag* draggable) const override;
    host::Vec3 GetForceToPosition(const Moveable_Drag& draggable, float target) const override;
    float GetForceDotProduct(host::Vec3 force, Moveable_Drag& draggable) const override;

    void Connect(Moveable_Drag& draggable) override { AssignColliders(draggable); }
    void AssignColliders(Moveable_Drag& draggable) override;
    void SetPositionAlong(float proportionAlong, Moveable_Drag& draggable) override;
    void SnapToTrack(Moveable_Drag& draggable, bool onStart) override;
    void ApplyDragForce(host::Vec3 force, Moveable_Drag& draggable) override;
    void ApplyAutoForce(float position, float speed, Moveable_Drag& draggable, bool ignoreMaxSpeed) override;
    void UpdateDraggable(Moveable_Drag& draggable) override;

private:
    void PlaceOnRim(float proportionAlong, Moveable_Drag& draggable) const;
    void UpdateColliders(float proportionAlong, Moveable_Drag& draggable) const;
};

/// A pivot on which the object turns, for a part of a turn or for several.
class DragTrack_Hinge : public DragTrack_Arc {
public:
    static void Describe(host::Type<DragTrack_Hinge>& type);

    bool limitRevolutions = false;
    int maxRevolutions = 1;
    bool alignDragToFront = false;  ///< The drag keeps one direction however far the object has turned.

    bool Loops() const override { return doLoop || maxAngle >= 360; }
    float GetDecimalAlong(const Moveable_Drag& draggable) const override;
    float GetScreenPointProportionAlong(host::Vec2 point, host::Vec3 grabRelativePosition,
                                        const Moveable_Drag* draggable) const override;
    host::Vec3 GetForceToPosition(const Moveable_Drag& draggable, float target) const override;

    void Connect(Moveable_Drag& draggable) override;
    void SetPositionAlong(float proportionAlong, Moveable_Drag& draggable) override;
    void SnapToTrack(Moveable_Drag& draggable, bool onStart) override;
    void ApplyDragForce(host::Vec3 force, Moveable_Drag& draggable) override;
    void ApplyAutoForce(float position, float speed, Moveable_Drag& draggable, bool ignoreMaxSpeed) override;
    void UpdateDraggable(Moveable_Drag& draggable) override;

private:
    /// From the axis to a point, at right angles to the axis.
    host::Vec3 GetAxisOffset(host::Vec3 grabPosition) const;
    /// Places the object at a value reached by turning, counting and limiting its revolutions.
    void TurnTo(float value, Moveable_Drag& draggable);
};

}  // namespace PW
