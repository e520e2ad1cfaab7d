/*
 * Plays a lock of three reels by tapping them and checks the stored numbers, the pictures and the
 * win. The fixture builds the scene text from small helpers, and each tap moves a reel on by one
 * symbol, going round from 6 to 1. A reel keeps its number in a global variable if it has one, and
 * the lock opens when all three stand on their targets. Whether the puzzle is won and whether
 * input is allowed are static states of the base controller, so one reel's spin holds up the
 * others.
 */
#include "puzzles/code_locker/code_locker.h"
#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/render/texture.h"
#include "host/ui/graphic.h"
#include "puzzles/code_locker/reel.h"
#include "support/game_test.h"

namespace {

using Puzzle_Games::BasePuzzleController;

/// Three reels of six symbols with the combination 2, 3, 6. The third reel's variable does not exist.
class CodeLockerTest : public support::GameTest {
protected:
    // Reel 2 starts on its target of 3, while reel 1 starts at 1 and reel 3 at 5, so the lock is
    // shut at first. No variable is labelled "Reel 3", although that reel names one.
    CodeLockerTest() {
        WriteImage("still.svg", 150, 150);
        WriteImage("blurred.svg", 150, 150, "#808080");
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 0, "label": "Locker open", "variableType": "Boolean" },
            { "id": 1, "label": "Reel 1", "variableType": "Integer", "val": 1 },
            { "id": 2, "label": "Reel 2", "variableType": "Integer", "val": 3 } ] })");
        scene = R"(
            { "name": "Bus", "components": [{ "type": "Assets.Scripts.Events.EventBus" }] },
            { "name": "Events", "components": [{ "type": "ui.EventSystem" }] },
            { "name": "Locker", "components": [
                { "type": "ui.RectTransform", "sizeDelta": [1280, 720] }, { "type": "ui.Canvas" },
                { "type": "Puzzle_Games.PuzzleMessageRouter" },
                { "type": "Puzzle_Games.Code_Locker.Scripts.CodeLocker", "PuzzleWonVariableName": "Locker open",
                  "_reelWonStates": [false, false, false] } ],
              "children": [)" +
                Reel(1, -200, 2) + "," + Reel(2, 0, 3) + "," + Reel(3, 200, 6) + "] }";
        StartGame(scene);
    }

    // Kept so that a test can load the same scene afresh.
    std::string scene;

    // Doubled braces come out as single ones in the JSON. The number is used three times: Reel(2,
    // 0, 3) gives the object "Reel2", the index 2 and the variable "Reel 2", with a space only in
    // the last.
    static std::string Reel(int number, float x, int target) {
        return fmt::format(R"({{ "name": "Reel{0}", "components": [
            {{ "type": "ui.RectTransform", "anchoredPosition": [{1}, 0], "sizeDelta": [150, 150] }},
            {{ "type": "ui.Image" }},
            {{ "type": "Puzzle_Games.Code_Locker.Scripts.Reel", "_reelIndex": {0}, "_targetNumber": {2},
               "ReelIndexVariableName": "Reel {0}", "_numberSymbols": [{3}] }} ] }})",
                           number, x, target, Symbols());
    }

    // All six symbols share the same two pictures, so a picture tells whether a reel is spinning,
    // not which number it shows.
    static std::string Symbols() {
        std::string symbols;
        for (int number = 1; number <= 6; ++number) {
            symbols +=
                fmt::format(R"({}{{ "NumberValue": {}, "StillImage": "still.svg", "BlurredImage": "blurred.svg" }})",
                            number > 1 ? "," : "", number);
        }
        return symbols;
    }
    // Gives "none" for a reel without a sprite, so a failed check reports it instead of reading a
    // null pointer.
    std::string Picture(int reel) const {
        const auto& sprite = Find<host::ui::Image>(fmt::format("Locker/Reel{}", reel))->sprite;
        return sprite ? sprite->name : "none";
    }

    void Show() { host::CallOperation(*Find("Locker"), "ShowPuzzle"); }
    /// Taps a reel, and waits out its spin and the lock on its next tap.
    void TapReel(int number) {
        Tap(ScreenPoint(*Find(fmt::format("Locker/Reel{}", number))));
        // Slightly more than the 0.85 s after which the spin test below finds the same reel ready
        // again.
        StepSeconds(0.9f);
    }
    // Serves reels 1 and 2, whose ids equal their numbers. Reel 3 has no variable to read.
    static int Stored(int id) { return PW::GlobalVariables::GetIntegerValue(id); }
    static bool Open() { return PW::GlobalVariables::GetBooleanValue(0); }
};

