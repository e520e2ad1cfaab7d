#pragma once

#include "host/objects/object.h"

namespace host {
class AudioSource;
}

namespace PW {

class Char;

/// A component of a rotation's quaternion.
enum class Coord { W, X, Y, Z };

/// Opens a jaw as far as the voice on its object is loud.
class AutoLipSync : public host::Component {
public:
    static void Describe(host::Type<AutoLipSync>& type);

    host::Ref<host::Object> jawBone;
    Coord coordinateToAffect = Coord::W;
    float rotationFactor = 10;  ///< How fast the jaw follows; negative turns it the other way.
    bool isAdditive = true;     ///< On top of an animation that poses the jaw every frame.
    float bin = 0.04f;          ///< Smaller changes of loudness are ignored.
    int width = 64;             ///< Samples that are listened to each frame, 64 at most.

protected:
    void OnWake() override;

private:
    void OnLateFrame() override;
    float Loudness() const;
    void TurnJaw();

    float volume = 0;
    float output = 0;
    host::Ref<host::AudioSource> audioSource_;
    host::Ref<Char> character_;
    host::Quat originalRotation;
};

}  // namespace PW
