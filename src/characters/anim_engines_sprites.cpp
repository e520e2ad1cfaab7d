// The engines of sprite characters.
#include <cmath>

#include "characters/actions/action_char_anim.h"
#include "characters/actions/action_char_render.h"
#include "characters/anim_engines.h"
#include "characters/anim_parameters.h"
#include "characters/char.h"
#include "characters/follow_sorting_map.h"
#include "characters/npc.h"
#include "characters/player.h"
#include "core/integrations.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "host/animation/animator.h"
#include "host/objects/time.h"
#include "persistence/npc_data.h"
#include "persistence/player_data.h"
#include "scene_objects/actions/action_anim.h"
#include "speech_sound/actions/action_speech.h"

namespace PW {

namespace {

float DefaultPause() { return Action::defaultPauseTime; }

// Gives the head's facing in degrees as an absolute angle: the sprite's own angle plus the yaw,
// which is in radians. With the sprite at 350 and a yaw of 0.5, it gets 350 + 28.65 = 378.65,
// which wraps to 18.65 before any snapping.
float FlattenedHeadAngle(const Char& character, float yaw) {
    float angle = character.GetSpriteAngle() + 57.29578f * yaw;
    // One turn is taken off or added at most, which is enough while the sum stays within one turn
    // outside 0 to 360. Snapping comes last, so it works on the wrapped angle.
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    if (character.angleSnapping != AngleSnapping::None)
        angle = Char::FlattenSpriteAngle(angle, character.angleSnapping);
    return angle;
}

}  // namespace

/// Shared by every sprite engine: what an action that changes a character's looks does.
float ApplyCharRender(Char& character, const ActionCharRender& action) {
    action.ApplyScale(character);
    if (action.renderLock_direction == RenderLock::Release) {
        character.lockDirection = false;
    } else if (action.renderLock_direction == RenderLock::Set) {
        character.SetSpriteDirection(action.direction);
    }
    if (action.renderLock_sortingMap != RenderLock::NoChange && character.GetComponentInChildren<FollowSortingMap>()) {
        // Set takes the action's map and Release goes back to the scene's. If the scene settings
        // are missing, the map stays null and that is what the followers get.
        SortingMap* map = nullptr;
        if (action.renderLock_sortingMap == RenderLock::Set) {
            map = action.runtimeSortingMap;
        } else if (const auto sceneSettings = KickStarter::sceneSettings()) {
            map = sceneSettings->sortingMap;
        }
        for (const auto& follower : character.GetComponentsInChildren<FollowSortingMap>()) follower->SetSortingMap(map);
    }
    if (action.setNewDirections) character.spriteDirectionData() = action.spriteDirectionData;
    return 0;
}

// State names

void AnimEngine_SpritesEngine::Declare(Char& owner) {
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
    updateHeadAlways = true;
}

// True when body and head are animated on their own layers: the body then idles during speech and
// PlaySeparateHead does the talking. The character must be set.
bool AnimEngine_SpritesEngine::HeadTalksApart() const {
    return character->talkingAnimation == TalkingAnimation::Standard && character->separateTalkingLayer;
}

bool AnimEngine_SpritesEngine::HasDirections() const { return character->spriteDirectionData().HasDirections(); }

// The standard, head and plain clips all go through here. Without cross-fading the state is simply
// played; with it, the request is dropped if the layer already shows or is heading for that state.
void AnimEngine_SpritesEngine::Play(host::Animator& animator, const std::string& state, int layer) const {
    if (!character->crossfadeAnims) {
        animator.Play(state, layer);
        return;
    }
    // Both states are tested because the target of a running fade is still the next state, not the
    // current one. Fading from walk_L to idle_L, a second request for idle_L is caught by
    // NextState; without that test the fade would start over.
    if (animator.NextState(layer).IsName(state) || animator.CurrentState(layer).IsName(state)) return;
    animator.CrossFade(state, character->animCrossfadeSpeed, layer);
}

void AnimEngine_SpritesEngine::PlayStandardAnim(const std::string& clip, bool includeDirection) {
    if (!character || clip.empty()) return;
    const auto animator = character->GetAnimator();
    if (!animator) return;
    Play(*animator, includeDirection ? clip + character->GetSpriteDirection(false) : clip, 0);
}

void AnimEngine_SpritesEngine::PlayHeadAnim(const std::string& clip, bool includeDirection) {
    if (!character || clip.empty()) return;
    const auto animator = character->GetAnimator();
    if (!animator) return;
    std::string state = clip;
    // The head's own facing wins when TurnHead has set one; until then the head follows the body.
    if (includeDirection) state += headDirection.empty() ? character->GetSpriteDirection(false) : headDirection;
    Play(*animator, state, character->headLayer);
}

void AnimEngine_SpritesEngine::PlayCharAnim(const std::string& clip, int layer) {
    if (!character || clip.empty()) return;
    if (const auto animator = character->GetAnimator()) Play(*animator, clip, layer);
}

// The body goes first on layer 0, then the head on its own layer. The facing is added only if the
// character has directions, so without them the base name itself must be a state.
void AnimEngine_SpritesEngine::PlayIdle() {
    if (!character) return;
    PlayStandardAnim(character->idleAnimSprite, HasDirections());
    PlaySeparateHead();
}

void AnimEngine_SpritesEngine::PlayWalk() {
    if (!character) return;
    PlayStandardAnim(character->walkAnimSprite, HasDirections());
    PlaySeparateHead();
}

void AnimEngine_SpritesEngine::PlayRun() {
    if (!character) return;
    // With no run name the walk is used. The return matters, as PlayWalk has already played the
    // head.
    if (character->runAnimSprite.empty()) {
        PlayWalk();
        return;
    }
    PlayStandardAnim(character->runAnimSprite, HasDirections());
    PlaySeparateHead();
}

// Talking falls back on PlayIdle in two cases: there is no talk name, or the head talks apart. In
// the second, PlayIdle calls PlaySeparateHead, which plays the talk on the head layer while the
// body idles.
void AnimEngine_SpritesEngine::PlayTalk() {
    if (!character) return;
    if (character->talkAnimSprite.empty() || HeadTalksApart()) {
        PlayIdle();
    } else if (character->LipSyncGameObject() && character->GetAnimator()) {
        PlayLipSync(false);
    } else {
        PlayStandardAnim(character->talkAnimSprite, HasDirections());
    }
}

// Chooses what the head layer shows: idle when silent, a lip-sync pose when there is a lip-sync
// object and an animator, or else the talk state. It is called after the body's clip in each of
// idle, walk and run.
void AnimEngine_SpritesEngine::PlaySeparateHead() {
    if (!character || !HeadTalksApart()) return;
    if (!character->isTalking()) {
        PlayHeadAnim(character->idleAnimSprite, HasDirections());
    } else if (character->LipSyncGameObject() && character->GetAnimator()) {
        PlayLipSync(true);
    } else {
        PlayHeadAnim(character->talkAnimSprite, HasDirections());
    }
}

// Shows one pose of the talk state instead of letting it play. It calls the animator directly,
// past Play, which has no way to pass a position; the third argument sets the place in the clip,
// so 0.5 would be halfway through.
void AnimEngine_SpritesEngine::PlayLipSync(bool onlyHead) {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (!animator || character->talkAnimSprite.empty()) return;
    const int layer = onlyHead ? character->headLayer : 0;
    std::string state = character->talkAnimSprite;
    if (HasDirections()) state += layer >= 1 ? headDirection : character->GetSpriteDirection(false);
    // Held still, the lip-sync position picks the frame.
    animator->speed = 0;
    animator->Play(state, layer, character->GetLipSyncNormalised());
    animator->speed = 1;
}

// Doesn't touch the animator; it only stores the suffix that the next head clip will use.
void AnimEngine_SpritesEngine::TurnHead(host::Vec2 angles) {
    if (!character) return;
    if (character->lockDirection) {
        headDirection = character->GetSpriteDirection(false);
        return;
    }
    // Without a head layer of its own there is nothing to turn, and the last headDirection stays.
    if (!HeadTalksApart()) return;
    // The yaw is taken as radians, as the sprites' limits were set for.
    std::string suffix(
        character->spriteDirectionData().GetDirectionalSuffix(character->GetSpriteAngle() + 57.29578f * angles.x));
    // MirrorSuffix changes the suffix in place, so it has to come before the underscore is added.
    // A suffix of "L" then gives "_L", and "talk" becomes "talk_L" in PlayHeadAnim.
    character->MirrorSuffix(suffix);
    headDirection = "_" + suffix;
}

void AnimEngine_SpritesEngine::SavePlayerData(PlayerData& playerData, const Player& player) const {
    playerData.playerIdleAnim = player.idleAnimSprite;
    playerData.playerWalkAnim = player.walkAnimSprite;
    playerData.playerTalkAnim = player.talkAnimSprite;
    playerData.playerRunAnim = player.runAnimSprite;
}

void AnimEngine_SpritesEngine::LoadPlayerData(const PlayerData& playerData, Player& player) const {
    player.idleAnimSprite = playerData.playerIdleAnim;
    player.walkAnimSprite = playerData.playerWalkAnim;
    player.talkAnimSprite = playerData.playerTalkAnim;
    player.runAnimSprite = playerData.playerRunAnim;
}

void AnimEngine_SpritesEngine::SaveNPCData(NPCData& npcData, const NPC& npc) const {
    npcData.idleAnim = npc.idleAnimSprite;
    npcData.walkAnim = npc.walkAnimSprite;
    npcData.talkAnim = npc.talkAnimSprite;
    npcData.runAnim = npc.runAnimSprite;
}

void AnimEngine_SpritesEngine::LoadNPCData(const NPCData& npcData, NPC& npc) const {
    npc.idleAnimSprite = npcData.idleAnim;
    npc.walkAnimSprite = npcData.walkAnim;
    npc.talkAnimSprite = npcData.talkAnim;
    npc.runAnimSprite = npcData.runAnim;
}

// The first call starts the action and may return a short wait. Later calls read the layer's
// state, wait out what is left of the clip and then put the character back to idle if asked.
float AnimEngine_SpritesEngine::ActionCharAnimRun(ActionCharAnim& action) {
    if (!character) return action.Finish();
    const auto animator = character->GetAnimator();
    const std::string state =
        action.includeDirection ? action.clip2D + character->GetSpriteDirection(false) : action.clip2D;

    if (!action.isRunning) {
        action.isRunning = true;
        switch (action.method) {
            case AnimMethodChar::PlayCustom:
                if (!action.clip2D.empty() && animator) {
                    character->charState = CharState::Custom;
                    // Uses the action's own fade time and goes round Play, so the character's
                    // crossfadeAnims setting and the check for a running state don't apply.
                    animator->CrossFade(state, action.fadeTime, action.layerInt);
                    // A head on its own layer needs handling while the body plays a custom clip:
                    // it is either hidden or kept going. Keeping it going applies only if the body
                    // clip is on layer 0, the head is on another and the action will wait.
                    if (HeadTalksApart()) {
                        if (action.hideHead) {
                            PlayHeadAnim(hideHeadClip, false);
                        } else if (action.willWait && action.layerInt == 0 && character->headLayer != 0) {
                            PlaySeparateHead();
                        }
                    }
                }
                break;
            case AnimMethodChar::SetStandard:
                if (!action.clip2D.empty())
                    action.ChooseStandard(character->idleAnimSprite, character->walkAnimSprite,
                                          character->runAnimSprite, character->talkAnimSprite) = action.clip2D;
                action.ApplyGait(*character);
                break;
            case AnimMethodChar::ResetToIdle:
                // Puts off the reset until the clip on layer 0 has nearly ended. Only the layer is
                // set here; a later call resets the clips and the state once no time remains.
                if (action.idleAfterCustom) {
                    action.layerInt = 0;
                    return action.Wait();
                }
                character->ResetBaseClips();
                character->charState = CharState::Idle;
                break;
            case AnimMethodChar::StopCustom: break;
        }
        // The first wait is just two fixed steps, 0.04 seconds at a step of 0.02. The clip's
        // length is read on the next call, not here, where the fade has only just been asked for.
        if (action.willWait && action.method == AnimMethodChar::PlayCustom && !action.clip2D.empty())
            return action.Wait(2 * host::Time::fixedStep);
        return action.Finish();
    }

    // Without an animator there is no clip to time, so the character goes idle whatever idleAfter
    // says.
    if (!animator) {
        character->charState = CharState::Idle;
        return action.Finish();
    }
    const host::AnimatorStateInfo current = animator->CurrentState(action.layerInt);
    // Time left in the clip, less 0.1 so the action ends slightly early. A clip of length 2 at
    // 0.25 leaves 2 * 0.75 - 0.1 = 1.4; at 0.96 it gives 0.08 - 0.1, which is below 0 and ends the
    // wait.
    const float remaining = current.length * (1 - current.normalizedTime) - 0.1f;
    if (remaining > 0) {
        // When the head moves on its own, the plain Wait brings the action back to refresh it
        // while the body clip plays. Otherwise one wait covers all the time left.
        if (HeadTalksApart() && action.layerInt == 0 && character->headLayer != 0 && !action.hideHead &&
            action.willWait) {
            PlaySeparateHead();
            return action.Wait();
        }
        return action.Wait(remaining);
    }
    if (action.method == AnimMethodChar::ResetToIdle) {
        character->ResetBaseClips();
        character->charState = CharState::Idle;
    } else if (action.idleAfter) {
        character->charState = CharState::Idle;
    }
    return action.Finish();
}

void AnimEngine_SpritesEngine::ActionCharAnimSkip(ActionCharAnim& action) {
    if (!character) return;
    switch (action.method) {
        case AnimMethodChar::ResetToIdle:
            character->ResetBaseClips();
            character->charState = CharState::Idle;
            break;
        case AnimMethodChar::SetStandard:
            action.isRunning = false;
            ActionCharAnimRun(action);
            action.isRunning = false;
            break;
        case AnimMethodChar::PlayCustom:
            // An action that waits and then idles would end in idle, so its clip isn't shown at
            // all. Any other custom clip is what stays on screen, and it is entered at 0.8 of its
            // length.
            if (action.willWait && action.idleAfter) {
                character->charState = CharState::Idle;
            } else if (const auto animator = character->GetAnimator(); animator && !action.clip2D.empty()) {
                character->charState = CharState::Custom;
                const std::string state =
                    action.includeDirection ? action.clip2D + character->GetSpriteDirection(false) : action.clip2D;
                animator->Play(state, action.layerInt, 0.8f);
            }
            break;
        case AnimMethodChar::StopCustom: break;
    }
}

// Acts on the speaker, not on this engine's character, and only for CustomFace. The head and mouth
// states are played under the exact names in the action, each on the speaker's layer for it.
void AnimEngine_SpritesEngine::ActionSpeechRun(ActionSpeech& action) {
    const auto speaker = action.Speaker();
    if (!speaker || speaker->talkingAnimation != TalkingAnimation::CustomFace) return;
    const auto animator = speaker->GetAnimator();
    if (!animator) return;
    if (action.play2DHeadAnim && !action.headClip2D.empty()) animator->Play(action.headClip2D, speaker->headLayer);
    if (action.play2DMouthAnim && !action.mouthClip2D.empty()) animator->Play(action.mouthClip2D, speaker->mouthLayer);
}

// Joins the object's name and the clip, as in "Door - Open". The part after the dash is for custom
// clips alone, and without an animator the name part is empty.
std::string AnimEngine_SpritesEngine::ActionAnimLabel(const ActionAnim& action) const {
    std::string label = action.animator ? action.animator->GetObject().Name() : std::string();
    if (action.method == AnimMethod::PlayCustom && !action.clip2D.empty()) label += " - " + action.clip2D;
    return label;
}

float AnimEngine_SpritesEngine::ActionAnimRun(ActionAnim& action) {
    const auto animator = action.runtimeAnimator;
    if (!action.isRunning) {
        action.isRunning = true;
        if (animator && !action.clip2D.empty()) {
            if (action.method == AnimMethod::BlendShape) {
                PWDebug::LogWarning("BlendShapes not available for 2D animation.");
            } else if (action.method == AnimMethod::PlayCustom) {
                animator->CrossFade(action.clip2D, action.fadeTime, action.layerInt);
                if (action.willWait) return action.Wait(DefaultPause());
            }
        }
        return action.Finish();
    }
    // Polls at the default pause until the state has run through once, which is a normalised time
    // of 1 or more.
    if (!animator || animator->CurrentState(action.layerInt).normalizedTime >= 1) return action.Finish();
    return action.Wait(DefaultPause());
}

void AnimEngine_SpritesEngine::ActionAnimSkip(ActionAnim& action) {
    if (action.runtimeAnimator && !action.clip2D.empty() && action.method == AnimMethod::PlayCustom)
        action.runtimeAnimator->Play(action.clip2D, action.layerInt, 0.8f);
}

float AnimEngine_SpritesEngine::ActionCharRenderRun(ActionCharRender& action) {
    return character ? ApplyCharRender(*character, action) : 0.f;
}

// Parameters

void AnimEngine_SpritesEngineComplex::Declare(Char& owner) {
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
    updateHeadAlways = true;
    // This changes the character and not just the engine: its frame flipping is switched off.
    owner.frameFlipping = PW_2DFrameFlipping::None;
}

void AnimEngine_SpritesEngineComplex::AnimTalk(host::Animator& animator) const {
    AnimParameters::SetTalk(*character, animator);
}

// Gives the facing in two forms, each left out if its parameter has no name: the angle itself, and
// a whole number that is sent only when the character has directions.
void AnimEngine_SpritesEngineComplex::SetDirection(host::Animator& animator) const {
    if (!character->angleParameter.empty()) animator.SetFloat(character->angleParameter, character->GetSpriteAngle());
    if (!character->directionParameter.empty() && character->spriteDirectionData().HasDirections())
        animator.SetInteger(character->directionParameter, character->GetSpriteDirectionInt(false));
}

// Writing 0 to the turn parameter ends a turn begun by PlayTurn, which in the same way writes 0 as
// the speed. Each clears what the other has set.
void AnimEngine_SpritesEngineComplex::PlayIdle() {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (!animator) return;
    if (!character->moveSpeedParameter.empty())
        animator->SetFloat(character->moveSpeedParameter, character->GetMoveSpeed());
    if (!character->turnParameter.empty()) animator->SetFloat(character->turnParameter, 0);
    AnimTalk(*animator);
    SetDirection(*animator);
}

void AnimEngine_SpritesEngineComplex::PlayTurn(float direction) {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (!animator) return;
    if (!character->turnParameter.empty()) animator->SetFloat(character->turnParameter, direction);
    AnimTalk(*animator);
    if (!character->moveSpeedParameter.empty()) animator->SetFloat(character->moveSpeedParameter, 0);
    SetDirection(*animator);
}

void AnimEngine_SpritesEngineComplex::PlayVertical() {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (animator && !character->verticalMovementParameter.empty())
        animator->SetFloat(character->verticalMovementParameter, character->GetHeightChange());
}

// Unlike Statemotion, this sends a full facing in degrees and not the angle as given; the vertical
// angle isn't used.
void AnimEngine_SpritesEngineComplex::TurnHead(host::Vec2 angles) {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (animator && !character->headYawParameter.empty())
        animator->SetFloat(character->headYawParameter, FlattenedHeadAngle(*character, angles.x));
}

// The walk, talk and run fields carry the names that AnimParameters manages, and the idle field
// isn't passed. SpritesEngine stores state names in the same fields, so the two kinds of saved
// data don't mix.
void AnimEngine_SpritesEngineComplex::SavePlayerData(PlayerData& playerData, const Player& player) const {
    AnimParameters::SaveNames(player, playerData.playerWalkAnim, playerData.playerTalkAnim, playerData.playerRunAnim);
}

void AnimEngine_SpritesEngineComplex::LoadPlayerData(const PlayerData& playerData, Player& player) const {
    AnimParameters::LoadNames(player, playerData.playerWalkAnim, playerData.playerTalkAnim, playerData.playerRunAnim);
}

void AnimEngine_SpritesEngineComplex::SaveNPCData(NPCData& npcData, const NPC& npc) const {
    AnimParameters::SaveNames(npc, npcData.walkAnim, npcData.talkAnim, npcData.runAnim);
}

void AnimEngine_SpritesEngineComplex::LoadNPCData(const NPCData& npcData, NPC& npc) const {
    AnimParameters::LoadNames(npc, npcData.walkAnim, npcData.talkAnim, npcData.runAnim);
}

float AnimEngine_SpritesEngineComplex::ActionCharAnimProcess(ActionCharAnim& action, bool isSkipping) {
    return character ? AnimParameters::CharAnimProcess(*character, action, isSkipping) : action.Finish();
}

// The method is read from methodStatemotion here, the field that Statemotion goes by as well.
std::string AnimEngine_SpritesEngineComplex::ActionAnimLabel(const ActionAnim& action) const {
    std::string label = action.animator ? action.animator->GetObject().Name() : std::string();
    if (action.methodStatemotion == AnimMethodStatemotion::PlayCustom && !action.clip2D.empty())
        label += " - " + action.clip2D;
    return label;
}

float AnimEngine_SpritesEngineComplex::ActionAnimProcess(ActionAnim& action, bool isSkipping) {
    return AnimParameters::AnimProcess(action, isSkipping);
}

float AnimEngine_SpritesEngineComplex::ActionCharRenderRun(ActionCharRender& action) {
    return character ? ApplyCharRender(*character, action) : 0.f;
}

// An outside toolkit

void AnimEngine_SpritesTilepack::Declare(Char& owner) {
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
}

void AnimEngine_SpritesTilepack::PlayDirectional(const std::string& clip, int frame) {
    if (!character || clip.empty()) return;
    TilepackIntegration::PlayAnimation(character->spriteChild.Get(), clip + character->GetSpriteDirection(false),
                                       frame);
}

void AnimEngine_SpritesTilepack::PlayIdle() {
    if (character) PlayDirectional(character->idleAnimSprite);
}

void AnimEngine_SpritesTilepack::PlayWalk() {
    if (character) PlayDirectional(character->walkAnimSprite);
}

void AnimEngine_SpritesTilepack::PlayRun() {
    if (character) PlayDirectional(character->runAnimSprite);
}

void AnimEngine_SpritesTilepack::PlayTalk() {
    if (!character) return;
    PlayDirectional(character->talkAnimSprite, character->LipSyncGameObject() ? character->GetLipSyncFrame() : -1);
}

float AnimEngine_SpritesTilepack::ActionCharAnimRun(ActionCharAnim& action) {
    if (!character) return action.Finish();
    host::Object* sprite = character->spriteChild.Get();
    const std::string clip =
        action.includeDirection ? action.clip2D + character->GetSpriteDirection(false) : action.clip2D;

    // A later call only waits for the toolkit to report that the clip has stopped, then sets idle
    // if asked.
    if (action.isRunning) {
        if (TilepackIntegration::IsAnimationPlaying(sprite, clip)) return action.Wait();
        if (action.idleAfter) character->charState = CharState::Idle;
        return action.Finish();
    }
    switch (action.method) {
        case AnimMethodChar::PlayCustom:
            if (action.clip2D.empty()) break;
            character->charState = CharState::Custom;
            TilepackIntegration::PlayAnimation(sprite, clip);
            if (action.willWait) return action.Wait();
            break;
        case AnimMethodChar::StopCustom:
            TilepackIntegration::StopAnimation(sprite);
            character->charState = CharState::Idle;
            break;
        case AnimMethodChar::ResetToIdle:
            character->ResetBaseClips();
            character->charState = CharState::Idle;
            break;
        case AnimMethodChar::SetStandard:
            if (!action.clip2D.empty())
                action.ChooseStandard(character->idleAnimSprite, character->walkAnimSprite, character->runAnimSprite,
                                      character->talkAnimSprite) = action.clip2D;
            action.ApplyGait(*character);
            break;
    }
    return action.Finish();
}

void AnimEngine_SpritesTilepack::ActionCharAnimSkip(ActionCharAnim& action) {
    // Cleared so that Run carries out the method itself instead of asking whether a clip still
    // plays.
    action.isRunning = false;
    ActionCharAnimRun(action);
    if (action.isRunning && action.idleAfter && character) character->charState = CharState::Idle;
    action.isRunning = false;
}

float AnimEngine_SpritesTilepack::ActionAnimRun(ActionAnim& action) {
    host::Object* sprite = action.runtimeAnim2D.Get();
    if (action.isRunning) {
        if (TilepackIntegration::IsAnimationPlaying(sprite, action.clip2D)) return action.Wait();
        return action.Finish();
    }
    // A stop needs no clip name, so it is tested before the name is. Every method other than these
    // two plays the clip.
    if (action.method == AnimMethod::BlendShape) {
        PWDebug::LogWarning("BlendShapes are not available for 2D animation.");
    } else if (action.method == AnimMethod::StopCustom) {
        TilepackIntegration::StopAnimation(sprite);
    } else if (!action.clip2D.empty()) {
        TilepackIntegration::PlayAnimation(sprite, action.clip2D, true, static_cast<int>(action.wrapMode2D));
        if (action.willWait) return action.Wait();
    }
    return action.Finish();
}

void AnimEngine_SpritesTilepack::ActionAnimSkip(ActionAnim& action) {
    action.isRunning = false;
    ActionAnimRun(action);
    action.isRunning = false;
}

float AnimEngine_SpritesTilepack::ActionCharRenderRun(ActionCharRender& action) {
    return character ? ApplyCharRender(*character, action) : 0.f;
}

void AnimEngine_SpritesEngine::Describe(host::Type<AnimEngine_SpritesEngine>& type) {
    type.About("Plays animator states named after a base name and the facing, such as \"walk_L\".");
}

void AnimEngine_SpritesEngineComplex::Describe(host::Type<AnimEngine_SpritesEngineComplex>& type) {
    type.About("Drives one animator state machine through the character's parameters.");
}

void AnimEngine_SpritesTilepack::Describe(host::Type<AnimEngine_SpritesTilepack>& type) {
    type.About("Hands the sprites to an outside toolkit, which this build does not have, so it animates nothing.");
}

}  // namespace PW
