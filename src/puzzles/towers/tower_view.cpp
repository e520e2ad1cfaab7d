/*
 * Draws a tower by switching a fixed set of images on and off. ShowRing gives one image its
 * picture and turns it on; Reset turns them off but leaves the old pictures in place, to be
 * replaced at the next ShowRing.
 */
#include "puzzles/towers/tower_view.h"

#include "host/ui/graphic.h"

namespace Puzzle_Games::Towers::Scripts {

void TowerView::Describe(host::Type<TowerView>& type) {
    type.About("Shows the rings of one tower, one picture for each slot.");
    type.Field("_rings", &TowerView::_rings).Operation("Reset", &TowerView::Reset);
    type.About("_rings", "one image a slot, from the top slot down; hidden until a ring lands there");
}

void TowerView::ShowRing(int slot, std::shared_ptr<host::Sprite> sprite) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _rings.size() || !_rings[static_cast<std::size_t>(slot)]) return;
    host::ui::Image& image = *_rings[static_cast<std::size_t>(slot)];
    image.sprite = std::move(sprite);
    image.GetObject().SetActive(true);
}

void TowerView::Reset() const {
    for (const auto& ring : _rings) {
        // Slots may be left without an image; they are skipped here as in ShowRing.
        if (ring) ring->GetObject().SetActive(false);
    }
}

}  // namespace Puzzle_Games::Towers::Scripts
