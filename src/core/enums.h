#pragma once

// Enumerations that several subsystems share. Saves store some by number, so none may be reordered.

#include "core/settings_enums.h"
#include "persistence/loading_game.h"

namespace PW {

enum class GameState { Normal, Cutscene, DialogOptions, Paused };
enum class FileAccessState { Before, After, Fail };
enum class InventoryEventType { Add, Remove, Select, Deselect };
enum class DebugLogType { Info, Warning, Error };

/// The curve of a timed transition: see `PWGame::Interpolate`.
enum class MoveMethod { Linear, Smooth, Curved, EaseIn, EaseOut, CustomCurve };
enum class TextEffects { None, Outline, Shadow, OutlineAndShadow };
enum class SoundType { SFX, Music, Other, Speech };
enum class CharDirection { Up, Down, Left, Right, UpLeft, DownLeft, UpRight, DownRight };
enum class PW_NavigationMethod { EngineNavigation, meshCollider, PolygonCollider, Custom };
enum class CursorRendering { Software, Hardware, EngineUI };
enum class CursorDisplay { Always, OnlyWhenPaused, Never };
enum class LookUseCursorAction { DisplayBothSideBySide, DisplayUseIcon, RightClickCyclesModes };
enum class InventoryHandling { ChangeCursor, ChangeHotspotLabel, ChangeCursorAndHotspotLabel, DoNothing };
enum class CSVFormat { Standard, Legacy };

enum class ActionListSource { InScene, AssetFile };
enum class ActionListType { PauseGameplay, RunInBackground };
enum class LockType { Enabled, Disabled, NoChange };

enum class VariableType { Boolean, Integer, String, Float, PopUp, Vector3, GameObject, EngineObject };
enum class VariableLocation { Global, Local, Component };
/// Whether a value names a template or an object of the scene.
enum class GameObjectParameterReferences { ReferencePrefab, ReferenceSceneInstance };

enum class BoolValue { False, True };
enum class BoolCondition { EqualTo, NotEqualTo };
enum class IntCondition { EqualTo, NotEqualTo, LessThan, MoreThan };
enum class VectorCondition { EqualTo, MagnitudeGreaterThan };

}  // namespace PW
