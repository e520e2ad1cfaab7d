/*
 * Drives the common drag and drop classes with simulated fingers, using the smallest figure, cell,
 * controller and gameplay relay that will run. The parts are tied together only by event names: a
 * figure reports its drag, the controller asks for a test of the board, and the relay notes each
 * result when it arrives a moment later. The fixture registers the types, builds a canvas of two
 * filled cells and sets the puzzle up, so each test starts from X in A and Y in B. Whether input
 * is allowed and whether a drag is on are static state, which a win or a drag in progress changes
 * for everyone.
 */
#include <fmt/format.h>

#include "core/variables_manager.h"
#include "host/ui/canvas.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/drag_drop_canvas_utils.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/drag_drop_object.h"
#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/common/drag_drop_test_gameplay.h"
#include "support/game_test.h"

namespace Puzzle_Games {
namespace {

// These strings must match the ones that Board and Relay give their bases: "ChipReset" appears in
// all three lists, and "ChipPlaced" here and in Relay. A name changed in one place alone would cut
// the link without a compile error.
const FigureEventNames chipEvents{"ChipStarted", "ChipEnded", "ChipReset", "ChipPlaced"};

/// A figure after the common pattern, as the Tag Nine tile is.
class Chip : public DraggableObject {
public:
    Chip() : DraggableObject(chipEvents) {}
    // Follows the shared input flag, so a win, which turns input off, freezes every chip at once.
    bool IsMovable() const override { return BasePuzzleController::IsInputAllowed(); }
    bool HasIndex(int cellIndex) const override { return cellIndex == _cellIndex; }
    // A figure that does not block raycasts lets the pointer find the cell beneath it.
    void SetInteractable(bool interactable) override { SetBlocksRaycasts(interactable); }
    void BeginDragLogic() override { StandardBeginDrag(); }
    void OnEndDrag(const host::ui::PointerEventData& event) override {
        // The flag passed on is true when the finger was lifted outside the puzzle. It is judged
        // by the pointer's position, not by the figure's, which is held inside the field.
        StandardEndDrag(!IsInsidePuzzleBounds(event.position));
    }
    void Reset() override;
    void NotifyObjectSet() override { StandardNotifyObjectSet(); }
};

/// A cell that swaps figures.
class Slot : public BaseHolder {
public:
    void OnDrop(const host::ui::PointerEventData& event) override {
        // A drop that yields no Chip leaves the cell as it was.
        if (const auto chip = DroppedFigure<Chip>(event)) SwapIn(*chip);
    }
    void SetHoldObject(DropObject& figure) override { Seat(figure, host::Vec3(0)); }
};

// Defined below Slot because it names that type, while Slot itself names Chip. With input off it
// does nothing, so a chip is not sent back once the puzzle is won.
void Chip::Reset() {
    if (IsMovable()) StandardReset(ParentHolder<Slot>());
}

/// Solved when the second cell holds the first chip. It notes every test that sees one chip in two cells.
class Board : public DragAndDropPuzzleController {
public:
    Board() : DragAndDropPuzzleController({"ChipStarted", "ChipEnded", "ChipReset", "ChipTest", "ChipTested"}) {}
    bool GetPuzzleStatus() override {
        // Cells are read by index without a check, so the field must have at least two. An empty
        // second cell counts as unsolved.
        const auto first = _holders[0]->GetHoldObject(), second = _holders[1]->GetHoldObject();
        if (first && first == second) ++doubles;
        return second && second->GetObject().Name() == "X";
    }
    // Counted apart from the results, because one swap can bring several successful tests but must
    // win only once.
    void OnPuzzleWon() override { ++wins; }
    int doubles = 0;
    int wins = 0;
};

class Relay : public TestGameplayBase {
public:
    Relay() : TestGameplayBase({"ChipTest", "ChipTested", "ChipReset", "ChipPlaced"}) {}
    std::vector<bool> results;

protected:
    // Keeps the results in order of arrival, so a test can compare the whole sequence.
    void TestResultAction(bool isSucceeded) override { results.push_back(isSucceeded); }
};

/// Two cells, A holding chip X and B holding chip Y.
class DragDropTest : public support::GameTest {
protected:
    DragDropTest() {
        // The types must be registered before StartGame, since the scene text refers to them by
        // these names.
        host::Types().Add<Chip>("Test.Chip").Add<Slot>("Test.Slot").Add<Board>("Test.Board").Add<Relay>("Test.Relay");
        // Both flags are static and outlast a fixture, so they are put back before the scene
        // starts.
        BasePuzzleController::SetIsInputAllowed(true);
        DragAndDropPuzzleController::SetIsDragging(false);
        // The doubled braces are literal braces to fmt; only the single pairs take the name, the x
        // position and the chip's name.
        const auto cell = [](std::string_view name, float x, std::string_view chip) {
            return fmt::format(R"({{ "name": "{}", "components": [
                {{ "type": "ui.RectTransform", "anchoredPosition": [{}, 0], "sizeDelta": [80, 80] }},
                {{ "type": "ui.Image", "color": "#404040" }}, {{ "type": "Test.Slot" }} ],
                "children": [{{ "name": "{}", "components": [
                    {{ "type": "ui.RectTransform", "sizeDelta": [60, 60] }}, {{ "type": "ui.Image" }},
                    {{ "type": "ui.CanvasGroup" }}, {{ "type": "Test.Chip" }} ] }}] }})",
                               name, x, chip);
        };
        // The sorting order of 3 matters to the test of a lifted figure, which expects one more
        // than it. A comes before B, which makes them holders 0 and 1.
        StartGame(fmt::format(R"(
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}, {{ "type": "Assets.Scripts.Events.EventBus" }}] }},
            {{ "name": "Canvas", "components": [
                {{ "type": "ui.RectTransform", "sizeDelta": [640, 360] }}, {{ "type": "ui.Canvas", "sortingOrder": 3 }},
                {{ "type": "ui.CanvasScaler", "referenceResolution": [640, 360] }},
                {{ "type": "Test.Board", "_gameFieldPanel": "@Canvas/Field", "puzzleRectTransform": "@Canvas/Field" }},
                {{ "type": "Test.Relay" }} ],
              "children": [{{ "name": "Field", "components": [{{ "type": "ui.RectTransform", "sizeDelta": [400, 200] }}],
                              "children": [{}, {}] }}] }})",
                              cell("A", -100, "X"), cell("B", 100, "Y")));
        board = Find<Board>("Canvas");
        relay = Find<Relay>("Canvas");
        board->SetUpPuzzle();
    }

    host::Vec2 At(std::string_view path) const { return ScreenPoint(*Find(path)); }
    // Looks the chip up by name alone, because a swap changes its parent and with it its path.
    std::string CellOf(std::string_view chip) const { return host::Object::Find(chip)->Parent()->Name(); }

    host::Ref<Board> board;
    host::Ref<Relay> relay;
};

