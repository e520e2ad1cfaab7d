#include "host/ui/graphic.h"

#include "host/render/draw_list.h"

namespace host::ui {
namespace {

Rect FitInside(Rect area, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return area;
    return Rect::FromCentre(area.Centre(), size * std::min(area.width / size.x, area.height / size.y));
}

void SetFixedSize(RectTransform& rect, Vec2 size) {
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    rect.SetSizeDelta(size);
}

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform& Graphic::GetRectTransform() const {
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
        list.AddSliced(*sprite, matrix, area, sprite->border * borderScale, drawn);
    } else {
        const Rect shown = preserveAspect ? FitInside(area, sprite->rect.Size()) : area;
        list.AddQuad(sprite->texture, matrix, shown, sprite->UvRect(), drawn);
    }
}

void RawImage::Describe(Type<RawImage>& type) {
    type.About("A texture stretched over its rectangle; without one, a plain rectangle.");
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::SetNativeSize() {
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
    style.color = drawn.WithAlpha(1);
    DrawText(list, GetObject().LocalToWorld(), GetRectTransform().LocalRect(), text, style,
             Color::White().WithAlpha(drawn.a), pixelsPerUnit);
}

}  // namespace host::ui
