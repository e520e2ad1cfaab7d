#pragma once

#include "host/math/math.h"
#include "host/objects/entity.h"

namespace PW {

class DragBase;

/// The hold on one object: turns the pointer's movement into a force, and decides when the hold ends.
class HeldObjectData {
public:
    explicit HeldObjectData(DragBase* held);

    bool ignoreDragState = false;         ///< The object stays held without the pointer.
    int touchIndex = -1;                  ///< -1 follows the pointer.
    bool ignoreBuiltInDragInput = false;  ///< A script calls `Drag` instead of the input.

    host::Ref<DragBase> DragObject() const { return dragBase; }
    host::Vec3 DragForce() const { return dragForce; }

    void AttemptRelease(bool force);
    void Drag(host::Vec3 deltaCamera, host::Vec2 deltaInput, host::Vec2 inputPosition);

private:
    bool StaysHeld() const;
    bool IsWithinReach() const;

    host::Ref<DragBase> dragBase;
    host::Vec3 dragForce{0};
};

}  // namespace PW
