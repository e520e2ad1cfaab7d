/*
 * Checks that a button or an axis simulated by name is seen by the ordinary input queries for a
 * tenth of a second and then no longer, both with and without the component that puts its own
 * delegates in front of the devices.
 */
#include "core/kick_starter.h"
#include "interaction/player_input.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

class SimulatedInputTest : public InteractionTest {
protected:
    static PW::PlayerInput& Input() { return *PW::KickStarter::playerInput(); }
};

// Menus and actions press buttons by name, and the game must see those presses whoever reads the devices.
TEST_F(SimulatedInputTest, ASimulatedPressCountsForATenthOfASecondWithOrWithoutTheBridge) {
    for (const bool bridged : {false, true}) {
        SCOPED_TRACE(bridged ? "through the bridge" : "without the bridge");
        StartGame(bridged ? R"({ "name": "Bridge", "components": [{ "type": "InputSystemIntegration" }] })" : "");
        Step();
        // The delegate is there only when the component is in the scene, so this proves which path
        // the rest of the pass takes.
        ASSERT_EQ(static_cast<bool>(Input().InputGetButtonDownDelegate), bridged);

        Input().SimulateInputButton("Jump");
        EXPECT_TRUE(Input().InputGetButtonDown("Jump"));
        EXPECT_TRUE(Input().InputGetButton("Jump"));
        EXPECT_FALSE(Input().InputGetButton("Run")) << "only the named button";
        // Past the tenth of a second, with a margin for whole frames.
        StepSeconds(0.15f);
        EXPECT_FALSE(Input().InputGetButtonDown("Jump"));
        EXPECT_FALSE(Input().InputGetButton("Jump"));

        Input().SimulateInputAxis("Horizontal", -0.5f);
        EXPECT_FLOAT_EQ(Input().InputGetAxis("Horizontal"), -0.5f);
        EXPECT_FLOAT_EQ(Input().InputGetAxisRaw("Horizontal"), -0.5f);
        StepSeconds(0.15f);
        EXPECT_FLOAT_EQ(Input().InputGetAxis("Horizontal"), 0);
    }
}

}  // namespace
}  // namespace interaction_tests
