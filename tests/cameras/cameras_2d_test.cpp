/*
 * Starts small games from JSON scenes and checks what the main camera shows through flat and 2.5D
 * cameras. A test starts a game, lets the scene's PlayerStart or a direct call attach a camera,
 * moves the player or runs an action list, steps some frames, and then reads the main camera's
 * position, lens or layers. Nothing moves between steps, so a check made too early reads the state
 * before the change. Settings that shape a game are changed before StartGame, and the player can
 * be looked up only after it. The last tests put pictures and films behind the view, with the film
 * files built in memory.
 */
#include <gmock/gmock.h>

#include "actionlists/action_list.h"
#include "cameras/actions/camera_actions.h"
#include "cameras/background_image.h"
#include "cameras/background_image_ui.h"
#include "cameras/game_camera_25d.h"
#include "cameras/game_camera_2d.h"
#include "cameras/game_camera_2d_drag.h"
#include "cameras/parallax_2d.h"
#include "cameras_fixture.h"
#include "characters/player.h"
#include "host/ui/graphic.h"
#include "host/video/video_player.h"

namespace cameras_tests {
namespace {

/// A room 40 units wide and 10 high, twice and more the width of the view, with hills behind it
/// that scroll at half the camera's pace, a camera that follows the player within the room, and a
/// close-up of the window at its right.
std::string WideRoom(std::string_view followFields = R"("dampSpeed": 0)", bool limitHorizontal = true) {
    // The text goes through fmt, so each literal JSON brace is doubled and only the single pairs
    // are filled in. These are the horizontal limit, which fmt prints as the JSON words true or
    // false, then a comma and the extra fields. With no extra fields the comma is dropped too,
    // since a trailing one would break the JSON.
    return fmt::format(R"(
        {{ "name": "Room", "scale": [40, 10, 1], "components": [{{ "type": "SpriteRenderer", "sprite": "art/white.svg" }}] }},
        {{ "name": "Hills", "position": [0, -3, 1], "scale": [60, 2, 1], "components": [
            {{ "type": "SpriteRenderer", "sprite": "art/blue.svg", "sortingOrder": 1 }},
            {{ "type": "Parallax2D", "depth": 0.5, "xScroll": true }} ] }},
        {{ "name": "Window", "position": [15, 2, 0], "scale": 2, "components": [
            {{ "type": "SpriteRenderer", "sprite": "art/red.svg", "sortingOrder": 2 }} ] }},
        {{ "name": "Follow", "position": [0, 0, -10], "components": [
            {{ "type": "Camera", "orthographic": true }},
            {{ "type": "GameCamera2D", "lockHorizontal": false, "limitHorizontal": {}, "backgroundConstraint": "@Room"{}{} }} ] }},
        {{ "name": "CloseUp", "position": [15, 2, -10], "components": [
            {{ "type": "Camera", "orthographic": true, "orthographicSize": 1.5 }}, {{ "type": "_Camera" }} ] }},
        {{ "name": "ToCloseUp", "components": [{{ "type": "ActionList", "actions": [{{ "type": "ActionCamera",
            "linkedCamera": "@CloseUp", "transitionTime": 1, "moveMethod": "Smooth", "willWait": true }}] }}] }},
        {{ "name": "Back", "components": [{{ "type": "ActionList", "actions": [{{ "type": "ActionCamera",
            "returnToLast": true, "transitionTime": 1, "willWait": true }}] }}] }},
        {{ "name": "Start", "components": [{{ "type": "PlayerStart", "cameraOnStart": "@Follow" }}] }},
        {{ "name": "Player", "components": [{{ "type": "Player", "spriteChild": "@Player/Sprite" }}],
           "children": [{{ "name": "Sprite", "scale": [0.5, 1.5, 1], "components": [
               {{ "type": "SpriteRenderer", "sprite": "art/red.svg", "sortingOrder": 3 }} ] }}] }})",
                       limitHorizontal, followFields.empty() ? "" : ", ", followFields);
}

// Makes the start named in WideRoom the default one, and its cameraOnStart is what attaches the
// Follow camera without a call from the test.
constexpr std::string_view startsAtStart = R"({ "type": "SceneSettings", "defaultPlayerStart": "@Start" })";

/// Half the width of the view, in units.
constexpr float halfView = 5 * 16.f / 9;

class Cameras2DTest : public CamerasTest {
protected:
    // Dereferences the running game's player, so it is valid only after StartGame in a scene that
    // has one.
    static host::Object& PlayerObject() { return PW::KickStarter::player()->GetObject(); }
    // Teleports the player and then runs two frames, so callers can check the camera straight
    // away. With a dampSpeed of 0 the view has arrived by then; with damping it is still on its
    // way.
    static void PlacePlayer(float x, float y = 0) {
        PlayerObject().SetPosition({x, y, 0});
        Step(2);
    }
    PW::GameCamera2D& Follow() const { return *Find<PW::GameCamera2D>("Follow"); }
    // Only triggers the list. The camera moves in the frames the caller steps afterwards.
    void Run(std::string_view list) const { Find<PW::ActionList>(list)->Interact(); }
};

TEST_F(Cameras2DTest, InTheWideRoomTheViewFollowsThePlayerWithinTheWallsWithParallax) {
    StartGame(WideRoom(), startsAtStart);
    ASSERT_EQ(Main().attachedCamera(), &Follow());
    // Read after the start and before the player moves, so the check below measures only the shift
    // caused by the camera: 5 units at depth 0.5 give 2.5.
    const float hillsStart = Find("Hills")->Position().x;

    PlacePlayer(5);
    EXPECT_NEAR(MainPosition().x, 5, 1e-4f);
    EXPECT_NEAR(Find("Hills")->Position().x, hillsStart + 2.5f, 1e-4f) << "the hills move at half the pace";

    // Both targets lie far outside the room, whose walls are at 20 and -20. Half the view is 5 *
    // 16 / 9, about 8.89 units, so the centre must stop at about 11.11 and the edge of the view
    // must land on the wall itself.
    for (const float x : {100.f, -100.f}) {
        PlacePlayer(x);
        EXPECT_NEAR(std::abs(MainPosition().x), 20 - halfView, 1e-3f) << "the view stops at the wall";
        const host::Vec3 edge = MainLens().ViewportToWorldPoint({x > 0 ? 1.f : 0.f, 0.5f, 0});
        EXPECT_NEAR(std::abs(edge.x), 20, 1e-3f);
    }
    EXPECT_EQ(MainPosition().y, 0) << "the locked axis stays";
}

TEST_F(Cameras2DTest, InTheWideRoomTheViewBlendsToAClose_upAndBack) {
    StartGame(WideRoom(), startsAtStart);
    // The blend starts from x -4 and size 5 and ends at x 15 and size 1.5, so halfway it should be
    // near x 5.5 and size 3.25. The tolerances are wide because one frame has already run before
    // the half second.
    PlacePlayer(-4);
    Run("ToCloseUp");
    Step();
    ASSERT_TRUE(Main().IsInTransition());
    StepSeconds(0.5f);
    EXPECT_NEAR(MainPosition().x, (15 - 4) / 2.f, 1);
    EXPECT_NEAR(MainLens().orthographicSize, (5 + 1.5f) / 2, 0.4f);
    // Brings the total past the one second of the transition, so the end values can be compared
    // exactly.
    StepSeconds(0.6f);
    EXPECT_EQ(MainPosition(), host::Vec3(15, 2, -10));
    EXPECT_FLOAT_EQ(MainLens().orthographicSize, 1.5f);
    EXPECT_TRUE(Screenshot(ShotFile("wide_room_close_up")));

    // Moves the player while the close-up is still attached. The return must therefore end at the
    // followed camera's new place, x 6, and not at the -4 it had when it was left.
    PlacePlayer(6);
    Run("Back");
    StepSeconds(1.1f);
    EXPECT_EQ(Main().attachedCamera(), &Follow());
    EXPECT_NEAR(MainPosition().x, 6, 1e-3f) << "back on the player, who has moved meanwhile";
    EXPECT_FLOAT_EQ(MainLens().orthographicSize, 5);
    EXPECT_TRUE(Screenshot(ShotFile("wide_room")));
}

// The kite's y of 2 is limited to 1 before the depth is applied, so the cloud rises 0.5 from its
// start to 1.5; unlimited it would reach 2. Horizontally it gets 1 + 4 * 0.5 + 1 = 4, the last 1
// being xOffset.
TEST_F(Cameras2DTest, ALayerCanFollowAnObjectWithinItsLimits) {
    StartGame(R"({ "name": "Kite", "position": [4, 2, 0] },
                 { "name": "Cloud", "position": [1, 1, 0], "components": [{ "type": "Parallax2D", "depth": 0.5,
                     "xScroll": true, "yScroll": true, "xOffset": 1, "reactsTo": "Transform",
                     "transformToReactTo": "@Kite", "limitY": true, "minY": -1, "maxY": 1 }] })");
    Step();
    EXPECT_EQ(Find("Cloud")->Position(), host::Vec3(1 + 4 * 0.5f + 1, 1 + 1 * 0.5f, 0));
    Find("Kite")->Destroy();
    Step(2);
    EXPECT_EQ(Find("Cloud")->Position(), host::Vec3(4, 1.5f, 0)) << "a lost object leaves the layer where it was";
}

// With a freedom of 1 the view stays until the player is more than 1 unit off its centre, then
// keeps that distance. At 0.9 it stays at 0, and at 3 it moves to 2. Back at 2.5 the player is
// only 0.5 away, so the view must not return.
TEST_F(Cameras2DTest, AFreeZoneLetsTheTargetStrayAndTheViewTrailsItBeyond) {
    StartGame(WideRoom(R"("dampSpeed": 0, "freedom": [1, 0])"), startsAtStart);
    PlacePlayer(0.9f);
    EXPECT_NEAR(MainPosition().x, 0, 1e-4f);
    PlacePlayer(3);
    EXPECT_NEAR(MainPosition().x, 2, 1e-4f);
    PlacePlayer(2.5f);
    EXPECT_NEAR(MainPosition().x, 2, 1e-4f);
}

// Checks the ease from both ends: after two frames the view has left 0 but is short of 5, and
// three seconds later it is within 0.05 of the player.
TEST_F(Cameras2DTest, DampingEasesTheViewAfterTheTarget) {
    StartGame(WideRoom(R"("dampSpeed": 4)"), startsAtStart);
    PlacePlayer(6);
    EXPECT_GT(MainPosition().x, 0.01f);
    EXPECT_LT(MainPosition().x, 5);
    StepSeconds(3);
    EXPECT_NEAR(MainPosition().x, 6, 0.05f);
}

// The offset is divided by unitSnap, rounded and multiplied back. 0.25 / 0.1 is 2.5 and goes down
// to 2, giving 0.2, while 0.35 / 0.1 is 3.5 and goes up to 4, giving 0.4. Rounding halves always
// upwards would turn the first into 0.3. A unitSnap of 0 must leave the offset as it is and not
// divide by it.
TEST_F(Cameras2DTest, SnappingQuantisesTheOffsetWithHalvesToEven) {
    struct Case {
        float unitSnap, at, shown;
    };
    for (const auto [unitSnap, at, shown] :
         {Case{0.1f, 0.25f, 0.2f}, Case{0.1f, 0.35f, 0.4f}, Case{0.5f, 1.3f, 1.5f}, Case{0, 0.35f, 0.35f}}) {
        // Each case starts a new game, so no camera position carries over from the one before.
        StartGame(WideRoom(fmt::format(R"("dampSpeed": 0, "doSnapping": true, "unitSnap": {})", unitSnap)),
                  startsAtStart);
        PlacePlayer(at);
        EXPECT_NEAR(MainPosition().x, shown, 1e-4f) << unitSnap << " " << at;
    }
}

TEST_F(Cameras2DTest, APerspectiveViewShiftsItsVanishingPointAndSurvivesATargetInItsPlane) {
    StartGame(WideRoom(R"("dampSpeed": 0)", false), startsAtStart);
    // The scene declares the camera orthographic, so it is switched after the start and attached
    // again before the player moves.
    Follow().Camera()->orthographic = false;
    Main().SetGameCamera(&Follow());
    PlacePlayer(4);
    EXPECT_EQ(MainPosition().x, 0) << "the view does not move";
    const float offset = Main().GetPerspectiveOffset().x;
    EXPECT_GT(offset, 0);
    const host::Vec2 shown = Driver::ScreenPoint(PlayerObject().Position());
    EXPECT_NEAR(shown.x, 640, 4) << "the player is in the middle of the view";

    // Puts the player at the camera's own z of -10, where its depth in the view is zero. An offset
    // computed by dividing by that depth would be infinite or not a number and would spoil the
    // projection matrix, so the earlier offset has to stay.
    PlayerObject().SetPosition({4, 0, -10});
    Step(2);
    EXPECT_EQ(Main().GetPerspectiveOffset().x, offset) << "the last offset is kept";
    EXPECT_TRUE(std::isfinite(MainLens().ProjectionMatrix()[0][0]));
}

// Looking straight down, the view's vertical axis runs along world z. Unlocking both axes must
// therefore carry the camera to x 3 and z 2 while its height of 10 stays.
TEST_F(Cameras2DTest, ATopDownViewFollowsTheTargetAcrossTheGround) {
    Settings().movingTurning = PW::MovingTurning::TopDown;
    StartGame(R"({ "name": "Above", "position": [0, 10, 0], "rotation": [90, 0, 0], "components": [
                     { "type": "Camera", "orthographic": true },
                     { "type": "GameCamera2D", "lockHorizontal": false, "lockVertical": false, "dampSpeed": 0 }] },
                 { "name": "Player", "components": [{ "type": "Player" }] })");
    Main().SetGameCamera(Find<PW::_Camera>("Above").Get());
    EXPECT_TRUE(Find<PW::GameCamera2D>("Above")->IsCorrectRotation());
    PlacePlayer(0);
    PlayerObject().SetPosition({3, 0, 2});
    Step(2);
    EXPECT_NEAR(glm::distance(MainPosition(), host::Vec3(3, 10, 2)), 0, 1e-4f);
}

