#include "host/render/world_text.h"

namespace host {

void WorldText::Describe(Type<WorldText>& type) {
    type.About("Text shown in the scene, in its object's plane.");
    type.Base<Renderer>()
        .Field("text", &WorldText::text)
        .Field("style", &WorldText::style)
        .Field("pixelsPerUnit", &WorldText::pixelsPerUnit)
        .Field("width", &WorldText::width)
        .Operation("SetText", [](WorldText& self, const std::string& newText) { self.text = newText; });
    type.About("text", "what it shows")
        .About("style", "its font, size, colour and alignment about the object")
        .About("pixelsPerUnit", "how many of the text's pixels make a scene unit")
        .About("width", "in scene units, the width to wrap at for a style that wraps; 0 for the text's own");
}

Rect WorldText::Box() const {
    const float pixelsWide = width > 0 ? width * pixelsPerUnit : MeasureText(text, style).x;
    const Vec2 size(pixelsWide, MeasureTextHeight(text, style, pixelsWide));
    const Vec2 anchor = AnchorPoint(style.alignment);
    return Rect::FromMinMax(-anchor * size, (1.f - anchor) * size);
}

Mat4 WorldText::Placement() const { return GetObject().LocalToWorld() * Compose({}, {}, Vec3(1 / pixelsPerUnit)); }

Bounds WorldText::WorldBounds() const {
    const Rect box = Box();
    return Bounds{{box.Min(), 0}, {box.Max(), 0}}.Transformed(Placement());
}

void WorldText::Draw(DrawList& list, const Camera* /*camera*/) {
    DrawText(list, Placement(), Box(), text, style, MaterialAt(0).color);
}

}  // namespace host
