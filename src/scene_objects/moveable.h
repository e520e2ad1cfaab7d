#pragma once

#include "host/math/curve.h"
#include "host/objects/object.h"

namespace host {
class Body3D;
}

namespace PW {

class Marker;
struct MoveableData;
enum class MoveMethod;

enum class TransformType { Translate, Rotate, Scale, CopyMarker };

/// Moves, turns and scales its object over time, with one tween for each.
class Moveable : public host::Component {
public:
    static void Describe(host::Type<Moveable>& type);

    /// At once when `transitionTime` is not positive. `clearExisting` stops the other two tweens.
    void Move(host::Vec3 newVector, MoveMethod moveMethod, bool worldSpace, float transitionTime,
              TransformType transformType, bool eulerRotation = false, const host::Curve& timeCurve = {},
              bool clearExisting = false);
    /// Takes on a marker's position, rotation and scale.
    void Move(const Marker& marker, MoveMethod moveMethod, bool worldSpace, float transitionTime,
              const host::Curve& timeCurve = {});
    bool IsMoving(TransformType transformType) const;
    /// Leaves the object where it is.
    void StopMoving();
    void Kill() { StopMoving(); }
    /// Puts the object where its tweens would end.
    void EndMovement();

    /// Writes the ends of the running tweens over the placement that the record holds.
    void SaveData(MoveableData& data) const;
    void LoadData(const MoveableData& data);

    host::Ref<host::Body3D> Rigidbody() const { return body_; }
    host::Object& Transform() const { return GetObject(); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ZeroVelocities() const;

private:
    /// When a tween runs, and how it eases.
    struct Timing {
        void Start(MoveMethod moveMethod, float seconds, const host::Curve& timeCurve);
        void Stop() { changeTime = 0; }
        bool IsRunning() const { return changeTime > 0; }
        bool IsOver() const;
        float Weight() const;
        host::Vec3 Blend(host::Vec3 from, host::Vec3 to) const;

        float changeTime = 0;
        float startTime = 0;
        MoveMethod method{};
        host::Curve curve;
    };

    // In the space that `inWorldSpace` names.
    host::Vec3 ReadPosition() const;
    host::Quat ReadRotation() const;
    void WritePosition(host::Vec3 position) const;
    void WriteRotation(host::Quat rotation) const;

    Timing& TimingOf(TransformType transformType);
    /// Sets a tween's two ends, and says whether they differ.
    bool Aim(host::Vec3 target, TransformType transformType, bool eulerRotation);
    void Place(host::Vec3 target, TransformType transformType);
    void SetWorldScale(host::Vec3 scale) const;
    void FinishPosition();
    void FinishRotation();
    void FinishScale();

    host::Ref<host::Body3D> body_;
    bool inWorldSpace = false;
    Timing position_, rotation_, scale_;
    host::Vec3 startPosition{0}, endPosition{0};
    bool doEulerRotation = false;
    host::Vec3 startEulerRotation{0}, endEulerRotation{0};
    host::Quat startRotation, endRotation;
    host::Vec3 startScale{1}, endScale{1};
};

}  // namespace PW