TEST_F(CodeLockerTest, TappingTheReelsToTheCombinationOpensTheLock) {
    Show();
    EXPECT_FALSE(Open());
    TapReel(1);
    EXPECT_EQ(Stored(1), 2);
    TapReel(2);  // a wrong move: off its target
    EXPECT_EQ(Stored(2), 4);
    TapReel(3);  // from 5, since it has no variable
    // Reels 1 and 3 are right at 2 and 6, but reel 2 has moved from 3 to 4.
    EXPECT_FALSE(Open());
    for (int tap = 0; tap < 5; ++tap) TapReel(2);  // round past 6 to 1, and on to 3
    EXPECT_EQ(Stored(2), 3);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(BasePuzzleController::IsPuzzleWon());

    // A lock that has been won takes no more taps, so reel 1 stays at 2.
    TapReel(1);
    EXPECT_EQ(Stored(1), 2);
}

TEST_F(CodeLockerTest, ASpinTakesNoOtherTapAndTheSameReelRestsHalfASecond) {
    Show();
    Tap(ScreenPoint(*Find("Locker/Reel1")));
    EXPECT_EQ(Stored(1), 1);  // blurred on its own symbol first
    // Falls within the first reel's spin and is dropped, not queued: reel 2 still holds 3 after
    // the wait.
    Tap(ScreenPoint(*Find("Locker/Reel2")));
    StepSeconds(0.35f);
    EXPECT_EQ(Stored(1), 2);
    EXPECT_EQ(Stored(2), 3);
    // The spin is over, but the reel is still resting, so this tap is lost as well. The one after
    // the next half second counts and takes it from 2 to 3.
    Tap(ScreenPoint(*Find("Locker/Reel1")));
    StepSeconds(0.5f);
    EXPECT_EQ(Stored(1), 2);
    TapReel(1);
    EXPECT_EQ(Stored(1), 3);
}

TEST_F(CodeLockerTest, AReelShowsItsSymbolEvenWhenShownBeforeItStartsAndWithoutSymbolsDoesNothing) {
    LoadGame(scene);
    // Comes straight after the load, before a step has let the components start, so showing the
    // puzzle must itself give the reel its picture.
    Show();
    EXPECT_EQ(Picture(1), "still");
    Step();
    Tap(ScreenPoint(*Find("Locker/Reel1")));
    EXPECT_EQ(Picture(1), "blurred");
    StepSeconds(0.35f);
    EXPECT_EQ(Picture(1), "still");
    EXPECT_EQ(Stored(1), 2);

    // Waits out the rest after the last tap, so that the missing symbols are the reason why the
    // next tap changes nothing.
    StepSeconds(0.6f);
    Find<::Puzzle_Games::Code_Locker::Scripts::Reel>("Locker/Reel1")->_numberSymbols.clear();
    Show();
    Tap(ScreenPoint(*Find("Locker/Reel1")));
    StepSeconds(0.9f);
    EXPECT_EQ(Stored(1), 2);
    EXPECT_FALSE(Open());
    // A tap on a reel without symbols must not leave the input locked, as that would stop the
    // other reels too.
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
}

TEST_F(CodeLockerTest, ALockOnItsCombinationOpensWhenShownButAChangedReelKeepsItShut) {
    // Set after the game has started, so showing the puzzle has to read the stored number again.
    // With reel 2 at 3 and reel 3's target moved to 5, all three are then right without a tap.
    PW::GlobalVariables::SetIntegerValue(1, 2);
    const auto third = Find<::Puzzle_Games::Code_Locker::Scripts::Reel>("Locker/Reel3");
    third->_targetNumber = 5;  // where it starts without a variable
    Show();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(BasePuzzleController::IsPuzzleWon());

    Find("Locker")->BroadcastMessage("OnPuzzleHide");
    // The last reel to report is off its target now.
    third->_targetNumber = 1;
    Show();
    // Reels 1 and 2 are still on target, so the win must depend on all three. The flag from the
    // first show has to be cleared, and input allowed again, for the lock to be playable.
    EXPECT_FALSE(BasePuzzleController::IsPuzzleWon());
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
}

}  // namespace
