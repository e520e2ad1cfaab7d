/*
 * Turns one set of requests, such as idle, walk, talk, a turned head or a queued action, into five
 * ways of animating a character. Three engines choose a named clip or state for each request
 * themselves. The other two write the character's values into animator parameters and leave the
 * choice of state to the animator. Declare sets an engine up, and the Play methods then work on
 * the character the base class holds, doing nothing without one. For actions, Run returns a wait
 * and is called again while the action lasts, and Skip goes straight to the outcome.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "characters/anim_engine.h"
#include "host/animation/animation_clip.h"

namespace host {
// A forward declaration is enough, as this header only names the animator in references.
class Animator;
}

namespace PW {

/// Plays animator states named after a base name and the facing, such as "walk_L".
class AnimEngine_SpritesEngine : public AnimEngine {
public:
    static void Describe(host::Type<AnimEngine_SpritesEngine>& type);
    // Played by ActionCharAnimRun on the head layer when an action hides the head. No facing is
    // added, so the animator needs a state with this exact name.
    std::string hideHeadClip = "HideHead";
    // TurnHead writes this. PlayHeadAnim falls back on the body's facing while it is empty, so the
    // head and body start out alike.
    std::string headDirection;  ///< "_" and the head's own suffix; empty until it turns.

    void Declare(Char& owner) override;
    void SavePlayerData(PlayerData& playerData, const Player& player) const override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) const override;
    void SaveNPCData(NPCData& npcData, const NPC& npc) const override;
    void LoadNPCData(const NPCData& npcData, NPC& npc) const override;

    float ActionCharAnimRun(ActionCharAnim& action) override;
    void ActionCharAnimSkip(ActionCharAnim& action) override;
    void ActionSpeechRun(ActionSpeech& action) override;
    std::string ActionAnimLabel(const ActionAnim& action) const override;
    float ActionAnimRun(ActionAnim& action) override;
    void ActionAnimSkip(ActionAnim& action) override;
    float ActionCharRenderRun(ActionCharRender& action) override;

    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun() override;
    void PlayTalk() override;
    void TurnHead(host::Vec2 angles) override;

    void PlayStandardAnim(const std::string& clip, bool includeDirection);
    void PlayHeadAnim(const std::string& clip, bool includeDirection);
    // The clip is a full state name here, as no facing is added.
    void PlayCharAnim(const std::string& clip, int layer);
    // Does nothing unless the head talks on its own layer, so the body methods can call it every
    // time.
    void PlaySeparateHead();
    void PlayLipSync(bool onlyHead);

private:
    void Play(host::Animator& animator, const std::string& state, int layer) const;
    // Both of these read the character without a check, so callers test it for null first.
    bool HeadTalksApart() const;
    bool HasDirections() const;
};

/// Drives one animator state machine through the character's parameters.
class AnimEngine_SpritesEngineComplex : public AnimEngine {
public:
    static void Describe(host::Type<AnimEngine_SpritesEngineComplex>& type);
    void Declare(Char& owner) override;
    void SavePlayerData(PlayerData& playerData, const Player& player) const override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) const override;
    void SaveNPCData(NPCData& npcData, const NPC& npc) const override;
    void LoadNPCData(const NPCData& npcData, NPC& npc) const override;

    // Run and Skip share one routine for characters and another for objects, told apart by the
    // flag. Skip has no result, so it drops the returned time.
    float ActionCharAnimRun(ActionCharAnim& action) override { return ActionCharAnimProcess(action, false); }
    void ActionCharAnimSkip(ActionCharAnim& action) override { ActionCharAnimProcess(action, true); }
    float ActionAnimRun(ActionAnim& action) override { return ActionAnimProcess(action, false); }
    void ActionAnimSkip(ActionAnim& action) override { ActionAnimProcess(action, true); }
    std::string ActionAnimLabel(const ActionAnim& action) const override;
    float ActionCharRenderRun(ActionCharRender& action) override;

    void PlayIdle() override;
    // PlayIdle passes on whatever speed the character has at that moment and refreshes the talking
    // parameters, so the same call serves for walking, running and talking.
    void PlayWalk() override { PlayIdle(); }
    void PlayRun() override { PlayIdle(); }
    void PlayTalk() override { PlayIdle(); }
    // The sign carries the side: -1 is left, 1 is right, and PlayIdle puts the turn back to 0.
    void PlayTurnLeft() override { PlayTurn(-1); }
    void PlayTurnRight() override { PlayTurn(1); }
    void PlayVertical() override;
    void TurnHead(host::Vec2 angles) override;

    float ActionCharAnimProcess(ActionCharAnim& action, bool isSkipping);
    float ActionAnimProcess(ActionAnim& action, bool isSkipping);

private:
    void PlayTurn(float direction);
    void AnimTalk(host::Animator& animator) const;
    void SetDirection(host::Animator& animator) const;
};

/// Hands the sprites to an outside toolkit, which this build does not have.
class AnimEngine_SpritesTilepack : public AnimEngine {
public:
    static void Describe(host::Type<AnimEngine_SpritesTilepack>& type);
    void Declare(Char& owner) override;
    float ActionCharAnimRun(ActionCharAnim& action) override;
    void ActionCharAnimSkip(ActionCharAnim& action) override;
    float ActionAnimRun(ActionAnim& action) override;
    void ActionAnimSkip(ActionAnim& action) override;
    float ActionCharRenderRun(ActionCharRender& action) override;

    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun() override;
    void PlayTalk() override;

private:
    // PlayTalk passes a frame when the character has a lip-sync object; the other callers leave it
    // at -1.
    void PlayDirectional(const std::string& clip, int frame = -1);
};

/// Plays named clips on the character's legacy clip player.
class AnimEngine_Legacy : public AnimEngine {
public:
    static void Describe(host::Type<AnimEngine_Legacy>& type);
    void Declare(Char& owner) override;
    bool ActionCharHoldPossible() const override { return true; }
    void SavePlayerData(PlayerData& playerData, const Player& player) const override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) const override;
    void SaveNPCData(NPCData& npcData, const NPC& npc) const override;
    void LoadNPCData(const NPCData& npcData, NPC& npc) const override;

    float ActionCharAnimRun(ActionCharAnim& action) override;
    void ActionCharAnimSkip(ActionCharAnim& action) override;
    void ActionSpeechRun(ActionSpeech& action) override;
    float ActionAnimRun(ActionAnim& action) override;
    void ActionAnimSkip(ActionAnim& action) override;
    float ActionCharRenderRun(ActionCharRender& action) override;

    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun() override;
    void PlayTalk() override;
    void PlayJump() override;
    void PlayTurnLeft() override;
    void PlayTurnRight() override;
    void TurnHead(host::Vec2 angles) override;
    void OnSetExpression() override;

private:
    // Does nothing for a null clip or one that is already playing, so callers needn't test for
    // either.
    void PlayStandardAnim(const std::shared_ptr<host::AnimationClip>& clip, bool loop);
};

/// Drives the character's animator through its parameter names, and lets it move by root motion.
class AnimEngine_Statemotion : public AnimEngine {
public:
    static void Describe(host::Type<AnimEngine_Statemotion>& type);
    void Declare(Char& owner) override;
    bool IKEnabled() const override { return true; }
    bool ActionCharHoldPossible() const override { return true; }
    void SavePlayerData(PlayerData& playerData, const Player& player) const override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) const override;
    void SaveNPCData(NPCData& npcData, const NPC& npc) const override;
    void LoadNPCData(const NPCData& npcData, NPC& npc) const override;

    float ActionCharAnimRun(ActionCharAnim& action) override;
    void ActionCharAnimSkip(ActionCharAnim& action) override;
    float ActionAnimRun(ActionAnim& action) override;
    void ActionAnimSkip(ActionAnim& action) override;
    float ActionCharRenderRun(ActionCharRender& action) override;

    void PlayIdle() override;
    // Speed, turning, talking and jumping all go out in one PlayIdle call, so these need no code
    // of their own.
    void PlayWalk() override { PlayIdle(); }
    void PlayRun() override { PlayIdle(); }
    void PlayTalk() override { PlayIdle(); }
    void PlayVertical() override;
    void PlayJump() override;
    void TurnHead(host::Vec2 angles) override;
    void OnSetExpression() override;

private:
    void SetTalkParameters(host::Animator& animator) const;
};

}  // namespace PW
