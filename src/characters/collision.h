#pragma once

#include "host/objects/object.h"

namespace PW {

/// A collider that actions can switch on and off.
class _Collision : public host::Component {
public:
    static void Describe(host::Type<_Collision>& type);

    bool controlsObjectLayer = true;

    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }

private:
    void Switch(bool on);
};

}  // namespace PW
