/*
 * Tests the pipes puzzle at two levels. The path walk is checked alone on fields drawn as text,
 * and then the whole puzzle is played in a scene with taps and drags. The scene tests show the
 * puzzle first, move pieces from the stash to cells, and read the won variable, the hatch and the
 * positions on screen. A piece stays a child of its stash holder wherever it lies, so its path is
 * constant and its place is judged by distance. Openings, turning and the return to the stash are
 * read from the piece and its picture.
 */
#include <fmt/format.h>

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/ui/rect_transform.h"
#include "interaction/input_system_integration.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/pipes/pipe.h"
#include "puzzles/pipes/pipe_paths.h"
#include "puzzles/pipes/puzzle_controller.h"
#include "support/game_test.h"

namespace Puzzle_Games::Pipes::Scripts {
namespace {

/// A field from pictures of its five rows: per cell "|" (top and bottom), "-" (left and right), "L"
/// (top and right), "J" (top and left), "r" (right and bottom), "7" (left and bottom), "T" (top, left and bottom) or
/// "." (empty).
Field FieldOf(const std::array<std::string_view, 5>& rows) {
    using enum FigureAnchor;
    Field field;
    for (std::size_t cell = 0; cell < field.size(); ++cell) {
        // Cells are numbered row by row from the top left, so cell 17 is row 3, column 2, and
        // cells 20 to 24 are the bottom row.
        switch (rows[cell / 5][cell % 5]) {
            case '|': field[cell] = {Top, Down}; break;
            case '-': field[cell] = {Left, Right}; break;
            case 'L': field[cell] = {Top, Right}; break;
            case 'J': field[cell] = {Top, Left}; break;
            case 'r': field[cell] = {Right, Down}; break;
            case '7': field[cell] = {Left, Down}; break;
            case 'T': field[cell] = {Top, Left, Down}; break;
            // A "." leaves the cell with no openings, which is what an empty cell is.
            default: break;
        }
    }
    return field;
}

TEST(PipesPath, WaterMustRunFromAnInputToTheTopWithNoOpenEnd) {
    struct Case {
        std::array<std::string_view, 5> rows;
        std::vector<int> inputs;
        bool solved;
    };
    // In the fourth case water enters at 23 and climbs through 18 to 13, where "7" turns it left
    // into 12. There "L" turns it up through 7 to 2, whose top opening is the way out.
    const std::vector<Case> cases = {
        {{"..|..", "..|..", "..|..", "..|..", "..|.."}, {22}, true},
        {{"..|..", "..|..", "..|..", "..|..", "..|.."}, {21}, false},         // no piece at the input
        {{"..|..", "..|..", "..|..", "..|..", "..|.."}, {-1, 99, 22}, true},  // cells off the field are skipped
        {{"..|..", "..|..", "..L7.", "...|.", "...|."}, {23}, true},
        {{"..|..", "..|..", "..L-7", "....|", "....|"}, {24}, true},
        {{"....L", "....|", "....|", "....|", "....|"}, {24}, false},  // a right opening in the rightmost column
        {{"J....", "|....", "|....", "|....", "|...."}, {20}, false},  // a left opening in the leftmost column
        {{"..r..", "..|..", "..|..", "..|..", "..|.."}, {22}, false},  // reaches the top row without a top opening
        {{"..|..", "..|..", "..|..", "..|..", "..-.."}, {22}, false},  // the input does not open downward
        {{"..|.|", "..|.|", "..|.|", "..|.|", "..|.|"}, {22}, true},   // unconnected pieces are ignored
        {{"...|.", "...|.", "...|.", "..rT.", "..||."}, {22}, true},   // any downward opening of the bottom row passes
    };
    // The message shows only the top and bottom rows, which is where many of the cases differ.
    for (const auto& [rows, inputs, solved] : cases) {
        EXPECT_EQ(WalkPath(FieldOf(rows), inputs).solved, solved) << rows[0] << "/" << rows[4];
    }
}

/// A 5 by 5 field whose water enters at cell 22, the bottom of the middle column. A straight piece is
/// fixed in each of cells 2 and 7 at the top; the stash holds two straight pieces, one lying on its side, and an elbow.
/// The puzzle rectangle leaves a margin of the screen outside it.
class PipesTest : public support::GameTest {
protected:
    PipesTest() {
        // The label is what the controller looks for, and id 0 is what Joined reads.
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 0, "label": "Pipes joined", "variableType": "Boolean" }] })");
        // Static flags, put back because a solved puzzle leaves input off and a cut drag may leave
        // the other one set.
        BasePuzzleController::SetIsInputAllowed(true);
        DragAndDropPuzzleController::SetIsDragging(false);
        std::string cells;
        for (int cell = 0; cell < 25; ++cell) {
            // These two pieces start in the GameField state, unlike those of the stash. With them
            // in place the middle column lacks only cells 12, 17 and 22.
            const std::string fixed = cell == 2 || cell == 7 ? Piece("Fixed", 0, 0, "Top", "Down", "GameField") : "";
            // Cells are 60 units apart around the middle of the field, with row 0 at the top: cell
            // 0 is at (-120, 120) and cell 22 at (0, -120). A comma goes before every cell but the
            // first.
            cells += fmt::format(R"({}{{ "name": "Cell{}", "children": [{}], "components": [
                {{ "type": "ui.RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [56, 56] }},
                {{ "type": "ui.Image", "color": "#303030" }},
                {{ "type": "Puzzle_Games.ItemHolder", "_holderObject": "@." }} ] }})",
                                 cell == 0 ? "" : ",", cell, fixed, (cell % 5 - 2) * 60, (2 - cell / 5) * 60);
        }
        // The arguments to fmt follow the order of the text, where the children come before the
        // position, and not the order of the parameters.
        const auto stashed = [](std::string_view name, float y, std::string piece) {
            return fmt::format(R"({{ "name": "{}", "children": [{}], "components": [
                {{ "type": "ui.RectTransform", "anchoredPosition": [0, {}], "sizeDelta": [56, 56] }},
                {{ "type": "Puzzle_Games.Pipes.Scripts.StashHolder" }} ] }})",
                               name, piece, y);
        };
        // The puzzle rectangle is "Board", 600 by 330 units on a canvas of 640 by 360, which
        // leaves 20 units at each side and 15 above and below. The hatch starts inactive, so
        // seeing it active proves that the win switched it on.
        StartGame(fmt::format(R"(
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}, {{ "type": "Assets.Scripts.Events.EventBus" }}] }},
            {{ "name": "Pipes", "components": [{{ "type": "Puzzle_Games.PuzzleMessageRouter" }}], "children": [
              {{ "name": "Canvas", "components": [
                  {{ "type": "ui.RectTransform", "sizeDelta": [640, 360] }},
                  {{ "type": "ui.Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5 }},
                  {{ "type": "ui.CanvasScaler", "referenceResolution": [640, 360] }},
                  {{ "type": "Puzzle_Games.Pipes.Scripts.PuzzleController", "PuzzleWonVariableName": "Pipes joined",
                     "_gameFieldPanel": "@Pipes/Canvas/Field", "_stashPanel": "@Pipes/Canvas/Stash",
                     "puzzleRectTransform": "@Pipes/Canvas/Board", "_inputNodeIndexes": [22] }},
                  {{ "type": "Puzzle_Games.Pipes.Scripts.PathTraverser" }},
                  {{ "type": "Puzzle_Games.Pipes.Scripts.TestGameplay", "_hatchFullGO": "@Pipes/Canvas/Hatch" }} ],
                "children": [
                  {{ "name": "Board", "components": [{{ "type": "ui.RectTransform", "sizeDelta": [600, 330] }}] }},
                  {{ "name": "Field", "components": [{{ "type": "ui.RectTransform", "anchoredPosition": [-100, 0],
                                                       "sizeDelta": [300, 300] }}], "children": [{}] }},
                  {{ "name": "Stash", "components": [{{ "type": "ui.RectTransform", "anchoredPosition": [200, 0],
                                                       "sizeDelta": [60, 300] }}], "children": [{}, {}, {}, {}] }},
                  {{ "name": "Hatch", "active": false, "components": [{{ "type": "ui.RectTransform" }}] }} ] }} ] }})",
                              cells, stashed("S0", 120, Piece("Straight", 0, 0, "Top", "Down")),
                              stashed("S1", 40, Piece("Second", 0, 0, "Top", "Down")),
                              stashed("S2", -40, Piece("Lying", 0, 0, "Left", "Right")),
                              stashed("S3", -120, Piece("Elbow", 0, 0, "Top", "Right"))));
    }

    // The picture is a child of its own, and turning a piece turns that child. The two anchors are
    // the openings before any turn.
    static std::string Piece(std::string_view name, float x, float y, std::string_view a, std::string_view b,
                             std::string_view state = "Stash") {
        return fmt::format(R"({{ "name": "{}", "components": [
            {{ "type": "ui.RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [50, 50] }},
            {{ "type": "ui.CanvasGroup" }},
            {{ "type": "Puzzle_Games.Pipes.Scripts.Pipe", "_anchors": ["{}", "{}"], "_figureState": "{}",
               "_imageRectTransform": "@./Art" }} ],
            "children": [{{ "name": "Art", "components": [
                {{ "type": "ui.RectTransform", "sizeDelta": [50, 20] }}, {{ "type": "ui.Image", "color": "#a0a0ff" }} ] }}] }})",
                           name, x, y, a, b, state);
    }

    void Show() const { host::CallOperation(*Find("Pipes"), "ShowPuzzle"); }
    // Paths are given from the canvas, as "Field/Cell7" or "Stash/S0".
    host::Vec2 At(std::string_view path) const { return ScreenPoint(*Find("Pipes/Canvas/" + std::string(path))); }
    host::Ref<Pipe> PieceAt(std::string_view path) const { return Find<Pipe>("Pipes/Canvas/" + std::string(path)); }
    // The same piece path can be used again after a move, since a piece is not put under the cell
    // it lands on.
    void Move(std::string_view piece, std::string_view cell) {
        Drag(At(piece), At(cell));
        StepSeconds(0.5f);
    }
    static bool Joined() { return PW::GlobalVariables::GetBooleanValue(0); }
    bool HatchShown() const { return Find("Pipes/Canvas/Hatch")->IsActiveSelf(); }
    /// Whether the piece sits over the cell.
    bool Over(std::string_view piece, std::string_view cell) const { return glm::distance(At(piece), At(cell)) < 1; }
};

