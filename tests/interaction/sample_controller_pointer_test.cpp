// The sample played by controller: the pointer that the right stick drives follows the mouse as far as
// the hand moves it, and the stick at the stick's own speed, at any frame rate.
#include <cmath>

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/object.h"
#include "host/objects/world.h"
#include "host/render/screen.h"
#include "interaction/input_system_integration.h"
#include "interaction/player_input.h"
#include "support/world_test.h"

namespace interaction_tests {
namespace {

class SampleControllerPointerTest : public support::WorldTest {
protected:
    void SetUp() override {
        OpenSampleTitle();
        // The story pins touch through the input bridge; a controller plays the title without it.
        for (const auto& bridge : host::FindAll<::InputSystemIntegration>()) bridge->DestroyNow();
        PW::KickStarter::settingsManager()->inputMethod = PW::InputMethod::KeyboardOrController;
        Step(2);
    }

    static float PointerX() { return PW::KickStarter::playerInput()->GetMousePosition().x; }

    /// Runs frames of `frameTime` for `seconds`, posting `post(fraction)` before each, and gives how far
    /// right the pointer went.
    template <class Post>
    static float MovedRight(float frameTime, float seconds, Post post) {
        const float from = PointerX();
        const int frames = static_cast<int>(std::lround(seconds / frameTime));
        for (int frame = 0; frame < frames; ++frame) {
            post(1.f / static_cast<float>(frames));
            host::World::Current().Step(frameTime);
        }
        return PointerX() - from;
    }
};

TEST_F(SampleControllerPointerTest, TheMouseAndTheStickEachMoveThePointerAtTheirOwnRate) {
    const float stickPixelsASecond = 4 * 0.5f * std::hypot(1280.f, 720.f);
    host::Vec2 mouse{300, 300};
    for (const float frameTime : {1.f / 60, 1.f / 20}) {
        // The hand takes the mouse 200 pixels right in half a second.
        const float byMouse = MovedRight(frameTime, 0.5f, [&](float share) {
            mouse.x += 200 * share;
            host::Input::Post(host::PointerMoveEvent{mouse, host::Vec2(200 * share, 0)});
        });
        EXPECT_NEAR(byMouse, 200, 10) << "frames of " << frameTime << " s";

        // The stick, held left for a tenth of a second.
        host::Input::Post(host::ControlEvent{host::Control::PadRightX, -1});
        const float byStick = MovedRight(frameTime, 0.1f, [](float) {});
        host::Input::Post(host::ControlEvent{host::Control::PadRightX, 0});
        host::World::Current().Step(frameTime);
        EXPECT_NEAR(byStick, -0.1f * stickPixelsASecond, 20) << "frames of " << frameTime << " s";
    }
}

TEST_F(SampleControllerPointerTest, TheMouseMovesThePointerAsFarAsTheHandOnAnyScreen) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(1024, 768),
                                  glm::ivec2(2560, 1080), glm::ivec2(720, 1280)}) {
        host::Screen::Resize(size.x, size.y);
        Step(2);
        PW::KickStarter::playerInput()->SetSimulatedCursorPosition(host::Screen::Size() / 2.f);
        host::Vec2 mouse{300, 300};
        // The hand takes the mouse 200 pixels one way and back, each in half a second.
        for (const float way : {1.f, -1.f}) {
            const float moved = MovedRight(1.f / 60, 0.5f, [&](float share) {
                mouse.x += way * 200 * share;
                host::Input::Post(host::PointerMoveEvent{mouse, host::Vec2(way * 200 * share, 0)});
            });
            EXPECT_NEAR(moved, way * 200, 10) << size.x << "x" << size.y;
        }
    }
}

}  // namespace
}  // namespace interaction_tests
