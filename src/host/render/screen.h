#pragma once

#include <optional>

#include "host/math/math.h"
#include "host/render/texture.h"

namespace host {

/// The surface that the game is drawn on. Rectangles are pixels from the bottom left.
class Screen {
public:
    /// Either may be 0, for a window resized to nothing.
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Told by the window, or by a test.
    static void Resize(int width, int height);
    /// The screen for this many pixels: the pixels themselves; or, where they fall short of the least
    /// size, the least size grown to their shape, which is then shown scaled down over them, so that the
    /// game is seen whole.
    static glm::ivec2 Fitted(glm::ivec2 pixels, glm::ivec2 least);

    /// The part clear of notches: the whole screen unless one is set.
    static Rect SafeArea();
    static void SetSafeArea(std::optional<Rect> area);

    /// Draws the frame. Without a window, only a capture does. False when there is nothing to draw on.
    static bool Draw();
    /// Draws the frame unless it is the one drawn last, as while a paused game shows the same menu: the
    /// window does so every frame, and shows only what this draws. False when it drew nothing.
    static bool DrawChanges();
    /// Lets the next `DrawChanges` draw in any case, for a window whose pixels the system has lost.
    static void RedrawWhole();
    /// What this frame drew; call it after `co_await EndOfFrame()`. It works without a window too,
    /// and gives black where there is no means of drawing at all.
    static Bitmap Capture();
    static Bitmap Capture(Rect area);
};

}  // namespace host
