/*
 * Keeps one state per clip name and turns those that are enabled into a pose on the component's
 * object. Play, CrossFade, Blend and Stop change only the states: switches, weights and fade
 * rates. Update does the rest: it moves the enabled states on, feeds them to the pose layer by
 * layer, and rewinds those that are over. A new weight or clip therefore shows only at the next
 * Update.
 */
#include "host/animation/clip_player.h"

#include "host/animation/animations.h"

namespace host {
namespace {

void Rewind(ClipState& state) {
    state.enabled = false;
    state.time = state.weight = state.fadeRate = 0;
}

// Sets the rate from the weight the state has now: 0.25 to 1 in 0.5 seconds is 1.5 a second. With
// no time, or no distance to go, the weight is set at once, and a target of 0 rewinds the state
// here rather than in Update.
void FadeTo(ClipState& state, float weight, float seconds) {
    state.targetWeight = weight;
    state.fadeRate = seconds > 0 ? std::abs(weight - state.weight) / seconds : 0;
    if (state.fadeRate > 0) return;
    state.weight = weight;
    if (weight <= 0) Rewind(state);
}

float SampleTime(const ClipState& state) {
    if (state.wrapMode == WrapMode::Loop) return Repeat(state.time, state.Length());
    if (state.wrapMode == WrapMode::PingPong) return PingPong(state.time, state.Length());
    return Clamp(state.time, 0.f, state.Length());
}

void Advance(ClipState& state, Object& target, float seconds) {
    const bool repeats = state.wrapMode == WrapMode::Loop || state.wrapMode == WrapMode::PingPong;
    // Without this a backwards Once clip would be over in its first update, since IsOver ends it
    // at a time of 0 or less.
    if (!repeats && state.speed < 0 && state.time == 0) state.time = state.Length();
    const float before = state.NormalizedTime();
    state.time += seconds * state.speed;
    if (state.fadeRate > 0) state.weight = MoveTowards(state.weight, state.targetWeight, state.fadeRate * seconds);
    // Both times are unwrapped, so a looping clip may go from 0.9 to 1.1 here; only SampleTime
    // folds the time back into the clip.
    state.clip->SendEvents(target, before, state.NormalizedTime(), repeats);
}

bool IsOver(const ClipState& state) {
    // The rate stays above 0 once the target is reached, which is how a finished fade-out is told
    // from a state without a fade.
    if (state.fadeRate > 0 && state.targetWeight <= 0 && state.weight <= 0) return true;
    // The other wrap modes never end by time, and neither does a speed of 0; they go on until
    // faded out or stopped.
    return state.wrapMode == WrapMode::Once &&
           (state.speed < 0 ? state.time <= 0 : state.speed > 0 && state.time >= state.Length());
}

}  // namespace

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.About("Plays single animation clips by name on its object and below, without a state machine.");
    type.Field("clip", &ClipPlayer::clip)
        .Operation("Play", &ClipPlayer::Play)
        .Operation("Stop", &ClipPlayer::Stop)
        .Operation("StopAll", &ClipPlayer::StopAll);
    type.About("clip", "a clip that it plays, under the clip's own name, from when it wakes");
}

void ClipPlayer::OnWake() {
    if (AddClip(clip, clip ? clip->name : "")) Play(clip->name);
}

void ClipPlayer::OnEnable() { PerRun<Animations>().clipPlayers.Add(this); }

void ClipPlayer::OnDisable() { PerRun<Animations>().clipPlayers.Remove(this); }

std::shared_ptr<ClipState> ClipPlayer::AddClip(const std::shared_ptr<AnimationClip>& newClip, std::string_view name) {
    if (!newClip) return nullptr;
    // The same clip under the same name keeps its state, with its time, weight and layer.
    if (auto state = GetState(name); state && state->clip == newClip) return state;
    auto state = std::make_shared<ClipState>();
    state->name = name;
    state->clip = newClip;
    state->wrapMode = newClip->loop ? WrapMode::Loop : WrapMode::Once;
    // Goes by the new state's copy of the name, because `name` may be a view of the name in the
    // state that is destroyed here.
    RemoveClip(state->name);
    return states_.emplace_back(std::move(state));
}

// An unknown name gives null, which equals no entry, so nothing is erased.
void ClipPlayer::RemoveClip(std::string_view name) { std::erase(states_, GetState(name)); }

std::shared_ptr<ClipState> ClipPlayer::GetState(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &ClipState::name);
    return found == states_.end() ? nullptr : *found;
}

void ClipPlayer::Play(std::string_view name) { CrossFade(name, 0); }

// A clip that is already playing goes on from its present time, since nothing here resets it.
void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const auto played = GetState(name);
    if (!played) return;
    for (const auto& state : states_) {
        if (state != played && state->enabled && state->layer == played->layer) FadeTo(*state, 0, seconds);
    }
    Blend(name, 1, seconds);
}

void ClipPlayer::Blend(std::string_view name, float targetWeight, float seconds) {
    const auto state = GetState(name);
    if (!state) return;
    // Comes before FadeTo, which may switch the state off again when it blends to 0 at once.
    state->enabled = true;
    FadeTo(*state, targetWeight, seconds);
}

void ClipPlayer::Stop(std::string_view name) {
    if (const auto state = GetState(name)) Rewind(*state);
}

void ClipPlayer::StopAll() {
    for (const auto& state : states_) Rewind(*state);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const auto state = GetState(name);
    return state && state->enabled;
}

bool ClipPlayer::IsPlaying() const { return std::ranges::any_of(states_, &ClipState::enabled); }

void ClipPlayer::Update(float seconds) {
    // When the last clip has ended, everything stays as that left it.
    if (!IsPlaying()) return pose_.Forget();

    auto playing = states_;
    std::erase_if(playing, [](const auto& state) { return !state->enabled; });
    // Stable, so states of one layer stay in the order in which they were added.
    std::ranges::stable_sort(playing, {}, &ClipState::layer);
    for (const auto& state : playing) Advance(*state, GetObject(), seconds);
    for (std::size_t i = 0; i < playing.size(); ++i) {
        ClipState& state = *playing[i];
        pose_.Add(GetObject(), *state.clip, SampleTime(state), state.weight,
                  state.blendMode == AnimationBlendMode::Additive, state.mixingBone);
        // With layers 0, 0 and 1, this closes a layer after the second state and after the third.
        if (i + 1 == playing.size() || playing[i + 1]->layer != state.layer) pose_.EndLayer();
        // Comes after the state was sampled, so that a clip's last moment is still part of this
        // pose.
        if (IsOver(state)) Rewind(state);
    }
    pose_.Apply();
}

}  // namespace host
