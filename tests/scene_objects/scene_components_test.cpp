/*
 * Plays small scenes to check sprite fades, messages, tints, teleports, tag and visibility checks,
 * and objects shown only for certain cameras. Actions get their values assigned before they are
 * run, skipped or asked for a condition, while components are called directly and then given time
 * through the step calls. Fades are judged by the sprite's alpha, so the expected numbers follow
 * from the starting value and the time elapsed. The Ears component serves as a message receiver,
 * and the fixture registers it before a scene can name it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "actionlists/action_list.h"
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/marker.h"
#include "core/kick_starter.h"
#include "host/objects/time.h"
#include "host/render/renderer.h"
#include "persistence/visibility_data.h"
#include "scene_objects/actions/object_actions.h"
#include "scene_objects/follow_tint_map.h"
#include "scene_objects/limit_visibility.h"
#include "scene_objects/sprite_fader.h"
#include "scene_objects/tint_map.h"
#include "support/game_test.h"

namespace PW {
namespace {

/// Counts the messages that reach its object, and keeps the last argument.
class Ears : public host::Component {
public:
    // Two handlers share one name and differ in whether they take an argument. Only the second
    // writes value, so a value still at -1 shows that no argument arrived.
    static void Describe(host::Type<Ears>& type) {
        type.Operation("OnPuzzleShow", [](Ears& ears) { ++ears.heard; })
            .Operation("OnPuzzleShow", [](Ears& ears, int value) {
                ++ears.heard;
                ears.value = value;
            });
    }
    int heard = 0;
    int value = -1;
};

class SceneComponentsTest : public support::GameTest {
protected:
    SceneComponentsTest() { host::Types().Add<Ears>("Ears"); }

    // Each call starts a game, which lets a test loop over several sprites. Doubled braces come
    // out of fmt as single ones, while the plain pairs take the alpha and the flag; fmt writes a
    // bool as true or false, which is valid JSON.
    host::Ref<SpriteFader> StartWithSprite(float alpha, bool enabled = true) {
        StartGame(fmt::format(R"({{ "name": "Sprite", "components": [
            {{ "type": "SpriteRenderer", "color": [1, 1, 1, {}], "enabled": {} }}, {{ "type": "SpriteFader" }}] }})",
                              alpha, enabled));
        return Find<SpriteFader>("Sprite");
    }
    float Alpha() const { return Find<host::SpriteRenderer>("Sprite")->color.a; }
};

TEST_F(SceneComponentsTest, AFadeFromAPartialAlphaCarriesOnFromIt) {
    struct Case {
        FadeType type;
        float from, afterQuarter;
    };
    // The duration stands for the whole range from 0 to 1, and a fade that starts part-way keeps
    // that speed. From 0.5, a quarter of a second gives 0.75 fading in or 0.25 fading out.
    // Spreading the second over the remaining half would give 0.625 fading in, outside the
    // tolerance of 0.04.
    for (const auto [type, from, afterQuarter] :
         {Case{FadeType::fadeIn, 0.5f, 0.75f}, Case{FadeType::fadeOut, 0.5f, 0.25f}, Case{FadeType::fadeIn, 0.f, 0.25f},
          Case{FadeType::fadeOut, 1.f, 0.75f}}) {
        const auto fader = StartWithSprite(from);
        fader->Fade(type, 1);
        // Starting a fade must not make the alpha jump to 0 or 1; the tolerance leaves room for
        // slight progress.
        EXPECT_NEAR(Alpha(), from, 0.03f);
        StepSeconds(0.25f);
        EXPECT_NEAR(Alpha(), afterQuarter, 0.04f) << "from " << from;
        EXPECT_TRUE(fader->isFading);
        // This brings the total to 1.25 seconds, longer than a full fade, so the alpha must rest
        // exactly at its end.
        StepSeconds(1);
        EXPECT_FLOAT_EQ(Alpha(), type == FadeType::fadeIn ? 1.f : 0.f);
        EXPECT_FALSE(fader->isFading);
    }
}

TEST_F(SceneComponentsTest, AHiddenSpriteFadesInFromNothingAndAnInstantFadeEndsAtOnce) {
    const auto fader = StartWithSprite(1, false);
    EXPECT_FALSE(fader->isFading) << "a sprite never faded is not saved as fading";
    // The renderer is off, so its stored alpha of 1 does not count as a starting point: the fade
    // switches the renderer on and begins at 0.
    fader->Fade(FadeType::fadeIn, 1);
    EXPECT_TRUE(Find<host::SpriteRenderer>("Sprite")->IsEnabled());
    EXPECT_NEAR(Alpha(), 0, 0.03f);
    StepSeconds(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);

    // The fade-in is only half done here. A duration of zero replaces it and takes effect inside
    // the call.
    fader->Fade(FadeType::fadeOut, 0);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(fader->isFading);
}

TEST_F(SceneComponentsTest, AFadeResumedFromASaveContinuesFromItsAlpha) {
    const auto fader = StartWithSprite(1);
    // As the remember component restores a fade that was half-way out.
    fader->Fade(FadeType::fadeOut, 2, 0.5f);
    // Half a second of a two-second fade takes off 0.25, so 0.5 becomes 0.25. Had the fade begun
    // at the sprite's own alpha of 1, it would be at 0.75.
    StepSeconds(0.5f);
    EXPECT_NEAR(Alpha(), 0.25f, 0.04f);
}

TEST_F(SceneComponentsTest, MessagesReachTheReceiverAndOptionallyItsChildren) {
    StartGame(R"({ "name": "Puzzle", "components": [{ "type": "Ears" }],
                   "children": [{ "name": "Piece", "components": [{ "type": "Ears" }] }] })");
    const auto root = Find<Ears>("Puzzle");
    const auto piece = Find<Ears>("Puzzle/Piece");

    const auto show = ActionSendMessage::CreateNew(&root->GetObject(), "OnPuzzleShow");
    show->AssignValues(nullptr);
    show->Run();
    EXPECT_EQ(root->heard, 1);
    EXPECT_EQ(piece->heard, 0);
    EXPECT_EQ(root->value, -1) << "no argument unless asked";

    // The 7 travels as the message's argument, and the final true extends the message to the
    // children.
    const auto broadcast = ActionSendMessage::CreateNew(&root->GetObject(), "OnPuzzleShow", 7, true);
    broadcast->AssignValues(nullptr);
    broadcast->Run();
    EXPECT_EQ(piece->heard, 1);
    EXPECT_EQ(piece->value, 7);

    const auto ignored = ActionSendMessage::CreateNew(&root->GetObject(), "OnPuzzleShow", false, true);
    ignored->AssignValues(nullptr);
    ignored->Skip();
    // The 2 counts the plain send and the broadcast, which reaches the root as well as its child.
    EXPECT_EQ(root->heard, 2) << "a skip that ignores the message sends nothing";

    const auto unset = ActionSendMessage::CreateNew(nullptr, "OnPuzzleShow");
    unset->AssignValues(nullptr);
    // With no receiver, Run returns 0 and logs one message instead of sending.
    EXPECT_EQ(unset->Run(), 0);
    EXPECT_EQ(TakeLog("Cannot send message - no receiving object set!"), 1);
}

TEST_F(SceneComponentsTest, ATintIntensitySetAtOnceIsSavedAndEndsATween) {
    StartGame(R"({ "name": "Sprite", "components": [{ "type": "SpriteRenderer" },
                   { "type": "FollowTintMap", "intensity": 0.4 }] })");
    // The scene has no tint map, so this message is expected and is taken from the log without
    // checking the count.
    TakeLog("cannot find Tint Map to follow!");
    const auto follower = Find<FollowTintMap>("Sprite");
    VisibilityData data;
    follower->SaveData(data);
    EXPECT_FLOAT_EQ(data.tintIntensity, 0.4f) << "the authored intensity";

    follower->SetIntensity(1, 2);
    // Setting the intensity without a time has to end the two-second tween towards 1 as well;
    // otherwise the steps below would carry the value away from 0.2.
    follower->SetIntensity(0.2f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(follower->intensity, 0.2f) << "the tween no longer overrides it";
    follower->SaveData(data);
    EXPECT_FLOAT_EQ(data.tintIntensity, 0.2f);
}

TEST_F(SceneComponentsTest, ATeleportRelativeToTheCameraPutsTheObjectInFrontOfIt) {
    StartGame(R"({ "name": "Lamp", "position": [4, 4, 4] })");
    const auto marker = host::Object::Create("Spot")->AddComponent<Marker>();
    marker->GetObject().SetPosition({0, 0, 1});
    const auto teleport = ActionTeleport::CreateNew(Find("Lamp"), marker);
    // The marker's (0, 0, 1) is now read as an offset in the camera's own frame, so the lamp
    // should land one unit along the camera's forward direction.
    teleport->positionRelativeTo = PositionRelativeTo::RelativeToActiveCamera;
    teleport->AssignValues(nullptr);
    teleport->Run();
    const auto camera = KickStarter::CameraMainTransform();
    EXPECT_LT(glm::distance(Find("Lamp")->Position(), camera->Position() + camera->Forward()), 1e-4f);
}

TEST_F(SceneComponentsTest, ATagListMatchesWholeTagsOnly) {
    StartGame(R"({ "name": "Door", "tag": "Door" }, { "name": "Frame", "tag": "DoorFrame" })");
    const auto check = ActionTagCheck::CreateNew(Find("Door"), "Door");
    check->AssignValues(nullptr);
    EXPECT_TRUE(check->CheckCondition());
    // AssignValues puts a semicolon on both sides of the tag, so that entries are compared whole
    // and DoorFrame does not pass for Door.
    EXPECT_EQ(check->tagsToCheck, ";Door;");
    check->objectToCheck = Find("Frame");
    // The new object needs its values assigned again, which runs AssignValues on a list that
    // already has its semicolons.
    check->AssignValues(nullptr);
    EXPECT_FALSE(check->CheckCondition());
}

TEST_F(SceneComponentsTest, ASpriteFadedOutIsNotVisible) {
    const auto fader = StartWithSprite(1);
    const auto check = ActionVisibleCheck::CreateNew(&fader->GetObject());
    check->AssignValues(nullptr);
    EXPECT_TRUE(check->CheckCondition());
    // The renderer stays enabled at alpha 0, so the check has to take the alpha into account too.
    fader->Fade(FadeType::fadeOut, 0);
    EXPECT_FALSE(check->CheckCondition()) << "its renderer is still enabled";
}

}  // namespace
}  // namespace PW

namespace PW {
namespace {

TEST_F(SceneComponentsTest, AnObjectLimitedToACameraShowsOnlyWhileItIsOn) {
    // Sign and Ghost name the same camera, but Ghost negates the effect, so with either camera on
    // exactly one of them should show.
    StartGame(R"({ "name": "Near", "components": [{ "type": "GameCamera2D" }] },
        { "name": "Far", "components": [{ "type": "GameCamera2D" }] },
        { "name": "Sign", "components": [{ "type": "SpriteRenderer" }, { "type": "LimitVisibility", "limitToCameras": ["@Near"] }] },
        { "name": "Ghost", "components": [{ "type": "SpriteRenderer" },
            { "type": "LimitVisibility", "limitToCameras": ["@Near"], "negateEffect": true }] })");
    const auto mainCamera = KickStarter::mainCamera();
    const auto shown = [&](std::string_view name) { return Find<host::SpriteRenderer>(name)->IsEnabled(); };
    mainCamera->SetGameCamera(Find<_Camera>("Near"));
    Step(2);
    EXPECT_TRUE(shown("Sign"));
    EXPECT_FALSE(shown("Ghost"));
    mainCamera->SetGameCamera(Find<_Camera>("Far"));
    Step(2);
    EXPECT_FALSE(shown("Sign"));
    EXPECT_TRUE(shown("Ghost"));

    // Locked off, it is hidden once and then left to whatever shows it.
    mainCamera->SetGameCamera(Find<_Camera>("Near"));
    // With Near on, the camera limit alone would show Sign again, so its staying hidden is due to
    // the lock.
    Find<LimitVisibility>("Sign")->isLockedOff = true;
    Step(2);
    EXPECT_FALSE(shown("Sign"));
    // If the locked component hid its object on each update, the next two steps would undo this.
    Find<host::SpriteRenderer>("Sign")->SetEnabled(true);
    Step(2);
    EXPECT_TRUE(shown("Sign"));
}

TEST_F(SceneComponentsTest, ATintMapBlendsFromWhiteByIntensity) {
    StartGame(R"({ "name": "Map", "position": [0, 0, 1], "components": [{ "type": "BoxShape3D", "size": [20, 20, 0.1] },
                   { "type": "TintMap" }] })");
    const auto map = Find<TintMap>("Map");
    // A single colour makes the result independent of the exact spot sampled; the point (1, 1)
    // used below lies well inside the 20 by 20 box.
    map->tintMapTexture = host::Texture::Solid({0.2f, 0.6f, 1, 1});
    map->AssignTexture();
    struct Case {
        float intensity, red;
    };
    // Red runs from white's 1 to the texture's 0.2, so intensity 0.5 gives 1 - 0.8 * 0.5 = 0.6.
    // Intensity 2 is held at the texture's colour; unclamped it would give -0.6. The alpha is the
    // one passed in, not the texture's 1.
    for (const auto [intensity, red] : {Case{0, 1}, Case{0.5f, 0.6f}, Case{1, 0.2f}, Case{2, 0.2f}}) {
        const auto colour = map->GetColorData({1, 1}, intensity, 0.3f);
        EXPECT_NEAR(colour.r, red, 0.01f) << intensity;
        EXPECT_FLOAT_EQ(colour.a, 0.3f);
    }
}

}  // namespace
}  // namespace PW
