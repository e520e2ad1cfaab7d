/*
 * Picks a line for the computer to build and feeds it one ring at a time. FindStrategy draws line
 * kinds at random until the board says one can still be filled, and stores it in
 * `_strategyProgress`. Execute checks that choice again on each call, since rings have landed
 * meanwhile, then sends the tower through the callback and lets NextStep move on. The board is
 * only read here. The draws come from the shared TowersRandom, so adding or dropping one changes
 * the rest of a seeded game.
 */
#include "puzzles/towers/win_strategy.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/objects/enums.h"
#include "host/text/log.h"

namespace Puzzle_Games::Towers::Scripts {

namespace {

constexpr int Size = Constants::Size;

std::string Name(RingType ringType) { return host::EnumName(ringType); }

}  // namespace

WinStrategy::WinStrategy(const Board& board, RingType ringType, TowersRandom& random, SendRing sendPlayerRingAction)
    : _board(board), _ringType(ringType), _random(random), _sendPlayerRingAction(std::move(sendPlayerRingAction)) {
    for (int kind = 0; kind < Constants::SelectableStrategiesCount; ++kind) {
        _strategyBlackboard.StrategyEntries.push_back({static_cast<WinStrategyType>(kind), true});
    }
    FindStrategy();
}

void WinStrategy::Reset() {
    ResetSpots();
    ResetStrategies();
    _strategyProgress = {};
    FindStrategy();
}

void WinStrategy::Execute() {
    if (!HaveSuitableStrategy()) {
        host::Log::Info(fmt::format("Player: {0} will change strategy", Name(_ringType)));
        FindStrategy();
    }
    // A strategy can name a tower that has filled up meanwhile: no ring would land, and the turn would never end.
    if (_strategyProgress.StrategyType == WinStrategyType::Invalid || !_board.TryPlaceRing(_strategyProgress.Column)) {
        // The type is tested before Column is used, because FindStrategy can give up and leave an
        // old or unset column behind.
        PlaceAtRandomFreeSpot();
        return;
    }
    host::Log::Info(fmt::format("Player: {0} will set tower index: {1}, strategy selected: {2}", Name(_ringType),
                                _strategyProgress.Column, host::EnumName(_strategyProgress.StrategyType)));
    _sendPlayerRingAction(_strategyProgress.Column);
    // Must follow the send, since it moves Column to the tower for the next call.
    NextStep();
}

void WinStrategy::PlaceAtRandomFreeSpot() {
    // Without this the search below would never end on a full board.
    if (_board.IsAllSpotsFilled()) return;
    int tower = _random.Next(0, Size);
    while (!_board.TryPlaceRing(tower)) tower = _random.Next(0, Size);
    _sendPlayerRingAction(tower);
    host::Log::Info(fmt::format("\nPlayer: {0} using random free spot strategy\n", Name(_ringType)));
}

// Tests the part that stays fixed along the line: Column for a tower, Row for a row. Invalid is
// never suitable, so Execute then looks for a strategy again.
bool WinStrategy::HaveSuitableStrategy() const {
    bool suitable = false;
    switch (_strategyProgress.StrategyType) {
        case WinStrategyType::Vertical: suitable = _board.CanWinVertical(_strategyProgress.Column, _ringType); break;
        case WinStrategyType::Horizontal: suitable = _board.CanWinHorizontal(_strategyProgress.Row, _ringType); break;
        case WinStrategyType::TopDiagonal:
        case WinStrategyType::BottomDiagonal: suitable = CanWinDiagonal(_strategyProgress.StrategyType); break;
        case WinStrategyType::Invalid: break;
    }
    if (!suitable) {
        host::Log::Info(fmt::format("Player's: {0} strategy: {1} isn't suitable", Name(_ringType),
                                    host::EnumName(_strategyProgress.StrategyType)));
    }
    return suitable;
}

bool WinStrategy::CanWinDiagonal(WinStrategyType kind) const {
    return _board.CanWinDiagonal(kind == WinStrategyType::TopDiagonal ? Diagonal::Top : Diagonal::Bottom, _ringType);
}

// The count must match the number of true entries: with more, FindLine would never end; with
// fewer, it would give up early.
void WinStrategy::ResetSpots() {
    _strategyBlackboard.SpotCheckList.fill(true);
    _strategyBlackboard.SpotTriesLeftCount = Size;
}

void WinStrategy::ResetStrategies() {
    auto& entries = _strategyBlackboard.StrategyEntries;
    for (auto& entry : entries) entry.IsAvailable = true;
    // A shuffle from the back: for i = 4 the last entry swaps with one of 0 to 3, itself included.
    // i = 1 would have nothing to swap.
    for (int i = static_cast<int>(entries.size()); i >= 2; --i) {
        std::swap(entries[static_cast<std::size_t>(i - 1)], entries[static_cast<std::size_t>(_random.Next(0, i))]);
    }
}

void WinStrategy::FindStrategy() {
    ResetSpots();
    ResetStrategies();
    auto& entries = _strategyBlackboard.StrategyEntries;
    // A kind that fails is marked and skipped if drawn again, so the loop ends after at most four
    // tests.
    while (std::ranges::any_of(entries, &StrategyEntry::IsAvailable)) {
        StrategyEntry& entry = entries[static_cast<std::size_t>(_random.Next(0, static_cast<int>(entries.size())))];
        if (!entry.IsAvailable) continue;
        const WinStrategyType kind = entry.StrategyType;
        _strategyProgress.StrategyType = kind;
        switch (kind) {
            case WinStrategyType::TopDiagonal:
            case WinStrategyType::BottomDiagonal:
                entry.IsAvailable = CanWinDiagonal(kind);
                if (entry.IsAvailable) {
                    _strategyProgress.Row = kind == WinStrategyType::TopDiagonal ? 0 : Size - 1;
                    _strategyProgress.Column = 0;
                }
                break;
            case WinStrategyType::Horizontal:
            case WinStrategyType::Vertical: entry.IsAvailable = FindLine(kind); break;
            case WinStrategyType::Invalid: entry.IsAvailable = false; break;
        }
        if (entry.IsAvailable) return;
    }
    _strategyProgress.StrategyType = WinStrategyType::Invalid;
}

bool WinStrategy::FindLine(WinStrategyType kind) {
    ResetSpots();
    auto& board = _strategyBlackboard;
    while (board.SpotTriesLeftCount > 0) {
        const int line = _random.Next(0, Size);
        // A repeated draw costs no try, so all six lines are tested before the search fails.
        if (!board.SpotCheckList[static_cast<std::size_t>(line)]) continue;
        const bool possible = kind == WinStrategyType::Horizontal ? _board.CanWinHorizontal(line, _ringType)
                                                                  : _board.CanWinVertical(line, _ringType);
        if (possible) {
            // A draw of 3 gives row 3 starting at tower 0, or tower 3 with Row 0.
            _strategyProgress.Row = kind == WinStrategyType::Horizontal ? line : 0;
            _strategyProgress.Column = kind == WinStrategyType::Horizontal ? 0 : line;
            return true;
        }
        board.SpotCheckList[static_cast<std::size_t>(line)] = false;
        --board.SpotTriesLeftCount;
    }
    return false;
}

// Values stop at the edge of the board, so Column stays a valid tower. The bottom diagonal goes
// from Row 5, Column 0 to Row 4, Column 1 and ends at Row 0, Column 5; a vertical line keeps its
// Column.
void WinStrategy::NextStep() {
    auto& progress = _strategyProgress;
    const auto up = [](int& value) { value = std::min(value + 1, Size - 1); };
    ++progress.StepIndex;
    switch (progress.StrategyType) {
        case WinStrategyType::Vertical: up(progress.Row); break;
        case WinStrategyType::Horizontal: up(progress.Column); break;
        case WinStrategyType::TopDiagonal:
            up(progress.Row);
            up(progress.Column);
            break;
        case WinStrategyType::BottomDiagonal:
            progress.Row = std::max(progress.Row - 1, 0);
            up(progress.Column);
            break;
        case WinStrategyType::Invalid: break;
    }
}

}  // namespace Puzzle_Games::Towers::Scripts
