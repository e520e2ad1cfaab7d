/*
 * Names the choices that a game's settings are made of, as scoped enums whose values take their
 * numbers from their places, counting from 0. A new choice therefore belongs at the end of its
 * enum: put in the middle, it would renumber those after it just as reordering would.
 */
#pragma once

// The choices that the settings offer. Saves store some by number, so none may be reordered.

namespace PW {

enum class SaveTimeDisplay { DateOnly, TimeAndDate, None, CustomFormat };
enum class SaveScreenshots { Never, Always, ExceptWhenAutosaving };
enum class ChooseSceneBy { Number, Name };
enum class PlayerSwitching { Allow, DoNotAllow };
// None is 4 here. A value added before it would make None 5, and a stored 4 would then be read as
// a different way of moving.
enum class MovementMethod { PointAndClick, Direct, FirstPerson, Drag, None, StraightToCursor };
enum class InputMethod { MouseAndKeyboard, KeyboardOrController, TouchScreen };
enum class PW_InteractionMethod {
    ContextSensitive,
    ChooseInteractionThenHotspot,
    ChooseHotspotThenInteraction,
    CustomScript
};
// Counts only while the interaction method is ChooseHotspotThenInteraction;
// SettingsManager::SelectInteractionMethod answers ClickingMenu in the other cases.
enum class SelectInteractions { ClickingMenu, CyclingMenuAndClickingHotspot, CyclingCursorAndClickingHotspot };
enum class CancelInteractions { CursorLeavesMenuOrHotspot, CursorLeavesMenu, ClickOffMenu, ViaScriptOnly };
enum class SeeInteractions { ClickOnHotspot, CursorOverHotspot, ViaScriptOnly };
enum class WhenReselectHotspot { RestoreHotspotIcon, ResetIcon };
enum class InventoryInteractions { Multiple, Single };
enum class InventoryActiveEffect { None, Simple, Pulse };
enum class SelectInventoryDisplay { NoChange, ShowSelectedGraphic, ShowHoverGraphic, HideFromMenu };
enum class RightClickInventory { DeselectsItem, ExaminesItem, DoesNothing, ExaminesHotspot };
enum class ClickMarkerPosition { ColliderContactPoint, PlayerDestination };
enum class NavMeshSearchDirection { StraightDownFromCursor, RadiallyOutwardsFromCursor };
enum class DoubleClickMovement { MakesPlayerRun, RequiredToWalk, Disabled };
enum class DirectMovementType { RelativeToCamera, TankControls };
enum class LimitDirectMovement { NoLimit, FourDirections, EightDirections };
// SettingsManager has one query for each of the first three schemes. With CustomInput all three
// answer false.
enum class FirstPersonTouchScreen {
    TouchControlsTurningOnly,
    OneTouchToMoveAndTurn,
    OneTouchToTurnAndTwoTouchesToMove,
    CustomInput
};
enum class DirectTouchScreen { DragBased, CustomInput };
// With NoneEnforced, SettingsManager::AspectRatio gives -1 in place of a ratio.
enum class AspectRatioEnforcement { NoneEnforced, Fixed, Range };
enum class CameraPerspective { TwoD, TwoPointFiveD, ThreeD };
enum class MovingTurning { WorldSpace, ScreenSpace, TopDown, Engine2D };
enum class HotspotDetection { MouseOver, PlayerVicinity, CustomScript };
enum class HotspotsInVicinity { NearestOnly, CycleMultiple, ShowAll };
enum class HotspotIconDisplay { Never, Always, OnlyWhenHighlighting, OnlyWhenFlashing, ViaScriptOnly };
enum class HotspotIcon { Texture, UseIcon };
enum class ScreenWorld { ScreenSpace, WorldSpace };
enum class VolumeControl { AudioSources, AudioMixerGroups };
enum class ShowDebugLogs { Always, OnlyWarningsOrErrors, Never };
enum class ActionCommentLogging { Never, OnlyIfVisible, Always };
enum class DebugWindowDisplays { Never, EditorOnly, EditorAndBuild };

}  // namespace PW
