#pragma once

#include "host/objects/object.h"

namespace host {

/// Eased-out moves of one local coordinate, in scaled time. A new tween of a coordinate replaces the old.
class Tween {
public:
    static void MoveLocalX(Object& object, float to, float seconds);
    static void MoveLocalY(Object& object, float to, float seconds);
    /// Leaves the object where its tweens have got it to.
    static void Stop(const Object& object);
};

}  // namespace host