TEST_F(Cameras2DTest, ASecondViewThatMeasuresTheRoomStaysOnWhenTheScreenChanges) {
    StartGame(WideRoom(), startsAtStart);
    Main().SetSplitScreen(Find<PW::_Camera>("CloseUp").Get(), &Follow(), PW::CameraSplitOrientation::Vertical, true,
                          0.49f, 0.49f);
    Step();
    ASSERT_TRUE(Follow().Camera()->IsEnabled());
    // A new screen shape and, further down, a new orthographic size both change how much of the
    // room the view covers, so the limits of the second view have to be worked out again. Its
    // camera must be enabled after both.
    host::Screen::Resize(1600, 720);
    Step(2);
    EXPECT_TRUE(Follow().Camera()->IsEnabled()) << "its half of the screen would go blank";
    Follow().Camera()->orthographicSize = 4;
    Step(2);
    EXPECT_TRUE(Follow().Camera()->IsEnabled());
}

// No field sets the two flags checked first, so they show what the component itself arranges. The
// drags are horizontal and push the same way six times, enough to meet the limit of 3.
TEST_F(Cameras2DTest, ADragCameraCoastsAndSlowsToAStopBeforeItsLimits) {
    StartGame(R"({ "name": "Pan", "position": [0, 0, -10], "components": [
        { "type": "Camera", "orthographic": true },
        { "type": "GameCamera2DDrag", "xLock": "Limited", "minX": -3, "maxX": 3, "yLock": "Locked" } ] })");
    auto& pan = *Find<PW::GameCamera2DDrag>("Pan");
    EXPECT_FALSE(pan.targetIsPlayer);
    EXPECT_TRUE(pan.isDragControlled);
    Main().SetGameCamera(&pan);
    float furthest = 0;
    for (int drag = 0; drag < 6; ++drag) {
        Drag({640, 360}, {200, 360}, 10);
        // Samples each of the 30 frames after a drag, while the camera coasts, because a brief
        // overshoot would not show in the final position.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            furthest = std::max(furthest, std::abs(pan.GetPosition().x));
        }
    }
    EXPECT_GT(furthest, 1);
    EXPECT_LE(furthest, 3);
    EXPECT_EQ(pan.GetPosition().y, 0);
    EXPECT_NEAR(MainPosition().x, pan.GetPosition().x, 1e-4f);
}

