#pragma once

#include <string>
#include <vector>

#include "host/objects/type.h"

namespace host {

/// The keyboard's keys, then the pointer's and the controller's buttons and axes.
enum class Control {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, KeypadEnter, Backspace, Delete, Tab, Escape, Period, KeypadPeriod, Comma, Minus,
    UpArrow, DownArrow, LeftArrow, RightArrow, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    PadSouth, PadEast, PadWest, PadNorth, PadStart, PadBack, PadLeftShoulder, PadRightShoulder,
    PadUp, PadDown, PadLeft, PadRight,
    PadLeftX, PadLeftY, PadRightX, PadRightY, PadLeftTrigger, PadRightTrigger,  // up and right are positive
    MouseX, MouseY, MouseWheel,  // movement in this frame
    // clang-format on
};

/// A named button or axis: the sum of its positive controls less that of its negative ones.
/// Several bindings may share a name; the one furthest from 0 counts.
struct InputBinding {
    static void Describe(Type<InputBinding>& type);

    std::string name;
    std::vector<Control> positive;
    std::vector<Control> negative;
    float scale = 1;
    float smoothing = 3;  ///< Units a second at which the smoothed axis follows buttons; 0 for at once.
    /// Reads the pointer's movement in a frame as movement a second, over the frame's real duration, in
    /// diagonals of what the main camera shows, as a stick reads: for an axis taken as a rate, which a
    /// stick drives too.
    bool perSecond = false;

    float Value() const;
    /// Of any of its controls.
    bool IsHeld() const;
    bool WasPressed() const;
    bool WasReleased() const;
};

}  // namespace host
