/*
 * Tests the Towers puzzle at three levels: the board's rules on pictures of rows, the computer's
 * WinStrategy with a callback that records its moves, and the whole puzzle in a small scene played
 * by dragged rings. Slot 0 is the top of a tower and slot 5 the floor, so rings fill slots from 5
 * downwards. In the scene tests Show starts a game, AwaitTurn steps until the human may move or
 * the game is over, and Play drops a ring. The results are read from the controller's board and
 * from two game variables.
 */
#include <fmt/format.h>

#include <random>

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/ui/graphic.h"
#include "interaction/input_system_integration.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/towers/towers_board.h"
#include "puzzles/towers/towers_puzzle_controller.h"
#include "puzzles/towers/win_strategy.h"
#include "puzzles/towers_player.h"
#include "support/game_test.h"

namespace Puzzle_Games::Towers::Scripts {
namespace {

// Gives each board as a picture and asks about White alone, so a Red line in the same picture must
// not matter: the second case has a full Red row above the full White one. The last two cases hold
// five White rings and one Red in a line, which is no win. A second part overfills a tower to fix
// the limits of the model and the board.
TEST(TowersBoard, SixInATowerARowOrALongDiagonalWin) {
    const std::vector<std::pair<std::array<std::string_view, 6>, bool>> cases = {
        {{"W.....", "W.....", "W.....", "W.....", "W.....", "W....."}, true},
        {{"......", "......", "......", "......", "RRRRRR", "WWWWWW"}, true},
        {{"W.....", "RW....", "RRW...", "RRRW..", "RRRRW.", "RRRRRW"}, true},
        {{".....W", "....WR", "...WRR", "..WRRR", ".WRRRR", "WRRRRR"}, true},
        {{"......", "......", "......", "......", "......", "WWWWWR"}, false},
        {{"W.....", "W.....", "W.....", "W.....", "W.....", "R....."}, false},
    };
    // The bottom rows differ in all six cases, so printing rows[5] is enough to tell which one
    // failed.
    for (const auto& [rows, won] : cases) {
        EXPECT_EQ(Towers(rows).board.CheckPlayerWonByRingType(RingType::White), won) << rows[5];
    }
    Towers towers;
    for (int ring = 0; ring < 6; ++ring) EXPECT_TRUE(towers.models[0].PlaceRing(RingType::Red));
    // The sixth ring took slot 0. A seventh is refused by the return value, and
    // LastPlacedPosition, which ChooseTower reads as the slot the next ring will take, is -1
    // because no slot is left.
    EXPECT_FALSE(towers.models[0].PlaceRing(RingType::Red));
    EXPECT_EQ(towers.models[0].LastPlacedPosition(), -1);
    EXPECT_FALSE(towers.board.TryPlaceRing(0));
    // Slot 6 is one past the floor; the board answers Empty for it.
    EXPECT_EQ(towers.board.At(0, 6), RingType::Empty);
}

TEST(TowersBoard, TheComputersQueriesReadLineContentsOnly) {
    // Five Red in tower 2 with its top free.
    const Towers tall({"......", "..R...", "..R...", "..R...", "..R...", "W.RW.."});
    // Red holds slots 1 to 5 of tower 2, so slot 0 is the single gap and the query names that
    // tower. White has two rings in the bottom row and no line one ring short, hence -1.
    EXPECT_EQ(tall.board.GetInstantWinTowerIndex(RingType::Red, 1), 2);
    EXPECT_EQ(tall.board.GetInstantWinTowerIndex(RingType::White, 1), -1);

    // Five White in row 4 and a gap at tower 0, where a ring would land lower, on the floor.
    const Towers row({"......", "......", "......", "......", ".WWWWW", ".RRRRR"});
    // A ring dropped into tower 0 now takes slot 5, not the gap in slot 4. The answer therefore
    // tells where the gap is, not that the next ring there wins; ChooseTower plays the reply out
    // on a copy for that reason.
    EXPECT_EQ(row.board.GetInstantWinTowerIndex(RingType::White, 1), 0);
    // The gap in the bottom row is on the floor, so it needs no ring beneath it.
    EXPECT_TRUE(row.board.CanWinHorizontal(5, RingType::Red));
    EXPECT_FALSE(row.board.CanWinHorizontal(3, RingType::White)) << "slot 3 of tower 0 has nothing beneath it";

    // An inner empty slot of the bottom diagonal always fails; of the top one only without a ring beneath.
    const Towers diagonal({"......", "......", "......", "......", "......", "WR...."});
    EXPECT_FALSE(diagonal.board.CanWinDiagonal(Diagonal::Bottom, RingType::White));
    EXPECT_FALSE(Towers().board.CanWinDiagonal(Diagonal::Top, RingType::White));
    const Towers top({"......", "......", "......", "......", "......", "......"});
    EXPECT_FALSE(top.board.CanWinDiagonal(Diagonal::Top, RingType::Red));
    // Tower k holds 5 - k rings, so its next ring lands in slot k: tower 0 is free at slot 0,
    // tower 5 at slot 5. The whole diagonal from top left to bottom right is empty, yet each of
    // its slots can be filled at once.
    const Towers propped({"......", "R.....", "RR....", "RRR...", "RRRR..", "RRRRR."});
    EXPECT_TRUE(propped.board.CanWinDiagonal(Diagonal::Top, RingType::Red));
}

/// Plays the computer's strategy against random White rings until the board is full.
TEST(TowersComputer, EveryStrategicMoveLandsInATowerWithRoom) {
    // One seed feeds both the computer's generator and White's, so a failure can be replayed from
    // the seed in the message.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Towers towers;
        TowersRandom random(seed);
        std::mt19937 white(seed);
        int sent = -1;
        // The callback just notes the tower. The test itself puts the ring on the board, and must
        // do so before the next Execute, since the strategy plans on that same board.
        WinStrategy strategy(towers.board, RingType::Red, random, [&](int tower) { sent = tower; });
        // Nothing here stops at a completed line. Playing on until the board is full makes the
        // strategy choose among few free towers, where a bad choice would show.
        while (!towers.board.IsAllSpotsFilled()) {
            // Clearing the last answer keeps an Execute that sends nothing from being judged by
            // the previous turn's tower.
            sent = -1;
            strategy.Execute();
            ASSERT_TRUE(towers.board.TryPlaceRing(sent)) << "seed " << seed << " sent tower " << sent;
            towers.Place(sent, RingType::Red);
            // White may draw a full tower and then draws again. After 100 misses it passes, which
            // keeps the loop finite.
            for (int tries = 0; tries < 100 && !towers.board.IsAllSpotsFilled(); ++tries) {
                const int tower = static_cast<int>(white() % 6);
                if (!towers.board.TryPlaceRing(tower)) continue;
                towers.Place(tower, RingType::White);
                break;
            }
        }
    }
}

TEST(TowersComputer, AStrategyOnAFullTowerTurnsToARandomFreeSpot) {
    // Only tower 0 is a line that Red can still complete, and it is full.
    Towers towers({"RW....", "RWWWWW", "RWWWWW", "RWWWWW", "RWWWWW", "RWWWWW"});
    TowersRandom random(7);
    std::vector<int> sent;
    WinStrategy strategy(towers.board, RingType::Red, random, [&](int tower) { sent.push_back(tower); });
    // The strategy is chosen by the constructor: this is read before the first Execute.
    EXPECT_EQ(strategy.Progress().StrategyType, WinStrategyType::Vertical);
    EXPECT_EQ(strategy.Progress().Column, 0);
    strategy.Execute();
    ASSERT_EQ(sent.size(), 1U);
    // Towers 0 and 1 are full, and towers 2 to 5 have their top slot free. The pick is random, so
    // the test accepts any of those four.
    EXPECT_GE(sent[0], 2);
}

TEST(TowersComputer, AVerticalStrategyKeepsToItsTower) {
    // White in every tower but 4 makes tower 4 Red's only line.
    Towers towers({"......", "......", "......", "......", "......", "WWWW.W"});
    TowersRandom random(3);
    std::vector<int> sent;
    WinStrategy strategy(towers.board, RingType::Red, random, [&](int tower) { sent.push_back(tower); });
    for (int move = 0; move < 3; ++move) {
        strategy.Execute();
        towers.Place(sent.back(), RingType::Red);
    }
    EXPECT_EQ(sent, (std::vector{4, 4, 4}));
    // The three rings lie in slots 5, 4 and 3, and Row ends at the slot of the third.
    EXPECT_EQ(strategy.Progress().Row, 3);
}

/// Six towers on a canvas, the stash below them, and an exit that counts its uses.
class TowersTest : public support::GameTest {
protected:
    TowersTest() {
        // The controller finds its win variable by the label "Towers won", while the tests read by
        // id: Won() reads 0 and Exits() reads 1.
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 0, "label": "Towers won", "variableType": "Boolean" },
            { "id": 1, "label": "Exits", "variableType": "Integer" } ] })");
        // Both flags are static and outlast a test. DraggedRingsBeatTheComputer, for one, ends
        // with input off, which would block the drags of a test run after it.
        BasePuzzleController::SetIsInputAllowed(true);
        TowersPuzzleController::SetIsDragging(false);
        WriteImage("art/white.svg", 40, 40, "#f0f0f0");
        WriteImage("art/red.svg", 40, 40, "#d02020");
        std::string towers;
        for (int tower = 0; tower < 6; ++tower) {
            std::string rings;
            for (int slot = 0; slot < 6; ++slot) {
                // Slot 0 sits at y 125 and slot 5 at 125 - 250 = -125, so the images run from top
                // to bottom as the board's slots do. The finished text is passed on as an
                // argument, so its braces are not read again as format fields.
                rings += fmt::format(R"({}{{ "name": "Slot{}", "components": [
                    {{ "type": "ui.RectTransform", "anchoredPosition": [0, {}], "sizeDelta": [44, 44] }},
                    {{ "type": "ui.Image", "raycastTarget": false }} ] }})",
                                     slot == 0 ? "" : ",", slot, 125 - 50 * slot);
            }
            // Towers stand 100 apart and are 80 wide, from x -250 to 250. They reach down to y
            // -130, just above the stash, whose top is at -133, so the stash and the towers do not
            // overlap as drop areas.
            towers +=
                fmt::format(R"({}{{ "name": "T{}", "children": [{}], "components": [
                {{ "type": "ui.RectTransform", "anchoredPosition": [{}, 20], "sizeDelta": [80, 300] }},
                {{ "type": "ui.Image", "color": "#604020" }},
                {{ "type": "Puzzle_Games.Towers.Scripts.TowerController" }},
                {{ "type": "Puzzle_Games.Towers.Scripts.TowerView", "_rings": [{}] }} ] }})",
                            tower == 0 ? "" : ",", tower, rings, -250 + 100 * tower,
                            fmt::format(R"("@./Slot0", "@./Slot1", "@./Slot2", "@./Slot3", "@./Slot4", "@./Slot5")"));
        }
        // The figures are listed White first, then Red, to match player 0, the human, and player
        // 1, the computer. Using the exit hotspot runs an interaction that adds 1 to variable 1,
        // which is how a test sees that the puzzle was left.
        StartGame(fmt::format(
            R"(
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}, {{ "type": "Assets.Scripts.Events.EventBus" }}] }},
            {{ "name": "Exit", "components": [{{ "type": "Hotspot", "useButtons": [{{ "interaction": "@Exit/Use" }}] }}],
              "children": [{{ "name": "Use", "components": [{{ "type": "Interaction", "actions": [
                  {{ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1 }} ] }}] }}] }},
            {{ "name": "Towers", "components": [{{ "type": "Puzzle_Games.PuzzleMessageRouter" }}], "children": [
              {{ "name": "Canvas", "components": [
                  {{ "type": "ui.RectTransform", "sizeDelta": [640, 360] }}, {{ "type": "ui.Canvas" }},
                  {{ "type": "ui.CanvasScaler", "referenceResolution": [640, 360] }},
                  {{ "type": "Puzzle_Games.Towers.Scripts.FigureSprites", "_playerFigures": [
                      {{ "figures": ["art/white.svg"] }}, {{ "figures": ["art/red.svg"] }} ] }},
                  {{ "type": "Puzzle_Games.Towers.Scripts.TowersPuzzleController", "PuzzleWonVariableName": "Towers won",
                     "_stashController": "@Towers/Canvas/Stash", "_figureSprites": "@Towers/Canvas",
                     "_exitHotspot": "@Exit", "_towerControllers": [{}] }} ],
                "children": [{},
                  {{ "name": "Stash", "components": [
                      {{ "type": "ui.RectTransform", "anchoredPosition": [0, -155], "sizeDelta": [120, 44] }},
                      {{ "type": "ui.Image", "color": "#303030" }},
                      {{ "type": "Puzzle_Games.Towers.Scripts.StashController", "_canvas": "@Towers/Canvas",
                         "_puzzleRectTransform": "@Towers/Canvas", "_figureDto": {{ "SpriteImage": "@./Ring" }} }} ],
                    "children": [{{ "name": "Ring", "components": [
                        {{ "type": "ui.RectTransform", "sizeDelta": [44, 44] }}, {{ "type": "ui.Image", "raycastTarget": false }} ] }}] }} ] }} ] }})",
            R"("@Towers/Canvas/T0", "@Towers/Canvas/T1", "@Towers/Canvas/T2", "@Towers/Canvas/T3", "@Towers/Canvas/T4", "@Towers/Canvas/T5")",
            towers));
        controller = Find<TowersPuzzleController>("Towers/Canvas");
    }

    // Goes through the object with the message router, not straight to the controller. Calling it
    // again starts a new game on an empty board.
    void Show() const { host::CallOperation(*Find("Towers"), "ShowPuzzle"); }
    host::Vec2 At(std::string_view path) const { return ScreenPoint(*Find("Towers/Canvas/" + std::string(path))); }
    static bool Won() { return PW::GlobalVariables::GetBooleanValue(0); }
    static int Exits() { return PW::GlobalVariables::GetIntegerValue(1); }
    bool Over() const { return controller->GetWinType() != WinType::None; }
    /// Steps until the human may move or the game is over.
    bool AwaitTurn() {
        return StepUntil([&] {
            return Over() || (controller->CurrentPlayerIndex() == 0 && BasePuzzleController::IsInputAllowed());
        });
    }
    void Play(int tower) { Drag(At("Stash"), At(fmt::format("T{}", tower))); }
    // Counts on the controller's board, not among the images, so it tells what the rules have
    // accepted.
    int Rings(RingType type) const {
        int count = 0;
        for (int tower = 0; tower < 6; ++tower) {
            for (int slot = 0; slot < 6; ++slot) count += controller->GetBoard()->At(tower, slot) == type ? 1 : 0;
        }
        return count;
    }

    host::Ref<TowersPuzzleController> controller;
};

