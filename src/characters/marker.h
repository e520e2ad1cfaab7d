#pragma once

#include "host/objects/object.h"

namespace PW {

/// A place and a facing. In a 2D scene it faces along its object's up axis.
class Marker : public host::Component {
public:
    static void Describe(host::Type<Marker>& type);
    host::Vec3 Position() const { return GetObject().Position(); }
    /// These three are a character's own: about the world's up axis, even in 2D.
    float ForwardAngle() const;
    host::Quat Rotation() const;
    host::Vec3 ForwardDirection() const { return Rotation() * host::Axis::forward; }

protected:
    void OnWake() override;
};

}  // namespace PW
