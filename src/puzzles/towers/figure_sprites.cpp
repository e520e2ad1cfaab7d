/*
 * Picks and looks up ring pictures, one set for each player. Choosing and fetching are separate
 * steps: GetSelectedSpriteIndex stores its pick in the player's view and returns the index, and
 * GetSpriteByPlayerIndex turns an index into a picture. A caller can therefore keep the index and
 * show the same picture again later, which GetPlayerRandomSprite does not allow.
 */
#include "puzzles/towers/figure_sprites.h"

#include "host/math/random.h"

namespace Puzzle_Games::Towers::Scripts {

void StashFigureView::Describe(host::Type<StashFigureView>& type) {
    type.About("The pictures of one Towers player's rings.");
    type.Field("figures", &StashFigureView::figures)
        .Field("_selectedSpriteIndex", &StashFigureView::_selectedSpriteIndex);
    type.About("figures", "the pictures, of which each ring takes one at random")
        .About("_selectedSpriteIndex", "the picture last picked, from 0; each new ring picks again");
}

void FigureSprites::Describe(host::Type<FigureSprites>& type) {
    type.About("The pictures of each Towers player's rings, one picked at random for each ring.");
    type.Field("_playerFigures", &FigureSprites::_playerFigures);
    type.About("_playerFigures", "the pictures of each player's rings: first the player's, then the computer's");
}

StashFigureView* FigureSprites::ViewOf(PlayerType player) {
    // A negative player value becomes a huge unsigned number here, so the one comparison below
    // rejects it too.
    const auto index = static_cast<std::size_t>(player);
    return index < _playerFigures.size() ? &_playerFigures[index] : nullptr;
}

std::shared_ptr<host::Sprite> FigureSprites::GetPlayerRandomSprite(PlayerType player) {
    return GetSpriteByPlayerIndex(player, GetSelectedSpriteIndex(player, true));
}

int FigureSprites::GetSelectedSpriteIndex(PlayerType player, bool makeNewIndex) {
    StashFigureView* view = ViewOf(player);
    if (!view) return 0;
    // Overwrites the player's last pick. Without makeNewIndex the stored pick is returned
    // unchanged, which is 0 until the first one is made.
    if (makeNewIndex) view->_selectedSpriteIndex = host::Random::Range(0, static_cast<int>(view->figures.size()));
    return view->_selectedSpriteIndex;
}

std::shared_ptr<host::Sprite> FigureSprites::GetSpriteByPlayerIndex(PlayerType player, int index) const {
    const auto set = static_cast<std::size_t>(player);
    if (set >= _playerFigures.size()) return nullptr;
    const auto& figures = _playerFigures[set].figures;
    // The range check also covers an empty set, where the index 0 has no picture behind it.
    return index >= 0 && static_cast<std::size_t>(index) < figures.size() ? figures[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

}  // namespace Puzzle_Games::Towers::Scripts
