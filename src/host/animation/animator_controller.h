#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/animation/animation_clip.h"

namespace host {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    static void Describe(Type<AnimatorParameter>& type);

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0;  ///< In a controller, the starting value.
};

/// Where a layer is in one state. All zero when there is no such state.
struct AnimatorStateInfo {
    int shortNameHash = 0;     ///< `Animator::StringToHash` of its name.
    float length = 0;          ///< Seconds for one pass.
    float normalizedTime = 0;  ///< Passes made; it runs on past 1.
    bool loop = false;

    bool IsName(std::string_view name) const;
};

/// Code attached to a state. Each animator works on copies of its controller's behaviours.
class StateBehaviour : public Record {
public:
    virtual void OnEnable() {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// Every frame but the first and the last, during transitions too.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// Layered state machines, for an `Animator` to run.
class AnimatorController : public Asset {
public:
    enum class Comparison { If, IfNot, Greater, Less, Equals, NotEqual };

    /// Content may give just the name of a Boolean or trigger that must be set.
    struct Condition {
        static void Describe(Type<Condition>& type);

        std::string parameter;
        Comparison mode = Comparison::If;
        float threshold = 0;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string to;
        std::vector<Condition> conditions;
        /// The normalised time that must be passed; below 1, once in each pass of a loop.
        /// A transition without conditions takes 1.
        std::optional<float> exitTime;
        float duration = 0;  ///< Seconds of cross-fade.
    };

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        std::shared_ptr<AnimationClip> clip;  ///< Optional.
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    struct Layer {
        static void Describe(Type<Layer>& type);

        std::vector<State> states;  ///< It begins in the first.
        std::vector<Transition> anyStateTransitions;
        float weight = 1;
        bool additive = false;
    };

    static void Describe(Type<AnimatorController>& type);

    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;

private:
    void Validate() const;
};

}  // namespace host
