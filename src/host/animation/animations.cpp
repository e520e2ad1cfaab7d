/*
 * Advances animators, then clip players, in the animation phase alone, and registers the animation
 * types by name.
 */
#include "host/animation/animations.h"

#include "host/animation/animator.h"
#include "host/animation/clip_player.h"
#include "host/objects/time.h"
#include "host/register_types.h"

namespace host {

void Animations::Run(Phase phase) {
    if (phase != Phase::Animation) return;
    for (Animator* animator : animators) {
        // An animator can choose unscaled time, and so keep its pace when game time is slowed;
        // clip players use scaled time.
        Guarded(animator, [&] { animator->Update(animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
    }
    for (ClipPlayer* player : clipPlayers) Guarded(player, [&] { player->Update(Time::Delta()); });
}

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip>("AnimationClip")
        .Add<Animator>("Animator")
        .Add<AnimatorController>("AnimatorController")
        .Add<ClipPlayer>("ClipPlayer");
}

}  // namespace host
