#pragma once

#include <string>

#include "host/objects/object.h"

namespace PW {
enum class GameState;
}

namespace Puzzle_Games {

/// The base of every puzzle's controller: how the framework shows and hides a puzzle, and how a solved
/// one reports its win, as a global Boolean variable.
///
/// A show ("OnPuzzleShow") follows input-method changes and sets the puzzle up; a hide ("OnPuzzleHide")
/// stops following them and tidies up. Both are messages, usually broadcast by a `PuzzleMessageRouter`.
class BasePuzzleController : public host::Component {
public:
    static void Describe(host::Type<BasePuzzleController>& type);

    /// Shared by all puzzles: the drag, drop and tap handlers of every game but Alarm require it.
    /// Initially true; no show resets it by itself.
    static bool IsInputAllowed();
    static void SetIsInputAllowed(bool allowed);
    /// Initially false; only Code Locker sets and reads it.
    static bool IsPuzzleWon();
    static void SetIsPuzzleWon(bool won);

    float waitUntilFinishInterval = 0.25f;  ///< Seconds between a solution and the reported win, where a game waits.
    bool useDebugStart = false;             ///< Sets the puzzle up when it starts, for a stand-alone puzzle scene.
    std::string PuzzleWonVariableName;      ///< The label of the global Boolean that a win sets to true.

    /// Prepares the puzzle: reads its stored state, places its figures, allows input.
    virtual void SetUpPuzzle() {}
    /// Places an extra object by index, where a game has one.
    virtual void PlaceObject(int /*index*/) {}
    virtual void OnPuzzleShow();
    virtual void OnPuzzleHide();
    /// Sets the win variable, when there is one, to true.
    virtual void SetPuzzleWon();
    /// Whether the current arrangement is a solution.
    virtual bool GetPuzzleStatus() { return false; }
    /// Starts the game's win sequence.
    virtual void OnPuzzleWon() {}
    /// Cancels any gesture in progress.
    virtual void OnControlSchemeChanged() {}
    /// Tidies up when hidden.
    virtual void DisablePuzzle() {}

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnEnterGameState(PW::GameState gameState);
    /// Every puzzle takes its taps and drags from the event system: without one, it says so, once.
    void WarnIfNoEventSystem();

    bool warnedOfNoEventSystem_ = false;
};

}  // namespace Puzzle_Games
