#pragma once

#include <memory>
#include <vector>

#include "host/objects/object.h"
#include "host/render/texture.h"
#include "puzzles/towers/towers_board.h"

namespace Puzzle_Games::Towers::Scripts {

/// The ring pictures of one player.
struct StashFigureView {
    static void Describe(host::Type<StashFigureView>& type);

    std::vector<std::shared_ptr<host::Sprite>> figures;
    int _selectedSpriteIndex = 0;
};

/// Each player's ring pictures, by player index (0 the human, 1 the computer). A ring is drawn with one
/// picked at random.
class FigureSprites : public host::Component {
public:
    static void Describe(host::Type<FigureSprites>& type);

    std::vector<StashFigureView> _playerFigures;

    /// Picks a new random picture of the player's set and gives it.
    std::shared_ptr<host::Sprite> GetPlayerRandomSprite(PlayerType player);
    int GetSelectedSpriteIndex(PlayerType player, bool makeNewIndex);
    /// None for an unknown player or index.
    std::shared_ptr<host::Sprite> GetSpriteByPlayerIndex(PlayerType player, int index) const;

private:
    StashFigureView* ViewOf(PlayerType player);
};

}  // namespace Puzzle_Games::Towers::Scripts
