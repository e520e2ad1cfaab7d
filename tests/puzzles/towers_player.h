#pragma once

// A plain board for tests, and a human player good enough to beat the computer.

#include <array>
#include <string_view>

#include "puzzles/towers/towers_board.h"

namespace Puzzle_Games::Towers::Scripts {

/// Six towers of plain models, filled from pictures of their rows: row 0 is the top, one letter a
/// tower, 'R', 'W' or '.'. A picture must be possible: rings lie on rings or on the floor.
struct Towers {
    std::array<TowerModel, Constants::Size> models;
    Board board{{&models[0], &models[1], &models[2], &models[3], &models[4], &models[5]}};

    Towers() = default;
    explicit Towers(const std::array<std::string_view, 6>& rows) {
        for (int slot = Constants::Size - 1; slot >= 0; --slot) {
            for (int tower = 0; tower < Constants::Size; ++tower) {
                const char ring = rows[static_cast<std::size_t>(slot)][static_cast<std::size_t>(tower)];
                if (ring != '.')
                    models[static_cast<std::size_t>(tower)].PlaceRing(ring == 'R' ? RingType::Red : RingType::White);
            }
        }
    }
    Towers(const Towers& other) : models(other.models) {}
    void Place(int tower, RingType ring) { models[static_cast<std::size_t>(tower)].PlaceRing(ring); }
};

/// The human's choice: a winning ring; else one after which the computer's forced reply leaves a
/// winning ring; else the ring that best extends White's open lines without handing Red a win.
inline int ChooseTower(const Board& live) {
    Towers now;
    for (int tower = 0; tower < 6; ++tower) now.models[static_cast<std::size_t>(tower)] = live.Tower(tower);
    const auto winsWith = [](const Towers& towers, RingType ring) {
        for (int tower = 0; tower < 6; ++tower) {
            if (!towers.board.TryPlaceRing(tower)) continue;
            Towers next(towers);
            next.Place(tower, ring);
            if (next.board.CheckPlayerWonByRingType(ring)) return tower;
        }
        return -1;
    };
    if (const int tower = winsWith(now, RingType::White); tower >= 0) return tower;
    int best = -1;
    int bestScore = -1;
    for (int tower = 0; tower < 6; ++tower) {
        if (!now.board.TryPlaceRing(tower)) continue;
        Towers next(now);
        const int slot = next.models[static_cast<std::size_t>(tower)].LastPlacedPosition();
        next.Place(tower, RingType::White);
        if (winsWith(next, RingType::Red) >= 0) continue;
        int reply = next.board.GetInstantWinTowerIndex(RingType::White, 1);
        if (reply >= 0 && next.board.TryPlaceRing(reply)) {
            next.Place(reply, RingType::Red);
            if (winsWith(next, RingType::White) >= 0) return tower;
        }
        int score = 0;
        const auto line = [&](auto place) {
            int whites = 0;
            for (int k = 0; k < 6; ++k) {
                const auto [t, s] = place(k);
                const RingType ring = now.board.At(t, s);
                if (ring == RingType::Red) return;
                whites += ring == RingType::White ? 1 : 0;
            }
            score += (whites + 1) * (whites + 1);
        };
        line([&](int k) { return std::pair{tower, k}; });
        line([&](int k) { return std::pair{k, slot}; });
        if (tower == slot) line([](int k) { return std::pair{k, k}; });
        if (tower == 5 - slot) line([](int k) { return std::pair{k, 5 - k}; });
        if (score > bestScore) {
            bestScore = score;
            best = tower;
        }
    }
    if (best >= 0) return best;
    for (int tower = 0; tower < 6; ++tower) {
        if (now.board.TryPlaceRing(tower)) return tower;
    }
    return 0;
}

}  // namespace Puzzle_Games::Towers::Scripts
