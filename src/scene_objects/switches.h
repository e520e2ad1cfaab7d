#pragma once

#include "host/objects/object.h"

namespace host {
class ParticleSystem;
}

namespace PW {

/// Lets the standard messages switch its object's light.
class LightSwitch : public host::Component {
public:
    static void Describe(host::Type<LightSwitch>& type);

    bool enableOnStart = false;

    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }
    void Switch(bool turnOn);

protected:
    void OnWake() override { Switch(enableOnStart); }
};

/// Lets the standard messages play and stop its object's particles.
class ParticleSwitch : public host::Component {
public:
    static void Describe(host::Type<ParticleSwitch>& type);

    bool enableOnStart = false;

    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }
    void Switch(bool turnOn);
    void Pause();
    /// Emits a full burst.
    void Interact();
    /// Warns when there is none.
    host::Ref<host::ParticleSystem> GetParticleSystem() const;

protected:
    void OnWake() override { Switch(enableOnStart); }
};

}  // namespace PW
