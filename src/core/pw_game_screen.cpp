/*
 * Turns points and directions between the world and the screen, and draws labels with an outline
 * or a shadow. A look vector comes from a pair of axes, the character's own or the main camera's,
 * and one switch combines them into eight directions. The projection methods build matrices and
 * hand them back without changing the camera. The text effects share a single drawing pass, which
 * stacks offset copies of a label under the real one.
 */
#include "characters/char.h"
#include "core/kick_starter.h"
#include "core/menu_manager.h"
#include "core/pw_game.h"
#include "core/pw_screen.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/physics3d/physics3d.h"
#include "host/render/camera.h"
#include "host/render/gui.h"
#include "host/render/screen.h"

namespace PW {
namespace {

struct Axes {
    host::Vec3 forward;
    host::Vec3 right;
};

/// Where "up" and "right" on the screen point in the world.
Axes CameraAxes(bool isTwoD) {
    const auto camera = KickStarter::CameraMainTransform();
    const host::Quat rotation = camera ? camera->Rotation() : host::Quat();
    const host::Vec3 view = rotation * host::Axis::forward;

    Axes axes{host::Normalized(host::Vec3(view.x, 0, view.z)), rotation * host::Axis::right};
    if (isTwoD) axes.forward = SceneSettings::IsTopDown() ? -view : rotation * host::Axis::up;

    // A character who faces sideways leans a little towards the camera, and so never turns through its back.
    const auto settings = KickStarter::settingsManager();
    if (!settings || !settings->IsInFirstPerson()) axes.right -= 0.01f * (isTwoD ? host::Axis::forward : axes.forward);
    return axes;
}

host::Vec3 DirectionAlong(const Axes& axes, CharDirection direction) {
    // Up falls out of the switch to plain forward, as would a value outside the eight. The
    // diagonals are normalised because the sum of two unit axes at right angles is about 1.41
    // long.
    switch (direction) {
        case CharDirection::Up: break;
        case CharDirection::Down: return -axes.forward;
        case CharDirection::Right: return axes.right;
        case CharDirection::Left: return -axes.right;
        case CharDirection::UpRight: return host::Normalized(axes.forward + axes.right);
        case CharDirection::UpLeft: return host::Normalized(axes.forward - axes.right);
        case CharDirection::DownRight: return host::Normalized(axes.right - axes.forward);
        case CharDirection::DownLeft: return host::Normalized(-axes.forward - axes.right);
    }
    return axes.forward;
}

std::string Blackened(std::string_view text) {
    std::string result;
    while (true) {
        const std::size_t start = text.find("<color=");
        const std::size_t end = text.find('>', start);
        // Without an opening tag, start is npos and a search from there gives npos too, so one
        // test covers both a text with no tag left and a tag that never closes. The remainder is
        // then copied as it is.
        if (end == std::string_view::npos) return result.append(text);
        result.append(text.substr(0, start)).append("<color=black>");
        text.remove_prefix(end + 1);
    }
}

/// Draws `effectText` at each offset, and `text` over it.
void DrawLayered(host::Rect rect, std::string_view text, host::TextStyle style, host::Color outColor,
                 host::Color inColor, std::string_view effectText, std::initializer_list<host::Vec2> offsets) {
    // The background goes down once, beneath everything, and is then cleared in this function's
    // own copy of the style. Otherwise each label below would paint it over the copies already
    // drawn.
    if (style.background) host::Gui::Label(rect, "", style);
    style.background = nullptr;

    style.color = outColor;
    for (const host::Vec2& offset : offsets)
        host::Gui::Label({rect.x + offset.x, rect.y + offset.y, rect.width, rect.height}, effectText, style);
    style.color = inColor;
    host::Gui::Label(rect, text, style);
}

}  // namespace

// Geometry

host::Vec3 PWGame::GetScreenDirection(host::Vec3 origin, host::Vec3 target) {
    const auto camera = KickStarter::CameraMain();
    return camera ? camera->WorldToScreenPoint(target) - camera->WorldToScreenPoint(origin) : target - origin;
}

// Projects the target to the screen and casts a ray back through that pixel, so the result is the
// surface seen at the target's place on the screen, not the one beneath it. The target itself
// comes back when nothing on the layer is hit within the configured length.
host::Vec3 PWGame::GetScreenNavMesh(host::Vec3 target) {
    const auto camera = KickStarter::CameraMain();
    const auto settings = KickStarter::settingsManager();
    if (!camera || !settings) return target;

    const host::Ray ray = camera->ScreenPointToRay(host::Vec2(camera->WorldToScreenPoint(target)));
    const auto hit =
        host::Physics3D::Raycast(ray, settings->navMeshRaycastLength, host::LayerMask::Named(settings->navMeshLayer));
    return hit ? hit.point : target;
}

float PWGame::SignedAngle(host::Vec2 from, host::Vec2 to) { return host::SignedAngle(from, to); }

host::Vec3 PWGame::GetCharLookVector(CharDirection direction, const Char* character) {
    if (character) return DirectionAlong({character->TransformForward(), character->TransformRight()}, direction);

    const bool isTwoD = SceneSettings::GetCameraPerspective() == CameraPerspective::TwoD;
    const host::Vec3 look = DirectionAlong(CameraAxes(isTwoD), direction);
    // A 2D look lies in the screen's plane, so its height becomes depth on the floor: up, which is
    // (0, 1, 0) with an unrotated camera, turns into (0, 0, 1).
    return isTwoD && !SceneSettings::IsTopDown() ? host::Normalized(host::Vec3(look.x, 0, look.y)) : look;
}

host::Mat4 PWGame::PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far) {
    host::Mat4 matrix(0);  // By column, then row.
    matrix[0][0] = 2 * near / (right - left);
    matrix[2][0] = (right + left) / (right - left);
    matrix[1][1] = 2 * near / (top - bottom);
    matrix[2][1] = (top + bottom) / (top - bottom);
    // This term and the next map the near plane to depth -1 and the far plane to 1. With near 1
    // and far 3 they are -2 and -3: a point at z = -1 gives (2 - 3) / 1 = -1, and one at z = -3
    // gives (6 - 3) / 3 = 1.
    matrix[2][2] = -(far + near) / (far - near);
    matrix[3][2] = -2 * far * near / (far - near);
    matrix[2][3] = -1;
    return matrix;
}

