#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/math/math.h"
#include "host/render/text_layout.h"
#include "host/render/texture.h"

namespace host {

/// Immediate-mode drawing, over everything else, from `Component::OnDraw` only (elsewhere nothing is
/// drawn). Positions are pixels with y down. The state is reset for each component.
class Gui {
public:
    /// Multiplies everything drawn.
    static Color Tint();
    static void SetTint(Color tint);
    static Mat4 Matrix();
    static void SetMatrix(const Mat4& matrix);
    /// Lower is in front; at one depth, the later is.
    static int Depth();
    static void SetDepth(int depth);

    /// Until `EndGroup`, positions are relative to `area` and drawing is clipped to it.
    static void BeginGroup(Rect area);
    static void EndGroup();

    /// Stretched over `area`; `uv` picks a part, from the bottom left. Null draws nothing.
    static void DrawTexture(Rect area, const std::shared_ptr<Texture>& texture, Rect uv = {0, 0, 1, 1});
    /// As large as fits in `area` with its own proportions.
    static void DrawTextureFitted(Rect area, const std::shared_ptr<Texture>& texture);
    static void Fill(Rect area, Color color);
    static void Line(Vec2 from, Vec2 to, Color color, float width);
    static void Label(Rect area, std::string_view text, const TextStyle& style);
    /// A plain button. True in the frame in which a press that began on it ends on it.
    static bool Button(Rect area, std::string_view text);

    /// A plain window that can be dragged by its title, and is as tall as the rows that `contents`
    /// adds. Gives its new rectangle.
    static Rect Window(int id, Rect area, std::string_view title, const std::function<void()>& contents);
    static void RowLabel(std::string_view text);
    static bool RowButton(std::string_view text);
    static void RowSpace(float height = 8);
};

}  // namespace host