TEST_F(TowersTest, DraggedRingsBeatTheComputer) {
    for (int game = 0; game < 10 && !Won(); ++game) {
        Show();
        while (AwaitTurn() && !Over()) {
            const int whites = Rings(RingType::White);
            Play(ChooseTower(*controller->GetBoard()));
            // The computer's reply is Red, so it cannot disturb this count even if it comes
            // quickly.
            ASSERT_EQ(Rings(RingType::White), whites + 1) << "every drop on a tower with room places a ring";
        }
        StepSeconds(0.5f);
        EXPECT_EQ(Won(), controller->GetWinType() == WinType::White);
        // Earlier games in this loop were not won and left once each. In the third game, where
        // game is 2, the count is 3 after a loss and still 2 after a win.
        EXPECT_EQ(Exits(), game + (Won() ? 0 : 1)) << "a game not won leaves by the exit";
    }
    EXPECT_TRUE(Won());
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed());
}

TEST_F(TowersTest, ADropOnAFullTowerOrOffTheTowersPlacesNothing) {
    Show();
    // The board has 36 slots, so 40 human turns are more than one game can use.
    for (int move = 0; move < 40 && !Over(); ++move) {
        ASSERT_TRUE(AwaitTurn());
        if (Over()) break;
        const int whites = Rings(RingType::White);
        if (controller->GetBoard()->TryPlaceRing(0)) {
            Play(0);
            continue;
        }
        // Cycling through towers 1 to 5 spreads White's rings: move 6 goes to tower 2, move 9 to
        // tower 5.
        Play(1 + move % 5);
        // Tower 0 is full: a ring dropped there, or beside the towers, goes back and the turn goes on.
        const int now = Rings(RingType::White);
        if (Over()) break;
        Drag(At("Stash"), At("T0"));
        Drag(At("Stash"), At("Stash") + host::Vec2(200, 0));
        // Red is left out of the comparison, because the computer may place a ring while the drags
        // run.
        EXPECT_EQ(Rings(RingType::White), now);
        EXPECT_GT(now, whites);
    }
    ASSERT_TRUE(StepUntil([&] { return Over(); }, 60));
    StepSeconds(0.5f);
    EXPECT_EQ(Exits(), Won() ? 0 : 1);

    // The next show starts a new game on an empty board; the computer thinks before it moves.
    Show();
    EXPECT_EQ(controller->GetWinType(), WinType::None);
    EXPECT_EQ(Rings(RingType::White) + Rings(RingType::Red), 0);
}

