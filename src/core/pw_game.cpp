/*
 * Implements stateless helpers for text, easing, mixer volume and single animation clips. The
 * audio methods read the settings through KickStarter on each call and do nothing without them.
 * The clip methods build on one another: PlayAnimClip and PlayAnimClipFrame both prepare the state
 * with AddAnimClip, start it, and then let CleanUnusedClips remove what no longer plays.
 */
#include "core/pw_game.h"

#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/resource.h"
#include "core/settings_manager.h"
#include "host/animation/clip_player.h"
#include "host/audio/audio_source.h"
#include "host/objects/time.h"
#include "host/platform/xml.h"
#include "host/text/strings.h"
#include "speech_sound/runtime_languages.h"

namespace PW {

std::shared_ptr<References> PWGame::GetReferences() { return Resource::GetReferences(); }

// Text

std::string PWGame::PrepareStringForSaving(std::string_view text) {
    // For example, "a|b:c" becomes "a*PIPE*b*COLON*c", which PrepareStringForLoading turns back.
    return host::Replace(host::Replace(text, "|", "*PIPE*"), ":", "*COLON*");
}

std::string PWGame::PrepareStringForLoading(std::string_view text) {
    return host::Replace(host::Replace(text, "*PIPE*", "|"), "*COLON*", ":");
}

std::string PWGame::CombineLanguageString(std::string_view string1, std::string_view string2, int languageIndex,
                                          bool separateWithSpace) {
    // An empty side gives the other one alone, with no stray space.
    if (string1.empty()) return std::string(string2);
    if (string2.empty()) return std::string(string1);

    const auto languages = KickStarter::runtimeLanguages();
    // For a right-to-left language "A" and "B" give "B A". Only the local views are swapped.
    if (languages && languages->LanguageReadsRightToLeft(languageIndex)) std::swap(string1, string2);
    return fmt::format("{}{}{}", string1, separateWithSpace ? " " : "", string2);
}

std::string PWGame::UniqueName(const std::string& name) {
    constexpr int lastNumber = 19;
    std::string candidate = name;
    // If "Door" is taken, "Door2" is tried next, and so on. The search is bounded: "Door19" is
    // given without being looked up.
    for (int number = 2; number <= lastNumber && host::Object::Find(candidate); ++number)
        candidate = name + host::ToText(number);
    return candidate;
}

// Rewrites the formula as an XPath expression, where division is "div" and remainder is "mod":
// "7/2" becomes "number(7 div 2)" and gives 3.5. The spaces matter, since XPath allows a hyphen
// inside a name and needs its word operators set apart.
double PWGame::CalculateFormula(std::string_view formula) {
    std::string expression;
    for (const char character : formula) {
        switch (character) {
            case '+':
            case '-':
            case '*':
            case '^': expression += {' ', character, ' '}; break;
            case '/': expression += " div "; break;
            case '%': expression += " mod "; break;
            default: expression += character;
        }
    }

    // A word, such as a token that was not replaced, evaluates to not-a-number.
    const auto result = host::EvaluateXPathNumber("number(" + expression + ")");
    if (result && !std::isnan(*result)) return *result;
    PWDebug::LogWarning(fmt::format("Cannot compute formula: {}", formula));
    return 0;
}

// Interpolation

host::Quat PWGame::Lerp(host::Quat from, host::Quat to, float t) {
    // Beyond the two ends the angles are extrapolated axis by axis instead.
    if (t >= 0 && t <= 1) return host::Lerp(from, to, t);

    const host::Vec3 start = host::ToEuler(from);
    host::Vec3 target = host::ToEuler(to);
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the shorter way round. From 350 to 10 the difference is 340, so the target becomes
        // 370; at t = 1.5 that gives 380, which is 20 degrees, and not a swing back through the
        // whole circle.
        if (start[axis] - target[axis] > 180) target[axis] += 360;
        if (start[axis] - target[axis] < -180) target[axis] -= 360;
    }
    return host::FromEuler(Lerp(start, target, t));
}

float PWGame::Interpolate(float startT, float deltaT, MoveMethod moveMethod, const host::Curve& timeCurve) {
    // A start at 10 with a duration of 4 gives 0.25 at time 11. Zero duration counts as finished,
    // which also avoids dividing by zero. Past the end the weight goes above 1, so callers must
    // stop in time: Smooth is back at 0 when the weight is 2.
    return Interpolate(deltaT == 0 ? 1 : (host::Time::Now() - startT) / deltaT, moveMethod, timeCurve);
}