TEST_F(Cameras2DTest, AStillShowsItsBackgroundAloneUntilAnotherCameraIsAttached) {
    WriteImage("art/painting.svg", 64, 36, "#00ff00");
    StartGame(R"(
        { "name": "Hall", "components": [{ "type": "BackgroundImage", "backgroundTexture": "art/painting.svg" }] },
        { "name": "Attic", "components": [{ "type": "BackgroundImage", "backgroundTexture": "art/red.svg" }] },
        { "name": "HallView", "position": [0, 1, -5], "components": [
            { "type": "Camera" }, { "type": "GameCamera25D", "backgroundImage": "@Hall" } ] },
        { "name": "AtticView", "components": [
            { "type": "Camera" }, { "type": "GameCamera25D", "backgroundImage": "@Attic" } ] },
        { "name": "Shot", "components": [{ "type": "Camera" }, { "type": "_Camera" }] })");
    TakeLog("BackgroundCamera");
    // Attaches the other still first, so the checks prove that the second attachment replaces it:
    // the hall moves to the background layer and the attic leaves it.
    Main().SetGameCamera(Find<PW::_Camera>("AtticView").Get());
    Main().SetGameCamera(Find<PW::_Camera>("HallView").Get());
    Step();
    const auto ui = PW::BackgroundImageUI::Instance();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->rawImage->texture, Find<PW::BackgroundImage>("Hall")->backgroundTexture);
    EXPECT_EQ(Find("Hall")->Layer(), host::Layers::Find("BackgroundImage"));
    EXPECT_EQ(Find("Attic")->Layer(), host::Layers::Find("Ignore Raycast"));
    // The main camera must not clear the colour or draw the background layer itself, or it would
    // cover the picture or draw it twice.
    EXPECT_EQ(MainLens().clearFlags, host::CameraClear::DepthOnly);
    EXPECT_FALSE(MainLens().cullingMask.Contains(host::Layers::Find("BackgroundImage")));
    EXPECT_EQ(MainPosition(), host::Vec3(0, 1, -5));

    auto shake = PW::ActionCameraShake::CreateNew(10, 0.5f, false);
    shake->Run();
    Step();
    const auto picture = ui->rawImage->GetObject().LocalScale().x;
    EXPECT_GT(picture, 1) << "the background shakes with the view";
    // The bound comes to about 1.06, so the picture may grow by at most some 6 percent while the
    // shake runs.
    EXPECT_LE(picture, 1 + 10 / 0.67f * 0.2f / 50 + 1e-4f);
    // Outlasts the half-second shake, after which the scale must be exactly 1 again and not merely
    // close to it.
    StepSeconds(0.6f);
    EXPECT_EQ(ui->rawImage->GetObject().LocalScale().x, 1);

    // Attaching a camera without a still restores the sky at once; no frame is stepped before the
    // check.
    Main().SetGameCamera(Find<PW::_Camera>("Shot").Get());
    EXPECT_EQ(MainLens().clearFlags, host::CameraClear::Sky);
}

}  // namespace
}  // namespace cameras_tests

