/*
 * Describes the parts of an animator controller to the type system, with their fields and help
 * texts, and checks a controller after loading. Controllers hold only the design: an
 * AnimatorMachine copies the parameters and behaviours and keeps its own place in each layer.
 * Transitions and conditions refer to states and parameters by name, which is why Validate looks
 * for each of those names before anything plays.
 */
#include "host/animation/animator_controller.h"

#include <fmt/format.h>

#include "host/animation/animator.h"

namespace host {

// The value is a float whatever the type, so one field serves all four types. A parameter given by
// its name alone is a Float that starts at 0.
void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
    type.About("A named value that a controller's transitions test and code sets.");
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("value", &AnimatorParameter::value)
        .Shorthand("name");
    type.About("name", "what conditions and code name it by")
        .About("type", "a Trigger is set back to false when a transition that tests it is taken")
        .About("value", "its starting value; for Bool and Trigger, 0 is false and anything else true");
}

// Compares hashes rather than text, as the info holds no name.
bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

// A bare name leaves the mode at If, which ignores the threshold and passes for any value but 0.
void AnimatorController::Condition::Describe(Type<Condition>& type) {
    type.About("A test of one parameter; content may give just the name of a Boolean or trigger that must be set.");
    type.Field("parameter", &Condition::parameter)
        .Field("mode", &Condition::mode)
        .Field("threshold", &Condition::threshold)
        .Shorthand("parameter");
    type.About("parameter", "the parameter, by its name, that it tests")
        .About("mode", "If and IfNot test whether a Boolean or trigger is set; the others compare with threshold")
        .About("threshold", "the value that Greater, Less, Equals and NotEqual compare with");
}

// A bare name makes a transition without conditions, exit time or duration, so it cuts to that
// state once one full pass has played.
void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.About("A way from one state to another, taken when its conditions hold and its exit time is passed.");
    type.Field("to", &Transition::to)
        .Field("conditions", &Transition::conditions)
        .Field("exitTime", &Transition::exitTime)
        .Field("duration", &Transition::duration)
        .Shorthand("to");
    type.About("to", "the state, by its name, that it leads to")
        .About("conditions", "what must all hold for it to be taken")
        .About("exitTime",
               "how much of the clip must have played, each loop if below 1; unset for none, 1 without conditions")
        .About("duration", "seconds of cross-fade into the next state");
}

// A negative speed still counts the state's time upwards; only the place read from the clip is
// mirrored. The behaviours listed here are patterns, which each machine copies for itself.
void AnimatorController::State::Describe(Type<State>& type) {
    type.About("One state of a layer: a clip that plays, and the ways out of it.");
    type.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("transitions", &State::transitions)
        .Field("behaviours", &State::behaviours);
    type.About("name", "what transitions and Play name it by")
        .About("clip", "what it plays; none for a state that animates nothing")
        .About("speed", "how fast its clip plays, 1 for normal; below 0 plays it backwards")
        .About("transitions", "the ways out of it, tried in order after anyStateTransitions")
        .About("behaviours", "game code told when the state is entered, played and left");
}

// The order of states matters, since the first is where the layer starts. The weight is a starting
// value too: Animator::SetLayerWeight changes the machine's copy, and a reset brings this one
// back.
void AnimatorController::Layer::Describe(Type<Layer>& type) {
    type.About("One state machine of a controller, in one state at a time or fading between two.");
    type.Field("states", &Layer::states)
        .Field("anyStateTransitions", &Layer::anyStateTransitions)
        .Field("weight", &Layer::weight)
        .Field("additive", &Layer::additive);
    type.About("states", "its states; it begins in the first")
        .About("anyStateTransitions", "transitions tried first, from whichever state it is in")
        .About("weight", "how much it covers the layers before it, 0 to 1")
        .About("additive", "its clips add their change from their first values to the layers before it");
}

// Validate runs after loading, so a misspelt name fails there and not in the middle of play.
void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.About("Layered state machines that an Animator plays, with the parameters that switch them.");
    type.Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers)
        .AfterLoad(&AnimatorController::Validate);
    type.About("parameters", "the values that conditions test, with their starting values")
        .About("layers", "state machines that play at once, each over those before it");
}

// Throws ContentError at the first unknown name. A transition can only lead to a state of its own
// layer, while conditions may test any parameter of the controller.
void AnimatorController::Validate() const {
    for (const Layer& layer : layers) {
        // Both kinds of transition are gathered into one list, so that the same checks cover them.
        std::vector<Transition> transitions = layer.anyStateTransitions;
        for (const State& state : layer.states) std::ranges::copy(state.transitions, std::back_inserter(transitions));
        for (const Transition& transition : transitions) {
            // Only a missing name is refused. If two states share a name, the machine's lookup by
            // hash finds the first.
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
