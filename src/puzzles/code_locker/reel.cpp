/*
 * Shows one number of the lock and moves it on by one at a tap. Two counts are in play: a position
 * from 0 in _numberSymbols, and a number from 1 that is stored in the global variable and tested
 * against the target. InitializeReel loads the stored number and Spin advances it; both end in
 * CheckWinRotation, which reports to CodeLocker. A tap closes the input shared by the reels and
 * CodeLocker opens it again on the report, so a spin must end in one.
 */
#include "puzzles/code_locker/reel.h"

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/render/texture.h"
#include "host/ui/graphic.h"
#include "puzzles/code_locker/code_locker_audio_panel.h"
#include "puzzles/code_locker/code_locker_event_constants.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/event_bus.h"

namespace Puzzle_Games::Code_Locker::Scripts {

using Assets::Scripts::Events::EventBus;

void NumberSymbol::Describe(host::Type<NumberSymbol>& type) {
    type.About("One number on a Code Locker reel, with its pictures.");
    PW_FIELDS(type, BlurredImage, StillImage, NumberValue);
    type.About("BlurredImage", "shown while the reel turns past it")
        .About("StillImage", "shown when the reel stops on it")
        .About("NumberValue", "its number, kept in the reel's variable; it must be its place on the reel, from 1");
}

void Reel::Describe(host::Type<Reel>& type) {
    type.About("One reel of the Code Locker: a tap turns it on; its number is kept in a global integer.");
    PW_FIELDS(type, _reelIndex, _numberSymbols, _initialIndex, _targetNumber, _animationInterval,
              _restrictInputDelayTime, ReelIndexVariableName)
        .Operation("ShiftNumber", &Reel::ShiftNumber)
        .Operation("Reset", &Reel::Reset)
        .Operation("ResetWaitTimer", &Reel::ResetWaitTimer);
    type.About("_targetNumber", "the number that this reel must show for the lock to open")
        .About("ReelIndexVariableName", "the label of the global integer that keeps the number it shows")
        .About("_numberSymbols", "the pictures of its numbers, still and turning");
    type.About("_reelIndex", "the reel's number, counting from 1")
        .About("_initialIndex", "the number it shows when its variable does not exist")
        .About("_animationInterval", "seconds for each of the spin's three frames")
        .About("_restrictInputDelayTime", "seconds after a spin before it takes another tap");
}

void Reel::OnStart() {
    // Called only to fill the cached image.
    SpriteImage();
    _audioPanel = GetComponentInParent<CodeLockerAudioPanel>();
    _isPointerDown = false;
    _isInputAllowed = true;
    _hasTargetNumber = false;
    _waitTime = _restrictInputDelayTime;
}

void Reel::OnEnable() {
    EventBus::StartListening(CodeLockerEventConstants::InitializeLockerReels, this, &Reel::InitializeReel);
}

void Reel::OnDisable() {
    EventBus::StopListening(CodeLockerEventConstants::InitializeLockerReels, this, &Reel::InitializeReel);
}

host::ui::Image* Reel::SpriteImage() {
    // A lock may be shown before its reels have started.
    if (!_spriteImage) _spriteImage = GetComponent<host::ui::Image>();
    return _spriteImage.Get();
}

void Reel::InitializeReel() {
    // Looked up anew at each set-up. A stored 3 gives position 2; a stored 0 gives -1, which
    // GetValidIndex turns into 0, and SetNumber then writes the first symbol's number back.
    _reelIndexVar = PW::GlobalVariables::GetVariable(ReelIndexVariableName);
    const int number = _reelIndexVar ? _reelIndexVar->IntegerValue() : _initialIndex;
    SetNumber(GetValidIndex(number - 1), true);
    CheckWinRotation();
}

int Reel::GetValidIndex(int position) const {
    return position >= 0 && position < static_cast<int>(_numberSymbols.size()) ? position : 0;
}

int Reel::CurrentNumber() const {
    return _numberSymbol >= 0 && _numberSymbol < static_cast<int>(_numberSymbols.size())
               ? _numberSymbols[static_cast<std::size_t>(_numberSymbol)].NumberValue
               : 0;
}

// Relies on NumberValue being the place counted from 1: the symbol at position 2 must carry 3, or
// a spin would start from another symbol.
int Reel::CurrentPosition() const { return GetValidIndex(CurrentNumber() - 1); }

void Reel::SetNumber(int position, bool instant) {
    if (_numberSymbols.empty()) return;
    _numberSymbol = GetValidIndex(position);
    const NumberSymbol& symbol = _numberSymbols[static_cast<std::size_t>(_numberSymbol)];
    if (auto* image = SpriteImage()) image->sprite = instant ? symbol.StillImage : symbol.BlurredImage;
    // The number is stored, not the position, because InitializeReel subtracts 1 when it reads it
    // back.
    if (_reelIndexVar) _reelIndexVar->SetIntegerValue(symbol.NumberValue);
}

void Reel::CheckWinRotation() {
    // Without a symbol CurrentNumber gives 0, which must not be tested as if it were a shown
    // number.
    _hasTargetNumber = _numberSymbol >= 0 && HasTargetNumber(CurrentNumber());
    EventBus::TriggerEvent(
        _hasTargetNumber ? CodeLockerEventConstants::HasWonRotation : CodeLockerEventConstants::HasLoseRotation,
        _reelIndex - 1);
}

void Reel::OnPointerDown(const host::ui::PointerEventData& /*event*/) {
    // The reel's own flag covers the pause after a spin, the shared one keeps the other reels
    // still while one spins, and _isPointerDown demands a release between taps.
    if (!_isInputAllowed || !BasePuzzleController::IsInputAllowed() || BasePuzzleController::IsPuzzleWon() ||
        _isPointerDown) {
        return;
    }
    _isInputAllowed = false;
    _isPointerDown = true;
    BasePuzzleController::SetIsInputAllowed(false);
    StartRoutine(Spin());
}

void Reel::OnPointerUp(const host::ui::PointerEventData& /*event*/) { _isPointerDown = false; }

// Starts a spin without the checks and locks of a tap.
void Reel::ShiftNumber() { StartRoutine(Spin()); }

// Shows the old number blurred, the next one blurred, then the next one still, for one interval
// each. With ten symbols, position 9 goes on to 0. The new number is stored at the second frame
// but reported only after the third, so the lock opens on a still picture.
host::Routine Reel::Spin() {
    const int position = CurrentPosition();
    SetNumber(position, false);
    co_await host::Seconds(_animationInterval);

    const int next = position + 1 < static_cast<int>(_numberSymbols.size()) ? position + 1 : 0;
    SetNumber(next, false);
    if (_audioPanel) _audioPanel->PlayRotateSound();
    co_await host::Seconds(_animationInterval);

    SetNumber(next, true);
    co_await host::Seconds(_animationInterval);
    CheckWinRotation();
}

void Reel::OnFrame() {
    // The pause is counted only while the shared input is open, so it begins after this reel's
    // spin has been reported and stands still while a tap on another reel spins it.
    if (_isInputAllowed || !BasePuzzleController::IsInputAllowed() || BasePuzzleController::IsPuzzleWon()) return;
    _waitTime -= host::Time::Delta();
    if (_waitTime <= 0) ResetWaitTimer();
}

// Clears the reel's own flags and timer; the number shown, its variable and the shared input stay
// as they are.
void Reel::Reset() {
    ResetWaitTimer();
    _isPointerDown = false;
    _hasTargetNumber = false;
}

// Refills the timer as it opens the reel, so that the next tap gets a full pause.
void Reel::ResetWaitTimer() {
    _isInputAllowed = true;
    _waitTime = _restrictInputDelayTime;
}

}  // namespace Puzzle_Games::Code_Locker::Scripts