TEST_F(PipesTest, AnOpenEndLeavesItUnsolved) {
    Show();
    const host::Vec2 home = At("Stash/S0/Straight");
    // Cell 7 holds one of the fixed pieces, so the drop must be refused and the piece must return
    // to the stash.
    Move("Stash/S0/Straight", "Field/Cell7");
    EXPECT_LT(glm::distance(At("Stash/S0/Straight"), home), 1) << "a fixed piece keeps its cell";
    EXPECT_FALSE(DragAndDropPuzzleController::IsDragging());

    Move("Stash/S0/Straight", "Field/Cell22");
    Move("Stash/S1/Second", "Field/Cell17");
    // Every cell of the column is filled now, but the elbow opens to the top and right and so does
    // not meet the piece below it.
    Move("Stash/S3/Elbow", "Field/Cell12");
    EXPECT_TRUE(Over("Stash/S3/Elbow", "Field/Cell12"));
    EXPECT_FALSE(Joined()) << "the elbow opens to the right, where nothing answers";

    // A piece dropped on a taken cell sends the one there back to the stash.
    Move("Stash/S2/Lying", "Field/Cell12");
    EXPECT_TRUE(Over("Stash/S2/Lying", "Field/Cell12"));
    EXPECT_TRUE(Over("Stash/S3/Elbow", "Stash/S3"));
    EXPECT_FALSE(Joined()) << "the lying piece opens to both sides";
    EXPECT_FALSE(HatchShown());
    // Failed tests must leave the puzzle playable.
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
}

