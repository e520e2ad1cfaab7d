#include "host/render/text_layout.h"

#include <unordered_map>

#include "host/objects/world.h"
#include "host/render/draw_list.h"
#include "host/render/glyphs.h"
#include "host/text/strings.h"

namespace host {
namespace {

constexpr int defaultFontSize = 16;
constexpr int largestGlyph = 256;
constexpr float unlimited = std::numeric_limits<float>::infinity();

struct Glyph {
    char32_t character;
    Face* face;
    float size;
    std::optional<Color> color;
    float x = 0;
};

struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    float baseline = 0;  ///< Down from the text's top.
};

struct Layout {
    std::vector<Line> lines;
    Vec2 size{0};
};

float SizeOf(const TextStyle& style) {
    return static_cast<float>(style.fontSize > 0 ? style.fontSize : defaultFontSize);
}

/// The tags that are open at a point of a rich text.
class Markup {
public:
    explicit Markup(const TextStyle& style) : style_(style) {}

    /// False for what is no tag, and so is shown.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold_ = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic_ = tag == "i";
        } else if (tag.starts_with("color=")) {
            colors_.push_back(ParseColor(Replace(tag.substr(6), "\"", "")));
        } else if (tag.starts_with("size=")) {
            sizes_.push_back(
                static_cast<float>(Clamp(ParseInt(tag.substr(5)).value_or(ToInt(SizeOf(style_))), 1, 1000)));
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "/size") {
            if (!sizes_.empty()) sizes_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    Glyph Styled(char32_t character) const {
        return {character == U'\t' ? U' ' : character,
                &Face::Get(style_.font, style_.bold || bold_, style_.italic || italic_),
                sizes_.empty() ? SizeOf(style_) : sizes_.back(), colors_.empty() ? std::nullopt : colors_.back()};
    }

private:
    const TextStyle& style_;
    bool bold_ = false;
    bool italic_ = false;
    std::vector<std::optional<Color>> colors_;
    std::vector<float> sizes_;
};

std::vector<Glyph> ToGlyphs(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    Markup markup(style);
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::size_t close =
            style.richText && characters[i] == U'<' ? characters.find(U'>', i) : std::u32string::npos;
        if (close != std::u32string::npos && markup.Apply(EncodeUtf8(characters.substr(i + 1, close - i - 1)))) {
            i = close;
        } else if (characters[i] != U'\r') {
            glyphs.push_back(markup.Styled(characters[i]));
        }
    }
    return glyphs;
}

float RightEdge(const Glyph& glyph) { return glyph.x + glyph.face->Advance(glyph.character) * glyph.size; }

/// Takes one line off the front: to a line end, else to the last space that fits, else as much as fits.
Line TakeLine(std::span<Glyph>& rest, float width) {
    std::size_t count = 0;
    std::optional<std::size_t> lastSpace;
    for (; count < rest.size() && rest[count].character != U'\n'; ++count) {
        Glyph& glyph = rest[count];
        const Glyph* before = count > 0 ? &rest[count - 1] : nullptr;
        glyph.x =
            before ? RightEdge(*before) + glyph.face->Kerning(before->character, glyph.character) * glyph.size : 0;
        if (glyph.character == U' ') {
            lastSpace = count;
        } else if (before && RightEdge(glyph) > width + 0.01f) {
            count = lastSpace.value_or(count);
            break;
        }
    }
    Line line{{rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(count)}};
    if (!line.glyphs.empty()) line.width = RightEdge(line.glyphs.back());
    const bool endsAtGap = count < rest.size() && (rest[count].character == U'\n' || rest[count].character == U' ');
    rest = rest.subspan(count + (endsAtGap ? 1 : 0));
    return line;
}

Layout LayOut(std::string_view text, const TextStyle& style, float width) {
    std::vector<Glyph> glyphs = ToGlyphs(text, style);
    const Face& face = Face::Get(style.font, false, false);
    Layout layout;
    std::span<Glyph> rest = glyphs;
    do {
        Line line = TakeLine(rest, width);
        const float size = line.glyphs.empty() ? SizeOf(style) : std::ranges::max(line.glyphs, {}, &Glyph::size).size;
        line.baseline = layout.size.y + face.Ascent() * size;
        layout.size = {std::max(layout.size.x, line.width), layout.size.y + face.LineHeight() * size};
        layout.lines.push_back(std::move(line));
    } while (!rest.empty());
    layout.size = glm::ceil(layout.size);
    return layout;
}

