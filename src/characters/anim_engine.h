#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/anim_options.h"
#include "host/objects/object.h"

namespace PW {

class ActionAnim;
class ActionCharAnim;
class ActionCharRender;
class ActionSpeech;
class Char;
class NPC;
class Player;
struct NPCData;
struct PlayerData;

enum class TurningStyle { Linear, Script, RootMotion };

/// Animates one character, and carries out the actions whose meaning depends on how it is animated.
/// A game's own engine derives from this and is registered under the name in `customAnimationClass`.
class AnimEngine : public host::Record {
public:
    /// "AnimEngine_" and the kind, or the custom name.
    static std::string ClassNameOf(AnimationEngine kind, std::string_view customClassName);
    /// Null for a name that is no engine's.
    static std::shared_ptr<AnimEngine> Create(AnimationEngine kind, std::string_view customClassName = "");

    TurningStyle turningStyle = TurningStyle::Script;
    bool isSpriteBased = false;
    bool updateHeadAlways = false;  ///< The head is animated even when it has settled.
    host::Ref<Char> character;      ///< Empty for an engine that serves an `ActionAnim`.

    virtual void Declare(Char& owner);
    virtual bool IKEnabled() const { return false; }

    virtual void SavePlayerData(PlayerData& /*playerData*/, const Player& /*player*/) const {}
    virtual void LoadPlayerData(const PlayerData& /*playerData*/, Player& /*player*/) const {}
    virtual void SaveNPCData(NPCData& /*npcData*/, const NPC& /*npc*/) const {}
    virtual void LoadNPCData(const NPCData& /*npcData*/, NPC& /*npc*/) const {}

    // The results of the `Run` hooks are the actions' own.
    virtual float ActionCharAnimRun(ActionCharAnim& /*action*/) { return 0; }
    virtual void ActionCharAnimSkip(ActionCharAnim& action) { ActionCharAnimRun(action); }
    virtual bool ActionCharHoldPossible() const { return false; }
    virtual void ActionSpeechRun(ActionSpeech& /*action*/) {}
    virtual void ActionSpeechSkip(ActionSpeech& action) { ActionSpeechRun(action); }
    virtual std::string ActionAnimLabel(const ActionAnim& /*action*/) const { return {}; }
    virtual float ActionAnimRun(ActionAnim& /*action*/) { return 0; }
    virtual void ActionAnimSkip(ActionAnim& action) { ActionAnimRun(action); }
    virtual float ActionCharRenderRun(ActionCharRender& /*action*/) { return 0; }

    virtual void PlayIdle() {}
    virtual void PlayWalk() {}
    virtual void PlayRun() {}
    virtual void PlayTalk() {}
    virtual void PlayVertical() {}
    virtual void PlayJump() { PlayIdle(); }
    virtual void PlayTurnLeft() { PlayIdle(); }
    virtual void PlayTurnRight() { PlayIdle(); }
    /// Yaw and pitch, each about -1..1.
    virtual void TurnHead(host::Vec2 /*angles*/) {}
    virtual void OnSetExpression() {}
};

}  // namespace PW
