#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "support/game_test.h"

namespace cameras_tests {

/// A 2D game whose main camera is orthographic, 10 units high, at (0, 0, -10), on a 1280 × 720 screen
/// unless a test resizes it.
class CamerasTest : public support::GameTest {
protected:
    CamerasTest() {
        WriteFile("game.json", R"({ "name": "Test",
            "layers": ["Default", "Ignore Raycast", "BackgroundImage", "UI"],
            "scenes": ["scenes/main.json", "scenes/second.json", "scenes/third.json", "scenes/loading.json"],
            "input": [
                { "name": "CursorHorizontal", "positive": ["PadRightX"], "smoothing": 0 },
                { "name": "CursorVertical", "positive": ["PadRightY"], "smoothing": 0 },
                { "name": "Mouse ScrollWheel", "positive": ["MouseWheel"], "smoothing": 0 } ] })");
        Relaunch();
        WriteImage("art/red.svg", 100, 100, "#ff0000");
        WriteImage("art/blue.svg", 100, 100, "#0000ff");
        WriteImage("art/white.svg", 100, 100, "#ffffff");
    }

    /// A square sprite of one of the colours above, `size` units wide.
    static std::string Sprite(std::string_view name, std::string_view colour, host::Vec3 position, float size = 1) {
        return fmt::format(R"({{ "name": "{}", "position": [{}, {}, {}], "scale": {}, "components": [
            {{ "type": "SpriteRenderer", "sprite": "art/{}.svg" }} ] }})",
                           name, position.x, position.y, position.z, size, colour);
    }

    /// The colour at a point of the last frame, in pixels with y up.
    static host::Color PixelAt(host::Vec2 point) {
        const host::Bitmap frame = host::Screen::Capture();
        return frame.At(static_cast<int>(point.x), frame.height - 1 - static_cast<int>(point.y));
    }
    /// Where the shots of a test go, to be looked at.
    static std::filesystem::path ShotFile(std::string_view name) {
        const auto folder = SourceFolder() / "build" / "shots" / "cameras";
        std::filesystem::create_directories(folder);
        return folder / (std::string(name) + ".png");
    }

    /// An object with an engine camera and a game camera of `type`, whose fields `fields` sets.
    static std::string GameCameraObject(std::string_view name, std::string_view type, host::Vec3 position,
                                        std::string_view fields = {}, bool orthographic = true) {
        return fmt::format(R"({{ "name": "{}", "position": [{}, {}, {}], "components": [
            {{ "type": "Camera", "orthographic": {} }}, {{ "type": "{}"{}{} }} ] }})",
                           name, position.x, position.y, position.z, orthographic, type, fields.empty() ? "" : ", ",
                           fields);
    }

    /// Whether two rectangles agree to within a small part of a pixel.
    static testing::AssertionResult Near(host::Rect actual, host::Rect expected, float tolerance = 0.01f) {
        const float apart =
            std::max({std::abs(actual.x - expected.x), std::abs(actual.y - expected.y),
                      std::abs(actual.width - expected.width), std::abs(actual.height - expected.height)});
        if (apart <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("({}, {}, {}, {}) is not ({}, {}, {}, {})", actual.x, actual.y, actual.width,
                              actual.height, expected.x, expected.y, expected.width, expected.height);
    }

    static PW::MainCamera& Main() { return *PW::KickStarter::mainCamera(); }
    static host::Camera& MainLens() { return *Main().Camera(); }
    static host::Vec3 MainPosition() { return Main().GetObject().Position(); }
};

}  // namespace cameras_tests
