/*
 * Moves a jaw bone to follow the loudness of a playing voice. OnWake finds the audio source and
 * stores the jaw's resting rotation. Each late frame measures the loudness, eases the opening
 * towards it and passes the result to TurnJaw; when the voice stops, the opening drops to zero.
 */
#include "speech_sound/auto_lip_sync.h"

#include "characters/char.h"
#include "host/audio/audio_source.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "persistence/options.h"

namespace PW {

void AutoLipSync::Describe(host::Type<AutoLipSync>& type) {
    type.About("Opens a jaw as wide as the voice on its object is loud.");
    PW_FIELDS(type, jawBone, coordinateToAffect, rotationFactor, isAdditive, bin, width);
    type.About("jawBone", "the bone that opens as the voice gets louder")
        .About("coordinateToAffect", "the axis it turns about")
        .About("rotationFactor", "how far and fast the jaw follows; negative turns it the other way")
        .About("isAdditive", "the turn adds to an animation that poses the jaw every frame")
        .About("bin", "smaller changes of loudness are ignored")
        .About("width", "how many samples are listened to each frame, 64 at most");
}

void AutoLipSync::OnWake() {
    character_ = GetComponent<Char>();
    // A character's speech source comes first; the source on this object is the fallback.
    audioSource_ =
        character_ && character_->speechAudioSource ? character_->speechAudioSource : GetComponent<host::AudioSource>();
    if (jawBone) originalRotation = jawBone->LocalRotation();
}

float AutoLipSync::Loudness() const {
    const auto& all = audioSource_->OutputData();
    // The width is held within the samples at hand: with 64 of them, 200 reads all 64 and 0 reads
    // one.
    const auto samples =
        std::span(all).last(static_cast<std::size_t>(std::clamp(width, 1, static_cast<int>(all.size()))));
    float sum = 0;
    for (const float sample : samples) sum += std::abs(sample);
    const float mean = sum / static_cast<float>(samples.size());
    // Dividing by the speech volume keeps a low setting from shrinking the jaw's movement: a mean
    // of 0.1 at volume 0.5 counts as 0.2. At volume zero the mean is used as it is, which avoids a
    // division by zero.
    return Options::GetSpeechVolume() > 0 ? mean / Options::GetSpeechVolume() : mean;
}

void AutoLipSync::OnLateFrame() {
    constexpr float widestOpening = 0.3f;
    const bool wasOpen = output != 0;
    if (audioSource_ && audioSource_->IsPlaying()) {
        if (const float loudness = Loudness(); std::abs(loudness - volume) > bin) volume = loudness;
        // A loudness of 0.25 aims at 0.5 * 0.3 = 0.15; with a factor of 10 and a frame of 0.02
        // seconds, a closed jaw moves a fifth of the way, to 0.03. From a loudness of 0.5 up, the
        // target stays at 0.3.
        output = host::Lerp(output, std::min(2 * volume, 1.f) * widestOpening,
                            host::Time::Delta() * std::abs(rotationFactor));
    } else {
        output = 0;
    }
    // wasOpen gives one more turn after the voice stops; without it a jaw that no animation poses
    // would stay open.
    if (jawBone && (wasOpen || output != 0 || (character_ && character_->isTalking()))) TurnJaw();
}

void AutoLipSync::TurnJaw() {
    // Additive mode builds on the pose of this frame, so an animation must reset it each frame or
    // the turns would add up. Otherwise every turn starts from the stored rotation.
    auto jawRotation = isAdditive ? jawBone->LocalRotation() : originalRotation;
    const float change = rotationFactor < 0 ? output : -output;
    switch (coordinateToAffect) {
        case Coord::W: jawRotation.w += change; break;
        case Coord::X: jawRotation.x += change; break;
        case Coord::Y: jawRotation.y += change; break;
        case Coord::Z: jawRotation.z += change; break;
    }
    // Changing one component alone breaks the quaternion's unit length, which a rotation needs.
    jawBone->SetLocalRotation(glm::normalize(jawRotation));
}

}  // namespace PW