host::Mat4 PWGame::SetVanishingPoint(const host::Camera& camera, host::Vec2 perspectiveOffset, bool accountForFOV) {
    const host::Mat4 projection = camera.ProjectionMatrix();
    // Undoes the projection's scale to find the size of the near window: with the near plane at
    // 0.5 and a scale of 2, it is 2 * 0.5 / 2 = 0.5 wide. The offset then moves that window
    // without resizing it.
    const host::Vec2 size = 2 * camera.nearClipPlane / host::Vec2(projection[0][0], projection[1][1]);
    const auto window = host::Rect::FromCentre(perspectiveOffset, size);

    host::Mat4 matrix = PerspectiveOffCenter(window.x, window.XMax(), window.y, window.YMax(), camera.nearClipPlane,
                                             camera.farClipPlane);
    if (accountForFOV) {
        // Replaces only the two scales, so the offset terms stay. A field of view of 90 degrees
        // gives 1 / tan(45) = 1 here, and 0.5 across at an aspect of 2.
        matrix[1][1] = 1 / std::tan(camera.fieldOfView * host::degToRad / 2);
        matrix[0][0] = matrix[1][1] / camera.Aspect();
    }
    return matrix;
}

// The drawing pass

host::Rect PWGame::GUIRect(float centreX, float centreY, float width, float height) {
    // The centre is a fraction of both screen sides, but the size is a fraction of the width
    // alone, so equal sizes stay square. On a 1000 by 500 screen, (0.5, 0.5, 0.1, 0.1) is a 100 by
    // 100 box centred at (500, 250).
    const host::Vec2 screen = host::Screen::Size();
    return host::Rect::FromCentre(host::Vec2(centreX, centreY) * screen, host::Vec2(width, height) * screen.x);
}

host::Rect PWGame::GUIBox(float centreX, float centreY, float size) { return GUIRect(centreX, centreY, size, size); }

host::Rect PWGame::GUIBox(host::Vec2 position, float size) {
    const host::Vec2 screen = host::Screen::Size();
    // Flips y: a position 100 up a screen 500 high becomes 400 down from the top.
    return host::Rect::FromCentre({position.x, screen.y - position.y}, host::Vec2(size * screen.x));
}

void PWGame::DrawTextEffect(host::Rect rect, std::string_view text, const host::TextStyle& style, host::Color outColor,
                            host::Color inColor, float size, TextEffects effects) {
    // With scaling on, size acts as a divisor, so a larger one gives a thinner effect: 2 on a safe
    // area 1920 wide becomes 1920 / 200 / 2 = 4.8. Zero is left alone, as it can't divide.
    if (const auto menus = KickStarter::menuManager(); menus && menus->scaleTextEffects && size != 0)
        size = PWScreen::safeArea().width / 200 / size;

    const std::string effectText = Blackened(text);
    if (effects == TextEffects::Outline || effects == TextEffects::OutlineAndShadow)
        DrawTextOutline(rect, text, style, outColor, inColor, size, effectText);
    if (effects == TextEffects::Shadow || effects == TextEffects::OutlineAndShadow)
        DrawTextShadow(rect, text, style, outColor, inColor, size, effectText);
}

void PWGame::DrawTextOutline(host::Rect rect, std::string_view text, const host::TextStyle& style, host::Color outColor,
                             host::Color inColor, float size, std::string_view effectText) {
    const float d = size / 2;
    DrawLayered(rect, text, style, outColor, inColor, effectText,
                {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}});
}

void PWGame::DrawTextShadow(host::Rect rect, std::string_view text, const host::TextStyle& style, host::Color outColor,
                            host::Color inColor, float size, std::string_view effectText) {
    DrawLayered(rect, text, style, outColor, inColor, effectText, {{size, 0}, {size, size}});
}

}  // namespace PW
