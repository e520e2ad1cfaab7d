/*
 * Holds the rules and counts of a Towers game. Rings stack from the bottom of a tower, slot 5, up
 * to slot 0. A line, whether tower, row or diagonal, is a function from a place k to a (tower,
 * slot) pair, so CountLine can serve both the win test and the search for nearly full lines. The
 * stash counts and the random numbers are kept apart from the board.
 */
#include "puzzles/towers/towers_board.h"

#include <functional>

namespace Puzzle_Games::Towers::Scripts {

namespace {

constexpr int Size = Constants::Size;
constexpr int Bottom = Size - 1;

/// The (tower, slot) of each of a line's six places.
using Line = std::function<std::pair<int, int>(int)>;

Line TowerLine(int tower) {
    return [tower](int k) { return std::pair{tower, k}; };
}
Line RowLine(int row) {
    return [row](int k) { return std::pair{k, row}; };
}
// The top diagonal runs from (0, 0) to (5, 5), and the bottom one from (0, 5) to (5, 0).
Line DiagonalLine(Diagonal diagonal) {
    if (diagonal == Diagonal::Top) return [](int k) { return std::pair{k, k}; };
    return [](int k) { return std::pair{k, Bottom - k}; };
}

struct LineCount {
    int own = 0;
    int other = 0;
    // The largest index among the towers that are empty at this line's place; it stays invalid
    // when the line has no gap.
    int highestEmptyTower = Constants::InvalidIndexValue;
};

LineCount CountLine(const Board& board, const Line& line, RingType ringType) {
    LineCount count;
    for (int k = 0; k < Size; ++k) {
        const auto [tower, slot] = line(k);
        const RingType ring = board.At(tower, slot);
        if (ring == ringType) {
            ++count.own;
        } else if (ring == RingType::Empty) {
            // With gaps at towers 1 and 4 of a row this ends as 4. For a tower line it is simply
            // that tower.
            count.highestEmptyTower = std::max(count.highestEmptyTower, tower);
        } else {
            ++count.other;
        }
    }
    return count;
}

/// The answer of a line that holds no other colour and enough of its own; else -1.
int InstantWinTower(const Board& board, const Line& line, RingType ringType, int stepsToWin) {
    const LineCount count = CountLine(board, line, ringType);
    if (count.other > 0 || count.own < Size - stepsToWin) return Constants::InvalidIndexValue;
    return count.highestEmptyTower;
}

}  // namespace

RingType TowerModel::GetRingTypeByPosition(int slot) const {
    // A slot outside the tower reads as empty rather than failing.
    return slot < 0 || slot >= Size ? RingType::Empty : _positions[static_cast<std::size_t>(slot)];
}

bool TowerModel::PlaceRing(RingType ringType) {
    if (IsFull()) return false;
    // Despite its name, _lastPlacedPosition is the next free slot. It starts at 5 and drops by one
    // with each ring, so the sixth ring goes in slot 0 and leaves it at -1.
    _positions[static_cast<std::size_t>(_lastPlacedPosition)] = ringType;
    --_lastPlacedPosition;
    return true;
}

void TowerModel::Reset() {
    _positions.fill(RingType::Empty);
    _lastPlacedPosition = Bottom;
}

bool Board::TryPlaceRing(int towerIndex) const {
    // Only tests that the index is valid and the tower has room; no ring is placed.
    return towerIndex >= 0 && towerIndex < Size && !Tower(towerIndex).IsFull();
}

bool Board::IsAllSpotsFilled() const {
    for (int tower = 0; tower < Size; ++tower) {
        if (!Tower(tower).IsFull()) return false;
    }
    return true;
}

bool Board::CheckPlayerWonByRingType(RingType ringType) const {
    // Six own rings leave no room for a gap or another colour, so the one count is enough.
    const auto full = [&](const Line& line) { return CountLine(*this, line, ringType).own == Size; };
    for (int index = 0; index < Size; ++index) {
        if (full(TowerLine(index))) return true;
    }
    for (int index = 0; index < Size; ++index) {
        if (full(RowLine(index))) return true;
    }
    return full(DiagonalLine(Diagonal::Top)) || full(DiagonalLine(Diagonal::Bottom));
}

bool Board::CanWinVertical(int tower, RingType ringType) const {
    // One ring of the other colour rules the tower out for good, while gaps do not matter. An
    // empty tower therefore passes for either side.
    return CountLine(*this, TowerLine(tower), ringType).other == 0;
}

bool Board::CanWinHorizontal(int row, RingType ringType) const {
    for (int tower = 0; tower < Size; ++tower) {
        const RingType ring = At(tower, row);
        if (ring == ringType) continue;
        if (ring != RingType::Empty) return false;
        // A gap counts only if the next ring in that tower would land in it, so the slot below
        // must be filled. For row 4 that is slot 5; the bottom row needs no support.
        if (row != Bottom && At(tower, row + 1) == RingType::Empty) return false;
    }
    return true;
}

bool Board::CanWinDiagonal(Diagonal diagonal, RingType ringType) const {
    // The walk's next slot within the same tower: below on the top diagonal, above on the bottom one.
    // Above an empty slot there is only emptiness, so an inner empty slot of the bottom diagonal fails.
    const int step = diagonal == Diagonal::Top ? 1 : -1;
    const Line line = DiagonalLine(diagonal);
    for (int k = 0; k < Size; ++k) {
        const auto [tower, slot] = line(k);
        const RingType ring = At(tower, slot);
        if (ring == ringType) continue;
        if (ring != RingType::Empty) return false;
        if (slot == 0 || slot == Bottom) continue;
        if (At(tower, slot + step) == RingType::Empty) return false;
    }
    return true;
}

int Board::GetInstantWinTowerIndex(RingType ringType, int stepsToWin) const {
    for (int tower = 0; tower < Size; ++tower) {
        const LineCount count = CountLine(*this, TowerLine(tower), ringType);
        // With stepsToWin 1 this asks for at least five own rings and no other. Towers are tried
        // before rows and rows before diagonals, and the first match is returned.
        if (count.other == 0 && count.own >= Size - stepsToWin) return tower;
    }
    for (int row = 0; row < Size; ++row) {
        if (const int tower = InstantWinTower(*this, RowLine(row), ringType, stepsToWin); tower >= 0) return tower;
    }
    for (const Diagonal diagonal : {Diagonal::Top, Diagonal::Bottom}) {
        if (const int tower = InstantWinTower(*this, DiagonalLine(diagonal), ringType, stepsToWin); tower >= 0) {
            return tower;
        }
    }
    return Constants::InvalidIndexValue;
}

int StashModel::Count(RingType ringType) const {
    // Looks up with find, so asking about a colour that was never set does not add an entry.
    const auto found = _rings.find(ringType);
    return found == _rings.end() ? 0 : found->second;
}

void StashModel::TakeRing(RingType ringType) {
    // A missing colour is entered with 0, and a count of 0 stays there instead of going negative.
    if (int& count = _rings[ringType]; count > 0) --count;
}

void StashModel::Reset() {
    _rings[RingType::Red] = Constants::MaxPlayerRingCount;
    _rings[RingType::White] = Constants::MaxPlayerRingCount;
}

int TowersRandom::Next(int low, int high) {
    // The upper bound is exclusive. An empty range returns low and leaves the state as it was, so
    // such a call does not shift the later numbers.
    if (high <= low) return low;
    // xorshift32: the same sequence on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // From state 1 the three shifts give 270369, so Next(2, 5) returns 2 + 270369 % 3 = 2. A state
    // of 0 would stay 0, so the sequence needs a nonzero start.
    return low + static_cast<int>(state_ % static_cast<std::uint32_t>(high - low));
}

}  // namespace Puzzle_Games::Towers::Scripts
