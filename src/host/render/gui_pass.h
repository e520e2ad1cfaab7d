#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/render/text_layout.h"

namespace host {

/// What `Gui` was asked to draw in this frame. It becomes triangles only when the frame is looked at.
class GuiPass {
public:
    /// What applies to the things drawn next. `clip` is in screen pixels, y down.
    struct State {
        Color tint;
        Mat4 matrix{1};
        int depth = 0;
        Vec2 origin{0};
        std::optional<Rect> clip;
    };

    struct Item {
        State state;
        Rect area;
        Rect uv;
        std::shared_ptr<Texture> texture;
        bool isText = false;
        std::string text;
        TextStyle style;
    };

    void BeginFrame();
    void BeginComponent();
    void EndFrame() { isOpen_ = false; }

    /// A slot for the next thing to draw, in the present state; null outside the pass.
    Item* Add(Rect area);
    std::size_t Count() const { return count_; }
    Item& At(std::size_t index) { return items_[index]; }
    void Draw(DrawList& list) const;

    State state;
    std::vector<State> groups;  ///< The states around the open groups.

private:
    /// Kept from frame to frame, so that their texts keep their memory.
    std::vector<Item> items_;
    std::size_t count_ = 0;
    bool isOpen_ = false;
};

}  // namespace host
