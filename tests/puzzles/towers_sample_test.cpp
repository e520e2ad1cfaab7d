/*
 * Plays whole games in the puzzle gallery's Towers scene, with White rings dragged from the stash
 * and towers picked by ChooseTower from the controller's current board. A game alternates
 * AwaitTurn and Play until the controller reports a win type. Up to ten games are shown, because
 * the computer may win some of them, and the first win sets the variable that Won() reads.
 */
#include <fmt/format.h>

#include "actionlists/global_variables.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/gallery_test.h"
#include "puzzles/towers/towers_puzzle_controller.h"
#include "puzzles/towers_player.h"

namespace Puzzle_Games::Towers::Scripts {
namespace {

/// The sample game's Towers, shown from the puzzle gallery and played by dragged rings alone.
class TowersSampleTest : public puzzles_tests::GalleryTest {
protected:
    host::Ref<TowersPuzzleController> Controller() const { return Find<TowersPuzzleController>("Towers/Canvas"); }
    bool Over() const { return Controller()->GetWinType() != WinType::None; }
    // The wait also ends when the game does, so a caller must ask Over() before it plays.
    bool AwaitTurn() const {
        return StepUntil([&] {
            return Over() || (Controller()->CurrentPlayerIndex() == 0 && BasePuzzleController::IsInputAllowed());
        });
    }
    void Play(int tower) {
        Drag(ScreenPoint(*Find("Towers/Canvas/Stash")),
             ScreenPoint(*Find(fmt::format("Towers/Canvas/Towers/Tower{}", tower))));
    }
    static bool Won() { return PW::GlobalVariables::GetVariable("Towers_won")->BooleanValue(); }
};

TEST_F(TowersSampleTest, DraggedRingsBeatTheComputerAndALostGameLeavesByTheExit) {
    int lost = 0;
    for (int game = 0; game < 10 && !Won(); ++game) {
        Show("Towers");
        ASSERT_TRUE(Find("Towers/Canvas")->IsActive());
        while (AwaitTurn() && !Over()) Play(ChooseTower(*Controller()->GetBoard()));
        // Hiding the canvas and bringing the gallery back need some time after the last ring.
        StepSeconds(0.5f);
        if (Won()) break;
        ++lost;
        EXPECT_FALSE(Find("Towers/Canvas")->IsActive()) << "a game not won hides the puzzle";
        EXPECT_TRUE(Find("Spots/Towers")->IsActive()) << "and the gallery comes back";
    }
    ASSERT_TRUE(Won()) << "after " << lost << " lost games";
    EXPECT_EQ(Controller()->GetWinType(), WinType::White);
    EXPECT_TRUE(Find("Towers/Canvas")->IsActive()) << "a won game waits for the player to leave";
}

}  // namespace
}  // namespace Puzzle_Games::Towers::Scripts
