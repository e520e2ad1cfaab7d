#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace Puzzle_Games::Towers::Scripts {

struct Constants {
    static constexpr int Size = 6;  ///< Towers, and slots in each.
    static constexpr int DiagonalCount = 2;
    static constexpr int FieldSize = 36;
    static constexpr int MaxPlayerRingCount = 18;
    static constexpr int InvalidIndexValue = -1;
    static constexpr int SelectableStrategiesCount = 4;
    static constexpr int PlayerCount = 2;
};

enum class RingType { Empty = -1, Red = 0, White = 1 };
enum class WinType { White = 0, Red = 1, AllSpotsFilled = 2, Draw = 3, None = 4 };
/// Also the index of a player's sprite set.
enum class PlayerType { Human = 0, AI = 1 };

/// The two long diagonals.
enum class Diagonal {
    Top,     ///< Tower k, slot k: from the top of tower 0 to the bottom of tower 5.
    Bottom,  ///< Tower k, slot 5 - k: from the bottom of tower 0 to the top of tower 5.
};

/// One tower of six slots; slot 0 is the top. Rings drop to the lowest free slot.
class TowerModel {
public:
    TowerModel() { Reset(); }

    /// `Empty` for a slot outside 0 to 5.
    RingType GetRingTypeByPosition(int slot) const;
    /// The slot that the next ring lands in: 5 on an empty tower, -1 on a full one.
    int LastPlacedPosition() const { return _lastPlacedPosition; }
    bool IsFull() const { return _lastPlacedPosition < 0; }
    /// False, placing nothing, on a full tower.
    bool PlaceRing(RingType ringType);
    void Reset();

private:
    std::array<RingType, Constants::Size> _positions{};
    int _lastPlacedPosition = Constants::Size - 1;
};

/// The six towers, 0 to 5 from left to right, and the lines through them: a tower, a row (slot r of
/// every tower) and the two diagonals.
class Board {
public:
    explicit Board(std::array<TowerModel*, Constants::Size> towers) : _towers(towers) {}

    const TowerModel& Tower(int index) const { return *_towers[static_cast<std::size_t>(index)]; }
    RingType At(int tower, int slot) const { return Tower(tower).GetRingTypeByPosition(slot); }

    /// Whether the tower still has a free slot; it places nothing.
    bool TryPlaceRing(int towerIndex) const;
    bool IsAllSpotsFilled() const;
    /// Some tower, row or diagonal holds six rings of that type.
    bool CheckPlayerWonByRingType(RingType ringType) const;

    // The computer's queries. They look at a line's contents only, not at where a ring would land.

    /// The tower holds no ring of another colour.
    bool CanWinVertical(int tower, RingType ringType) const;
    /// Each slot of the row holds that type, or is empty with a ring or the floor beneath it.
    bool CanWinHorizontal(int row, RingType ringType) const;
    /// No slot holds another colour, and each empty one passes the walk's test (see the source).
    bool CanWinDiagonal(Diagonal diagonal, RingType ringType) const;
    /// A tower that completes a line of `ringType` within `stepsToWin` rings, looked for in towers,
    /// then rows, then diagonals; -1 when there is none.
    int GetInstantWinTowerIndex(RingType ringType, int stepsToWin) const;

private:
    std::array<TowerModel*, Constants::Size> _towers;
};

/// The rings that each player has left.
class StashModel {
public:
    StashModel() { Reset(); }

    int Count(RingType ringType) const;
    /// One fewer, when there are any.
    void TakeRing(RingType ringType);
    void Reset();

private:
    std::map<RingType, int> _rings;
};

/// The clock-seeded generator that the Towers players share. It is seeded from the run's random
/// numbers, so a seeded run plays the same game again.
class TowersRandom {
public:
    explicit TowersRandom(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9U : seed) {}
    /// From `low` up to but without `high`.
    int Next(int low, int high);

private:
    std::uint32_t state_;
};

}  // namespace Puzzle_Games::Towers::Scripts
