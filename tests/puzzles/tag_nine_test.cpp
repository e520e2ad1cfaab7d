/*
 * Plays the number field with finger drags on a canvas and follows the tiles by the cell that is
 * their parent. A drop in a cell moves the tile there, or swaps it with the tile it finds, and the
 * field is then tested: the middle row and the middle column must both be full and add up to 9.
 * The controller's status is true at once, while the variable is set a moment later, so tests step
 * before they read Solved. Show has to come before a drag or the extra tile.
 */
#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/render/texture.h"
#include "host/ui/graphic.h"
#include "interaction/input_system_integration.h"
#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/tag_nine/tag_nine_puzzle_controller.h"
#include "puzzles/tag_nine/tile.h"
#include "support/game_test.h"

namespace {

using Puzzle_Games::BasePuzzleController;
using Puzzle_Games::DragAndDropPuzzleController;

/// A field of 100-unit cells, numbered row by row from the top left, with the tiles
///     6 1 7
///     2 5 4
///     8 3 .
/// and a 9 to add. Swapping the 5 and the 3 makes the middle row 2 3 4 and the middle column 1 3 5.
class TagNineTest : public support::GameTest {
protected:
    TagNineTest() {
        // The file names matter, as SpriteOf reads them back as the sprite names tile and goal.
        WriteImage("tile.svg", 90, 90, "#c08040");
        WriteImage("goal.svg", 90, 90, "#40c040");
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 0, "label": "Tag Nine solved", "variableType": "Boolean" }] })");
        // Listed row by row, with 0 for the empty cell, which is Cell8.
        const int numbers[] = {6, 1, 7, 2, 5, 4, 8, 3, 0};
        std::string cells;
        for (int cell = 0; cell < 9; ++cell) {
            const int number = numbers[cell];
            // Cells are 100 apart around the middle, with y pointing up: cell 0 is at -100, 100
            // and cell 5, with 5 % 3 = 2 and 5 / 3 = 1, at 100, 0.
            cells += fmt::format(R"({}{{ "name": "Cell{}", "children": [{}], "components": [
                {{ "type": "ui.RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [100, 100] }},
                {{ "type": "ui.Image", "color": "#303030" }}, {{ "type": "Puzzle_Games.Tag_Nine.Scripts.TileHolder" }} ] }})",
                                 cell ? "," : "", cell, number ? Tile(number, "") : "", (cell % 3 - 1) * 100,
                                 (1 - cell / 3) * 100);
        }
        // The 9 waits inactive under Spare, outside the field, until the controller is told to add
        // it.
        StartGame(fmt::format(R"(
            {{ "name": "Bus", "components": [{{ "type": "Assets.Scripts.Events.EventBus" }}] }},
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}] }},
            {{ "name": "Puzzle", "components": [
                {{ "type": "ui.RectTransform", "sizeDelta": [1280, 720] }}, {{ "type": "ui.Canvas" }},
                {{ "type": "Puzzle_Games.PuzzleMessageRouter" }},
                {{ "type": "Puzzle_Games.Tag_Nine.Scripts.TagNinePuzzleController",
                   "PuzzleWonVariableName": "Tag Nine solved", "_gameFieldPanel": "@Puzzle/Field",
                   "puzzleRectTransform": "@Puzzle/Field", "_additionalTile": "@Puzzle/Spare/T9" }},
                {{ "type": "Puzzle_Games.Tag_Nine.Scripts.TagNineTestGameplay" }} ],
              "children": [
                {{ "name": "Field", "children": [{}],
                   "components": [{{ "type": "ui.RectTransform", "sizeDelta": [300, 300] }}] }},
                {{ "name": "Spare", "children": [{}], "components": [{{ "type": "ui.RectTransform" }}] }} ] }})",
                              cells, Tile(9, R"("active": false,)")));
    }

    // The extra text goes between the name and the components, so it has to end with a comma.
    static std::string Tile(int number, std::string_view more) {
        return fmt::format(R"({{ "name": "T{0}", {1} "components": [
            {{ "type": "ui.RectTransform", "sizeDelta": [90, 90] }}, {{ "type": "ui.Image", "sprite": "tile.svg" }},
            {{ "type": "ui.CanvasGroup" }},
            {{ "type": "Puzzle_Games.Tag_Nine.Scripts.Tile", "_numberValue": {0}, "_originalImage": "@.",
               "_originalSprite": "tile.svg", "_goalSprite": "goal.svg" }} ] }})",
                           number, more);
    }

    void Show() { host::CallOperation(*Find("Puzzle"), "ShowPuzzle"); }
    // Looked up by bare name, because a tile's path changes when it moves to another cell. Cells
    // stay in place and are found by path.
    host::Vec2 At(std::string_view object) const { return ScreenPoint(*host::Object::Find(object)); }
    host::Vec2 CellAt(int cell) const { return ScreenPoint(*Find(fmt::format("Puzzle/Field/Cell{}", cell))); }
    /// The cell that holds a tile, by the tile's parent.
    std::string CellOf(std::string_view tile) const { return host::Object::Find(tile)->Parent()->Name(); }
    std::string SpriteOf(std::string_view tile) const {
        return host::Object::Find(tile)->GetComponent<host::ui::Image>()->sprite->name;
    }
    static bool Solved() { return PW::GlobalVariables::GetBooleanValue(0); }
    Puzzle_Games::Tag_Nine::Scripts::TagNinePuzzleController& Controller() const {
        return *Find<Puzzle_Games::Tag_Nine::Scripts::TagNinePuzzleController>("Puzzle");
    }
};

