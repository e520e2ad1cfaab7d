#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/animation/animator_controller.h"
#include "host/animation/pose.h"

namespace host {

/// One animator's running of one controller.
class AnimatorMachine {
public:
    struct Request {
        int state;
        std::optional<float> normalizedTime;
        float fadeSeconds = 0;
    };

    /// A state that is being played.
    struct Playing {
        int state = -1;
        float time = 0;  ///< Normalised.
        bool hasEntered = false;
    };

    struct Layer {
        const AnimatorController::Layer* design;
        float weight;
        std::vector<int> hashes;                                               ///< By state.
        std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;  ///< By state.
        Playing current;
        Playing next;  ///< Has a state during a cross-fade.
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        std::optional<Request> request;

        /// -1 for an unknown state.
        int StateWithHash(int hash) const;
        AnimatorStateInfo InfoOf(const Playing& playing) const;
    };

    explicit AnimatorMachine(Animator& animator);

    /// Puts the parameters and layers back to their beginning.
    void Reset();
    void EnableBehaviours();
    void Evaluate(float seconds);
    /// Null for a bad index, or an unknown name.
    Layer* LayerAt(int index);
    AnimatorParameter* Parameter(std::string_view name);

    const std::shared_ptr<AnimatorController> controller;
    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;
    Pose pose;
    Vec3 rootMove{0};  ///< Of the last evaluation, in the object's own directions.
    float rootTurn = 0;

private:
    using Callback = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    void Advance(Layer& layer, float seconds);
    void TakeRequest(Layer& layer);
    void Begin(Layer& layer, Playing playing, float fadeSeconds);
    void Progress(Layer& layer, Playing& playing, float seconds);
    void TakeTransition(Layer& layer, float timeBefore);
    bool Holds(const AnimatorController::Transition& transition, float timeBefore, float time, bool loops);
    void Leave(Layer& layer, Playing& playing);
    void Tell(Layer& layer, const Playing& playing, Callback callback);
    void AddToPose(const Layer& layer, const Playing& playing, float weight, float seconds);

    Ref<Animator> animator_;
    bool behavioursAreEnabled_ = false;
};

}  // namespace host
