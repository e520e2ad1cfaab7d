#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/type.h"

namespace host {

/// A set of named attenuations in decibels, which its groups apply and its snapshots set.
class AudioMixer : public Asset {
public:
    struct Parameter {
        static void Describe(Type<Parameter>& type);

        std::string name;
        float value = 0;
    };
    struct Blend {
        const class AudioMixerSnapshot* snapshot;
        float weight;
    };

    static void Describe(Type<AudioMixer>& type);

    std::vector<Parameter> parameters;  ///< With their starting values.

    /// Nothing for an unknown name.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// From then on snapshots leave the parameter alone. False for an unknown name.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Moves to the weighted mean of the snapshots over `seconds` of real time.
    void TransitionTo(std::span<const Blend> blends, float seconds);

private:
    struct Fade {
        float from, to, start, duration;
    };

    std::map<std::string, Fade, std::less<>> fades_;
    std::map<std::string, float, std::less<>> overrides_;
};

/// A route for sources, as loud as its parameter and its parents allow.
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    std::shared_ptr<AudioMixer> audioMixer;
    std::string volumeParameter;
    std::shared_ptr<AudioMixerGroup> parent;

    float Gain() const;
};

/// Values for a mixer's parameters; those left out are at their starting values.
class AudioMixerSnapshot : public Asset {
public:
    static void Describe(Type<AudioMixerSnapshot>& type);

    std::shared_ptr<AudioMixer> audioMixer;
    std::vector<AudioMixer::Parameter> parameters;

    void TransitionTo(float seconds) const;
};

}  // namespace host
