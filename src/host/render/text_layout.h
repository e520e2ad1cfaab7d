#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"
#include "host/objects/type.h"
#include "host/render/texture.h"

namespace host {

class DrawList;

/// A typeface. Content names a ".ttf" or ".otf" file.
class Font : public Asset {
public:
    /// Throws `ContentError`.
    static std::shared_ptr<Font> FromBytes(std::string bytes);

    std::string bytes;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Where in a box the anchor lies, as fractions from the bottom left.
Vec2 AnchorPoint(TextAnchor anchor);

struct TextStyle {
    static void Describe(Type<TextStyle>& type);

    std::shared_ptr<Font> font;  ///< Null for the default font.
    int fontSize = 0;            ///< Pixels to the em; 0 for the default size.
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;  ///< Whether the tags b, i, color and size are obeyed rather than shown.
    bool bold = false;
    bool italic = false;
    std::shared_ptr<Texture> background;  ///< Stretched behind a label of the immediate-mode pass.
};

/// The size of the text, broken only at its line ends. Needs no display.
Vec2 MeasureText(std::string_view text, const TextStyle& style);
/// Its height when wrapped to `width`, if the style wraps.
float MeasureTextHeight(std::string_view text, const TextStyle& style, float width);

/// Adds the text, anchored in `box`, which lies in the z = 0 plane of `matrix` with y up. Glyphs are
/// made for `pixelsPerUnit` screen pixels to each unit of the box, so that scaled text stays sharp.
/// Layouts are cached, so unchanged text is not laid out again.
void DrawText(DrawList& list, const Mat4& matrix, Rect box, std::string_view text, const TextStyle& style,
              Color tint = Color::White(), float pixelsPerUnit = 1);

/// How many texts this run has laid out, for measuring the cache.
std::size_t TextLayoutCount();

}  // namespace host