TEST_F(TagNineTest, DraggingTilesBetweenCellsSolvesTheField) {
    Show();
    Drag(At("T6"), CellAt(8));  // a move that solves nothing
    EXPECT_EQ(CellOf("T6"), "Cell8");
    EXPECT_EQ(host::Vec2(host::Object::Find("T6")->Position()), CellAt(8));
    // Longer than the 0.3 seconds in which a real win arrives below, so a false one would show by
    // now.
    StepSeconds(0.5f);
    EXPECT_FALSE(Solved());
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
    EXPECT_FALSE(DragAndDropPuzzleController::IsDragging());

    Drag(At("T3"), CellAt(4));  // onto the 5, which goes where the 3 was
    EXPECT_EQ(CellOf("T3"), "Cell4");
    EXPECT_EQ(CellOf("T5"), "Cell7");
    // The row is now 2 + 3 + 4 and the column 1 + 3 + 5, both 9.
    EXPECT_TRUE(Controller().GetPuzzleStatus());
    EXPECT_FALSE(Solved());
    StepSeconds(0.3f);
    EXPECT_TRUE(Solved());
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed());
    // Only the five tiles in the middle row and column change their picture; those in the corners
    // keep theirs.
    for (const char* tile : {"T2", "T3", "T4", "T1", "T5"}) EXPECT_EQ(SpriteOf(tile), "goal") << tile;
    for (const char* tile : {"T6", "T7", "T8"}) EXPECT_EQ(SpriteOf(tile), "tile") << tile;
}

TEST_F(TagNineTest, ATileLetGoOutsideTheFieldOrCancelledGoesBack) {
    Show();
    Drag(At("T5"), {60, 60});
    EXPECT_EQ(CellOf("T5"), "Cell4");
    EXPECT_EQ(host::Vec2(host::Object::Find("T5")->Position()), CellAt(4));

    // A change of input method in mid-drag: the tile goes back, and its release is no drop.
    FingerDown(At("T3"));
    for (int step = 1; step <= 10; ++step) {
        // The start is read again on each pass, from wherever the tile is by then, and the last
        // fraction is 0.5, so the finger stops short of the middle cell with the drag still going
        // on.
        FingerMove(glm::mix(At("T3"), CellAt(4), 0.05f * static_cast<float>(step)));
        Step();
    }
    InputSystemIntegration::OnControlSchemeChanged().Raise();
    EXPECT_FALSE(DragAndDropPuzzleController::IsDragging());
    // The finger goes on to the middle cell and lets go there. Taken as a drop, this would swap
    // the 3 and the 5 and solve the field.
    FingerMove(CellAt(4));
    Step();
    FingerUp(CellAt(4));
    Step();
    EXPECT_EQ(CellOf("T3"), "Cell7");
    EXPECT_EQ(host::Vec2(host::Object::Find("T3")->Position()), CellAt(7));
    EXPECT_EQ(CellOf("T5"), "Cell4");
    StepSeconds(0.5f);
    EXPECT_FALSE(Solved());
}

