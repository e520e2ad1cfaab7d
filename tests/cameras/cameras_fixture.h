#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "host/render/camera.h"
#include "support/game_test.h"

namespace cameras_tests {

/// A 2D game whose main camera is orthographic, 10 units high, at (0, 0, -10), on a 1280 × 720 screen
/// unless a test resizes it.
class CamerasTest : public support::GameTest {
protected:
    /// An object with an engine camera and a game camera of `type`, whose fields `fields` sets.
    static std::string GameCameraObject(std::string_view name, std::string_view type, host::Vec3 position,
                                        std::string_view fields = {}, bool orthographic = true) {
        return fmt::format(R"({{ "name": "{}", "position": [{}, {}, {}], "components": [
            {{ "type": "Camera", "orthographic": {} }}, {{ "type": "{}"{}{} }} ] }})",
                           name, position.x, position.y, position.z, orthographic, type, fields.empty() ? "" : ", ",
                           fields);
    }

    static PW::MainCamera& Main() { return *PW::KickStarter::mainCamera(); }
    static host::Camera& MainLens() { return *Main().Camera(); }
    static host::Vec3 MainPosition() { return Main().GetObject().Position(); }
};

}  // namespace cameras_tests
