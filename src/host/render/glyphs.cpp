/*
 * Measures characters with SDL_ttf and keeps pictures of them for drawing. `Face::Get` finds or
 * makes the run's face for a font and style; it holds two open copies of the font, one fixed at a
 * large size for measures in ems and one resized for pictures. `PictureOf` renders a character at
 * a pixel size and remembers the result, and `Pack` copies it into a texture page shared with
 * other glyphs.
 */
#include "host/render/glyphs.h"

#include <SDL_ttf.h>

#include <cstring>

#include "host/objects/world.h"
#include "host/render/surface.h"
#include "host/storage/files.h"
#include "host/text/log.h"

namespace host {
namespace {

constexpr const char* defaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// SDL_ttf measures in whole pixels, so a large size keeps the rounding small: half a pixel here is
// under a thousandth of an em.
constexpr int measuringSize = 512;
constexpr int pageSide = 512;
constexpr int mostPages = 8;

struct Faces {
    std::shared_ptr<Font> DefaultFont() {
        if (defaultFont) return defaultFont;
        defaultFont = std::make_shared<Font>();
        defaultFont->bytes = Files::Read(defaultFontPath).value_or("");
        if (defaultFont->bytes.empty()) Log::Error(std::string("The default font is missing: ") + defaultFontPath);
        return defaultFont;
    }

    std::shared_ptr<Font> defaultFont;
    std::map<std::tuple<const Font*, bool, bool>, Face> faces;
};

float InEms(int pixels) { return static_cast<float>(pixels) / measuringSize; }

}  // namespace

std::shared_ptr<Font> Font::FromBytes(std::string bytes) {
    auto font = std::make_shared<Font>();
    font->bytes = std::move(bytes);
    if (!Face(font, false, false).IsOpen()) throw ContentError("not a font that can be read");
    return font;
}

Face& Face::Get(const std::shared_ptr<Font>& font, bool bold, bool italic) {
    Faces& all = PerRun<Faces>();
    // A font's address can serve as a key because the face stored under it keeps that font alive.
    // A map does not move its entries, so the returned reference survives later insertions.
    return all.faces.try_emplace({font.get(), bold, italic}, font ? font : all.DefaultFont(), bold, italic)
        .first->second;
}

Face::Face(std::shared_ptr<Font> font, bool bold, bool italic) : font_(std::move(font)) {
    TTF_Init();
    for (TTF_Font** opened : {&measuring_, &drawing_}) {
        // SDL reads these bytes in place, so `font_` has to hold them unchanged until the font is
        // closed. The 1 in the next call makes the font close the stream itself.
        SDL_RWops* stream = SDL_RWFromConstMem(font_->bytes.data(), static_cast<int>(font_->bytes.size()));
        *opened = stream ? TTF_OpenFontRW(stream, 1, measuringSize) : nullptr;
        if (!*opened) return;
        TTF_SetFontStyle(*opened, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
        TTF_SetFontHinting(*opened, TTF_HINTING_LIGHT);
    }
}

Face::~Face() {
    TTF_CloseFont(measuring_);
    TTF_CloseFont(drawing_);
    TTF_Quit();
}

float Face::Ascent() const { return IsOpen() ? InEms(TTF_FontAscent(measuring_)) : 1; }

float Face::LineHeight() const { return IsOpen() ? InEms(TTF_FontLineSkip(measuring_)) : 1; }

float Face::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character, 0.f);
    int advance = 0;
    // A character that cannot be measured stays stored with advance 0 and is not asked for again.
    // An advance of 256 pixels is stored as 0.5 em.
    if (isNew && IsOpen() &&
        TTF_GlyphMetrics32(measuring_, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = InEms(advance);
    }
    return entry->second;
}

float Face::Kerning(char32_t previous, char32_t character) const {
    return IsOpen() ? InEms(TTF_GetFontKerningSizeGlyphs32(measuring_, previous, character)) : 0;
}

const Face::Picture& Face::PictureOf(char32_t character, int pixelSize) {
    // Runs before the lookup, so the reference returned below is not cleared until a later call.
    // Whoever still holds a page's shared pointer keeps that page.
    if (pageCount_ > mostPages) {
        pictures_.clear();
        pageCount_ = 0;
    }
    const auto [entry, isNew] = pictures_.try_emplace({pixelSize, character});
    if (!isNew || !IsOpen() || character <= U' ') return entry->second;

    TTF_SetFontSize(drawing_, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawing_, character, &left, nullptr, nullptr, &top, nullptr);
    if (const auto glyph = ToBitmap(Surface(TTF_RenderGlyph32_Blended(drawing_, character, {255, 255, 255, 255})))) {
        // The picture is a whole line high, and grows for a glyph that overhangs the pen or the line.
        entry->second = Pack(*glyph, {std::min(left, 0), std::max(top, TTF_FontAscent(drawing_)) - glyph->height});
    }
    return entry->second;
}

Face::Picture Face::Pack(const Bitmap& glyph, Vec2 corner) {
    constexpr int gap = 1;
    if (std::max(glyph.width, glyph.height) > pageSide - 2 * gap) return {};
    // Starts a new row below the tallest glyph of this one. At x 490 a glyph 30 wide would need
    // 521 of 512 pixels, so from y 1 with a row height of 24 the pen goes to (1, 26).
    if (pen_.x + glyph.width + gap > pageSide) pen_ = {gap, pen_.y + std::exchange(rowHeight_, 0) + gap};
    if (!page_ || pen_.y + glyph.height + gap > pageSide) {
        page_ = std::make_shared<Texture>(Bitmap(pageSide, pageSide));
        ++pageCount_;
        pen_ = {gap, gap};
        rowHeight_ = 0;
    }

    std::uint8_t* pixels = page_->EditPixels().bytes.data();
    for (int y = 0; y < glyph.height; ++y) {
        std::memcpy(pixels + 4 * ((pen_.y + y) * pageSide + pen_.x), glyph.bytes.data() + 4 * y * glyph.width,
                    4 * glyph.width);
    }
    const Vec2 size(glyph.width, glyph.height);
    // The pen counts rows from the top but texture coordinates rise from the bottom: a glyph 24
    // high at pen y 1 starts at 512 - 1 - 24 = 487.
    const Vec2 place(pen_.x, pageSide - pen_.y - glyph.height);
    pen_.x += glyph.width + gap;
    rowHeight_ = std::max(rowHeight_, glyph.height);
    return {page_, Rect::FromMinMax(corner, corner + size),
            Rect::FromMinMax(place / Vec2(pageSide), (place + size) / Vec2(pageSide))};
}

}  // namespace host
