/*
 * Works out how loud a group is from named decibel values. A mixer looks a parameter up in three
 * places: a value set by code, then a fade, then its starting value. Snapshots only start fades,
 * and no step is needed to advance them, as GetFloat computes the value from the clock when asked.
 * Groups add up the decibels along their parents and turn the sum into a factor.
 */
#include "host/audio/audio_mixer.h"

#include "host/objects/time.h"

namespace host {
namespace {

std::optional<float> ValueIn(const std::vector<AudioMixer::Parameter>& parameters, std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &AudioMixer::Parameter::name);
    return found == parameters.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace

void AudioMixer::Parameter::Describe(Type<Parameter>& type) {
    type.About("A mixer's named volume, in decibels.");
    type.Field("name", &Parameter::name).Field("value", &Parameter::value).Shorthand("name");
    type.About("name", "what groups, snapshots and code name it by")
        .About("value", "decibels: 0 leaves sound as it is, -80 or below silences it");
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.About("Named volumes in decibels, which its groups apply to sound and its snapshots set.");
    type.Field("parameters", &AudioMixer::parameters);
    type.About("parameters", "its volumes, with their starting values");
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    if (const auto set = overrides_.find(parameter); set != overrides_.end()) return set->second;
    const auto fade = fades_.find(parameter);
    if (fade == fades_.end()) return ValueIn(parameters, parameter);
    // A fade without duration gives its target at once, which also avoids dividing by 0.
    const auto& [from, to, start, duration] = fade->second;
    return duration > 0 ? Lerp(from, to, (Time::UnscaledNow() - start) / duration) : to;
}

// The value set here hides any fade of the same parameter, so a transition does not move it.
// Unknown names are refused with false.
bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    if (!ValueIn(parameters, parameter)) return false;
    overrides_[std::string(parameter)] = decibels;
    return true;
}

// Fades each parameter to the weighted average of the snapshots: -20 at weight 1 and 0 at weight 3
// give -5. A snapshot that lacks the parameter counts with the mixer's starting value.
void AudioMixer::TransitionTo(std::span<const Blend> blends, float seconds) {
    for (const Parameter& parameter : parameters) {
        float sum = 0;
        float weights = 0;
        for (const auto& [snapshot, weight] : blends) {
            // Left out of both sums, so a missing snapshot does not pull the average towards 0.
            if (!snapshot) continue;
            sum += ValueIn(snapshot->parameters, parameter.name).value_or(parameter.value) * weight;
            weights += weight;
        }
        // Without any weight there is no average, and the parameter stays as it was. Otherwise the
        // fade starts from the present value, so one begun halfway through another goes on from
        // there.
        if (weights > 0)
            fades_[parameter.name] = {*GetFloat(parameter.name), sum / weights, Time::UnscaledNow(), seconds};
    }
}

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("audioMixer", &AudioMixerGroup::audioMixer)
        .Field("volumeParameter", &AudioMixerGroup::volumeParameter)
        .Field("parent", &AudioMixerGroup::parent);
    type.About("A route for sound sources, as loud as its volume parameter and those of its parents allow.");
    type.About("audioMixer", "the mixer that holds volumeParameter")
        .About("volumeParameter", "the mixer's parameter, by its name, whose decibels it applies; none adds 0")
        .About("parent", "a group whose volume applies too, if any");
}

// Adding decibels multiplies loudness: a group and its parent at -10 each make -20, a factor of
// 0.1.
float AudioMixerGroup::Gain() const {
    constexpr float silence = -80;
    constexpr int deepest = 16;  // Ends the walk round a ring of parents.
    float decibels = 0;
    const AudioMixerGroup* group = this;
    for (int depth = 0; group && depth < deepest; ++depth, group = group->parent.get()) {
        // A group without a mixer, or with a name the mixer does not know, changes nothing, but
        // its parents still count.
        if (group->audioMixer) decibels += group->audioMixer->GetFloat(group->volumeParameter).value_or(0);
    }
    // The formula would still give 0.0001 at -80, so silence is made exactly 0.
    return decibels <= silence ? 0 : std::pow(10.f, decibels / 20);
}

void AudioMixerSnapshot::Describe(Type<AudioMixerSnapshot>& type) {
    type.Field("audioMixer", &AudioMixerSnapshot::audioMixer)
        .Field("parameters", &AudioMixerSnapshot::parameters)
        .Operation("TransitionTo", &AudioMixerSnapshot::TransitionTo);
    type.About("Values for a mixer's volumes, which it fades to in real seconds when it is transitioned to.");
    type.About("audioMixer", "the mixer whose parameters it sets")
        .About("parameters", "the values it sets them to; those left out go back to their starting values");
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    // A single snapshot at weight 1 makes the average its own values.
    if (audioMixer) audioMixer->TransitionTo(std::array{AudioMixer::Blend{this, 1}}, seconds);
}

}  // namespace host
