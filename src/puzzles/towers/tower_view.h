#pragma once

#include <memory>
#include <vector>

#include "host/objects/object.h"
#include "host/render/texture.h"

namespace host::ui {
class Image;
}

namespace Puzzle_Games::Towers::Scripts {

/// Shows the rings of one tower: one image per slot, slot 0 the top, hidden while the slot is empty.
class TowerView : public host::Component {
public:
    static void Describe(host::Type<TowerView>& type);

    std::vector<host::Ref<host::ui::Image>> _rings;

    /// Nothing for a slot without an image.
    void ShowRing(int slot, std::shared_ptr<host::Sprite> sprite) const;
    void Reset() const;

protected:
    void OnStart() override { Reset(); }
};

}  // namespace Puzzle_Games::Towers::Scripts