/// Keeps what was used since the cache was last full, and what was used in the filling before that.
class LayoutCache {
public:
    const Layout& Get(std::string_view text, const TextStyle& style, float width) {
        if (!style.wordWrap) width = unlimited;
        key_.assign(text);
        Append(style.font.get(), style.fontSize, style.richText, style.bold, style.italic, width);
        if (const auto found = recent_.find(key_); found != recent_.end()) return found->second;

        constexpr std::size_t capacity = 512;
        if (recent_.size() >= capacity) older_ = std::exchange(recent_, {});
        if (auto node = older_.extract(key_)) return recent_.insert(std::move(node)).position->second;
        ++count;
        return recent_.emplace(key_, LayOut(text, style, width)).first->second;
    }

    std::size_t count = 0;

private:
    template <class... Values>
    void Append(const Values&... values) {
        // The values are plain numbers and colours, so their bytes are the key.
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        (key_.append(reinterpret_cast<const char*>(&values), sizeof(Values)), ...);
    }

    std::string key_;
    std::unordered_map<std::string, Layout> recent_, older_;
};

}  // namespace

void TextStyle::Describe(Type<TextStyle>& type) {
    type.About("How a text looks: font, size, colour, alignment and wrapping.");
    type.Field("font", &TextStyle::font)
        .Field("fontSize", &TextStyle::fontSize)
        .Field("color", &TextStyle::color)
        .Field("alignment", &TextStyle::alignment)
        .Field("wordWrap", &TextStyle::wordWrap)
        .Field("richText", &TextStyle::richText)
        .Field("bold", &TextStyle::bold)
        .Field("italic", &TextStyle::italic)
        .Field("background", &TextStyle::background);
    type.About("font", "a font file; none for the default font")
        .About("fontSize", "pixels to the em; 0 for the default size")
        .About("color", "the colour of its letters")
        .About("alignment", "where in its box the text lies")
        .About("wordWrap", "lines break between words to fit the width")
        .About("richText", "the tags b, i, color and size are obeyed rather than shown")
        .About("bold", "all of it is bold")
        .About("italic", "all of it is italic")
        .About("background", "a picture stretched behind a label of the immediate-mode pass");
}

Vec2 AnchorPoint(TextAnchor anchor) {
    const auto [row, column] = std::div(static_cast<int>(anchor), 3);
    return Vec2(column, 2 - row) / 2.f;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
    return PerRun<LayoutCache>().Get(text, style, unlimited).size;
}

float MeasureTextHeight(std::string_view text, const TextStyle& style, float width) {
    return PerRun<LayoutCache>().Get(text, style, width).size.y;
}

void DrawText(DrawList& list, const Mat4& matrix, Rect box, std::string_view text, const TextStyle& style, Color tint,
              float pixelsPerUnit) {
    const Layout& layout = PerRun<LayoutCache>().Get(text, style, box.width);
    const Vec2 anchor = AnchorPoint(style.alignment);
    const float top = box.y + layout.size.y + (box.height - layout.size.y) * anchor.y;
    for (const Line& line : layout.lines) {
        const Vec2 start(box.x + (box.width - line.width) * anchor.x, top - line.baseline);
        for (const Glyph& glyph : line.glyphs) {
            const int pixelSize = Clamp(RoundToInt(glyph.size * pixelsPerUnit), 1, largestGlyph);
            const Face::Picture& picture = glyph.face->PictureOf(glyph.character, pixelSize);
            if (!picture.page) continue;
            const float scale = glyph.size / static_cast<float>(pixelSize);
            // On whole pixels, a glyph is as sharp as its picture.
            const Vec2 pen = glm::round((start + Vec2(glyph.x, 0)) / scale) * scale;
            const Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * style.color.a) : style.color;
            list.AddQuad(picture.page, matrix,
                         Rect::FromMinMax(pen + picture.rect.Min() * scale, pen + picture.rect.Max() * scale),
                         picture.uv, color * tint);
        }
    }
}

std::size_t TextLayoutCount() { return PerRun<LayoutCache>().count; }

}  // namespace host
