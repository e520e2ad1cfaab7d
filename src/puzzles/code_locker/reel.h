#pragma once

#include <string>
#include <vector>

#include "host/ui/pointer_events.h"
#include "puzzles/code_locker/number_symbol.h"

namespace host::ui {
class Image;
}
namespace PW {
class GVar;
}

namespace Puzzle_Games::Code_Locker::Scripts {

class CodeLockerAudioPanel;

/// One reel of the lock. A tap spins it on to the next symbol, and its number is kept in a global
/// integer, so the lock keeps its setting across visits and saved games.
class Reel : public host::Component, public host::ui::PointerDownHandler, public host::ui::PointerUpHandler {
public:
    static void Describe(host::Type<Reel>& type);

    int _reelIndex = 1;  ///< The reel's 1-based number, which it reports.
    std::vector<NumberSymbol> _numberSymbols;
    int _initialIndex = 5;  ///< The number shown when the reel's variable does not exist.
    int _targetNumber = 0;
    float _animationInterval = 0.1f;       ///< Seconds for each of the spin's three frames.
    float _restrictInputDelayTime = 0.5f;  ///< Seconds after a spin before the reel takes another tap.
    std::string ReelIndexVariableName;     ///< The label of the global integer that keeps the number.

    void OnPointerDown(const host::ui::PointerEventData& event) override;
    void OnPointerUp(const host::ui::PointerEventData& event) override;

    /// Spins to the next symbol, whatever the state of input.
    void ShiftNumber();
    void Reset();
    void ResetWaitTimer();
    bool HasTargetNumber(int number) const { return number == _targetNumber; }
    /// The position, or 0 when it is outside the symbols.
    int GetValidIndex(int position) const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;

    /// Shows the stored number, and reports.
    void InitializeReel();
    /// Shows a symbol, still or blurred, and stores its number.
    void SetNumber(int position, bool instant);
    /// Reports whether the reel shows its target.
    void CheckWinRotation();
    host::Routine Spin();
    /// The position of the shown symbol's number: 0 for a number outside the symbols.
    int CurrentPosition() const;
    int CurrentNumber() const;
    host::ui::Image* SpriteImage();

    host::Ref<host::ui::Image> _spriteImage;
    int _numberSymbol = -1;  ///< The position of the symbol shown; -1 before any.
    bool _isPointerDown = false;
    float _waitTime = 0;
    bool _isInputAllowed = true;
    bool _hasTargetNumber = false;
    host::Ref<PW::GVar> _reelIndexVar;  ///< Found at each set-up.
    host::Ref<CodeLockerAudioPanel> _audioPanel;
};

}  // namespace Puzzle_Games::Code_Locker::Scripts
