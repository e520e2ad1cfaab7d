/*
 * Runs a small game and checks what its main camera does to the picture: fades, crossfades, held
 * screenshots, shakes, aspect bars, split views and box overlays. A test attaches a shot, starts
 * an effect, steps the game by frames or seconds, then reads the camera's getters or a pixel of
 * the last frame. Most pixel checks use two coloured walls, so that the colour tells which view
 * was drawn or how two were mixed. A change shows in the pixels only once a further frame has been
 * stepped, while several getters are read straight after the call.
 */
#include <gmock/gmock.h>

#include "actionlists/global_variables.h"
#include "cameras_fixture.h"
#include "core/event_manager.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "host/audio/audio_source.h"
#include "host/objects/time.h"
#include "host/render/renderer.h"
#include "host/render/texture.h"

namespace cameras_tests {
namespace {

using PW::CameraFadePauseBehaviour;
using PW::CameraSplitOrientation;

// The centre of the fixture's 1280 × 720 screen, so it holds only for tests that read pixels at
// that size.
constexpr host::Vec2 middle{640, 360};

// The gap between the two limits leaves mixtures out: half red and half blue is neither red nor
// blue, and nor are black and white.
bool IsRed(host::Color colour) { return colour.r > 0.8f && colour.b < 0.2f; }
bool IsBlue(host::Color colour) { return colour.b > 0.8f && colour.r < 0.2f; }

class MainCameraEffectsTest : public CamerasTest {
protected:
    /// A red wall before the shot "Red" and a blue one before "Blue", the red one attached.
    void StartWithTwoWalls() {
        // A view 10 units high is about 17.8 wide at 1280 × 720. A wall 30 wide overfills it, and
        // walls 100 apart never show in the same view, so a pixel's colour names its shot.
        StartGame(Sprite("RedWall", "red", {0, 0, 0}, 30) + "," + Sprite("BlueWall", "blue", {100, 0, 0}, 30) + "," +
                  GameCameraObject("Red", "_Camera", {0, 0, -10}) + "," +
                  GameCameraObject("Blue", "_Camera", {100, 0, -10}));
        Main().SetGameCamera(Shot("Red"));
        // PixelAt reads the last frame, so one has to be drawn with the red shot attached before a
        // test looks.
        Step();
    }
    // Looks the shot up afresh on every call, because some tests start the game again in a loop
    // and a pointer kept from an earlier round would belong to the game before.
    PW::_Camera* Shot(std::string_view name) const { return Find<PW::_Camera>(name).Get(); }
    static void Pause(bool paused) {
        PW::KickStarter::stateHandler()->SetEnforcePauseMode(paused);
        Step(2);
    }
};

TEST_F(MainCameraEffectsTest, AnInterruptedFadeCarriesOnFromWhereItStood) {
    StartGame();
    Main().FadeOut(1);
    StepSeconds(0.5f);
    EXPECT_NEAR(Main().GetFadeAlpha(), 0.5f, 0.05f);
    // Unforced, the fade starts from the alpha it finds. From 0.5, at half a unit a second, it
    // needs one second more: after 0.9 s about 0.05 is left, and after 1.1 s it is over.
    Main().FadeIn(2, false);
    StepSeconds(0.9f);
    EXPECT_TRUE(Main().isFading()) << "half covered, so half of the two seconds";
    StepSeconds(0.2f);
    EXPECT_FALSE(Main().isFading());
    EXPECT_EQ(Main().GetFadeAlpha(), 0);

    const auto red = host::Texture::Solid({1, 0, 0, 1});
    Main().SetFadeTexture(red);
    // With the alpha already at 0 an unforced fade in has no work to do, yet it must still finish
    // properly and put the standing fadeTexture back in place of the red one.
    Main().FadeIn(2, false);
    EXPECT_EQ(Main().GetFadeAlpha(), 0) << "nothing to fade from";
    EXPECT_EQ(Main().GetFadeTexture(), Main().fadeTexture) << "the one-off texture is dropped";
}

TEST_F(MainCameraEffectsTest, AFadeOutOfNoTimeCoversAtOnceForcedOrNot) {
    for (const bool force : {false, true}) {
        StartGame();
        // No frame is stepped before the checks: a fade of no time has to be complete when the
        // call returns, whether or not it is forced.
        Main().FadeOut(0, force);
        EXPECT_EQ(Main().GetFadeAlpha(), 1) << force;
        EXPECT_FALSE(Main().isFading());
    }
}

TEST_F(MainCameraEffectsTest, AFadeCoversTheViewWithItsTexture) {
    StartWithTwoWalls();
    EXPECT_TRUE(IsRed(PixelAt(middle)));
    Main().FadeOut(1, host::Texture::Solid(host::Color::White()));
    StepSeconds(0.5f);
    // Red has no green and white is full of it, so the green channel alone reads the cover's
    // alpha: about 0.5 halfway through the second.
    const host::Color halfway = PixelAt(middle);
    EXPECT_NEAR(halfway.g, 0.5f, 0.1f) << "half white over red";
    EXPECT_TRUE(Screenshot(ShotFile("fade")));
    StepSeconds(0.6f);
    EXPECT_EQ(PixelAt(middle), host::Color::White());
    Main().FadeIn(0);
    Step();
    EXPECT_TRUE(IsRed(PixelAt(middle)));
}

TEST_F(MainCameraEffectsTest, APauseCancelsHoldsHidesOrIgnoresAFade) {
    // What each behaviour should do during a pause: runsOn means the alpha keeps growing, isDrawn
    // that the first paused frame shows the cover, and isKept that some alpha is left half a
    // second later.
    struct Case {
        CameraFadePauseBehaviour behaviour;
        bool runsOn, isDrawn, isKept;
    };
    for (const auto [behaviour, runsOn, isDrawn, isKept] :
         {Case{CameraFadePauseBehaviour::Cancel, false, true, false},
          Case{CameraFadePauseBehaviour::Hold, false, true, true},
          Case{CameraFadePauseBehaviour::Hide, false, false, true},
          Case{CameraFadePauseBehaviour::Continue, true, true, true}}) {
        const int name = static_cast<int>(behaviour);
        StartWithTwoWalls();
        // After half a second of two the alpha is about 0.25. The dark cover then leaves about
        // 0.75 of the red, just under the 0.8 that IsRed asks for, so a much shorter wait would
        // make a drawn cover look absent.
        Main().FadeOut(2, true, behaviour);
        StepSeconds(0.5f);
        const float before = Main().GetFadeAlpha();
        // Set directly rather than through Pause, which steps twice: the pixel is wanted from the
        // first paused frame, where Cancel is still expected to show its cover.
        PW::KickStarter::stateHandler()->SetEnforcePauseMode(true);
        Step();
        ASSERT_TRUE(PW::KickStarter::stateHandler()->IsPaused());
        const host::Color shown = PixelAt(middle);
        EXPECT_EQ(!IsRed(shown), isDrawn) << name;
        StepSeconds(0.5f);
        // A fade that runs on gains about 0.25 in this half second, well over the 0.1 asked for,
        // while a held one gains nothing.
        EXPECT_EQ(Main().GetFadeAlpha() > before + 0.1f, runsOn) << name;
        EXPECT_EQ(Main().GetFadeAlpha() > 0, isKept) << name;
        Pause(false);
    }
}

TEST_F(MainCameraEffectsTest, ACrossfadeFadesThePictureOfTheOldViewOverTheNewOne) {
    StartWithTwoWalls();
    Main().Crossfade(1, Shot("Blue"));
    // One frame is enough to attach the new shot, and so early in the second the old picture is
    // still almost opaque.
    Step();
    EXPECT_EQ(Main().attachedCamera(), Shot("Blue"));
    EXPECT_TRUE(IsRed(PixelAt(middle))) << "the old picture covers the new view";
    StepSeconds(0.5f);
    const host::Color halfway = PixelAt(middle);
    EXPECT_GT(halfway.r, 0.3f);
    EXPECT_GT(halfway.b, 0.3f);
    EXPECT_TRUE(Screenshot(ShotFile("crossfade")));
    StepSeconds(0.6f);
    EXPECT_TRUE(IsBlue(PixelAt(middle)));
}

TEST_F(MainCameraEffectsTest, ACrossfadeClearedAtOnceLeavesNoPictureForLaterFades) {
    // Of no time, or cancelled by a pause: either way its fade is cleared at once.
    for (const bool isPaused : {false, true}) {
        StartWithTwoWalls();
        // Two seconds keep the crossfade running until the pause arrives, and no time at all lets
        // it finish by itself. Both ways must end with the alpha at 0 and the picture let go.
        Main().Crossfade(isPaused ? 2.f : 0.f, Shot("Blue"));
        Step(2);
        if (isPaused) {
            Pause(true);
            Pause(false);
        }
        EXPECT_EQ(Main().GetFadeAlpha(), 0) << isPaused;
        // Halfway, black over the blue wall leaves about half the blue and no red. A leftover
        // picture of the old view would bring red back, which the limit of 0.1 catches.
        Main().FadeOut(1, false);
        StepSeconds(0.5f);
        const host::Color shown = PixelAt(middle);
        EXPECT_LT(shown.r, 0.1f) << "black over blue, not the old red view";
        EXPECT_GT(shown.b, 0.2f);
    }
}

TEST_F(MainCameraEffectsTest, AnOverlayScreenshotHoldsTheOldViewOverTheScreenUntilAFadeIn) {
    for (const bool isLinear : {false, true}) {
        Settings().linearColorTextures = isLinear;
        StartWithTwoWalls();
        // A middle value is needed here: 0 and 1 come out the same in sRGB and linear colour, so a
        // pure red wall could not tell the two settings apart.
        Find<host::SpriteRenderer>("RedWall")->color = {0.5f, 0.5f, 0.5f, 1};
        Step();
        Main().TakeOverlayScreenshot();
        EXPECT_EQ(Main().GetFadeAlpha(), 1);
        EXPECT_EQ(Main().GetFadeTexture()->name, "OverlayTexture");
        Main().SetGameCamera(Shot("Blue"));
        Step();
        const host::Color held = PixelAt(middle);
        EXPECT_LT(held.b, 0.05f) << "still the old view, dimmed";
        // An sRGB value of 0.5 is about 0.214 in linear colour, hence the darker picture expected
        // when linearColorTextures is set.
        EXPECT_NEAR(held.r, isLinear ? 0.21f : 0.5f, 0.03f) << isLinear;
        Main().FadeIn(0);
        Step();
        EXPECT_TRUE(IsBlue(PixelAt(middle)));
    }
}

TEST_F(MainCameraEffectsTest, ContentCanHoldTheCoverTagTheLensAndMuteTheEarsByName) {
    StartWithTwoWalls();
    // These calls go by name and report whether they succeeded, so renaming one of the operations
    // fails here at run time and not when compiling.
    ASSERT_TRUE(host::CallOperation(Main(), "ForceOverlayForFrames", 3));
    EXPECT_TRUE(Main().IsShowingForcedOverlay());
    EXPECT_TRUE(host::CallOperation(Main(), "SetCameraTag", std::string("Lens")));
    EXPECT_EQ(MainLens().GetObject().Tag(), "Lens");
    ASSERT_TRUE(Main().AudioListener());
    EXPECT_TRUE(host::CallOperation(Main(), "SetAudioState", false));
    EXPECT_FALSE(Main().AudioListener()->IsEnabled());

    // A finished fade out keeps its one-off texture while it covers the view. Releasing it must
    // bring back the standing fadeTexture.
    Main().FadeOut(0, host::Texture::Solid(host::Color::White()));
    EXPECT_TRUE(host::CallOperation(Main(), "ReleaseFadeTexture"));
    EXPECT_EQ(Main().GetFadeTexture(), Main().fadeTexture);
}

TEST_F(MainCameraEffectsTest, AShakeDiesDownEvenlyAndNeverBelowItsFloorUntilItEnds) {
    StartWithTwoWalls();
    std::vector<std::pair<float, float>> announced;
    // Subscribed before the shake starts, so that its single announcement, with intensity 1 and
    // duration 2, is heard.
    PW::EventManager::OnShakeCamera().Subscribe([&](float i, float d) { announced.emplace_back(i, d); });
    Main().Shake(1, 2, PW::CameraShakeEffect::Translate);
    float early = 0, late = 0;
    // At 60 frames a second, 112 frames are about 1.87 s, so the two-second shake is still running
    // after the loop. The 0.2 s stepped later carry it past its end.
    for (int frame = 0; frame < 112; ++frame) {
        Step();
        const float away = glm::length(MainPosition() - host::Vec3(0, 0, -10));
        (frame < 10 ? early : late) = std::max(frame < 10 ? early : late, away);
        // One second in, half of the intensity of 1 is left, which allows an offset of at most
        // 0.26. The first ten frames must have gone beyond 0.3, so the shake has to have died
        // down.
        if (frame == 60) {
            EXPECT_LE(away, 0.5f * 0.52f) << "half the intensity after a second";
        }
    }
    EXPECT_GT(early, 0.3f);
    EXPECT_TRUE(Main().IsShaking());
    StepSeconds(0.2f);
    EXPECT_FALSE(Main().IsShaking());
    EXPECT_EQ(MainPosition(), host::Vec3(0, 0, -10));
    EXPECT_THAT(announced, testing::ElementsAre(std::pair(1.f, 2.f)));
}

TEST_F(MainCameraEffectsTest, AShakeOfNoTimeIsOverAtOnce) {
    StartWithTwoWalls();
    Main().Shake(1, 0, PW::CameraShakeEffect::TranslateAndRotate);
    Step(3);
    EXPECT_FALSE(Main().IsShaking());
    const host::Vec3 position = MainPosition();
    // A share of the time taken over a duration of 0 would not be a finite number, and it would
    // spoil the camera's position for good once added to it.
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    EXPECT_EQ(position, host::Vec3(0, 0, -10));
}

struct Bars {
    int width, height;
    bool isVertical;
    // The size of one bar as a part of the screen's width, or of its height when isVertical is
    // false. The opposite side has an equal bar.
    float share;
};

TEST_F(MainCameraEffectsTest, ARangeOfRatiosShowsWholeAndBarsTheRest) {
    Settings().aspectRatioEnforcement = PW::AspectRatioEnforcement::Range;
    Settings().wantedAspectRatio = 1.5f;
    Settings().maxAspectRatio = 2;
    // 1.8 lies within 1.5 to 2 and needs no bars. At 2200 × 1000 only 2000 pixels are used,
    // leaving 100 a side, or 0.0454 of the width. At 1200 × 1000 the height used is 1200 / 1.5 =
    // 800, leaving 100 above and below, or 0.1.
    for (const auto [width, height, isVertical, share] :
         {Bars{1800, 1000, true, 0}, Bars{2200, 1000, true, 0.0454f}, Bars{1200, 1000, false, 0.1f}}) {
        host::Screen::Resize(width, height);
        StartGame();
        const host::Rect area = Main().GetPlayableScreenArea(false);
        const host::Vec2 bars = isVertical ? host::Vec2(width * share, 0) : host::Vec2(0, height * share);
        EXPECT_NEAR(area.x, bars.x, 1) << width;
        EXPECT_NEAR(area.y, bars.y, 1) << width;
        EXPECT_NEAR(area.width, width - 2 * bars.x, 1) << width;
        EXPECT_NEAR(area.height, height - 2 * bars.y, 1) << width;
        // Expected in the first case too, where there are no bars to paint.
        EXPECT_TRUE(Find("MainCamera/BorderCamera")) << "it paints black behind every view";
        EXPECT_TRUE(Near(MainLens().PixelRect(), area));
    }
}

TEST_F(MainCameraEffectsTest, AspectBarsAreBlackAndTheViewLiesBetweenThem) {
    Settings().aspectRatioEnforcement = PW::AspectRatioEnforcement::Fixed;
    Settings().wantedAspectRatio = 4.f / 3;
    StartWithTwoWalls();
    // A 4:3 view 720 high is 960 wide, which leaves bars from 0 to 160 and from 1120 to 1280. Both
    // points lie inside them.
    EXPECT_EQ(PixelAt({100, 360}), host::Color::Black());
    EXPECT_EQ(PixelAt({1180, 360}), host::Color::Black());
    EXPECT_TRUE(IsRed(PixelAt(middle)));
    EXPECT_TRUE(Screenshot(ShotFile("aspect_bars")));
    EXPECT_NEAR(Main().GetPlayableScreenArea(false).width, 960, 1);
}

TEST_F(MainCameraEffectsTest, AWindowResizedToNothingKeepsTheLastGoodArea) {
    StartWithTwoWalls();
    // Split screen asks for the area while working it out.
    Main().SetSplitScreen(Shot("Red"), Shot("Blue"), CameraSplitOrientation::Vertical, true, 0.5f, 0.5f);
    int announced = 0;
    PW::EventManager::OnUpdatePlayableScreenArea().Subscribe([&] { ++announced; });
    // Kept as the measure for every bad size below: the area in pixels must stay at this value,
    // while the relative one is the whole unit square.
    const host::Rect good = Main().GetPlayableScreenArea(false);
    for (const auto [width, height] : {std::pair(0, 0), std::pair(0, 720), std::pair(1280, 0)}) {
        host::Screen::Resize(width, height);
        Step(2);
        EXPECT_TRUE(Near(Main().GetPlayableScreenArea(false), good)) << width << "x" << height;
        EXPECT_EQ(Main().GetPlayableScreenArea(true), host::Rect(0, 0, 1, 1));
    }
    // The window is a good size again here, so only the empty safe area can stop the update.
    host::Screen::SetSafeArea(host::Rect(0, 0, 0, 0));
    host::Screen::Resize(1280, 720);
    Step(2);
    EXPECT_TRUE(Near(Main().GetPlayableScreenArea(false), good)) << "an empty safe area is no area either";
    // The area never changed, so listeners must not have been told of a change.
    EXPECT_EQ(announced, 0);

    // Without a value the safe area no longer limits the window, and the next good size is taken
    // up and announced. Blue's half then starts at 800 of 1600.
    host::Screen::SetSafeArea(std::nullopt);
    host::Screen::Resize(1600, 720);
    Step(2);
    EXPECT_EQ(Main().GetPlayableScreenArea(false), host::Rect(0, 0, 1600, 720));
    EXPECT_GE(announced, 1);
    EXPECT_TRUE(Near(Shot("Blue")->Camera()->PixelRect(), host::Rect(800, 0, 800, 720)));
}

TEST_F(MainCameraEffectsTest, SplitScreenGivesEachViewItsShareAndPaintsTheGapInTheSafeArea) {
    StartWithTwoWalls();
    host::Screen::SetSafeArea(host::Rect(100, 50, 1080, 620));
    // White cannot be mistaken for either wall or for plain black, so a white pixel proves that
    // the gap was painted with this texture.
    Main().fadeTexture = host::Texture::Solid(host::Color::White());
    Step(2);
    // Two shares of 0.49 leave 0.02 of 620, about 12 pixels. Blue ends at 50 + 303.8 = 353.8 and
    // the main view starts at 366.2, so y = 360 falls in the gap.
    Main().SetSplitScreen(Shot("Red"), Shot("Blue"), CameraSplitOrientation::Horizontal, true, 0.49f, 0.49f);
    Step();
    const host::Rect area = Main().GetPlayableScreenArea(false);
    EXPECT_TRUE(Near(area, host::Rect(100, 50, 1080, 620)));
    EXPECT_TRUE(Shot("Blue")->Camera()->IsEnabled());
    EXPECT_NEAR(MainLens().PixelRect().y, 50 + 620 * 0.51f, 1) << "the main view on top";
    EXPECT_NEAR(Shot("Blue")->Camera()->PixelRect().height, 620 * 0.49f, 1);

    EXPECT_TRUE(IsRed(PixelAt({640, 600})));
    EXPECT_TRUE(IsBlue(PixelAt({640, 150})));
    EXPECT_EQ(PixelAt({640, 50 + 310}), host::Color::White()) << "the gap between the halves is painted";
    EXPECT_EQ(PixelAt({150, 50 + 310}), host::Color::White()) << "across the safe area";
    EXPECT_TRUE(IsRed(PixelAt({640, 410}))) << "and no view is";
    EXPECT_EQ(PixelAt({50, 600}), host::Color::White()) << "outside the safe area too";
    EXPECT_TRUE(Screenshot(ShotFile("split_screen")));

    // Only the main view counts: the second point lies in the safe area, but in Blue's half.
    EXPECT_TRUE(Main().IsPointInCamera({640, 600}));
    EXPECT_FALSE(Main().IsPointInCamera({640, 150}));
    Main().RemoveSplitScreen();
    EXPECT_FALSE(Shot("Blue")->Camera()->IsEnabled());
    EXPECT_TRUE(Near(MainLens().PixelRect(), area));
}

TEST_F(MainCameraEffectsTest, ABoxOverlayShowsOneViewInABoxOverTheOther) {
    StartWithTwoWalls();
    Main().SetBoxOverlay(nullptr, Shot("Blue"), {});
    Main().SetBoxOverlay(Shot("Red"), nullptr, {});
    EXPECT_EQ(TakeLog("no underlay camera was set"), 1);
    EXPECT_EQ(TakeLog("no overlay camera was set"), 1);

    // The box is half the screen each way and sits in the middle, (1280 - 640) / 2 = 320 from the
    // left. The first pair is therefore not its corner, which would put it at 640, 360.
    Main().SetBoxOverlay(Shot("Red"), Shot("Blue"), {0.5f, 0.5f, 0.5f, 0.5f});
    Step();
    EXPECT_EQ(Main().attachedCamera(), Shot("Blue"));
    // The attached overlay is what the main lens draws, so it is the lens that shrinks to the box.
    EXPECT_TRUE(Near(MainLens().PixelRect(), host::Rect(320, 180, 640, 360)));
    EXPECT_TRUE(IsBlue(PixelAt(middle)));
    EXPECT_TRUE(IsRed(PixelAt({100, 100})));
    Main().RemoveSplitScreen();
    EXPECT_EQ(Main().attachedCamera(), Shot("Red")) << "the underlay takes the whole view back";
}

TEST_F(MainCameraEffectsTest, TheCursorStaysAPixelInsideTheSafeAreaAndTheBars) {
    Settings().aspectRatioEnforcement = PW::AspectRatioEnforcement::Fixed;
    Settings().wantedAspectRatio = 4.f / 3;
    StartGame();
    // The view runs from x = 160 to 1120, and one pixel inside gives 161 and 1119. There are no
    // bars above or below, so y runs from 1 to 719.
    EXPECT_EQ(Main().LimitToAspect({0, 0}), host::Vec2(161, 1));
    EXPECT_EQ(Main().LimitToAspect({1280, 720}), host::Vec2(1280 - 161, 719));
    EXPECT_EQ(Main().LimitToAspect(middle), middle);
    EXPECT_EQ(Main().GetMainGameViewOffset(), host::Vec2(160, 0));
    // Screen space has y up and the UI has y down, so the bottom left corner of the view becomes y
    // = 720.
    EXPECT_EQ(PW::MainCamera::ConvertRelativeScreenSpaceToUI({0, 0}), host::Vec2(160, 720));
    EXPECT_EQ(Main().LimitMenuToAspect({0, 10, 100, 50}), host::Rect(160, 10, 100, 50));
}

TEST_F(MainCameraEffectsTest, TapsReachTheirHotspotWhateverShapeTheWindowTakes) {
    Settings().inputMethod = PW::InputMethod::MouseAndKeyboard;
    Settings().aspectRatioEnforcement = PW::AspectRatioEnforcement::Fixed;
    Settings().wantedAspectRatio = 16.f / 9;
    // The variable counts how often the door's interaction has run, so a click that misses and one
    // that fires twice both show.
    Configure(*Managers().variablesManager, R"({ "vars": [{ "id": 1, "label": "Uses", "variableType": "Integer" }] })");
    StartGame(R"({ "name": "Door", "position": [3, 1, 0], "components": [
        { "type": "BoxShape2D", "size": [1, 2] },
        { "type": "Hotspot", "hotspotName": "Door", "useButtons": [{ "interaction": "@Door/Open" }] }],
        "children": [{ "name": "Open", "components": [{ "type": "Interaction", "actions": [
            { "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1 }] }] }] })");
    StepSeconds(0.2f);
    int uses = 0;
    // The window has bars at the sides, then no size, then bars above and below, then an exact
    // fit. The empty size in the middle must leave nothing behind that sends the next click
    // astray.
    for (const auto [width, height] :
         {std::pair(2400, 1080), std::pair(0, 0), std::pair(1080, 2400), std::pair(1280, 720)}) {
        host::Screen::Resize(width, height);
        Step(2);
        if (width == 0) continue;
        // Worked out again after each resize, because the bars and the scale move the door to
        // other pixels.
        const host::Vec2 door = ScreenPoint(*Find("Door"));
        EXPECT_TRUE(Main().GetPlayableScreenArea(false).Contains(door)) << width << "x" << height;
        Click(door);
        StepSeconds(0.3f);
        EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(1), ++uses) << width << "x" << height;
        const host::Vec2 menuCentre = PW::MainCamera::ConvertRelativeScreenSpaceToUI({0.5f, 0.5f});
        EXPECT_EQ(menuCentre, Main().GetPlayableScreenArea(false).Centre()) << "a centred menu is centred in the view";
    }
}

}  // namespace
}  // namespace cameras_tests
