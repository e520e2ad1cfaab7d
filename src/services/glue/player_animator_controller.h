#pragma once

#include <string_view>

#include "host/animation/animator_controller.h"
#include "services/glue/labelled_variable.h"

/// The labels of the global Booleans through which the player's animator and the game's lists
/// agree on idles and breaths.
struct PlayerAnimatorControllerInfo {
    static constexpr std::string_view StopPlayerAnimationGVarName = "Stop Zorbin idles?";
    static constexpr std::string_view IsBreathWasStartedGVarName = "Is Breath was started";
    static constexpr std::string_view IsStartBreathGVarName = "Is Start Breath";
    static constexpr std::string_view IsBreathBlockedGVarName = "Is Breath Blocked";
};

/// Sits on a state in which the player stands free. While gameplay runs, it picks an idle (global
/// pop-up 47) every `bound` seconds and asks for a breath after `breathBound` seconds; it writes the
/// state's facing into global pop-up 48.
///
/// The two timers are shared by every such state of every animator: each state that updates in a
/// frame advances them.
class PlayerAnimatorController : public host::StateBehaviour {
public:
    static void Describe(host::Type<PlayerAnimatorController>& type);

    int direction = 0;         ///< The facing that this state writes.
    int bound = 10;            ///< Seconds between idles.
    float breathBound = 0.5f;  ///< Seconds before a breath is asked for.
    int idleCount = 4;         ///< The idles to pick from, numbered from 1.

    /// The shared idle timer and breath timer, in seconds.
    static float& timer();
    static float& breathTimer();

    void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override;

private:
    static bool IsPaused();

    LabelledVariable _stopPlayerAnimationGVar{std::string(PlayerAnimatorControllerInfo::StopPlayerAnimationGVarName)};
    LabelledVariable _isBreathWasStartedGVar{std::string(PlayerAnimatorControllerInfo::IsBreathWasStartedGVarName)};
    LabelledVariable _isStartBreathGVar{std::string(PlayerAnimatorControllerInfo::IsStartBreathGVarName)};
    LabelledVariable _isBreathBlockedGVar{std::string(PlayerAnimatorControllerInfo::IsBreathBlockedGVarName)};
};

/// Clears the idle when its state ends.
class PlayerAnimatorReturnController : public host::StateBehaviour {
public:
    static void Describe(host::Type<PlayerAnimatorReturnController>& type);
    void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override;
};

/// Sits on the breath state: answers the breath request and restarts the idle timer.
class StartBreathController : public host::StateBehaviour {
public:
    static void Describe(host::Type<StartBreathController>& type);
    void OnEnable() override;
    void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override;

private:
    LabelledVariable _isStartBreathGVar{std::string(PlayerAnimatorControllerInfo::IsStartBreathGVarName)};
};

/// Plays the sound of one idle: the audio source on the animator's object or its nearest parent.
class yardkeeper_swipe_idle1_soundcontroller : public host::StateBehaviour {
public:
    static void Describe(host::Type<yardkeeper_swipe_idle1_soundcontroller>& type);
    void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override;
};
