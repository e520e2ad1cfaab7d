/*
 * Picks idles and asks for breaths through global variables, timed by two counters that all
 * instances share within a run. While a PlayerAnimatorController state updates, both counters
 * grow; one leads to a random idle number, the other to a breath request. StartBreathController
 * answers that request when the breath state begins, which allows the next one to be raised.
 * Leaving a free or idle state writes 0 to the idle pop-up.
 */
#include "services/glue/player_animator_controller.h"

#include <fmt/format.h>

#include "actionlists/action_list_manager.h"
#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/animation/animator.h"
#include "host/audio/audio_source.h"
#include "host/math/random.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/objects/world.h"
#include "host/text/log.h"

namespace {

constexpr int idleVariable = 47;
constexpr int facingVariable = 48;

// Held through host::PerRun, so the static accessors reach the same pair from every behaviour,
// StartBreathController included.
struct Timers {
    float timer = 0;
    float breathTimer = 0;
};

// Without an action list manager, gameplay counts as not blocked.
bool IsGameplayBlocked() {
    const auto actionListManager = PW::KickStarter::actionListManager();
    return actionListManager && actionListManager->IsGameplayBlocked(nullptr);
}

}  // namespace

void PlayerAnimatorController::Describe(host::Type<PlayerAnimatorController>& type) {
    PW_FIELDS(type, direction, bound, breathBound, idleCount);
    type.About(
            "A behaviour of the player's animation states, that picks idles and asks for breaths by global variables.")
        .About("direction", "the facing that entering the state writes into global pop-up 48")
        .About("bound", "seconds of standing free between idles picked into global pop-up 47")
        .About("breathBound", "seconds of standing free before \"Is Start Breath\" is set")
        .About("idleCount", "how many idles there are: pop-up 47 takes 1 to this, at random");
}

float& PlayerAnimatorController::timer() { return host::PerRun<Timers>().timer; }

float& PlayerAnimatorController::breathTimer() { return host::PerRun<Timers>().breathTimer; }

void PlayerAnimatorController::OnStateEnter(host::Animator& /*animator*/, const host::AnimatorStateInfo& /*state*/,
                                            int /*layer*/) {
    PW::GlobalVariables::SetPopupValue(facingVariable, direction, true);
    _isBreathWasStartedGVar.SetBooleanValue(false);
}

bool PlayerAnimatorController::IsPaused() {
    const auto stateHandler = PW::KickStarter::stateHandler();
    return (stateHandler && stateHandler->IsInCutscene()) || IsGameplayBlocked();
}

void PlayerAnimatorController::OnStateUpdate(host::Animator& /*animator*/, const host::AnimatorStateInfo& /*state*/,
                                             int /*layer*/) {
    // An exception from the pause check or the resets is logged, and the update then carries on as
    // if the game were not paused.
    try {
        if (IsPaused()) {
            // A pause drops any standing breath request and both waits, so afterwards the full
            // bound and breathBound must pass again.
            timer() = 0;
            breathTimer() = 0;
            _isBreathWasStartedGVar.SetBooleanValue(false);
            _isStartBreathGVar.SetBooleanValue(false);
            return;
        }
    } catch (const std::exception& error) {
        host::Log::Info(fmt::format("Exception occured: {}", error.what()));
    }

    timer() += host::Time::Delta();
    breathTimer() += host::Time::Delta();

    // The breath timer is not reset here and runs on past breathBound. The test of the request
    // flag keeps the request from being written again while it stands.
    if (breathTimer() >= breathBound && !_isStartBreathGVar.BooleanValue() && !_isBreathBlockedGVar.BooleanValue()) {
        _isStartBreathGVar.SetBooleanValue(true);
    }
    // While idles are stopped the timer keeps its value and goes on growing, so an overdue idle is
    // picked on the first unpaused update after the stop is lifted.
    if (timer() >= static_cast<float>(bound) && !_stopPlayerAnimationGVar.BooleanValue()) {
        // The reset comes before the gameplay test, so a pick that is refused there waits another
        // full bound.
        timer() = 0;
        if (!IsGameplayBlocked()) {
            // With idleCount 4 the call is Range(1, 5), which gives 1 to 4: the upper end is left
            // out, hence the + 1. Zero is never drawn, because the exit handlers use it for no
            // idle.
            PW::GlobalVariables::SetPopupValue(idleVariable, host::Random::Range(1, idleCount + 1), true);
        }
    }
}

void PlayerAnimatorController::OnStateExit(host::Animator& /*animator*/, const host::AnimatorStateInfo& /*state*/,
                                           int /*layer*/) {
    PW::GlobalVariables::SetPopupValue(idleVariable, 0, true);
}

void PlayerAnimatorReturnController::OnStateExit(host::Animator& /*animator*/, const host::AnimatorStateInfo& /*state*/,
                                                 int /*layer*/) {
    PW::GlobalVariables::SetPopupValue(idleVariable, 0, true);
}

// Looks the variable up early to fill the cache; the result itself is not needed. If the lookup
// finds nothing, the next use tries again.
void StartBreathController::OnEnable() { _isStartBreathGVar.Get(); }

void StartBreathController::OnStateEnter(host::Animator& /*animator*/, const host::AnimatorStateInfo& /*state*/,
                                         int /*layer*/) {
    // This is the counter that PlayerAnimatorController reads, so the next idle is a full bound
    // away from the start of a breath. The breath timer is left as it is.
    PlayerAnimatorController::timer() = 0;
    // PlayerAnimatorController raises no new request while this flag is true, so clearing it is
    // what allows another breath.
    _isStartBreathGVar.SetBooleanValue(false);
    PW::GlobalVariables::SetPopupValue(facingVariable, 0, true);
}

void yardkeeper_swipe_idle1_soundcontroller::OnStateEnter(host::Animator& animator,
                                                          const host::AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (const auto source = animator.GetComponentInParent<host::AudioSource>()) source->Play();
}

void PlayerAnimatorReturnController::Describe(host::Type<PlayerAnimatorReturnController>& type) {
    type.About("Sits on an idle state of the player's animator, and clears the idle when the state ends.");
}

void StartBreathController::Describe(host::Type<StartBreathController>& type) {
    type.About(
        "Sits on the breath state of the player's animator: answers the breath request and restarts the idle timer.");
}

void yardkeeper_swipe_idle1_soundcontroller::Describe(host::Type<yardkeeper_swipe_idle1_soundcontroller>& type) {
    type.About(
        "Sits on an idle state, and plays the sound of that idle on the audio source of the animator's object or its "
        "nearest parent.");
}
