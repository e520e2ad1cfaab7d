/*
 * Checks when a held pointer turns into a camera drag and which velocity the drag reports, both in
 * play and while paused. StartWithDragCamera comes first, as it makes a drag-controlled camera the
 * active one; HoldAndMove then presses the button and moves the pointer.
 */
#include <cmath>

#include "cameras/game_camera.h"
#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/objects/time.h"
#include "interaction/player_input.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

class DragTest : public InteractionTest {
protected:
    static PW::PlayerInput& Input() { return *PW::KickStarter::playerInput(); }

    void StartWithDragCamera() {
        StartGame(R"({ "name": "View", "components": [{ "type": "GameCamera2D", "isDragControlled": true }] })");
        PW::KickStarter::mainCamera()->SetGameCamera(Find<PW::_Camera>("View").Get());
        StepSeconds(0.2f);
    }
    /// Holds the pointer down at `from` and moves it to the right, a step a frame.
    static void HoldAndMove(host::Vec2 from, int frames, float step) {
        MovePointer(from);
        SetControl(host::Control::MouseLeft, 1);
        // Each position is worked out from `from`, so no error adds up: ten frames of 8 pixels
        // from x = 400 end at 480.
        for (int i = 1; i <= frames; ++i) MovePointer(from + host::Vec2(step * static_cast<float>(i), 0));
    }
};

TEST_F(DragTest, ACameraDragBeginsBeyondTenPixelsAndReadsTheVelocity) {
    StartWithDragCamera();
    HoldAndMove({400, 300}, 2, 1);
    EXPECT_EQ(Input().GetDragState(), PW::DragState::None) << "a slow hold near its start";
    // The first hold covered 2 pixels and this one covers 80, well past the ten. At 60 frames a
    // second, 8 pixels a frame make the 480 expected below.
    HoldAndMove({400, 300}, 10, 8);
    EXPECT_EQ(Input().GetDragState(), PW::DragState::_Camera);
    EXPECT_NEAR(Input().GetDragVector().x, 8 * 60, 30) << "pixels a second";
    SetControl(host::Control::MouseLeft, 0);
}

TEST_F(DragTest, ADragWhilePausedMeasuresRealTime) {
    StartWithDragCamera();
    PW::KickStarter::stateHandler()->SetEnforcePauseMode(true);
    Step(2);
    // With a time scale of 0 the scaled frame time is 0 too, and a velocity divided by it would
    // not be finite. The drag must report the same 480 as in play.
    ASSERT_EQ(host::Time::Scale(), 0);
    HoldAndMove({400, 300}, 10, 8);
    ASSERT_EQ(Input().GetDragState(), PW::DragState::_Camera);
    const host::Vec2 velocity = Input().GetDragVector();
    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
    EXPECT_NEAR(velocity.x, 8 * 60, 30);
    SetControl(host::Control::MouseLeft, 0);
}

}  // namespace
}  // namespace interaction_tests
