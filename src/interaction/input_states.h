#pragma once

namespace PW {

/// What the pointer did in this frame.
enum class MouseState { Normal, SingleClick, RightClick, DoubleClick, HeldDown, LetGo };

/// What a hold is dragging.
enum class DragState { None, Player, Inventory, PreInventory, Menu, ScreenArrows, Moveable, _Camera };

enum class SimulateInputType { Button, Axis };

enum class ForceGameplayCursor { None, KeepLocked, KeepUnlocked };

}  // namespace PW
