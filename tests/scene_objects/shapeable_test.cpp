/*
 * Drives a face's blend shapes by direct key changes, by an action and by a timeline mixer, and
 * reads the resulting weights back from the mesh renderer. The fixture builds the renderer and its
 * key groups afresh for each test. A change shows in the weights once the game has stepped, so the
 * tests step before they read. The last test needs no game and checks only the identifier a new
 * group picks.
 */
#include <gmock/gmock.h>

#include <array>

#include "core/enums.h"
#include "core/identifiers.h"
#include "host/render/mesh.h"
#include "scene_objects/actions/object_actions.h"
#include "scene_objects/shapeable.h"
#include "scene_objects/shapeable_track.h"
#include "support/game_test.h"

namespace PW {
namespace {

class ShapeableTest : public support::GameTest {
protected:
    /// A face with blend shapes 0..3: a group 0 of keys 1, 2 and 3 on shapes 0..2, and a group 1 of key 0 on shape 3.
    void SetUp() override {
        StartGame();
        const auto object = host::Object::Create("Face");
        renderer = object->AddComponent<host::MeshRenderer>();
        renderer->mesh = std::make_shared<host::Mesh>();
        renderer->mesh->blendShapes.resize(4);
        // The object stays inactive while its component is added and filled, and is activated once
        // both groups are in place.
        object->SetActive(false);
        shapeable = object->AddComponent<Shapeable>();
        for (const int groupID : {0, 1}) {
            auto group = std::make_shared<ShapeGroup>();
            group->ID = groupID;
            for (const int keyID : groupID == 0 ? std::vector{1, 2, 3} : std::vector{0}) {
                auto key = std::make_shared<ShapeKey>();
                key->ID = keyID;
                // Keys 1, 2 and 3 drive shapes 0, 1 and 2, so a mix-up of identifier and shape
                // index would show in the weights.
                key->index = groupID == 0 ? keyID - 1 : 3;
                group->shapeKeys.push_back(key);
            }
            shapeable->shapeGroups.push_back(group);
        }
        object->SetActive(true);
    }
    float Weight(int shape) const { return renderer->GetBlendShapeWeight(shape); }

    host::Ref<host::MeshRenderer> renderer;
    host::Ref<Shapeable> shapeable;
};

TEST_F(ShapeableTest, ActivatingAKeyFadesItInAndTheRestOfItsGroupOut) {
    shapeable->SetActiveKey(0, 1, 80, 0);
    Step();
    EXPECT_FLOAT_EQ(Weight(0), 80);

    shapeable->SetActiveKey(0, 2, 100, 1, MoveMethod::Linear);
    EXPECT_EQ(shapeable->GetGroup(0)->GetActiveKeyID(), 2) << "at once";
    // Half of a one-second fade: 80 has fallen to 40 and 0 has risen to 50. The margin of 3 allows
    // for whole frames.
    StepSeconds(0.5f);
    EXPECT_NEAR(Weight(0), 40, 3);
    EXPECT_NEAR(Weight(1), 50, 3);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Weight(0), 0);
    EXPECT_FLOAT_EQ(Weight(1), 100);

    shapeable->SetActiveKey(0, 3, 100, -1);
    Step();
    EXPECT_FLOAT_EQ(Weight(1), 100) << "a negative time changes nothing";

    const auto disable = ActionBlendShape::CreateNew_DisableAllKeys(shapeable, 0, 2);
    disable->AssignValues(nullptr);
    disable->Skip();
    Step();
    EXPECT_FLOAT_EQ(Weight(1), 0) << "a skip ends the fade";
    EXPECT_EQ(shapeable->GetGroup(0)->GetActiveKeyID(), -1);
}

TEST_F(ShapeableTest, AChangeWithNoTimeIsAlreadyOver) {
    shapeable->Change(3, 150, 0);
    Step();
    EXPECT_FLOAT_EQ(Weight(3), 100) << "clamped, and finite";
}

TEST_F(ShapeableTest, TheTimelineHoldsTheGroupsItTakesAndGivesEveryOneBack) {
    ShapeableMixer mixer;
    std::array<ShapeablePlayableBehaviour, 2> shots;
    shots[0].groupID = 1;
    shots[0].keyID = 0;
    shots[1].groupID = 0;
    shots[1].keyID = 2;
    // Each call is a frame with a single clip, so the second no longer mentions group 1, which
    // must still keep its weight of 50.
    const auto play = [&](ShapeablePlayableBehaviour& shot, float weight) {
        const host::ClipInput input{nullptr, &shot, weight, 0, 1, true};
        mixer.ProcessFrame({&input, 1}, &shapeable->GetObject());
    };
    play(shots[0], 0.5f);
    play(shots[1], 1);
    Step();
    EXPECT_FLOAT_EQ(Weight(3), 50);
    EXPECT_FLOAT_EQ(Weight(1), 100);

    // These changes are held back rather than lost: 20 and 30 appear once the mixer stops.
    shapeable->SetActiveKey(1, 0, 20, 0);
    shapeable->SetActiveKey(0, 1, 30, 0);
    Step();
    EXPECT_FLOAT_EQ(Weight(3), 50) << "held by the timeline";
    mixer.OnStop();
    Step();
    EXPECT_FLOAT_EQ(Weight(3), 20) << "both groups are free again";
    EXPECT_FLOAT_EQ(Weight(0), 30);
}

// The taken identifiers are out of order, so the last one plus one would give 2, which is in use.
TEST(ShapeIdentifiers, ANewOneIsTheSmallestUnused) { EXPECT_EQ(ShapeGroup(std::vector{0, 2, 1}).ID, 3); }

}  // namespace
}  // namespace PW