TEST_F(TowersTest, AQuickShowStopsTheLastGamesThinking) {
    // Until the computer is thinking as the human's game begins.
    for (int tries = 0; tries < 50; ++tries) {
        // The test needs two shows in a row: one that gives the computer the first turn, then one
        // that gives it to the human. Any other outcome starts the search again.
        Show();
        if (controller->CurrentPlayerIndex() != 1) continue;
        Show();
        if (controller->CurrentPlayerIndex() == 0) break;
    }
    ASSERT_EQ(controller->CurrentPlayerIndex(), 0);
    // A move still pending from the first game would drop a Red ring on the new board during this
    // second.
    StepSeconds(1);
    EXPECT_EQ(Rings(RingType::Red), 0);
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
}

TEST_F(TowersTest, AnInputChangeMidDragPutsTheRingBack) {
    Show();
    ASSERT_TRUE(AwaitTurn());
    const auto ring = Find("Towers/Canvas/Stash/Ring");
    FingerDown(At("Stash"));
    FingerMove(At("Stash") + host::Vec2(0, 40));
    FingerMove(At("T2"));
    EXPECT_TRUE(ring->IsActiveSelf());
    EXPECT_TRUE(TowersPuzzleController::IsDragging());
    // The checks below follow without a step, so the drag must end inside the event itself.
    InputSystemIntegration::OnControlSchemeChanged().Raise();
    EXPECT_FALSE(ring->IsActiveSelf());
    EXPECT_FALSE(TowersPuzzleController::IsDragging());
    // The finger is released over a tower with room, where a drag still alive would have placed
    // the ring.
    FingerUp(At("T2"));
    Step();
    EXPECT_EQ(Rings(RingType::White), 0);
}

}  // namespace
}  // namespace Puzzle_Games::Towers::Scripts
