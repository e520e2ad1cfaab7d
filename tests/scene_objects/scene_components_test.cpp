#include <fmt/format.h>
#include <gmock/gmock.h>

#include "actionlists/action_list.h"
#include "host/objects/time.h"
#include "host/render/renderer.h"
#include "persistence/visibility_data.h"
#include "scene_objects/actions/object_actions.h"
#include "scene_objects/follow_tint_map.h"
#include "scene_objects/sprite_fader.h"
#include "support/game_test.h"

namespace PW {
namespace {

/// Counts the messages that reach its object, and keeps the last argument.
class Ears : public host::Component {
public:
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
    for (const auto [type, from, afterQuarter] :
         {Case{FadeType::fadeIn, 0.5f, 0.75f}, Case{FadeType::fadeOut, 0.5f, 0.25f}, Case{FadeType::fadeIn, 0.f, 0.25f},
          Case{FadeType::fadeOut, 1.f, 0.75f}}) {
        const auto fader = StartWithSprite(from);
        fader->Fade(type, 1);
        EXPECT_NEAR(Alpha(), from, 0.03f);
        StepSeconds(0.25f);
        EXPECT_NEAR(Alpha(), afterQuarter, 0.04f) << "from " << from;
        EXPECT_TRUE(fader->isFading);
        StepSeconds(1);
        EXPECT_FLOAT_EQ(Alpha(), type == FadeType::fadeIn ? 1.f : 0.f);
        EXPECT_FALSE(fader->isFading);
    }
}

TEST_F(SceneComponentsTest, AHiddenSpriteFadesInFromNothingAndAnInstantFadeEndsAtOnce) {
    const auto fader = StartWithSprite(1, false);
    EXPECT_FALSE(fader->isFading) << "a sprite never faded is not saved as fading";
    fader->Fade(FadeType::fadeIn, 1);
    EXPECT_TRUE(Find<host::SpriteRenderer>("Sprite")->IsEnabled());
    EXPECT_NEAR(Alpha(), 0, 0.03f);
    StepSeconds(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);

    fader->Fade(FadeType::fadeOut, 0);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(fader->isFading);
}

TEST_F(SceneComponentsTest, AFadeResumedFromASaveContinuesFromItsAlpha) {
    const auto fader = StartWithSprite(1);
    // As the remember component restores a fade that was half-way out.
    fader->Fade(FadeType::fadeOut, 2, 0.5f);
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

    const auto broadcast = ActionSendMessage::CreateNew(&root->GetObject(), "OnPuzzleShow", 7, true);
    broadcast->AssignValues(nullptr);
    broadcast->Run();
    EXPECT_EQ(piece->heard, 1);
    EXPECT_EQ(piece->value, 7);

    const auto ignored = ActionSendMessage::CreateNew(&root->GetObject(), "OnPuzzleShow", false, true);
    ignored->AssignValues(nullptr);
    ignored->Skip();
    EXPECT_EQ(root->heard, 2) << "a skip that ignores the message sends nothing";

    const auto unset = ActionSendMessage::CreateNew(nullptr, "OnPuzzleShow");
    unset->AssignValues(nullptr);
    EXPECT_EQ(unset->Run(), 0);
    EXPECT_EQ(TakeLog("Cannot send message - no receiving object set!"), 1);
}

TEST_F(SceneComponentsTest, ATintIntensitySetAtOnceIsSavedAndEndsATween) {
    StartGame(R"({ "name": "Sprite", "components": [{ "type": "SpriteRenderer" },
                   { "type": "FollowTintMap", "intensity": 0.4 }] })");
    TakeLog("cannot find Tint Map to follow!");
    const auto follower = Find<FollowTintMap>("Sprite");
    VisibilityData data;
    follower->SaveData(data);
    EXPECT_FLOAT_EQ(data.tintIntensity, 0.4f) << "the authored intensity";

    follower->SetIntensity(1, 2);
    follower->SetIntensity(0.2f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(follower->intensity, 0.2f) << "the tween no longer overrides it";
    follower->SaveData(data);
    EXPECT_FLOAT_EQ(data.tintIntensity, 0.2f);
}

}  // namespace
}  // namespace PW
