/*
 * Draws a line as a texture stretched to its length and turned by the GUI matrix, and a box as
 * four such lines. Draw changes the shared tint and matrix and puts both back before it returns.
 */
#include "core/draw_straight_line.h"

#include "host/objects/world.h"
#include "host/render/gui.h"

namespace PW {
namespace {

std::shared_ptr<host::Texture> MakeSoftEdged() {
    // The outer pixels are white with zero alpha, so blending towards them fades the opacity
    // without darkening the colour.
    host::Bitmap pixels(1, 3, host::Color::White().WithAlpha(0));
    pixels.Set(0, 1, host::Color::White());
    return std::make_shared<host::Texture>(std::move(pixels));
}

struct LineTextures {
    std::shared_ptr<host::Texture> _lineTex = host::Texture::Solid(host::Color::White());
    std::shared_ptr<host::Texture> _aaLineTex = MakeSoftEdged();
};

}  // namespace

void DrawStraightLine::Draw(host::Vec2 pointA, host::Vec2 pointB, host::Color color, float width, bool antiAlias) {
    const host::Vec2 line = pointB - pointA;
    // Equal points give no direction and no length, so nothing is drawn.
    if (host::SqrLength(line) == 0) return;
    if (antiAlias) width *= 3;  // Only the texture's middle third is opaque.

    const host::Color tint = host::Gui::Tint();
    const host::Mat4 matrix = host::Gui::Matrix();
    const host::Quat turn = host::AngleAxis(std::atan2(line.y, line.x) * host::radToDeg, host::Axis::forward);
    const auto& textures = host::PerRun<LineTextures>();

    host::Gui::SetTint(color);
    // The rectangle below lies along the x axis from the origin; this turns it and then moves it
    // to pointA, within the caller's own matrix. From (10, 10) to (10, 30) the angle is 90 degrees
    // and the length 20.
    host::Gui::SetMatrix(matrix * host::Compose(host::Vec3(pointA, 0), turn, host::Vec3(1)));
    host::Gui::DrawTexture({0, -width / 2, glm::length(line), width},
                           antiAlias ? textures._aaLineTex : textures._lineTex);
    host::Gui::SetMatrix(matrix);
    host::Gui::SetTint(tint);
}

void DrawStraightLine::DrawBox(host::Rect rect, host::Color color, float width, bool antiAlias, float offset) {
    // A positive offset moves the box outwards on all sides, a negative one inwards.
    const host::Vec2 min = rect.Min() - offset;
    const host::Vec2 max = rect.Max() + offset;
    const std::array corners{min, host::Vec2(max.x, min.y), max, host::Vec2(min.x, max.y)};
    // The corners are in order around the box, and the remainder joins the last, 3, back to 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        Draw(corners[i], corners[(i + 1) % corners.size()], color, width, antiAlias);
}

}  // namespace PW
