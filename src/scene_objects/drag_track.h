#pragma once

#include <memory>
#include <vector>

#include "host/physics3d/collider3d.h"
#include "scene_objects/track_snap_data.h"

namespace PW {

/// A path that a draggable is locked to. A place on it is a proportion: 0 at one end, 1 at the other.
class DragTrack : public host::Component {
public:
    static void Describe(host::Type<DragTrack>& type);
    static host::Vec3 RotatePointAroundPivot(host::Vec3 point, host::Vec3 pivot, host::Quat rotation);

    std::shared_ptr<host::PhysicsMaterial> colliderMaterial;  ///< Of the end colliders.
    float discSize = 0.2f;
    host::Color handleColour;
    DragMovementCalculation dragMovementCalculation = DragMovementCalculation::DragVector;
    bool doSnapping = false;
    std::vector<std::shared_ptr<TrackSnapData>> allTrackSnapData;
    float snapSpeed = 100;
    bool onlySnapOnPlayerRelease = false;
    bool preventEndToEndJumping = false;
    ActionListSource actionListSource = ActionListSource::InScene;

    // The shape

    virtual bool TypeSupportsSnapConnections() const { return false; }
    virtual bool Loops() const { return false; }
    virtual bool UsesEndColliders() const { return false; }
    virtual bool IconIsStationary() const { return false; }
    virtual host::Vec3 GetGizmoPosition(float /*proportionAlong*/) const { return GetObject().Position(); }
    virtual float GetDecimalAlong(const Moveable_Drag& /*draggable*/) const { return 0; }
    virtual float GetScreenPointProportionAlong(host::Vec2 /*point*/, host::Vec3 /*grabRelativePosition*/,
                                                const Moveable_Drag* /*draggable*/) const {
        return 0;
    }
    virtual host::Vec3 GetForceToPosition(const Moveable_Drag& /*draggable*/, float /*target*/) const { return {}; }
    virtual float GetForceDotProduct(host::Vec3 /*force*/, Moveable_Drag& /*draggable*/) const { return 0; }
    virtual float GetMoveSoundIntensity(float /*deltaTrackPosition*/) const { return 0; }
    float GetMinDistanceToScreenPoint(host::Vec2 point) const;

    // Moving a draggable

    virtual void Connect(Moveable_Drag& /*draggable*/) {}
    virtual void AssignColliders(Moveable_Drag& draggable);
    virtual void SetPositionAlong(float proportionAlong, Moveable_Drag& draggable);
    virtual void SnapToTrack(Moveable_Drag& /*draggable*/, bool /*onStart*/) {}
    virtual void ApplyDragForce(host::Vec3 /*force*/, Moveable_Drag& /*draggable*/) {}
    virtual void ApplyAutoForce(float /*position*/, float /*speed*/, Moveable_Drag& /*draggable*/,
                                bool /*ignoreMaxSpeed*/) {}
    virtual void UpdateDraggable(Moveable_Drag& draggable);
    void OnLetGo(Moveable_Drag& draggable) { DoSnapCheck(draggable); }
    void OnDisconnect(Moveable_Drag& draggable);

    // Snap points

    std::shared_ptr<TrackSnapData> GetSnapData(int regionID) const;
    float GetRegionPositionAlong(int regionID) const;
    bool IsWithinTrackRegion(float trackValue, int regionID) const;
    void SnapToNearest(Moveable_Drag& draggable);

protected:
    static bool AllowsDirection(const Moveable_Drag& draggable, float dotProduct);
    /// Makes the draggable's two end colliders where it needs but lacks them. False when it has none.
    bool CreateEndColliders(Moveable_Drag& draggable) const;
    void LimitCollisions(Moveable_Drag& draggable) const;
    /// The drag of an object without a body: `dotProduct` is how much of `force` runs along `axis`.
    void DragWithoutBody(host::Vec3 force, host::Vec3 axis, float dotProduct, Moveable_Drag& draggable);
    /// The velocity, linear or angular, that takes a body towards a position.
    host::Vec3 AutoVelocity(float position, float speed, const Moveable_Drag& draggable, bool ignoreMaxSpeed) const;
    /// The next track value of an object without a body on its way to a position.
    float EaseTowards(float position, float speed, const Moveable_Drag& draggable) const;
    void RunChecks(Moveable_Drag& draggable);

private:
    void DoRegionAudioCheck(Moveable_Drag& draggable) const;
    void DoSnapCheck(Moveable_Drag& draggable);
    void DoConnectionCheck(Moveable_Drag& draggable) const;
};

}  // namespace PW
