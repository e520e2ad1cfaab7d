/*
 * Runs the layers of one controller for one animator: it advances their states, takes requests and
 * transitions, tells behaviours and mixes the clips into a pose. Evaluate first advances every
 * layer and only then builds the pose, so what behaviours change counts in the same frame. In each
 * layer, current is the state that plays and next has a state only during a cross-fade. Behaviours
 * may destroy the animator, so animator_ is tested again after they have run.
 */
#include "host/animation/animator_machine.h"

#include "host/animation/animator.h"
#include "host/objects/copy.h"
#include "host/objects/world.h"

namespace host {
namespace {

// If and IfNot test only for 0; the others compare with the threshold, Equals and NotEqual
// exactly.
bool Passes(const AnimatorController::Condition& condition, float value) {
    using enum AnimatorController::Comparison;
    switch (condition.mode) {
        case If: return value != 0;
        case IfNot: return value == 0;
        case Greater: return value > condition.threshold;
        case Less: return value < condition.threshold;
        case Equals: return value == condition.threshold;
        case NotEqual: return value != condition.threshold;
    }
    return false;
}

}  // namespace

int AnimatorMachine::Layer::StateWithHash(int hash) const {
    const auto found = std::ranges::find(hashes, hash);
    return found == hashes.end() ? -1 : static_cast<int>(found - hashes.begin());
}

// The length allows for the speed: a clip of 2 seconds at speed 0.5 takes 4. A state without a
// clip counts as 1 second long, and a speed of 0 is treated as 1 to avoid dividing by it.
AnimatorStateInfo AnimatorMachine::Layer::InfoOf(const Playing& playing) const {
    if (playing.state < 0) return {};
    const AnimatorController::State& state = design->states[playing.state];
    const float length = (state.clip ? state.clip->Length() : 1) / (state.speed != 0 ? std::abs(state.speed) : 1);
    return {hashes[playing.state], length, playing.time, state.clip && state.clip->loop};
}

AnimatorMachine::AnimatorMachine(Animator& animator) : controller(animator.controller), animator_(&animator) {
    if (!controller) return;
    for (const AnimatorController::Layer& design : controller->layers) {
        // The layer points into the controller's own list, which the machine's shared pointer
        // keeps alive.
        Layer& layer = layers.emplace_back(Layer{&design, design.weight});
        for (const AnimatorController::State& state : design.states) {
            layer.hashes.push_back(Animator::StringToHash(state.name));
            // Every state gets a list, even an empty one, so that its index fits hashes and
            // behaviours alike. Nulls are dropped here because Tell calls each entry unchecked.
            std::erase(layer.behaviours.emplace_back(DeepCopy(state.behaviours)), nullptr);
            if (state.clip) pose.Bind(animator.GetObject(), *state.clip);
        }
    }
    Reset();
}

// Behaviours are not told that their states are left, but get OnEnable again at the next
// evaluation. The pose is untouched; Animator::Rebind restores that separately.
void AnimatorMachine::Reset() {
    if (controller) parameters = controller->parameters;
    for (Layer& layer : layers) {
        layer.weight = layer.design->weight;
        layer.current = {layer.hashes.empty() ? -1 : 0};
        layer.next = {};
        layer.request.reset();
    }
    behavioursAreEnabled_ = false;
}

void AnimatorMachine::EnableBehaviours() {
    if (std::exchange(behavioursAreEnabled_, true)) return;
    for (const Layer& layer : layers) {
        for (const auto& ofState : layer.behaviours) {
            for (const auto& behaviour : ofState) Guarded(animator_, [&] { behaviour->OnEnable(); });
        }
    }
}

AnimatorMachine::Layer* AnimatorMachine::LayerAt(int index) {
    return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
}

// The pointer leads into parameters, which Reset assigns anew, so it must not be kept.
AnimatorParameter* AnimatorMachine::Parameter(std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    return found == parameters.end() ? nullptr : &*found;
}

void AnimatorMachine::Evaluate(float seconds) {
    EnableBehaviours();
    for (Layer& layer : layers) Advance(layer, seconds);
    // A behaviour or an event may have destroyed the object.
    if (!animator_) return;

    rootMove = Vec3(0);
    rootTurn = 0;
    for (const Layer& layer : layers) {
        // A next state exists only if Begin was given a fade above 0, so this never divides by 0.
        // At 0.1 of 0.4 seconds the states weigh 0.75 and 0.25.
        const float fade = layer.next.state >= 0 ? layer.fadeElapsed / layer.fadeSeconds : 0;
        AddToPose(layer, layer.current, 1 - fade, seconds);
        AddToPose(layer, layer.next, fade, seconds);
        pose.EndLayer(layer.weight);
    }
    pose.Apply();
}

// A request goes first, so that timeBefore already includes its jump. Transitions wait while a
// fade runs, and triggers set meanwhile stay set.
void AnimatorMachine::Advance(Layer& layer, float seconds) {
    TakeRequest(layer);
    const float timeBefore = layer.current.time;
    Progress(layer, layer.current, seconds);
    Progress(layer, layer.next, seconds);
    if (layer.next.state < 0) {
        TakeTransition(layer, timeBefore);
    } else {
        // The absolute value lets a fade finish even when time runs backwards.
        layer.fadeElapsed += std::abs(seconds);
        if (layer.fadeElapsed >= layer.fadeSeconds) {
            Leave(layer, layer.current);
            layer.current = std::exchange(layer.next, {});
        }
    }
}

void AnimatorMachine::TakeRequest(Layer& layer) {
    // Taken out first, so that a request made by a behaviour in OnStateExit waits for the next
    // evaluation instead of being lost.
    const auto request = std::exchange(layer.request, std::nullopt);
    if (!request) return;
    const bool isFading = layer.next.state >= 0;
    // Fading to the state already on its way in changes nothing. Fading back to A during a fade
    // from A to B does begin A anew.
    if (request->fadeSeconds > 0 && request->state == (isFading ? layer.next : layer.current).state) return;
    // The current state goes on without a second OnStateEnter, and any fade away from it is
    // dropped.
    if (request->fadeSeconds <= 0 && request->state == layer.current.state) {
        Leave(layer, layer.next);
        layer.current.time = request->normalizedTime.value_or(layer.current.time);
    } else {
        Begin(layer, {request->state, request->normalizedTime.value_or(0)}, request->fadeSeconds);
    }
}

void AnimatorMachine::Begin(Layer& layer, Playing playing, float fadeSeconds) {
    // A fade that is cut short goes on from whichever state showed more.
    if (layer.next.state >= 0 && layer.fadeElapsed * 2 > layer.fadeSeconds) std::swap(layer.current, layer.next);
    Leave(layer, layer.next);
    if (fadeSeconds <= 0) Leave(layer, layer.current);
    (fadeSeconds > 0 ? layer.next : layer.current) = playing;
    layer.fadeSeconds = fadeSeconds;
    layer.fadeElapsed = 0;
}

// Time counts passes: 0.1 seconds at speed 1.5 on a clip of 2 seconds adds 0.075. The first call
// tells OnStateEnter, later ones OnStateUpdate. Both times are copied beforehand because a
// behaviour may reset the machine.
void AnimatorMachine::Progress(Layer& layer, Playing& playing, float seconds) {
    if (playing.state < 0) return;
    const AnimatorController::State& state = layer.design->states[playing.state];
    const float before = playing.time;
    playing.time += seconds * std::abs(state.speed) / (state.clip ? state.clip->Length() : 1);
    const float after = playing.time;
    Tell(layer, playing,
         std::exchange(playing.hasEntered, true) ? &StateBehaviour::OnStateUpdate : &StateBehaviour::OnStateEnter);
    if (state.clip && animator_) state.clip->SendEvents(animator_->GetObject(), before, after, state.clip->loop);
}

// Takes at most one transition, the first that holds. Its triggers are cleared at once, so layers
// after this one no longer see them set.
void AnimatorMachine::TakeTransition(Layer& layer, float timeBefore) {
    if (layer.current.state < 0) return;
    const AnimatorController::State& state = layer.design->states[layer.current.state];
    for (const auto* transitions : {&layer.design->anyStateTransitions, &state.transitions}) {
        for (const AnimatorController::Transition& transition : *transitions) {
            // Otherwise an any-state transition would restart its own state for as long as its
            // conditions held.
            if (transitions != &state.transitions && transition.to == state.name) continue;
            if (!Holds(transition, timeBefore, layer.current.time, state.clip && state.clip->loop)) continue;
            for (const auto& condition : transition.conditions) {
                // Not null, since Holds has just found the parameter of each condition.
                AnimatorParameter* parameter = Parameter(condition.parameter);
                if (parameter->type == AnimatorParameterType::Trigger) parameter->value = 0;
            }
            Begin(layer, {layer.StateWithHash(Animator::StringToHash(transition.to))}, transition.duration);
            // A step of 0 tells OnStateEnter in this same evaluation without moving the time.
            Progress(layer, transition.duration > 0 ? layer.next : layer.current, 0);
            return;
        }
    }
}

bool AnimatorMachine::Holds(const AnimatorController::Transition& transition, float timeBefore, float time,
                            bool loops) {
    if (transition.exitTime || transition.conditions.empty()) {
        const float exit = transition.exitTime.value_or(1);
        // The first exit point at or after timeBefore. With exit 0.75, a step from 2.7 to 2.8 is
        // due at 2.75 and passes; one from 2.9 must wait for 3.75. An exit of 1 or more, or a clip
        // that doesn't loop, has a single point and stays passed.
        const float due = loops && exit < 1 ? exit + std::ceil(timeBefore - exit) : exit;
        if (time < due) return false;
    }
    return std::ranges::all_of(transition.conditions, [this](const auto& condition) {
        const AnimatorParameter* parameter = Parameter(condition.parameter);
        return parameter && Passes(condition, parameter->value);
    });
}

void AnimatorMachine::Leave(Layer& layer, Playing& playing) {
    // Cleared before the behaviours are told; a state that was never entered leaves silently.
    const Playing left = std::exchange(playing, {});
    if (left.hasEntered) Tell(layer, left, &StateBehaviour::OnStateExit);
}

void AnimatorMachine::Tell(Layer& layer, const Playing& playing, Callback callback) {
    const auto& behaviours = layer.behaviours[playing.state];
    const AnimatorStateInfo info = behaviours.empty() ? AnimatorStateInfo() : layer.InfoOf(playing);
    for (const auto& behaviour : behaviours) {
        if (!animator_) return;
        // The layer's index comes from its address, so it must be an element of layers.
        Guarded(animator_, [&] { (*behaviour.*callback)(*animator_, info, static_cast<int>(&layer - layers.data())); });
    }
}

void AnimatorMachine::AddToPose(const Layer& layer, const Playing& playing, float weight, float seconds) {
    const AnimatorController::State* state = playing.state >= 0 ? &layer.design->states[playing.state] : nullptr;
    if (!state || !state->clip) return;
    const AnimationClip& clip = *state->clip;
    // A loop uses the fraction, 2.3 giving 0.3, while other clips stay at their end. At negative
    // speed, 0.25 of a 2 second clip reads it at 1.5 seconds.
    const float along = clip.loop ? Repeat(playing.time, 1) : Clamp01(playing.time);
    pose.Add(animator_->GetObject(), clip, (state->speed < 0 ? 1 - along : along) * clip.Length(), weight,
             layer.design->additive);

    // A finished clip that doesn't loop holds its pose but no longer moves the object.
    const float share = clip.loop || playing.time < 1 ? seconds * state->speed * weight * layer.weight : 0;
    rootMove += clip.rootVelocity * share;
    rootTurn += clip.rootTurnRate * share;
}

}  // namespace host
