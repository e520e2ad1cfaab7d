/*
 * Saves and restores animators, timelines, video players, sounds, particle systems, materials,
 * shapes and visibility. Fill reads the live component into a record and Apply writes it back,
 * often in a fixed order because a later step builds on an earlier one, as when an asset is
 * replaced before its tracks or parameters are set. Assets are kept as identifiers and looked up
 * through AssetLoader. A video may need preparing first, so its record waits in
 * awaitingPreparation_ until a callback finishes the work. Start states are set on waking only
 * while no record has been applied.
 */
#include "core/asset_loader.h"

#include <fmt/format.h>
#include "core/kick_starter.h"
#include "host/animation/animator.h"
#include "host/objects/fields.h"
#include "host/render/particle_system.h"
#include "host/text/log.h"
#include "host/timeline/director.h"
#include "host/ui/canvas.h"
#include "host/video/video_player.h"
#include "persistence/remember_animator.h"
#include "persistence/remember_common.h"
#include "persistence/remember_material.h"
#include "persistence/remember_particle_system.h"
#include "persistence/remember_shapeable.h"
#include "persistence/remember_sound.h"
#include "persistence/remember_timeline.h"
#include "persistence/remember_video_player.h"
#include "persistence/remember_visibility.h"
#include "persistence/save_system.h"
#include "scene_objects/follow_tint_map.h"
#include "scene_objects/limit_visibility.h"
#include "scene_objects/shapeable.h"
#include "scene_objects/sprite_fader.h"
#include "speech_sound/music.h"

