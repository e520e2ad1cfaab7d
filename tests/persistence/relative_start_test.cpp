/*
 * Checks that a scene change with a relative position, when it is not carried out, leaves no
 * offset behind that would shift a later start position.
 */
#include "characters/characters_fixture.h"
#include "core/kick_starter.h"
#include "persistence/scene_changer.h"

namespace {

using PW::KickStarter;

class RelativeStart : public characters_tests::CharactersTest {};

TEST_F(RelativeStart, ARefusedSwitchLeavesNoOffsetForALaterStart) {
    StartGame(Character("Player", "Player", -6, 0) +
              R"(, { "name": "Door", "position": [4, 0, 0], "components": [
                  { "type": "Marker" }, { "type": "ConstantID", "constantID": 5 }] })");
    for (std::string_view scene : {R"("sceneNumber": 9)", R"("sceneNumber": 0)"}) {
        RunActions(
            fmt::format(R"({{ "type": "ActionScene", {}, "relativePosition": true, "relativeMarkerID": 5 }})", scene));
        // Gives the action time to run before the start position is asked for.
        Step(3);
        // Any offset kept from the marker would be added here, so the position must come back
        // unchanged.
        EXPECT_EQ(KickStarter::sceneChanger()->GetStartPosition(host::Vec3(1, 1, 0)), host::Vec3(1, 1, 0)) << scene;
    }
    TakeLog("The scene with build index 9 was not found in the Build settings.");
}

}  // namespace
