#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/animation/animator_controller.h"
#include "host/objects/object.h"

namespace host {

class AnimatorMachine;

enum class IKGoal { LeftHand, RightHand };

/// For a component beside an animator that sets its look-at and hand goals.
class IKListener {
public:
    /// Each frame, after the clips are applied. The weights start each frame at 0.
    virtual void OnAnimatorIK(int layerIndex) = 0;

protected:
    ~IKListener() = default;
};

/// Runs a controller's state machines on its object's subtree, each frame before the late callbacks.
/// Unknown states, layers and parameters are harmless. Deactivating the object resets it.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    /// The same in every run.
    static int StringToHash(std::string_view name);

    Animator();
    ~Animator() override;

    std::shared_ptr<AnimatorController> controller;  ///< Changing it resets the animator.
    float speed = 1;
    bool applyRootMotion = false;
    bool unscaledTime = false;  ///< Whether it runs while the game is paused.
    /// The bones that the goals move, all optional. A hand's parent and grandparent are its arm.
    Ref<Object> headBone, bodyBone, leftHandBone, rightHandBone;
    std::vector<Ref<Object>> eyeBones;

    // Requests take effect at the next evaluation. Layer -1 is the first that has the state.

    /// Without a time, the current state goes on rather than restarting.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = {});
    void Play(int stateHash, int layer = -1, std::optional<float> normalizedTime = {});
    void CrossFade(std::string_view state, float seconds, int layer = -1);
    /// Evaluates now, `seconds` further on.
    void Update(float seconds);
    /// Returns every animated property to its default, and the machines to their beginning.
    void Rebind();

    bool HasState(int layer, std::string_view state);
    int LayerCount();
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);
    bool IsInTransition(int layer);
    AnimatorStateInfo CurrentState(int layer);
    AnimatorStateInfo NextState(int layer);

    /// In the controller's order, with their present values.
    const std::vector<AnimatorParameter>& Parameters();
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name) { return ToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// This animator's behaviours of one class, in authored order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetBehaviours() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& behaviour : AllBehaviours()) {
            if (auto match = std::dynamic_pointer_cast<T>(behaviour)) found.push_back(std::move(match));
        }
        return found;
    }

    /// The root motion of the last evaluation, in the world, whether or not it was applied.
    Vec3 DeltaPosition() const { return deltaPosition_; }

    void SetLookAtPosition(Vec3 position) { look_.position = position; }
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0);
    void SetIKPosition(IKGoal goal, Vec3 position) { Hand(goal).position = position; }
    void SetIKRotation(IKGoal goal, Quat rotation) { Hand(goal).rotation = rotation; }
    void SetIKPositionWeight(IKGoal goal, float weight) { Hand(goal).positionWeight = Clamp01(weight); }
    void SetIKRotationWeight(IKGoal goal, float weight) { Hand(goal).rotationWeight = Clamp01(weight); }

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LookGoal {
        Vec3 position{0};
        float body = 0, head = 0, eyes = 0;
    };
    struct HandGoal {
        Vec3 position{0};
        Quat rotation;
        float positionWeight = 0, rotationWeight = 0;
    };

    HandGoal& Hand(IKGoal goal) { return hands_[goal == IKGoal::LeftHand ? 0 : 1]; }
    AnimatorMachine& Machine();
    std::vector<std::shared_ptr<StateBehaviour>> AllBehaviours();
    void SolveGoals();
    void TurnBone(Object* bone, Quat worldRotation);
    void Reach(Object* hand, const HandGoal& goal);

    std::shared_ptr<AnimatorMachine> machine_;
    bool evaluating_ = false;
    Vec3 deltaPosition_{0};
    LookGoal look_;
    std::array<HandGoal, 2> hands_;
    std::vector<std::pair<Ref<Object>, Quat>> turnedBones_;  ///< With their local rotations before the goals.
};

}  // namespace host
