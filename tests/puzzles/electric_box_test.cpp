/*
 * Plays the electric box puzzle in a running scene, by dragging fuses between holders and reading
 * the variable that a solved box sets. Small helpers write the scene text from the inside out:
 * wires go into terminals, terminals and fuses into holders, and holders into the field. The
 * puzzle has to be shown before it can be played, and a drag is followed by a short wait. A fuse
 * becomes a child of the holder it lands in, so its path changes with every move.
 */
#include <fmt/format.h>

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/electric_box/electric_box_puzzle_controller.h"
#include "puzzles/electric_box/fuse.h"
#include "puzzles/electric_box/fuse_holder.h"
#include "support/game_test.h"

namespace Puzzle_Games::Electric_Box::Scripts {
namespace {

/// Current runs Start -> A -> B -> End. A's top is also wired to a decoy, so a fuse in the decoy
/// lights nothing. Fuses sit in Start, Decoy and B; A is empty. A spare fuse waits off the field.
class ElectricBoxTest : public support::GameTest {
protected:
    ElectricBoxTest() {
        // The label must equal the controller's "PuzzleWonVariableName", and the id is the one
        // that Fixed reads.
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 0, "label": "Box fixed", "variableType": "Boolean" }] })");
        // Static flags that a solved box or an open drag in an earlier test may have left changed.
        BasePuzzleController::SetIsInputAllowed(true);
        DragAndDropPuzzleController::SetIsDragging(false);
        // The order of the holders counts: A comes before End, and both are empty, so A is the
        // first empty holder and gets the spare fuse. The texts from the helpers are arguments, so
        // fmt does not read their braces again.
        StartGame(fmt::format(R"(
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}, {{ "type": "Assets.Scripts.Events.EventBus" }}] }},
            {{ "name": "Box", "components": [{{ "type": "Puzzle_Games.PuzzleMessageRouter" }}], "children": [
              {{ "name": "Canvas", "components": [
                  {{ "type": "ui.RectTransform", "sizeDelta": [640, 360] }}, {{ "type": "ui.Canvas" }},
                  {{ "type": "ui.CanvasScaler", "referenceResolution": [640, 360] }},
                  {{ "type": "Puzzle_Games.Electric_Box.Scripts.ElectricBoxPuzzleController", "PuzzleWonVariableName": "Box fixed",
                     "_gameFieldPanel": "@Box/Canvas/Field", "puzzleRectTransform": "@Box/Canvas/Field",
                     "_startNode": "@Box/Canvas/Field/Start", "_additionalFuse": "@Box/Canvas/Spare" }},
                  {{ "type": "Puzzle_Games.Electric_Box.Scripts.ElectricBoxTestGameplay" }} ],
                "children": [
                  {{ "name": "Field", "components": [{{ "type": "ui.RectTransform", "sizeDelta": [600, 240] }}], "children": [
                      {}, {}, {}, {}, {} ] }},
                  {} ] }} ] }})",
                              Holder("Start", -240, 0, R"({ "fuseHolderType": "Start" })", Wire("A"), true),
                              Holder("A", -120, 0, Terminal("Transit", Wire("Decoy")), Wire("B"), false),
                              Holder("Decoy", -120, 90, Terminal("Transit", ""), R"({})", true),
                              Holder("B", 0, 0, Terminal("Transit", ""), Wire("End"), true),
                              Holder("End", 120, 0, Terminal("End", Wire("End")), R"({})", false),
                              Fuse("Spare", 250, -130)));
    }

    // Holder recognises a wire by how this text begins, so the opening brace, the space and the
    // first key must stay as they are.
    static std::string Wire(std::string_view to) {
        return fmt::format(R"({{ "fuseHolder": "@Box/Canvas/Field/{}", "fuseConnectionSide": "Top" }})", to);
    }
    // With no wires the list is empty, which makes a terminal that current can enter but not
    // leave.
    static std::string Terminal(std::string_view type, std::string_view wires) {
        return fmt::format(R"({{ "fuseHolderType": "{}", "connections": [{}] }})", type, wires);
    }
    static std::string Fuse(std::string_view name, float x, float y) {
        return fmt::format(R"({{ "name": "{}", "components": [
            {{ "type": "ui.RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [40, 60] }},
            {{ "type": "ui.Image", "color": "#d0a000" }}, {{ "type": "ui.CanvasGroup" }},
            {{ "type": "Puzzle_Games.Electric_Box.Scripts.Fuse", "_originalImage": "@." }} ] }})",
                           name, x, y);
    }
    // Places a holder with its two terminals, top first. A fuse put in it is named after it, so
    // Decoy starts with "DecoyFuse", and the paths in the tests rely on that.
    static std::string Holder(std::string_view name, float x, float y, std::string_view top,
                              std::string_view bottomWires, bool withFuse) {
        // The bottom may be given as a bare wire, which is wrapped in a Transit terminal, or as a
        // finished terminal, which is used unchanged. Wire("B") is wrapped, while {} for End and
        // Decoy is not.
        const std::string bottom =
            bottomWires.starts_with("{ \"fuseHolder\"") ? Terminal("Transit", bottomWires) : std::string(bottomWires);
        return fmt::format(R"({{ "name": "{}", "components": [
            {{ "type": "ui.RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [70, 80] }},
            {{ "type": "ui.Image", "color": "#404040" }},
            {{ "type": "Puzzle_Games.Electric_Box.Scripts.FuseHolder", "fuseConnectors": [{}, {}] }} ],
            "children": [{}] }})",
                           name, x, y, top, bottom, withFuse ? Fuse(std::string(name) + "Fuse", 0, 0) : "");
    }

    host::Ref<ElectricBoxPuzzleController> Controller() const {
        return Find<ElectricBoxPuzzleController>("Box/Canvas");
    }
    // The message goes to the root object, because that is where the message router sits.
    void Show() const { host::CallOperation(*Find("Box"), "ShowPuzzle"); }
    static bool Fixed() { return PW::GlobalVariables::GetBooleanValue(0); }
    void Move(std::string_view fuse, std::string_view holder) {
        Drag(ScreenPoint(*Find(fuse)), ScreenPoint(*Find(holder)));
        // Gives whatever follows a drop after a delay time to run before the test looks.
        StepSeconds(0.5f);
    }
    std::string HolderOf(std::string_view fuse) const { return Find(fuse)->Parent()->Name(); }
};

