#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "host/render/text_layout.h"

struct _TTF_Font;

namespace host {

/// One font in one style. Its measures are in ems, and so the same at every size.
class Face {
public:
    /// A glyph's picture. `rect` is in pixels from the pen on the baseline, y up.
    struct Picture {
        std::shared_ptr<Texture> page;
        Rect rect;
        Rect uv;
    };

    /// The run's face for a font; null stands for the default font.
    static Face& Get(const std::shared_ptr<Font>& font, bool bold, bool italic);

    Face(std::shared_ptr<Font> font, bool bold, bool italic);
    Face(const Face&) = delete;
    ~Face();

    bool IsOpen() const { return measuring_ != nullptr && drawing_ != nullptr; }
    float Ascent() const;
    float LineHeight() const;
    float Advance(char32_t character);
    float Kerning(char32_t previous, char32_t character) const;
    /// Without a page for a blank.
    const Picture& PictureOf(char32_t character, int pixelSize);

private:
    Picture Pack(const Bitmap& glyph, Vec2 corner);

    std::shared_ptr<Font> font_;
    _TTF_Font* measuring_ = nullptr;
    _TTF_Font* drawing_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<int, char32_t>, Picture> pictures_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    glm::ivec2 pen_{0};
    int rowHeight_ = 0;
};

}  // namespace host
