#pragma once

#include <string>

#include "host/render/renderer.h"
#include "host/render/text_layout.h"

namespace host {

/// Text in its object's xy plane, anchored at the object.
class WorldText : public Renderer {
public:
    static void Describe(Type<WorldText>& type);

    std::string text;
    TextStyle style;
    float pixelsPerUnit = 100;
    float width = 0;  ///< In units, for a style that wraps.

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera* camera) override;

private:
    /// In the text's pixels.
    Rect Box() const;
    Mat4 Placement() const;
};

}  // namespace host
