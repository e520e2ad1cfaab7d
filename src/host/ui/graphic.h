#pragma once

#include <memory>
#include <string>

#include "host/render/text_layout.h"
#include "host/ui/rect_transform.h"

namespace host::ui {

/// Something that a canvas draws in its object's rectangle, and that the pointer can hit, while enabled.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color;
    bool raycastTarget = true;

    RectTransform& GetRectTransform() const;
    /// Multiplies `color`; a widget shows its state with it.
    void SetTint(Color tint) { tint_ = tint; }
    /// `pixelsPerUnit` is how many screen pixels one unit of the rectangle covers.
    virtual void Draw(DrawList& list, float alpha, float pixelsPerUnit) const = 0;

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnWake() override;
    Color DrawnColor(float alpha) const { return color * tint_ * Color::White().WithAlpha(alpha); }

private:
    Color tint_;
    mutable Ref<RectTransform> rect_;
};

/// A sprite, nine-sliced when it has a border; without a sprite, a plain rectangle.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    float borderScale = 1;  ///< Canvas units to each pixel of the sprite's border.

    void SetNativeSize();
    void Draw(DrawList& list, float alpha, float pixelsPerUnit) const override;
};

/// A stretched texture; without one, a plain rectangle.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    void Draw(DrawList& list, float alpha, float pixelsPerUnit) const override;
};

/// Text within the rectangle.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    std::string text;
    std::shared_ptr<Font> font;  ///< Null for the default font.
    int fontSize = 14;           ///< In canvas units.
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool richText = true;
    bool bold = false;
    bool italic = false;

    TextStyle Style() const;
    void Draw(DrawList& list, float alpha, float pixelsPerUnit) const override;
};

}  // namespace host::ui