TEST_F(ElectricBoxTest, FillingTheGapOnThePathLightsTheBox) {
    Show();
    EXPECT_FALSE(Controller()->GetPuzzleStatus());
    // Start and B already have fuses, so A is the only gap. The decoy loses its fuse, which does
    // not matter as it is off the path.
    Move("Box/Canvas/Field/Decoy/DecoyFuse", "Box/Canvas/Field/A");
    EXPECT_EQ(HolderOf("DecoyFuse"), "A");
    EXPECT_TRUE(Fixed());
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed()) << "a solved box takes no more moves";
}

TEST_F(ElectricBoxTest, AFuseTakenFromThePathToTheGapLightsNothing) {
    Show();
    // Fills A but empties B. Current now enters B at its top, which has no wires, and stops there.
    Move("Box/Canvas/Field/B/BFuse", "Box/Canvas/Field/A");
    EXPECT_EQ(HolderOf("BFuse"), "A");
    EXPECT_FALSE(Fixed());
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());

    // Onto an occupied holder, the two fuses change places; B is still empty.
    Move("Box/Canvas/Field/Decoy/DecoyFuse", "Box/Canvas/Field/A");
    EXPECT_EQ(HolderOf("DecoyFuse"), "A");
    EXPECT_EQ(HolderOf("BFuse"), "Decoy");
    EXPECT_FALSE(Fixed());

    // BFuse is now found under Decoy, where the exchange put it. With it back in B the path is
    // whole.
    Move("Box/Canvas/Field/Decoy/BFuse", "Box/Canvas/Field/B");
    EXPECT_TRUE(Fixed());
}

TEST_F(ElectricBoxTest, TheSpareFuseGoesIntoTheFirstEmptyHolderOnce) {
    // Asked before the puzzle is shown, the controller logs one message and leaves the spare where
    // it is.
    Controller()->SetUpAdditionalObject();
    EXPECT_EQ(TakeLog("once the puzzle has been shown"), 1);
    EXPECT_EQ(HolderOf("Spare"), "Canvas");
    Find("Box/Canvas/Spare")->SetActive(false);

    Show();
    Controller()->SetUpAdditionalObject();
    EXPECT_EQ(HolderOf("Spare"), "A");
    EXPECT_TRUE(Find("Box/Canvas/Field/A/Spare")->IsActive()) << "a spare hidden until it is brought is shown";
    // The three fuses that start in holders, and the spare.
    EXPECT_EQ(Controller()->figureObjects.size(), 4U);
    StepSeconds(0.5f);
    EXPECT_TRUE(Fixed());

    // A second request must not list the spare twice; it logs a message and changes nothing.
    Controller()->SetUpAdditionalObject();
    EXPECT_EQ(TakeLog("already in the box"), 1);
    EXPECT_EQ(Controller()->figureObjects.size(), 4U);
}

TEST_F(ElectricBoxTest, ABoxHiddenMidDragIsPlayableWhenShownAgain) {
    Show();
    const host::Vec2 from = ScreenPoint(*Find("Box/Canvas/Field/Decoy/DecoyFuse"));
    FingerDown(from);
    // Ten steps of 12 pixels make 120 pixels, or 60 units. From the decoy's height of 90 that ends
    // at 150, beyond the field's upper edge at 120.
    for (int i = 1; i <= 10; ++i) FingerMove(from + host::Vec2(0, 12.f * i));
    // The finger is still down here, so its release reaches a puzzle that is already hidden.
    host::CallOperation(*Find("Box"), "HidePuzzle");
    FingerUp(from + host::Vec2(0, 120));
    Step();
    EXPECT_EQ(HolderOf("DecoyFuse"), "Decoy") << "let go outside the box, it goes back";
    // Another puzzle may have ended with input off.
    BasePuzzleController::SetIsInputAllowed(false);
    Show();
    // Works only if showing the box turned input on again and the interrupted drag is over.
    Move("Box/Canvas/Field/Decoy/DecoyFuse", "Box/Canvas/Field/A");
    EXPECT_TRUE(Fixed());
}

}  // namespace
}  // namespace Puzzle_Games::Electric_Box::Scripts
