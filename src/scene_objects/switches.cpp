/*
 * Turns a light or a particle system on the same object on and off. TurnOn, TurnOff and OnWake all
 * pass through Switch, so enableOnStart being false actively turns the effect off at waking. A
 * missing light is ignored silently, while a missing particle system is logged as a warning.
 */
#include "scene_objects/switches.h"
#include "host/objects/fields.h"

#include "core/pw_debug.h"
#include "host/render/light.h"
#include "host/render/particle_system.h"

namespace PW {

// LightSwitch

void LightSwitch::Describe(host::Type<LightSwitch>& type) {
    type.About("Lets lists and messages turn its object's light on and off.");
    PW_FIELDS(type, enableOnStart)
        .Operation("TurnOn", &LightSwitch::TurnOn)
        .Operation("TurnOff", &LightSwitch::TurnOff)
        .Operation("Switch", &LightSwitch::Switch);
    type.About("enableOnStart", "the light is on when the scene starts; off turns it off");
}

void LightSwitch::Switch(bool turnOn) {
    if (const auto light = GetComponent<host::Light>()) light->SetEnabled(turnOn);
}

// ParticleSwitch

void ParticleSwitch::Describe(host::Type<ParticleSwitch>& type) {
    type.About("Lets lists and messages play and stop its object's particles.");
    PW_FIELDS(type, enableOnStart)
        .Operation("TurnOn", &ParticleSwitch::TurnOn)
        .Operation("TurnOff", &ParticleSwitch::TurnOff)
        .Operation("Switch", &ParticleSwitch::Switch)
        .Operation("Pause", &ParticleSwitch::Pause)
        .Operation("Interact", &ParticleSwitch::Interact);
    type.About("enableOnStart", "the particles play when the scene starts; off stops them");
}

// The component is fetched afresh at each call, so the warning is repeated each time one is
// missing, and callers must still test the result.
host::Ref<host::ParticleSystem> ParticleSwitch::GetParticleSystem() const {
    const auto particles = GetComponent<host::ParticleSystem>();
    if (!particles) PWDebug::LogWarning("No Particle System attached to Particle Switch!", this);
    return particles;
}

void ParticleSwitch::Switch(bool turnOn) {
    const auto particles = GetParticleSystem();
    if (!particles) return;
    turnOn ? particles->Play() : particles->Stop();
}

void ParticleSwitch::Pause() {
    // A system that is already paused is left alone. TurnOn is the way here to play it again.
    if (const auto particles = GetParticleSystem(); particles && !particles->IsPaused()) particles->Pause();
}

void ParticleSwitch::Interact() {
    // The burst's size comes from the system's own maxParticles, so it follows that setting.
    if (const auto particles = GetParticleSystem()) particles->Emit(particles->maxParticles);
}

}  // namespace PW
