/*
 * Draws the visible pieces of a canvas: sprites, plain textures and text. Each `Draw` combines the
 * object's world matrix, the local rectangle from its `RectTransform` and the colour from
 * `DrawnColor`, and adds the result to the `DrawList` it is given. The `SetNativeSize` methods
 * work the other way round and change the rectangle to suit the picture. The `Describe` functions
 * tell the type system about the fields, with their help texts.
 */
#include "host/ui/graphic.h"

#include "host/render/draw_list.h"

namespace host::ui {
namespace {

// The smaller ratio wins, so the whole picture shows, centred in the area. A 50 by 50 picture in a
// 200 by 100 area has the ratios 4 and 2, and is drawn 100 by 100. A size that is zero or negative
// on either axis cannot be scaled, and gets the whole area.
Rect FitInside(Rect area, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return area;
    return Rect::FromCentre(area.Centre(), size * std::min(area.width / size.x, area.height / size.y));
}

// The anchors must meet before the size delta is the whole size; while they are apart, the span
// between them is added to it. The upper anchor joins the lower one, so a stretched rectangle may
// move as well as change size.
void SetFixedSize(RectTransform& rect, Vec2 size) {
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    rect.SetSizeDelta(size);
}

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
    type.About("Something that a canvas draws in its object's rectangle, and that taps can hit, while it is on.");
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    type.About("color", "a tint that multiplies what it draws, alpha included; a widget adds its state's colour")
        .About("raycastTarget", "taps and clicks hit it; off lets them through to what is behind");
}

RectTransform& Graphic::GetRectTransform() const {
    // Looked up on first use and kept, which is why `rect_` is mutable. An object without a
    // rectangle is given one here, so callers can rely on the reference.
    if (!rect_) rect_ = GetObject().GetOrAddComponent<RectTransform>();
    return *rect_;
}

void Graphic::OnWake() { GetRectTransform(); }

void Image::Describe(Type<Image>& type) {
    type.About("A picture on a canvas.");
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("borderScale", &Image::borderScale)
        .Operation("SetSprite", [](Image& image, std::shared_ptr<Sprite> sprite) { image.sprite = std::move(sprite); });
    type.About("sprite", "the picture, nine-sliced when it has a border; none for a plain rectangle")
        .About("preserveAspect", "a picture without a border keeps its shape, fitted inside the rectangle")
        .About("borderScale", "canvas units to each pixel of the sprite's border");
}

void Image::SetNativeSize() {
    if (sprite) SetFixedSize(GetRectTransform(), sprite->rect.Size());
}

void Image::Draw(DrawList& list, float alpha, float /*pixelsPerUnit*/) const {
    const Color drawn = DrawnColor(alpha);
    if (drawn.a <= 0) return;

    const Mat4& matrix = GetObject().LocalToWorld();
    const Rect area = GetRectTransform().LocalRect();
    if (!sprite) {
        list.AddQuad(nullptr, matrix, area, DrawList::wholeTexture, drawn);
    } else if (sprite->border != Vec4(0)) {
        // One non-zero side of the border is enough to choose slicing, and `preserveAspect` then
        // has no effect.
        list.AddSliced(*sprite, matrix, area, sprite->border * borderScale, drawn);
    } else {
        const Rect shown = preserveAspect ? FitInside(area, sprite->rect.Size()) : area;
        list.AddQuad(sprite->texture, matrix, shown, sprite->UvRect(), drawn);
    }
}

void RawImage::Describe(Type<RawImage>& type) {
    type.About("A texture stretched over its rectangle; without one, a plain rectangle.");
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    type.About("texture", "the picture; none for a plain rectangle")
        .About("uvRect", "the part of the texture shown: x, y, width and height in fractions of it");
}

void RawImage::SetNativeSize() {
    // Only the part that `uvRect` shows counts: a 256 by 128 texture with a `uvRect` half as wide
    // as the texture gives 128 by 128.
    if (texture) SetFixedSize(GetRectTransform(), Vec2(texture->Width(), texture->Height()) * uvRect.Size());
}

void RawImage::Draw(DrawList& list, float alpha, float /*pixelsPerUnit*/) const {
    list.AddQuad(texture, GetObject().LocalToWorld(), GetRectTransform().LocalRect(), uvRect, DrawnColor(alpha));
}

void Text::Describe(Type<Text>& type) {
    type.About("Text on a canvas.");
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wordWrap", &Text::wordWrap)
        .Field("richText", &Text::richText)
        .Field("bold", &Text::bold)
        .Field("italic", &Text::italic)
        .Operation("SetText", [](Text& self, std::string text) { self.text = std::move(text); });
    type.About("text", "what it shows")
        .About("font", "a font file; none for the default font")
        .About("fontSize", "the height of the em, in canvas units")
        .About("alignment", "where in its rectangle the text lies")
        .About("wordWrap", "lines break between words to fit the rectangle's width")
        .About("richText", "the tags b, i, color and size are obeyed rather than shown")
        .About("bold", "all of it is bold")
        .About("italic", "all of it is italic");
}

TextStyle Text::Style() const {
    TextStyle style;
    style.font = font;
    style.fontSize = fontSize;
    style.alignment = alignment;
    style.wordWrap = wordWrap;
    style.richText = richText;
    style.bold = bold;
    style.italic = italic;
    return style;
}

void Text::Draw(DrawList& list, float alpha, float pixelsPerUnit) const {
    if (text.empty() || pixelsPerUnit <= 0) return;
    // A colour tag replaces the text's own colour, but still fades with it.
    const Color drawn = DrawnColor(alpha);
    TextStyle style = Style();
    // The fade travels apart from the colour, so that it reaches tagged text too. If `drawn` has
    // alpha 0.25, the style's colour gets alpha 1 and the white passed to `DrawText` gets 0.25.
    style.color = drawn.WithAlpha(1);
    DrawText(list, GetObject().LocalToWorld(), GetRectTransform().LocalRect(), text, style,
             Color::White().WithAlpha(drawn.a), pixelsPerUnit);
}

}  // namespace host::ui
