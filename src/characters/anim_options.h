/*
 * Scoped enums with no includes, so any header can share them; methods for characters, and for
 * Statemotion, are separate sets.
 */
#pragma once

// The choices that the animation actions offer, and the animation engines act on.

namespace PW {

enum class AnimationEngine { Legacy, SpritesTilepack, SpritesEngine, Statemotion, SpritesEngineComplex, Custom };

enum class AnimMethod { PlayCustom, StopCustom, BlendShape };
enum class AnimMethodStatemotion { ChangeParameterValue, PlayCustom, BlendShape };
enum class AnimMethodChar { PlayCustom, StopCustom, ResetToIdle, SetStandard };
// `PlayCustom` is 2 here, but 1 in `AnimMethodStatemotion` and 0 in `AnimMethodChar`, so a number
// from one set means something else in another.
enum class AnimMethodCharStatemotion { ChangeParameterValue, SetStandard, PlayCustom };
enum class AnimStandard { Idle, Walk, Run, Talk };
enum class StatemotionParameterType { Float, Int, Bool, Trigger };
enum class StatemotionCharParameter { MoveSpeedFloat, TalkBool, TurnFloat };
enum class AnimPlayMode { PlayOnce, PlayOnceAndClamp, Loop };
enum class RenderLock { NoChange, Set, Release };

}  // namespace PW