TEST_F(DragDropTest, ASwapTestsTwiceWithoutCountingTheOccupantTwiceAndWinsOnce) {
    // Y is dropped on A, so X has to move to B, which is the winning position.
    Drag(At("Canvas/Field/B/Y"), At("Canvas/Field/A"));
    EXPECT_EQ(CellOf("X"), "B");
    EXPECT_EQ(CellOf("Y"), "A");
    EXPECT_EQ(board->doubles, 0);
    EXPECT_EQ(board->wins, 1);
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed());
    // Input is off, so the winning drag never ends: its figure stays lifted until the next show.
    EXPECT_TRUE(DragAndDropPuzzleController::IsDragging());
    EXPECT_TRUE(host::Object::Find("Y")->GetComponent<host::ui::Canvas>());

    EXPECT_EQ(relay->results, (std::vector{false})) << "results come a moment after their tests";
    StepSeconds(0.3f);
    // The pick-up's test, then one for each holder that the swap filled.
    EXPECT_EQ(relay->results, (std::vector{false, true, true}));

    // Setting up again must clear the drag that the win left open, as well as turn input back on.
    board->SetUpPuzzle();
    EXPECT_FALSE(DragAndDropPuzzleController::IsDragging());
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed()) << "no win variable is set, so the puzzle is playable";
}

TEST_F(DragDropTest, AFigureReleasedOutsideThePuzzleGoesBackAndTheNextDragStartsAfresh) {
    const host::Vec2 home = At("Canvas/Field/A/X");
    // The field covers x 240 to 1040 and y 160 to 560 in pixels, so this point is outside it both
    // ways.
    Drag(home, {1270, 710});
    EXPECT_LT(glm::distance(At("Canvas/Field/A/X"), home), 1);
    EXPECT_EQ(board->_holders[0]->GetHoldObject()->GetObject().Name(), "X");
    EXPECT_FALSE(DragAndDropPuzzleController::IsDragging());
    // The Canvas that lifts a figure exists only during the drag and must be gone after it.
    EXPECT_FALSE(host::Object::Find("X")->GetComponent<host::ui::Canvas>());
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
}

TEST_F(DragDropTest, ADraggedFigureStaysInsideThePuzzleAndAboveTheRest) {
    FingerDown(At("Canvas/Field/A/X"));
    FingerMove(At("Canvas/Field/A/X") + host::Vec2(30, 0));
    const auto lifted = host::Object::Find("X")->GetComponent<host::ui::Canvas>();
    ASSERT_TRUE(lifted);
    EXPECT_TRUE(lifted->overrideSorting);
    // One above the sorting order of 3 that the scene gives the main canvas.
    EXPECT_EQ(lifted->sortingOrder, 4);
    // The chip stops at the field's corner: 640 + 200 * 2 = 1040 and 360 + 100 * 2 = 560. Its
    // centre is what is held inside, not its edges.
    FingerMove({1270, 710});
    // The field is 400 by 200 units about the middle of a 1280 by 720 screen, at two pixels a unit.
    EXPECT_LT(glm::distance(At("Canvas/Field/A/X"), host::Vec2(1040, 560)), 1);
    // Ends the drag before the fixture goes away.
    FingerUp({1270, 710});
    Step();
}

}  // namespace
}  // namespace Puzzle_Games