float PWGame::Interpolate(float weight, MoveMethod moveMethod, const host::Curve& timeCurve) {
    switch (moveMethod) {
        case MoveMethod::Linear: break;
        case MoveMethod::Smooth:
        case MoveMethod::Curved: return -0.5f * (std::cos(host::pi * weight) - 1);
        // At half way EaseIn has reached about 0.29 and EaseOut about 0.71, while Smooth is at
        // 0.5.
        case MoveMethod::EaseIn: return 1 - std::cos(weight * host::pi / 2);
        case MoveMethod::EaseOut: return std::sin(weight * host::pi / 2);
        case MoveMethod::CustomCurve:
            // An empty curve has no first or last key to read, so the transition counts as
            // complete.
            if (timeCurve.keys.empty()) return 1;
            // The weight is spread over the curve's own time range: with keys from 2 to 6, a
            // weight of 0.5 reads the curve at 4.
            return timeCurve.Evaluate(Lerp(timeCurve.keys.front().time, timeCurve.keys.back().time, weight));
    }
    return weight;
}

// Audio

void PWGame::SetMixerVolume(const std::shared_ptr<host::AudioMixerGroup>& group, std::string_view parameter,
                            float volume) {
    const auto settings = KickStarter::settingsManager();
    if (!group || !group->audioMixer || !settings || settings->volumeControl != VolumeControl::AudioMixerGroups) return;
    constexpr float silence = -80;
    // Converts a linear volume to decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. The
    // logarithm has no finite value at 0, hence the fixed floor.
    group->audioMixer->SetFloat(parameter, volume > 0 ? 20 * std::log10(volume) : silence);
}

void PWGame::AssignMixerGroup(host::AudioSource* source, SoundType soundType) {
    const auto settings = KickStarter::settingsManager();
    // A source that already has an output group keeps it.
    if (!source || source->outputGroup || !settings || settings->volumeControl != VolumeControl::AudioMixerGroups)
        return;

    const auto assign = [&](const std::shared_ptr<host::AudioMixerGroup>& group, std::string_view kind) {
        source->outputGroup = group;
        if (!group)
            PWDebug::LogWarning(fmt::format("Cannot assign {} a {} AudioMixerGroup!", source->Name(), kind), source);
    };
    if (soundType == SoundType::Music) assign(settings->musicMixerGroup, "music");
    if (soundType == SoundType::SFX) assign(settings->sfxMixerGroup, "sfx");
    if (soundType == SoundType::Speech) assign(settings->speechMixerGroup, "speech");
}

// Single animation clips

void PWGame::AddAnimClip(host::ClipPlayer* animation, int layer, const Clip& clip, host::AnimationBlendMode blendMode,
                         host::WrapMode wrapMode, host::Object* mixingBone) {
    if (!animation || !clip) return;
    const auto state = animation->AddClip(clip, clip->name);
    if (mixingBone) state->mixingBone = mixingBone;
    state->layer = layer;
    state->time = 0;
    state->speed = 1;  // The state is reused, and may have been reversed or frozen last time.
    state->blendMode = blendMode;
    state->wrapMode = wrapMode;
}

void PWGame::PlayAnimClip(host::ClipPlayer* animation, int layer, const Clip& clip, host::AnimationBlendMode blendMode,
                          host::WrapMode wrapMode, float fadeTime, host::Object* mixingBone, bool reverse) {
    if (!animation || !clip) return;
    AddAnimClip(animation, layer, clip, blendMode, wrapMode, mixingBone);
    // This relies on AddAnimClip having set the speed to 1; otherwise a second reversed run would
    // play forwards.
    if (reverse) animation->GetState(clip->name)->speed *= -1;
    animation->CrossFade(clip->name, fadeTime);
    // Cleaning has to follow the start, because it removes clips whose state is not enabled.
    CleanUnusedClips(animation);
}

void PWGame::PlayAnimClipFrame(host::ClipPlayer* animation, int layer, const Clip& clip,
                               host::AnimationBlendMode blendMode, host::WrapMode wrapMode, float /*fadeTime*/,
                               host::Object* mixingBone, float normalisedFrame) {
    if (!animation || !clip) return;
    AddAnimClip(animation, layer, clip, blendMode, wrapMode, mixingBone);
    const auto state = animation->GetState(clip->name);
    state->SetNormalizedTime(normalisedFrame);
    // Zero speed holds the pose at the chosen fraction of the clip; 0.5 is its middle.
    state->speed = 0;
    animation->Play(clip->name);
    CleanUnusedClips(animation);
}

void PWGame::CleanUnusedClips(host::ClipPlayer* animation) {
    if (!animation) return;
    for (const auto& state : animation->States()) {
        // The clip goes by its plain name, so a state called "Walk - Queued Clone" leads to the
        // removal of "Walk".
        if (!state->enabled) animation->RemoveClip(host::Replace(state->name, queuedCloneAnimSuffix, ""));
    }
}

}  // namespace PW