namespace PW {

namespace {

using host::AnimatorParameterType;

// Each parameter gives one text, even a kind that has no value to keep, because Apply matches them
// by position. An integer of 3, a Boolean that is on and a parameter of another kind give "3", "1"
// and "0".
std::string ParameterText(const host::AnimatorParameter& parameter) {
    switch (parameter.type) {
        case AnimatorParameterType::Float: return host::ToText(parameter.value);
        case AnimatorParameterType::Int: return host::ToText(host::ToInt(parameter.value));
        case AnimatorParameterType::Bool: return parameter.value != 0 ? "1" : "0";
        default: return "0";
    }
}

// The caller passes both forms of the value and the parameter's type picks one. A Boolean is on
// only for exactly 1, so 2 turns it off. Other kinds are left alone, which is why their recorded
// "0" does no harm.
void SetParameter(host::Animator& animator, const host::AnimatorParameter& parameter, int intValue, float floatValue) {
    if (parameter.type == AnimatorParameterType::Float) animator.SetFloat(parameter.name, floatValue);
    if (parameter.type == AnimatorParameterType::Int) animator.SetInteger(parameter.name, intValue);
    if (parameter.type == AnimatorParameterType::Bool) animator.SetBool(parameter.name, intValue == 1);
}

std::string StateText(host::Animator& animator, int layer) {
    // In the middle of a transition the state being entered is recorded, so the animator returns
    // in that state and not in the one it was leaving.
    const auto state = animator.IsInTransition(layer) ? animator.NextState(layer) : animator.CurrentState(layer);
    float time = state.normalizedTime;
    // A looping state keeps only its place within the loop, so 2.25 becomes 0.25. One that does
    // not loop stays at its end, so 2.25 becomes 1. Times up to 1 are kept as they are.
    if (time > 1) time = state.loop ? std::fmod(time, 1.f) : 1;
    return fmt::format("{},{}", state.shortNameHash, host::ToText(time));
}

// Gives nothing for text that is not a number and for infinities and NaN, so that a damaged record
// cannot pass them to the animator; the callers then keep the present value or use 0.
std::optional<float> FiniteNumber(std::string_view text) {
    const auto number = host::ParseFloat(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void RestoreLayers(host::Animator& animator, const AnimatorData& data) {
    // Weights start at layer 1 because Fill writes none for layer 0. "0.5|1" therefore sets layers
    // 1 and 2, and an unreadable piece still uses up its layer.
    int layer = 1;
    for (const auto& piece : host::Split(data.layerWeightData, '|')) {
        if (const auto weight = FiniteNumber(piece)) animator.SetLayerWeight(layer, *weight);
        ++layer;
    }
    // States, unlike weights, are recorded from layer 0 on.
    layer = 0;
    for (const auto& piece : host::Split(data.stateData, '|')) {
        const auto parts = host::Split(piece, ',');
        const auto hash = parts.size() == 2 ? host::ParseInt(parts[0]) : std::nullopt;
        // A piece without exactly two parts or a readable hash is passed over, and so is a layer
        // that the animator does not have. If only the time is unreadable, the state plays from 0.
        if (hash && layer < animator.LayerCount()) animator.Play(*hash, layer, FiniteNumber(parts[1]).value_or(0));
        ++layer;
    }
}

}  // namespace

// RememberAnimator

void DefaultAnimParameter::Describe(host::Type<DefaultAnimParameter>& type) {
    type.About("The starting value of one animator parameter, for a RememberAnimator.");
    PW_FIELDS(type, intValue, floatValue);
    type.About("intValue", "the value of an integer parameter; a Boolean one is on when this is 1")
        .About("floatValue", "the value of a decimal parameter");
}

void RememberAnimator::Describe(host::Type<RememberAnimator>& type) {
    type.About("Keeps in saves an animator's parameters, layer weights and states; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), saveController, setDefaultParameterValues, defaultAnimParameters);
    type.About("saveController",
               "the animator's controller is kept too; controllers must lie in SaveableData/Animators")
        .About("setDefaultParameterValues", "the parameters take defaultAnimParameters when the scene starts")
        .About("defaultAnimParameters", "the parameters' starting values, by position");
}

void RememberAnimator::OnWake() {
    const auto animator = GetComponent<host::Animator>();
    // The defaults count only when they are asked for, the component is enabled and no record has
    // been applied.
    if (loadedData || !IsEnabled() || !setDefaultParameterValues || !animator) return;
    // Parameters without a default at their position keep their value, and surplus defaults are
    // ignored.
    ApplyByPosition(animator->Parameters(), defaultAnimParameters, [&](const auto& parameter, const auto& value) {
        SetParameter(*animator, parameter, value.intValue, value.floatValue);
    });
}

void RememberAnimator::Fill(AnimatorData& data) {
    const auto animator = GetComponent<host::Animator>();
    if (!animator) return;
    if (saveController) data.controllerID = AssetLoader::GetAssetInstanceID(animator->controller);
    for (const auto& parameter : animator->Parameters()) data.parameterData += ParameterText(parameter) + "|";
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        // Layer 0 gets a state but no weight, so three layers give two weights and three states.
        // RestoreLayers counts in the same way, and the two must change together.
        if (layer > 0) data.layerWeightData += host::ToText(animator->GetLayerWeight(layer)) + "|";
        data.stateData += StateText(*animator, layer) + "|";
    }
}

void RememberAnimator::Apply(const AnimatorData& data) {
    const auto animator = GetComponent<host::Animator>();
    if (!animator) return;
    // Comes first so that the parameters and layers below are matched against the restored
    // controller.
    if (saveController) animator->controller = AssetLoader::RetrieveAsset(animator->controller, data.controllerID);
    ApplyByPosition(animator->Parameters(), host::Split(data.parameterData, '|'),
                    [&](const auto& parameter, const auto& piece) {
                        // Both forms come from the same number: "1" sets an integer to 1, a
                        // decimal to 1.0 or a Boolean to on. An unreadable piece leaves its
                        // parameter as it is.
                        if (const auto value = FiniteNumber(piece))
                            SetParameter(*animator, parameter, host::ToInt(*value), *value);
                    });
    RestoreLayers(*animator, data);
}

// RememberTimeline

void RememberTimeline::Describe(host::Type<RememberTimeline>& type) {
    type.About("Keeps in saves where a director is in its timeline; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), saveBindings, saveTimelineAsset, evaluateWhenStopped);
    type.About("saveBindings", "what the timeline's tracks are bound to is kept too")
        .About("saveTimelineAsset", "the timeline itself is kept; timelines must lie in SaveableData/Timelines")
        .About("evaluateWhenStopped", "a stopped timeline is shown at its kept time on return");
}

void RememberTimeline::Fill(TimelineData& data) {
    const auto director = GetComponent<host::Director>();
    if (!director) return;
    data.isPlaying = director->IsPlaying();
    data.currentTime = director->Time();
    if (saveTimelineAsset) data.timelineAssetID = AssetLoader::GetAssetInstanceID(director->timeline);

    std::vector<std::string> identifiers;
    // One identifier for each track, in track order. With saveBindings off the loop does not run
    // and the list stays empty.
    for (int track = 0; saveBindings && track < director->TrackCount(); ++track) {
        identifiers.push_back(host::ToText(Serializer::GetConstantID(director->GetBinding(track).Get(), false)));
    }
    data.trackObjectData = host::Join(identifiers, ",");
}

void RememberTimeline::Apply(const TimelineData& data) {
    const auto director = GetComponent<host::Director>();
    if (!director) return;
    if (saveTimelineAsset) {
        // Replaced before the bindings are restored, so that the loop below counts the tracks of
        // the restored timeline.
        director->timeline = AssetLoader::RetrieveAsset(director->timeline, data.timelineAssetID);
        host::Log::Info(
            fmt::format("Get {} from {}", director->timeline ? director->timeline->Name() : "", data.timelineAssetID));
    }
    const auto identifiers = host::Split(data.trackObjectData, ',');
    // Ends at the shorter of the two lists, so tracks without a recorded identifier keep their
    // binding.
    for (int track = 0; saveBindings && track < director->TrackCount() && track < std::ssize(identifiers); ++track) {
        const int identifier = host::ParseInt(identifiers[static_cast<std::size_t>(track)]).value_or(0);
        // When no object with that identifier is found, the track keeps the binding it has.
        if (const auto target = GetComponent(identifier, *GetObject().GetScene(), true))
            director->SetBinding(track, &target->GetObject());
    }

    // Stopping rewinds, so the time is set afterwards.
    if (!data.isPlaying) director->Stop();
    director->SetTime(data.currentTime);
    if (data.isPlaying) {
        director->Play();
    } else if (evaluateWhenStopped) {
        // Needs the time set above: a stopped timeline is then shown at its kept time without
        // playing on.
        director->Evaluate();
    }
}

// RememberVideoPlayer

void RememberVideoPlayer::Describe(host::Type<RememberVideoPlayer>& type) {
    type.About("Keeps in saves where a video player is in its film; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), saveClipAsset);
    type.About("saveClipAsset", "the film itself is kept; films must lie in SaveableData/VideoClips");
}

void RememberVideoPlayer::Fill(VideoPlayerData& data) {
    const auto player = GetComponent<host::VideoPlayer>();
    if (!player) return;
    data.isPlaying = player->IsPlaying();
    data.currentFrame = player->Frame();
    data.currentTime = player->Time();
    if (saveClipAsset) data.clipAssetID = AssetLoader::GetAssetInstanceID(player->clip);
}

void RememberVideoPlayer::Apply(const VideoPlayerData& data) {
    const auto player = GetComponent<host::VideoPlayer>();
    if (!player) return;
    if (saveClipAsset) player->clip = AssetLoader::RetrieveAsset(player->clip, data.clipAssetID);
    // Drops a subscription left by an earlier Apply, so that one preparation does not call back
    // twice.
    player->prepareCompleted.UnsubscribeAll(this);
    // A film that is not playing and has no time above 0 is just stopped. One paused at 4 seconds
    // goes on, to be prepared and paused there. The negated test also catches a NaN time.
    if (!data.isPlaying && !(data.currentTime > 0)) return player->Stop();

    // Stored before either path below, because OnPrepareCompleted takes the time and the playing
    // flag from here.
    awaitingPreparation_ = data;
    // A player that is already prepared is finished at once, without waiting for the event.
    if (player->IsPrepared()) return OnPrepareCompleted();
    player->SetTime(data.currentTime);
    // Subscribed before Prepare is called, so that the event cannot be missed.
    player->prepareCompleted.Subscribe(this, &RememberVideoPlayer::OnPrepareCompleted);
    player->Prepare();
}

void RememberVideoPlayer::OnPrepareCompleted() {
    const auto player = GetComponent<host::VideoPlayer>();
    // Otherwise each later preparation would jump back to this record's time.
    player->prepareCompleted.UnsubscribeAll(this);
    // Set again now that the player is prepared, before it plays or pauses at that place.
    player->SetTime(awaitingPreparation_.currentTime);
    awaitingPreparation_.isPlaying ? player->Play() : player->Pause();
}

// RememberSound

void RememberSound::Fill(SoundData& data) {
    if (const auto sound = GetComponent<Sound>()) sound->GetSaveData(data);
}

void RememberSound::Apply(const SoundData& data) {
    const auto sound = GetComponent<Sound>();
    // Music is left out here. A sound that outlives scene changes keeps what it is doing when the
    // scene merely changes, and takes its record only when a saved game is restored.
    if (!sound || sound.As<Music>() ||
        (sound->surviveSceneChange && !KickStarter::saveSystem()->IsRestoringSavedGame()))
        return;
    // The clip is put in place before LoadData runs, and only for a sound recorded as playing.
    if (const auto source = sound->audioSource(); source && data.isPlaying)
        source->clip = AssetLoader::RetrieveAsset(source->clip, data.clipID);
    sound->LoadData(data);
}

// RememberParticleSystem

void RememberParticleSystem::Fill(ParticleSystemData& data) {
    const auto particles = GetComponent<host::ParticleSystem>();
    if (!particles) return;
    data.isPaused = particles->IsPaused();
    data.isPlaying = particles->IsPlaying();
    data.currentTime = particles->Time();
}

void RememberParticleSystem::Apply(const ParticleSystemData& data) {
    const auto particles = GetComponent<host::ParticleSystem>();
    if (!particles) return;
    // A damaged time must not be simulated for ever.
    const float time = data.currentTime > 0 ? std::min(data.currentTime, particles->duration + particles->lifetime) : 0;
    // The time is limited by now: with a duration of 5 and a lifetime of 2, a recorded 100 becomes
    // 7, while a negative time or NaN becomes 0. Simulating brings the particles to that moment
    // before the system plays on.
    if (data.isPlaying || data.isPaused) particles->Simulate(time);
    // A paused system takes neither branch and is only simulated.
    if (data.isPlaying) {
        particles->Play();
    } else if (!data.isPaused) {
        particles->Stop();
    }
    particles->SetTime(time);
}

// RememberMaterial

void RememberMaterial::Fill(MaterialData& data) {
    const auto renderer = GetComponent<host::Renderer>();
    if (!renderer) return;
    std::vector<std::string> identifiers;
    // One identifier for each slot, in order, since Apply finds the slot by position.
    for (const auto& material : renderer->materials) identifiers.push_back(AssetLoader::GetAssetInstanceID(material));
    data._materialIDs = ArrayToString(identifiers);
}

void RememberMaterial::Apply(const MaterialData& data) {
    const auto renderer = GetComponent<host::Renderer>();
    if (!renderer) return;
    // The lambda takes the material by reference, so the assignment changes the renderer's own
    // list. Slots beyond the recorded ones keep their material.
    ApplyByPosition(
        renderer->materials, StringToStringArray(data._materialIDs),
        [](auto& material, const auto& identifier) { material = AssetLoader::RetrieveAsset(material, identifier); });
}

// RememberShapeable

void RememberShapeable::Fill(ShapeableData& data) {
    const auto shapeable = GetComponent<Shapeable>();
    if (!shapeable) return;
    std::vector<int> keyIDs;
    std::vector<float> values;
    for (const auto& group : shapeable->shapeGroups) {
        // A null group writes -1 and 0 to hold its place, so that later groups still line up with
        // their keys.
        keyIDs.push_back(group ? group->GetActiveKeyID() : -1);
        values.push_back(group ? group->GetActiveKeyValue() : 0);
    }
    data._activeKeyIDs = ArrayToString(keyIDs);
    data._values = ArrayToString(values);
}

void RememberShapeable::Apply(const ShapeableData& data) {
    const auto shapeable = GetComponent<Shapeable>();
    const auto keyIDs = StringToIntArray(data._activeKeyIDs);
    if (!shapeable || !keyIDs) return;
    std::vector<std::pair<int, float>> keys;
    // Joins the two lists into pairs: IDs 4 and -1 with values 50 and 0 give (4, 50) and (-1, 0).
    // The shorter list sets the number of pairs.
    ApplyByPosition(*keyIDs, StringToFloatArray(data._values),
                    [&](int keyID, float value) { keys.emplace_back(keyID, value); });
    ApplyByPosition(shapeable->shapeGroups, keys, [](const auto& group, const auto& key) {
        if (group) group->SetActive(key.first, key.second);
    });
}

// RememberVisibility

void RememberVisibility::Describe(host::Type<RememberVisibility>& type) {
    type.About("Keeps in saves whether its object shows, with its fade and tint; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), startState, affectChildren, saveColour);
    type.About("startState", "whether it is shown when the scene first starts")
        .About("affectChildren", "its children are kept shown or hidden with it")
        .About("saveColour", "its sprite's colour is kept too");
}

void RememberVisibility::OnWake() {
    if (!loadedData) Show(startState == PW_OnOff::On);
}

// Asks one component only, in the order that Show follows. With a LimitVisibility its lock
// decides, so a renderer that is disabled for another reason is not recorded as hidden. A child is
// asked only if the object has none of the three, and without any of them it counts as hidden.
bool RememberVisibility::IsShown() const {
    if (const auto limit = GetComponent<LimitVisibility>()) return !limit->isLockedOff;
    if (const auto renderer = GetComponent<host::Renderer>()) return renderer->IsEnabled();
    if (const auto canvas = GetComponent<host::ui::Canvas>()) return canvas->IsEnabled();
    const auto child = affectChildren ? GetComponentInChildren<host::Renderer>() : nullptr;
    return child && child->IsEnabled();
}

void RememberVisibility::Show(bool isOn) const {
    const auto limit = GetComponent<LimitVisibility>();
    const auto own = GetComponent<host::Renderer>();
    if (limit) {
        // The renderer itself is not touched when there is a LimitVisibility; only the lock is
        // changed.
        limit->isLockedOff = !isOn;
    } else if (own) {
        own->SetEnabled(isOn);
    } else if (const auto canvas = GetComponent<host::ui::Canvas>()) {
        canvas->SetEnabled(isOn);
    }
    if (!affectChildren) return;
    for (const auto& renderer : GetComponentsInChildren<host::Renderer>()) {
        // The object's own renderer is skipped because the branches above have dealt with it, or
        // have left it to LimitVisibility.
        if (renderer != own) renderer->SetEnabled(isOn);
    }
}

void RememberVisibility::Fill(VisibilityData& data) {
    // A fader takes precedence over saveColour: with one present the sprite's colour is not
    // recorded, just its alpha and, during a fade, the fade's details.
    if (const auto fader = GetComponent<SpriteFader>()) {
        data.isFading = fader->isFading;
        data.fadeAlpha = fader->GetAlpha();
        if (fader->isFading) {
            data.isFadingIn = fader->fadeType == FadeType::fadeIn;
            data.fadeTime = fader->fadeTime;
            data.fadeStartTime = fader->fadeStartTime;
        }
    } else if (const auto sprite = saveColour ? GetComponent<host::SpriteRenderer>() : nullptr) {
        data.colourR = sprite->color.r;
        data.colourG = sprite->color.g;
        data.colourB = sprite->color.b;
        data.colourA = sprite->color.a;
    }
    if (const auto follower = GetComponent<FollowTintMap>()) follower->SaveData(data);
    data.isOn = IsShown();
}

void RememberVisibility::Apply(const VisibilityData& data) {
    const auto fader = GetComponent<SpriteFader>();
    if (fader && data.isFading) {
        // Takes up the fade again with the recorded alpha, in the recorded direction.
        fader->Fade(data.isFadingIn ? FadeType::fadeIn : FadeType::fadeOut, data.fadeTime, data.fadeAlpha);
    } else if (fader) {
        // A running fade is ended before the alpha is set, so that it does not go on changing the
        // restored value.
        fader->EndFade();
        fader->SetAlpha(data.fadeAlpha);
    } else if (const auto sprite = saveColour ? GetComponent<host::SpriteRenderer>() : nullptr) {
        sprite->color = {data.colourR, data.colourG, data.colourB, data.colourA};
    }
    if (const auto follower = GetComponent<FollowTintMap>()) follower->LoadData(data);
    // Comes last, so the recorded visibility is applied after the fader and the tint have been
    // restored.
    Show(data.isOn);
}

}  // namespace PW