TEST_F(TagNineTest, AHideInMidDragLeavesThePuzzlePlayableAtTheNextShow) {
    Show();
    FingerDown(At("T3"));
    for (int step = 1; step <= 10; ++step) {
        FingerMove(glm::mix(At("T3"), CellAt(4), 0.05f * static_cast<float>(step)));
        Step();
    }
    host::CallOperation(*Find("Puzzle"), "HidePuzzle");
    // The finger lifts only after the puzzle is hidden, so this release must not swap the tiles
    // either.
    FingerUp(CellAt(4));
    Step();
    BasePuzzleController::SetIsInputAllowed(false);  // as another puzzle may leave it

    Show();
    // Show turns input on by itself and does not rely on the state it finds.
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
    EXPECT_EQ(CellOf("T3"), "Cell7");
    Drag(At("T3"), CellAt(4));
    StepSeconds(0.3f);
    EXPECT_TRUE(Solved());
}

TEST_F(TagNineTest, TheExtraTileGoesOnceToTheFirstEmptyCellAfterTheFirstShow) {
    // Before the first show the request is only logged, and the tile stays inactive.
    Controller().SetUpAdditionalTile();
    EXPECT_EQ(TakeLog("before it has been shown"), 1);
    EXPECT_FALSE(Find("Puzzle/Spare/T9")->IsActiveSelf());

    Show();
    Controller().SetUpAdditionalTile();
    EXPECT_EQ(CellOf("T9"), "Cell8");
    EXPECT_TRUE(host::Object::Find("T9")->IsActive());
    // Eight tiles and the added one. The second call must not enter it twice, so the count stays
    // at 9.
    EXPECT_EQ(Controller().figureObjects.size(), 9U);
    Controller().SetUpAdditionalTile();
    EXPECT_EQ(TakeLog("on the field already"), 1);
    EXPECT_EQ(Controller().figureObjects.size(), 9U);

    Drag(At("T9"), CellAt(0));  // a swap with the 6
    EXPECT_EQ(CellOf("T6"), "Cell8");
    EXPECT_EQ(CellOf("T9"), "Cell0");
}

TEST_F(TagNineTest, ASwapIsTestedWithTheOccupantInOneCellOnly) {
    // Were the 3 that leaves the middle counted there and at the top too, both lines would add up to 9.
    for (const auto& [tile, number] : {std::pair{"T5", 3}, {"T3", 3}}) {
        // The middle row is now 2 3 4 and the column 1 3 3, which adds up to 7, so the field is
        // not solved at the start. After the swap the middle holds 1, and both lines come to 7.
        host::Object::Find(tile)->GetComponent<::Puzzle_Games::Tag_Nine::Scripts::Tile>()->_numberValue = number;
    }
    Show();
    Drag(At("T1"), CellAt(4));
    EXPECT_EQ(CellOf("T5"), "Cell1");
    EXPECT_EQ(CellOf("T1"), "Cell4");
    StepSeconds(0.5f);
    EXPECT_FALSE(Solved());
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
}

TEST_F(TagNineTest, BothMiddleLinesMustBeFullAndAddUpToNine) {
    Show();
    // Built once and asked again after the drags, so it has to read the cells as they are at the
    // time of the call.
    const Puzzle_Games::Tag_Nine::Scripts::WinHandler rule(Controller()._holders);
    EXPECT_EQ(rule.CellValue(4), 5);
    EXPECT_EQ(rule.CellValue(8), 0);
    // There are nine cells, and an index past them counts as empty rather than failing.
    EXPECT_EQ(rule.CellValue(12), 0);
    EXPECT_FALSE(rule.IsPuzzleSolved());
    // Row 2 3 4 with an empty middle-column cell does not count, though 1 + 3 + 5 would.
    Drag(At("T1"), CellAt(8));
    // The 1 has left the top of the column, so after this swap the row is 2 + 3 + 4 = 9 but the
    // column only 3 + 5 with a gap.
    Drag(At("T3"), CellAt(4));
    EXPECT_EQ(rule.CellValue(3) + rule.CellValue(4) + rule.CellValue(5), 9);
    EXPECT_FALSE(rule.IsPuzzleSolved());
    StepSeconds(0.5f);
    EXPECT_FALSE(Solved());
}

}  // namespace
