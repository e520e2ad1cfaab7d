#include "host/animation/animator_controller.h"

#include <fmt/format.h>

#include "host/animation/animator.h"

namespace host {

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("value", &AnimatorParameter::value)
        .Shorthand("name");
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

void AnimatorController::Condition::Describe(Type<Condition>& type) {
    type.Field("parameter", &Condition::parameter)
        .Field("mode", &Condition::mode)
        .Field("threshold", &Condition::threshold)
        .Shorthand("parameter");
}

void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.Field("to", &Transition::to)
        .Field("conditions", &Transition::conditions)
        .Field("exitTime", &Transition::exitTime)
        .Field("duration", &Transition::duration)
        .Shorthand("to");
}

void AnimatorController::State::Describe(Type<State>& type) {
    type.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("transitions", &State::transitions)
        .Field("behaviours", &State::behaviours);
}

void AnimatorController::Layer::Describe(Type<Layer>& type) {
    type.Field("states", &Layer::states)
        .Field("anyStateTransitions", &Layer::anyStateTransitions)
        .Field("weight", &Layer::weight)
        .Field("additive", &Layer::additive);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers)
        .AfterLoad(&AnimatorController::Validate);
}

void AnimatorController::Validate() const {
    for (const Layer& layer : layers) {
        std::vector<Transition> transitions = layer.anyStateTransitions;
        for (const State& state : layer.states) std::ranges::copy(state.transitions, std::back_inserter(transitions));
        for (const Transition& transition : transitions) {
            if (std::ranges::count(layer.states, transition.to, &State::name) == 0) {
                throw ContentError(fmt::format("a transition leads to the unknown state \"{}\"", transition.to));
            }
            for (const Condition& condition : transition.conditions) {
                if (std::ranges::count(parameters, condition.parameter, &AnimatorParameter::name) > 0) continue;
                throw ContentError(fmt::format("a condition tests the unknown parameter \"{}\"", condition.parameter));
            }
        }
    }
}

}  // namespace host
