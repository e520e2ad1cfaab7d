#pragma once

#include <vector>

#include "host/physics2d/body2d.h"
#include "host/physics3d/body3d.h"

namespace PW {

/// A trigger region that the player must be in to use the hotspots and draggables that name it.
class InteractiveBoundary : public host::Component, public host::TriggerListener3D, public host::TriggerListener2D {
public:
    static void Describe(host::Type<InteractiveBoundary>& type);

    bool PlayerIsPresent() const;
    void SetForcePresence(bool force) { forcePresence = force; }

private:
    void OnTriggerEnter(host::Collider3D& other) override { Enter(other.GetObject()); }
    void OnTriggerEnter2D(host::Collider2D& other) override { Enter(other.GetObject()); }
    void OnTriggerExit(host::Collider3D& other) override { Leave(other.GetObject()); }
    void OnTriggerExit2D(host::Collider2D& other) override { Leave(other.GetObject()); }
    void Enter(host::Object& other);
    void Leave(host::Object& other);

    bool forcePresence = false;
    host::Registry<host::Object> playersPresent;
};

}  // namespace PW