TEST_F(PipesTest, TheColumnJoinedByATapWins) {
    Show();
    Move("Stash/S0/Straight", "Field/Cell22");
    Move("Stash/S1/Second", "Field/Cell17");
    // The column is full, but this piece still opens left and right.
    Move("Stash/S2/Lying", "Field/Cell12");
    EXPECT_FALSE(Joined());
    // Neither tap may turn anything: the elbow is still in the stash, and the other piece is fixed
    // to its cell.
    Tap(At("Stash/S3/Elbow"));
    Tap(At("Field/Cell2/Fixed"));
    EXPECT_EQ(PieceAt("Stash/S3/Elbow")->Openings(), (std::vector{FigureAnchor::Top, FigureAnchor::Right}));
    EXPECT_EQ(PieceAt("Field/Cell2/Fixed")->Openings(), (std::vector{FigureAnchor::Top, FigureAnchor::Down}));

    // On the field a tap turns the piece by a quarter, so left and right become top and bottom,
    // and the column runs from 22 up to 2.
    Tap(At("Stash/S2/Lying"));
    EXPECT_TRUE(Joined());
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed()) << "a solved puzzle takes no more moves";
    EXPECT_FALSE(HatchShown()) << "the hatch fills a moment later";
    StepSeconds(0.3f);
    EXPECT_TRUE(HatchShown());
}

