// The engines of 3D characters: single clips, and an animator's parameters.
#include "characters/actions/action_char_anim.h"
#include "characters/actions/action_char_render.h"
#include "characters/anim_engines.h"
#include "characters/anim_parameters.h"
#include "characters/char.h"
#include "characters/npc.h"
#include "characters/player.h"
#include "core/asset_loader.h"
#include "host/animation/animator.h"
#include "host/animation/clip_player.h"
#include "host/objects/time.h"
#include "persistence/npc_data.h"
#include "persistence/player_data.h"
#include "scene_objects/actions/action_anim.h"
#include "scene_objects/shapeable.h"
#include "speech_sound/actions/action_speech.h"

namespace PW {

namespace {

// The saved text is an asset ID from the loader, which RestoreClip later hands back to it to find
// the clip again.
std::string NameOf(const std::shared_ptr<host::AnimationClip>& clip) { return AssetLoader::GetAssetInstanceID(clip); }

void RestoreClip(const Char& /*character*/, std::shared_ptr<host::AnimationClip>& clip, const std::string& name) {
    clip = AssetLoader::RetrieveAsset(clip, name);
}

// The enum's own number is the layer, so changing the order or values of AnimLayer moves clips to
// other layers.
int ClipLayer(AnimLayer layer) { return static_cast<int>(layer); }

host::WrapMode WrapModeOf(AnimPlayMode playMode) {
    switch (playMode) {
        case AnimPlayMode::Loop: return host::WrapMode::Loop;
        case AnimPlayMode::PlayOnceAndClamp: return host::WrapMode::ClampForever;
        case AnimPlayMode::PlayOnce: break;
    }
    return host::WrapMode::Once;
}

/// The bone that limits a layer's clips to one part of the body; none for the whole of it.
host::Object* MixingBoneOf(const Char& character, AnimLayer layer) {
    switch (layer) {
        case AnimLayer::UpperBody: return character.upperBodyBone.Get();
        case AnimLayer::LeftArm: return character.leftArmBone.Get();
        case AnimLayer::RightArm: return character.rightArmBone.Get();
        // These four layers share the neck bone; only their layer numbers tell them apart.
        case AnimLayer::Neck:
        case AnimLayer::Head:
        case AnimLayer::Face:
        case AnimLayer::Mouth: return character.neckBone.Get();
        case AnimLayer::Base: break;
    }
    return nullptr;
}

/// Plays a clip that an action asks for, on its own layer and with its own blend and play modes.
void PlayCustomClip(host::ClipPlayer& animation, const std::shared_ptr<host::AnimationClip>& clip, int layer,
                    host::AnimationBlendMode blendMode, AnimPlayMode playMode, float fadeTime,
                    host::Object* mixingBone = nullptr) {
    // The caller has already checked that the clip isn't null. Its name is the key in the clip
    // player, so a clip is added once and its state is found by name from then on.
    const std::string& name = clip->Name();
    auto state = animation.GetState(name);
    if (!state) state = animation.AddClip(clip, name);
    if (!state) return;
    // All four settings are written on every call, because a state found by name may still carry
    // those of an earlier action. A null mixing bone is written too, and so lifts an earlier limit
    // to one body part.
    state->layer = layer;
    state->blendMode = blendMode;
    state->wrapMode = WrapModeOf(playMode);
    state->mixingBone = mixingBone;
    animation.CrossFade(name, fadeTime);
}

}  // namespace

// Single clips

void AnimEngine_Legacy::Declare(Char& owner) { AnimEngine::Declare(owner); }

// Starts one of the character's standard clips with a cross-fade, adding it to the clip player on
// first use. The Play methods can call this again and again, since a clip that is already running
// is left alone.
void AnimEngine_Legacy::PlayStandardAnim(const std::shared_ptr<host::AnimationClip>& clip, bool loop) {
    const auto animation = character ? character->GetAnimation() : nullptr;
    if (!animation || !clip) return;
    const std::string& name = clip->Name();
    auto state = animation->GetState(name);
    if (!state) state = animation->AddClip(clip, name);
    // Without this return, each repeated call would start the cross-fade anew. The wrap mode is
    // set below it, so a running clip keeps the mode it started with.
    if (state && animation->IsPlaying(name) && state->enabled) return;
    if (state) state->wrapMode = loop ? host::WrapMode::Loop : host::WrapMode::Once;
    animation->CrossFade(name, character->animCrossfadeSpeed);
}

void AnimEngine_Legacy::PlayIdle() {
    if (character) PlayStandardAnim(character->idleAnim, true);
}
void AnimEngine_Legacy::PlayWalk() {
    if (character) PlayStandardAnim(character->walkAnim, true);
}
void AnimEngine_Legacy::PlayRun() {
    if (character) PlayStandardAnim(character->runAnim, true);
}
void AnimEngine_Legacy::PlayTalk() {
    if (character) PlayStandardAnim(character->talkAnim, true);
}

void AnimEngine_Legacy::PlayJump() {
    // The cast gives null both for a missing character and for one that isn't a Player, so one
    // test covers the two. The jump clip belongs to Player; other characters get idle.
    const auto* player = dynamic_cast<Player*>(character.Get());
    if (player && player->jumpAnim) {
        PlayStandardAnim(player->jumpAnim, false);
    } else {
        PlayIdle();
    }
}

void AnimEngine_Legacy::PlayTurnLeft() {
    if (character && character->turnLeftAnim) {
        PlayStandardAnim(character->turnLeftAnim, false);
    } else {
        PlayIdle();
    }
}

void AnimEngine_Legacy::PlayTurnRight() {
    if (character && character->turnRightAnim) {
        PlayStandardAnim(character->turnRightAnim, false);
    } else {
        PlayIdle();
    }
}

// Poses the head with up to four additive clips, one for each side. Each is frozen, and its weight
// says how far the head leans that way.
void AnimEngine_Legacy::TurnHead(host::Vec2 angles) {
    const auto animation = character ? character->GetAnimation() : nullptr;
    if (!animation) return;
    const auto hold = [&](const std::shared_ptr<host::AnimationClip>& clip, float weight) {
        if (!clip) return;
        auto state = animation->GetState(clip->Name());
        if (!state) state = animation->AddClip(clip, clip->Name());
        if (!state) return;
        state->layer = ClipLayer(AnimLayer::Neck);
        state->blendMode = host::AnimationBlendMode::Additive;
        // At speed 0 the clip doesn't advance, so its weight alone decides how much of the pose
        // shows.
        state->speed = 0;
        state->enabled = weight > 0;
        state->weight = weight;
        if (character->neckBone) state->mixingBone = character->neckBone;
    };
    // Opposite sides never show together. For angles of x = -0.4 and y = 0.25, left gets 0.4,
    // right 0, up 0.25 and down 0.
    hold(character->headLookLeftAnim, std::max(-angles.x, 0.f));
    hold(character->headLookRightAnim, std::max(angles.x, 0.f));
    hold(character->headLookUpAnim, std::max(angles.y, 0.f));
    hold(character->headLookDownAnim, std::max(-angles.y, 0.f));
}

void AnimEngine_Legacy::OnSetExpression() {
    const auto shapeable = character ? character->GetShapeable() : nullptr;
    if (!shapeable) return;
    // With an expression, its ID is the key to raise in the character's group, to 100 over 0.2.
    // Without one, the whole group is faded out over the same time.
    if (const auto expression = character->CurrentExpression()) {
        shapeable->SetActiveKey(character->expressionGroupID, expression->ID, 100, 0.2f);
    } else {
        shapeable->DisableAllKeys(character->expressionGroupID, 0.2f);
    }
}

// Runs in two phases told apart by isRunning. The first call starts the work and may return a
// wait; a later call checks whether the clip still plays and then ends the action.
float AnimEngine_Legacy::ActionCharAnimRun(ActionCharAnim& action) {
    if (!character) return action.Finish();
    const auto animation = character->GetAnimation();
    if (!action.isRunning) {
        action.isRunning = true;
        switch (action.method) {
            case AnimMethodChar::PlayCustom:
                if (animation && action.clip) {
                    character->charState = CharState::Custom;
                    PlayCustomClip(*animation, action.clip, ClipLayer(action.layer), action.blendMode, action.playMode,
                                   action.fadeTime, MixingBoneOf(*character, action.layer));
                    // A looping clip isn't waited for, because IsPlaying would stay true and the
                    // action would not end.
                    if (action.willWait && action.playMode != AnimPlayMode::Loop) return action.Wait();
                }
                break;
            case AnimMethodChar::StopCustom:
                if (animation && action.clip) animation->Blend(action.clip->Name(), 0, action.fadeTime);
                break;
            case AnimMethodChar::ResetToIdle:
                character->ResetBaseClips();
                character->charState = CharState::Idle;
                break;
            case AnimMethodChar::SetStandard:
                // ChooseStandard returns a reference to one of the four clips, so the assignment
                // replaces that clip on the character. Without a clip the four stay as they are,
                // and the gait is still applied.
                if (action.clip)
                    action.ChooseStandard(character->idleAnim, character->walkAnim, character->runAnim,
                                          character->talkAnim) = action.clip;
                action.ApplyGait(*character);
                break;
        }
        return action.Finish();
    }
    if (animation && action.clip && animation->IsPlaying(action.clip->Name())) return action.Wait();
    if (action.idleAfter) character->charState = CharState::Idle;
    return action.Finish();
}

// Clearing the flag first makes Run take its starting phase even if the action was halfway, and
// clearing it afterwards leaves the action ready for a fresh start.
void AnimEngine_Legacy::ActionCharAnimSkip(ActionCharAnim& action) {
    action.isRunning = false;
    ActionCharAnimRun(action);
    action.isRunning = false;
    // Run returns before its own idle step when it has just started a clip to wait for, so that
    // step is done here. A looping clip is left out and keeps the character in the custom state.
    if (action.method == AnimMethodChar::PlayCustom && action.idleAfter && action.playMode != AnimPlayMode::Loop)
        character->charState = CharState::Idle;
}

// Works on the action's speaker, who needn't be this engine's character. The head and mouth clips
// go on separate layers and are additive, so they add to the body's clip instead of replacing it,
// and a fade of 0 starts them at once.
void AnimEngine_Legacy::ActionSpeechRun(ActionSpeech& action) {
    const auto speaker = action.Speaker();
    const auto animation = speaker ? speaker->GetAnimation() : nullptr;
    if (!animation) return;
    for (const auto& [clip, layer] :
         {std::pair{action.headClip, AnimLayer::Head}, std::pair{action.mouthClip, AnimLayer::Mouth}}) {
        if (clip)
            PlayCustomClip(*animation, clip, ClipLayer(layer), host::AnimationBlendMode::Additive,
                           AnimPlayMode::PlayOnce, 0, MixingBoneOf(*speaker, layer));
    }
}

// Animates a scene object through the action's own clip player, so it works without a character. A
// repeat call, seen by isRunning, only asks whether the clip still plays.
float AnimEngine_Legacy::ActionAnimRun(ActionAnim& action) {
    const auto animation = action.runtimeAnim;
    if (action.isRunning) {
        if (animation && action.clip && animation->IsPlaying(action.clip->Name())) return action.Wait();
        return action.Finish();
    }
    switch (action.method) {
        case AnimMethod::PlayCustom:
            if (!animation || !action.clip) break;
            PlayCustomClip(*animation, action.clip, 0, action.blendMode, action.playMode, action.fadeTime);
            if (action.willWait && action.playMode != AnimPlayMode::Loop) return action.Wait();
            break;
        case AnimMethod::StopCustom:
            if (animation && action.clip) animation->Blend(action.clip->Name(), 0, action.fadeTime);
            break;
        case AnimMethod::BlendShape:
            if (!action.runtimeShapeObject) break;
            action.runtimeShapeObject->SetActiveKey(0, action.shapeKey, action.shapeValue, action.fadeTime);
            if (action.willWait) return action.Wait(action.fadeTime);
            break;
    }
    return action.Finish();
}

void AnimEngine_Legacy::ActionAnimSkip(ActionAnim& action) {
    action.isRunning = false;
    ActionAnimRun(action);
    action.isRunning = false;
}

// Only the scale is used here; the action's direction and sorting settings are left to the sprite
// engines. The 0 means there is nothing to wait for.
float AnimEngine_Legacy::ActionCharRenderRun(ActionCharRender& action) {
    if (character) action.ApplyScale(*character);
    return 0;
}

// Just these four clips are stored. Turn, jump and head clips aren't written by this engine.
void AnimEngine_Legacy::SavePlayerData(PlayerData& playerData, const Player& player) const {
    playerData.playerIdleAnim = NameOf(player.idleAnim);
    playerData.playerWalkAnim = NameOf(player.walkAnim);
    playerData.playerTalkAnim = NameOf(player.talkAnim);
    playerData.playerRunAnim = NameOf(player.runAnim);
}

void AnimEngine_Legacy::LoadPlayerData(const PlayerData& playerData, Player& player) const {
    RestoreClip(player, player.idleAnim, playerData.playerIdleAnim);
    RestoreClip(player, player.walkAnim, playerData.playerWalkAnim);
    RestoreClip(player, player.talkAnim, playerData.playerTalkAnim);
    RestoreClip(player, player.runAnim, playerData.playerRunAnim);
}

void AnimEngine_Legacy::SaveNPCData(NPCData& npcData, const NPC& npc) const {
    npcData.idleAnim = NameOf(npc.idleAnim);
    npcData.walkAnim = NameOf(npc.walkAnim);
    npcData.talkAnim = NameOf(npc.talkAnim);
    npcData.runAnim = NameOf(npc.runAnim);
}

void AnimEngine_Legacy::LoadNPCData(const NPCData& npcData, NPC& npc) const {
    RestoreClip(npc, npc.idleAnim, npcData.idleAnim);
    RestoreClip(npc, npc.walkAnim, npcData.walkAnim);
    RestoreClip(npc, npc.talkAnim, npcData.talkAnim);
    RestoreClip(npc, npc.runAnim, npcData.runAnim);
}

// An animator's parameters

void AnimEngine_Statemotion::Declare(Char& owner) {
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::RootMotion;
    // Copied once: a later change of ikHeadTurning doesn't reach this flag until Declare runs
    // again.
    updateHeadAlways = owner.ikHeadTurning;
}

void AnimEngine_Statemotion::SetTalkParameters(host::Animator& animator) const {
    AnimParameters::SetTalk(*character, animator);
}

// Sends the character's current values to the animator, whose state machine picks what to show. An
// empty parameter name means that value is left out.
void AnimEngine_Statemotion::PlayIdle() {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (!animator) return;
    if (!character->moveSpeedParameter.empty())
        animator->SetFloat(character->moveSpeedParameter, character->GetMoveSpeed(true));
    SetTalkParameters(*animator);
    if (!character->turnParameter.empty()) animator->SetFloat(character->turnParameter, character->GetTurnFloat());
    // Written as false too, which is how the true set by PlayJump is taken back once the player no
    // longer jumps.
    if (character->IsPlayer() && !character->jumpParameter.empty())
        animator->SetBool(character->jumpParameter, character->IsJumping());
}

void AnimEngine_Statemotion::PlayVertical() {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (!animator) return;
    if (!character->verticalMovementParameter.empty())
        animator->SetFloat(character->verticalMovementParameter, character->GetHeightChange());
    if (!character->isGroundedParameter.empty())
        animator->SetBool(character->isGroundedParameter, character->IsGrounded());
}

void AnimEngine_Statemotion::PlayJump() {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (!animator) return;
    if (!character->jumpParameter.empty()) animator->SetBool(character->jumpParameter, true);
    SetTalkParameters(*animator);
}

void AnimEngine_Statemotion::TurnHead(host::Vec2 angles) {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (!animator) return;
    if (!character->headYawParameter.empty()) animator->SetFloat(character->headYawParameter, angles.x);
    if (!character->headPitchParameter.empty()) animator->SetFloat(character->headPitchParameter, angles.y);
}

void AnimEngine_Statemotion::OnSetExpression() {
    const auto animator = character ? character->GetAnimator() : nullptr;
    if (!animator || character->expressionParameter.empty()) return;
    // 0 tells the animator that there is no expression.
    animator->SetInteger(character->expressionParameter,
                         character->CurrentExpression() ? character->CurrentExpression()->ID : 0);
}

// AnimParameters does the work and tells a run from a skip by the last argument. Without a
// character the action ends at once.
float AnimEngine_Statemotion::ActionCharAnimRun(ActionCharAnim& action) {
    return character ? AnimParameters::CharAnimProcess(*character, action, false) : action.Finish();
}

void AnimEngine_Statemotion::ActionCharAnimSkip(ActionCharAnim& action) {
    if (character) AnimParameters::CharAnimProcess(*character, action, true);
}

// A blend shape is set on the shape object, not the animator, so it is handled here, and the
// action ends without waiting for the fade. All other methods go to AnimParameters.
float AnimEngine_Statemotion::ActionAnimRun(ActionAnim& action) {
    if (action.methodStatemotion != AnimMethodStatemotion::BlendShape)
        return AnimParameters::AnimProcess(action, false);
    if (action.runtimeShapeObject)
        action.runtimeShapeObject->SetActiveKey(0, action.shapeKey, action.shapeValue, action.fadeTime);
    return action.Finish();
}

void AnimEngine_Statemotion::ActionAnimSkip(ActionAnim& action) {
    if (action.methodStatemotion != AnimMethodStatemotion::BlendShape) {
        AnimParameters::AnimProcess(action, true);
    } else {
        ActionAnimRun(action);
    }
}

float AnimEngine_Statemotion::ActionCharRenderRun(ActionCharRender& action) {
    if (character) action.ApplyScale(*character);
    return 0;
}

// The fields that hold clip IDs under the legacy engine hold this engine's names instead, so saved
// data has to be loaded by the kind of engine that wrote it. The idle field isn't passed on.
void AnimEngine_Statemotion::SavePlayerData(PlayerData& playerData, const Player& player) const {
    AnimParameters::SaveNames(player, playerData.playerWalkAnim, playerData.playerTalkAnim, playerData.playerRunAnim);
}

void AnimEngine_Statemotion::LoadPlayerData(const PlayerData& playerData, Player& player) const {
    AnimParameters::LoadNames(player, playerData.playerWalkAnim, playerData.playerTalkAnim, playerData.playerRunAnim);
}

void AnimEngine_Statemotion::SaveNPCData(NPCData& npcData, const NPC& npc) const {
    AnimParameters::SaveNames(npc, npcData.walkAnim, npcData.talkAnim, npcData.runAnim);
}

void AnimEngine_Statemotion::LoadNPCData(const NPCData& npcData, NPC& npc) const {
    AnimParameters::LoadNames(npc, npcData.walkAnim, npcData.talkAnim, npcData.runAnim);
}

void AnimEngine_Legacy::Describe(host::Type<AnimEngine_Legacy>& type) {
    type.About("Plays named clips on the character's legacy clip player.");
}

void AnimEngine_Statemotion::Describe(host::Type<AnimEngine_Statemotion>& type) {
    type.About("Drives the character's animator through its parameter names, and lets it move by root motion.");
}

}  // namespace PW