namespace cameras_tests {
namespace {

/// A film of a few seconds of one colour, as motion-JPEG frames in the plainest AVI file.
std::string StillFilm(host::Color colour, int frames = 50) {
    const std::string picture = host::Bitmap(32, 18, colour).EncodeJpeg();
    // Writes 32 bits with the lowest byte first, the order RIFF files use whatever the machine's
    // own.
    const auto number = [](std::uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    };
    // A chunk is an identifier, a size and a body. An odd body gets a padding byte that its size
    // does not count, because readers look for the next chunk at an even offset.
    const auto chunk = [&](std::string_view id, const std::string& body) {
        std::string bytes = std::string(id) + number(static_cast<std::uint32_t>(body.size())) + body;
        if (body.size() % 2 == 1) bytes += '\0';
        return bytes;
    };
    // A list is a chunk whose body opens with its kind, so its size covers those four letters as
    // well.
    const auto list = [&](std::string_view kind, const std::string& body) {
        return chunk("LIST", std::string(kind) + body);
    };
    // Built by count, since a literal made of zero bytes would end at the first one.
    const std::string zero(4, '\0');
    // The fields sit at fixed places and must keep their order and width. 40000 microseconds a
    // frame is the same pace as the rate of 25 over a scale of 1 in the stream header, so 50
    // frames last two seconds.
    const std::string mainHeader = number(40000) + zero + zero + number(0x10) + number(frames) + zero + number(1) +
                                   zero + number(32) + number(18) + zero + zero + zero + zero;
    const std::string streamHeader = std::string("vidsMJPG") + zero + zero + zero + number(1) + number(25) + zero +
                                     number(frames) + zero + number(0xffffffff) + zero + std::string(8, '\0');
    const std::string bitmapHeader = number(40) + number(32) + number(18) + std::string{1, 0, 24, 0} + "MJPG" +
                                     number(32 * 18 * 3) + zero + zero + zero + zero;
    std::string movie;
    for (int frame = 0; frame < frames; ++frame) movie += chunk("00dc", picture);
    const std::string body = list("hdrl", chunk("avih", mainHeader) +
                                              list("strl", chunk("strh", streamHeader) + chunk("strf", bitmapHeader))) +
                             list("movi", movie);
    // The outer size counts the four letters of the form type as well as the body, hence the added
    // 4.
    return "RIFF" + number(static_cast<std::uint32_t>(body.size() + 4)) + "AVI " + body;
}

TEST_F(Cameras2DTest, AStillWithAFilmPlaysItAndStopsTheOthers) {
    WriteFile("video/green.avi", StillFilm({0, 1, 0, 1}));
    WriteFile("video/red.avi", StillFilm({1, 0, 0, 1}));
    StartGame(R"(
        { "name": "Hall", "components": [{ "type": "BackgroundImage", "backgroundImageSource": "VideoClip",
                                           "backgroundVideo": "video/green.avi" }] },
        { "name": "Attic", "components": [{ "type": "BackgroundImage", "backgroundImageSource": "VideoClip",
                                            "backgroundVideo": "video/red.avi" }] },
        { "name": "HallView", "components": [{ "type": "Camera" }, { "type": "GameCamera25D", "backgroundImage": "@Hall" }] },
        { "name": "AtticView", "components": [{ "type": "Camera" }, { "type": "GameCamera25D", "backgroundImage": "@Attic" }] })");
    TakeLog("BackgroundCamera");
    Main().SetGameCamera(Find<PW::_Camera>("AtticView").Get());
    // Lets the attic's film get going first, so that the switch has something to stop.
    Step(5);
    Main().SetGameCamera(Find<PW::_Camera>("HallView").Get());
    Step(5);
    // The scene declares no video player on the hall, so the one found here was added while the
    // game ran.
    const auto hall = Find<host::VideoPlayer>("Hall");
    EXPECT_TRUE(hall->IsPlaying()) << "its own film is not cancelled as it starts";
    EXPECT_FALSE(Find<host::VideoPlayer>("Attic")->IsPlaying());
    EXPECT_EQ(PW::BackgroundImageUI::Instance()->rawImage->texture, hall->GetTexture());
}

}  // namespace
}  // namespace cameras_tests