TEST_F(PipesTest, APieceReleasedOutsideThePuzzleGoesBackUnturned) {
    Show();
    const host::Vec2 home = At("Stash/S2/Lying");
    Move("Stash/S2/Lying", "Field/Cell12");
    Tap(At("Stash/S2/Lying"));
    const auto art = Find("Pipes/Canvas/Stash/S2/Lying/Art");
    // One quarter turn clockwise, -90 degrees, reads as 270.
    EXPECT_NEAR(art->LocalEulerAngles().z, 270, 0.01f);

    // Four pixels from the corner of the screen is in the margin outside the puzzle rectangle.
    Drag(At("Stash/S2/Lying"), {4, 4});
    const auto piece = PieceAt("Stash/S2/Lying");
    EXPECT_LT(glm::distance(At("Stash/S2/Lying"), home), 1);
    // Going back undoes the turn in both the openings and the picture; if only one were reset, the
    // piece would look different from how it joins.
    EXPECT_EQ(piece->Openings(), (std::vector{FigureAnchor::Left, FigureAnchor::Right}));
    EXPECT_EQ(piece->State(), FigureState::Stash);
    EXPECT_NEAR(art->LocalEulerAngles().z, 0, 0.01f);
    EXPECT_FALSE(DragAndDropPuzzleController::IsDragging());
}

TEST_F(PipesTest, OnlyThePieceBeingDraggedMovesAndDrops) {
    Show();
    const host::Vec2 home = At("Stash/S1/Second");
    FingerDown(At("Stash/S0/Straight"));
    // A short move first gets the drag under way before the finger jumps to the cell.
    FingerMove(At("Stash/S0/Straight") + host::Vec2(0, -40));
    FingerMove(At("Field/Cell22"));
    // A second finger's drag is refused: its piece neither follows nor drops.
    FingerDown(home, 1);
    FingerMove(home + host::Vec2(0, -40), 1);
    FingerMove(At("Field/Cell17"), 1);
    FingerUp(At("Field/Cell17"), 1);
    Step();
    EXPECT_LT(glm::distance(At("Stash/S1/Second"), home), 1);
    // The first finger's drag must have survived the second finger's attempt and still place its
    // piece.
    FingerUp(At("Field/Cell22"));
    Step();
    EXPECT_TRUE(Over("Stash/S0/Straight", "Field/Cell22"));
    // Holders have the same numbers as cells. This looks at what the cell itself recorded, which
    // the position of the piece would not show.
    EXPECT_FALSE(Find<DragAndDropPuzzleController>("Pipes/Canvas")->_holders[17]->HasObject());
}

TEST_F(PipesTest, AnInputChangeMidDragSendsThePieceBack) {
    Show();
    const host::Vec2 home = At("Stash/S0/Straight");
    FingerDown(home);
    FingerMove(home + host::Vec2(0, -40));
    FingerMove(At("Field/Cell22"));
    // Raised while the finger is down. The piece must be back at once, as no frame is stepped
    // before the check.
    InputSystemIntegration::OnControlSchemeChanged().Raise();
    EXPECT_LT(glm::distance(At("Stash/S0/Straight"), home), 1);
    EXPECT_FALSE(DragAndDropPuzzleController::IsDragging());
    // The same finger goes on and lifts over an empty cell, which must not take the piece.
    FingerMove(At("Field/Cell17"));
    FingerUp(At("Field/Cell17"));
    Step();
    EXPECT_LT(glm::distance(At("Stash/S0/Straight"), home), 1) << "the rest of that drag is ignored";
}

TEST_F(PipesTest, HiddenMidDragAndShownAfterAnotherPuzzleWasSolvedItIsPlayable) {
    Show();
    FingerDown(At("Stash/S0/Straight"));
    FingerMove(At("Stash/S0/Straight") + host::Vec2(0, -40));
    // Hides the puzzle with the drag still open; the finger lifts over a free cell only
    // afterwards.
    host::CallOperation(*Find("Pipes"), "HidePuzzle");
    FingerUp(At("Field/Cell22"));
    Step();
    // Another puzzle ends with input off.
    BasePuzzleController::SetIsInputAllowed(false);

    Show();
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
    // Uses another piece, so the move succeeds only if the interrupted drag no longer blocks a new
    // one.
    Move("Stash/S1/Second", "Field/Cell17");
    EXPECT_TRUE(Over("Stash/S1/Second", "Field/Cell17"));
}

}  // namespace
}  // namespace Puzzle_Games::Pipes::Scripts
