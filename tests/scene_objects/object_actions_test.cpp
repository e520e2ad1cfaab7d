/*
 * Runs scene actions directly on small scenes and checks what they did to objects, parents,
 * materials, renderers and global variables. The shared Run helper assigns an action's values and
 * then runs it once, with no action list around it. The condition check is handled apart, since it
 * is asked for an answer instead of being run. Effects are checked straight after the run, except
 * that a removal is given two steps first.
 */
#include <gmock/gmock.h>

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/content/content.h"
#include "host/render/mesh.h"
#include "host/render/renderer.h"
#include "scene_objects/actions/moveable_actions.h"
#include "scene_objects/actions/object_actions.h"
#include "support/game_test.h"

namespace PW {
namespace {

class ObjectActionsTest : public support::GameTest {
protected:
    template <class T>
    static void Run(const std::shared_ptr<T>& action) {
        // Values have to be assigned before the run that uses them. The result of Run is dropped,
        // so a test sees only what one run achieves.
        action->AssignValues(nullptr);
        action->Run();
    }
};

TEST_F(ObjectActionsTest, AddingAndRemovingObjects) {
    WriteFile("resources/crate.json", R"({ "name": "Crate", "position": [1, 2, 0] })");
    StartGame(R"({ "name": "Barrel" })");
    const auto crate = host::Resources::Load<host::Object>("crate");
    ASSERT_TRUE(crate);
    Run(ActionInstantiate::CreateNew_Add(crate.Get()));
    // The scene text names only Barrel; the position checked below is the one written in the
    // crate's file.
    const auto copy = host::Object::Find("Crate");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Position(), host::Vec3(1, 2, 0));

    Run(ActionInstantiate::CreateNew_Remove(Find("Barrel")));
    // Two steps pass before the lookup, so the test does not depend on the removal being complete
    // when Run returns.
    Step(2);
    EXPECT_FALSE(host::Object::Find("Barrel"));
}

TEST_F(ObjectActionsTest, ParentingTakesAForwardDirectionForTheRotation) {
    StartGame(R"({ "name": "Hand", "position": [3, 0, 0] }, { "name": "Cup" })");
    const auto parent = ActionParent::CreateNew_SetParent(Find("Cup"), Find("Hand"));
    parent->setPosition = parent->setRotation = true;
    parent->newPosition = {0, 1, 0};
    // This is a direction to face, not a set of angles. Read as Euler angles it would be a turn of
    // one degree and leave the cup facing almost as before.
    parent->newRotation = {1, 0, 0};
    Run(parent);
    const auto cup = Find("Cup");
    EXPECT_EQ(cup->Parent().Get(), Find("Hand").Get());
    // The new position is local to the new parent: the unturned hand at (3, 0, 0) plus (0, 1, 0)
    // gives (3, 1, 0).
    EXPECT_LT(glm::distance(cup->Position(), host::Vec3(3, 1, 0)), 1e-5f);
    EXPECT_LT(glm::distance(cup->Forward(), host::Vec3(1, 0, 0)), 1e-5f);
    Run(ActionParent::CreateNew_ClearParent(cup));
    EXPECT_FALSE(cup->Parent());
}

TEST_F(ObjectActionsTest, AMaterialIsSwappedOnlyWithinTheList) {
    StartGame(R"({ "name": "Vase", "components": [{ "type": "MeshRenderer" }] })");
    const auto renderer = Find<host::MeshRenderer>("Vase");
    renderer->materials = {std::make_shared<host::Material>()};
    const auto glaze = std::make_shared<host::Material>();
    // The list has one entry, so 0 is the only valid index, and 3 must not be clamped onto it.
    Run(ActionChangeMaterial::CreateNew(Find("Vase"), glaze, 3));
    EXPECT_NE(renderer->materials.front(), glaze);
    Run(ActionChangeMaterial::CreateNew(Find("Vase"), glaze, 0));
    EXPECT_EQ(renderer->materials.front(), glaze);
}

TEST_F(ObjectActionsTest, HidingAnObjectAndItsChildren) {
    StartGame(R"({ "name": "Lamp", "components": [{ "type": "SpriteRenderer" }],
                   "children": [{ "name": "Glow", "components": [{ "type": "SpriteRenderer" }] }] })");
    Run(ActionVisible::CreateNew(Find("Lamp"), ActionVisible::VisState::Invisible));
    EXPECT_FALSE(Find<host::SpriteRenderer>("Lamp")->IsEnabled());
    // Without the last argument only the object's own renderer is switched off; the child follows
    // when the next run passes true.
    EXPECT_TRUE(Find<host::SpriteRenderer>("Lamp/Glow")->IsEnabled());
    Run(ActionVisible::CreateNew(Find("Lamp"), ActionVisible::VisState::Invisible, true));
    EXPECT_FALSE(Find<host::SpriteRenderer>("Lamp/Glow")->IsEnabled());
    // This check is about the object being there, not about it showing, so the hidden lamp still
    // passes.
    const auto present = ActionObjectCheck::CreateNew(Find("Lamp"));
    present->AssignValues(nullptr);
    EXPECT_TRUE(present->CheckCondition());
}

TEST_F(ObjectActionsTest, RecordingATransformIntoAVariable) {
    Configure(*Managers().variablesManager, R"({ "vars": [{ "id": 4, "label": "Spot", "variableType": "Vector3" }] })");
    StartGame(R"({ "name": "Table", "position": [2, 0, 0], "children": [{ "name": "Key", "position": [0, 1, 0] }] })");
    struct Case {
        bool world;
        host::Vec3 expected;
    };
    // The key sits at (0, 1, 0) under an unturned table at (2, 0, 0), which makes (2, 1, 0) in
    // world space. Both cases write variable 4, so the second also shows that an earlier value is
    // replaced.
    for (const auto [world, expected] : {Case{true, {2, 1, 0}}, Case{false, {0, 1, 0}}}) {
        Run(ActionTransformRecord::CreateNew(Find("Table/Key"), TransformRecordType::Position, world,
                                             VariableLocation::Global, 4));
        EXPECT_EQ(GlobalVariables::GetVector3Value(4), expected) << world;
    }
}

}  // namespace
}  // namespace PW
