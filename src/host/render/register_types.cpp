/*
 * Makes the drawing types known by name and loads image and font files as textures, sprites and
 * fonts. A sprite is a cell cut from the texture of the same path, which LoadSprite asks Content
 * for, so that request comes back to LoadTexture. The grid, pivot and wrapping come from an
 * optional JSON sidecar. For an SVG, loading settles only the size; the pixels come from a
 * callback handed to the texture, which tries bands, then the whole picture, then a blank one.
 * Faults found while loading throw ContentError, while a failed drawing is only logged.
 */
#include "host/register_types.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "host/content/content.h"
#include "host/content/value_reader.h"
#include "host/platform/xml.h"
#include "host/render/camera.h"
#include "host/render/light.h"
#include "host/render/mesh.h"
#include "host/render/particle_system.h"
#include "host/render/world_text.h"
#include "host/text/log.h"
#include "host/text/strings.h"

namespace host {
namespace {

/// An image's sidecar file: how to cut it into sprites.
struct SpriteSheet {
    // Validate runs after the fields are read, so LoadSprite can divide by `columns` and `rows`
    // without checking them again.
    static void Describe(Type<SpriteSheet>& type) {
        type.Field("pixelsPerUnit", &SpriteSheet::pixelsPerUnit)
            .Field("pivot", &SpriteSheet::pivot)
            .Field("border", &SpriteSheet::border)
            .Field("columns", &SpriteSheet::columns)
            .Field("rows", &SpriteSheet::rows)
            .Field("names", &SpriteSheet::names)
            .Field("repeats", &SpriteSheet::repeats)
            .AfterLoad(&SpriteSheet::Validate);
    }

    // The suffix is added to the full name: "hero.png" looks for "hero.png.json", so "hero.svg"
    // can be cut differently. Without a sidecar the defaults make the whole image one cell.
    static SpriteSheet Of(const std::string& imagePath) {
        const std::string path = imagePath + ".json";
        if (!Content::Exists(path)) return {};
        const Json json = Content::ReadJson(path);
        return At(path, [&] { return ReadAuthored<SpriteSheet>(json); });
    }

    void Validate() const {
        const auto isCount = [](int count) { return count >= 1 && count <= Bitmap::largestSide; };
        // Written as a negated `>` so that a NaN is refused too; `pixelsPerUnit <= 0` would let it
        // through.
        if (!isCount(columns) || !isCount(rows) || !(pixelsPerUnit > 0)) {
            throw ContentError("columns, rows and pixelsPerUnit must be positive");
        }
    }

    // A name wins over a number: with names "1" and "0", the part "1" is cell 0. Of equal names
    // the first counts. Text that is neither becomes -1 and throws, as does a name listed beyond
    // the grid, such as the fifth name of a 2 by 2 sheet.
    int CellNamed(std::string_view part) const {
        const auto named = std::ranges::find(names, part);
        const int cell = named != names.end() ? static_cast<int>(named - names.begin()) : ParseInt(part).value_or(-1);
        if (cell < 0 || cell >= columns * rows) throw ContentError(fmt::format("there is no cell \"{}\"", part));
        return cell;
    }

    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f};
    Vec4 border{0};
    int columns = 1;
    int rows = 1;
    std::vector<std::string> names;
    bool repeats = false;
};

// A fraction is rounded up, so "120.2px" gives 121. A missing or unreadable side counts as 0 and
// throws.
int SvgSide(const XmlElement& root, std::string_view name) {
    for (const auto& [attribute, value] : root.attributes) {
        const int side = attribute == name ? CeilToInt(ParseFloat(Replace(value, "px", "")).value_or(0)) : 0;
        if (side > 0 && side <= Bitmap::largestSide) return side;
    }
    throw ContentError(fmt::format("an SVG image needs a {} of 1 to {} pixels", name, Bitmap::largestSide));
}

bool IsXmlSpace(char character) { return std::string_view(" \t\r\n").find(character) != std::string_view::npos; }

/// Where the root's start tag lies: from its "<" to its ">".
std::optional<std::pair<std::size_t, std::size_t>> RootTag(std::string_view text) {
    for (std::size_t start = text.find("<svg"); start != std::string_view::npos; start = text.find("<svg", start + 1)) {
        // The character after "<svg" must end the name, or a longer element name that begins the
        // same way would match.
        if (start + 4 >= text.size() || !(IsXmlSpace(text[start + 4]) || text[start + 4] == '>')) continue;
        char quote = 0;
        for (std::size_t end = start + 4; end < text.size(); ++end) {
            // A ">" inside a quoted value does not end the tag, and a quote of the other kind does
            // not end the value.
            if (quote != 0) {
                if (text[end] == quote) quote = 0;
            } else if (text[end] == '"' || text[end] == '\'') {
                quote = text[end];
            } else if (text[end] == '>') {
                return std::pair(start, end);
            }
        }
        // The tag never closes, so there is no point in looking for a later one inside it.
        return std::nullopt;
    }
    return std::nullopt;
}

/// The root's attributes as written, but for its height and view; nothing for a tag that cannot be read so.
std::optional<std::string> OtherRootAttributes(std::string_view tag) {
    std::string kept;
    for (std::size_t at = 0; at < tag.size();) {
        if (IsXmlSpace(tag[at])) {
            ++at;
            continue;
        }
        // Each pass takes one attribute: up to its "=", on to the opening quote, then to the same
        // quote again. A failed search carries npos through to the check below. A stray "/" at the
        // end has no "=", so a self-closing root gives nothing and is drawn whole.
        const std::size_t equals = tag.find('=', at);
        const std::size_t open = equals == std::string_view::npos ? equals : tag.find_first_of("\"'", equals);
        const std::size_t close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        // Trimmed because spaces may stand before the "=".
        const std::string_view name = Trim(tag.substr(at, equals - at));
        if (name != "height" && name != "viewBox") kept.append(" ").append(tag.substr(at, close + 1 - at));
        at = close + 1;
    }
    return kept;
}

/// Draws an SVG image in bands at once, each from a copy of the document that views only its rows.
/// Drawing costs each shape the whole height of the picture, so a large one takes long in one piece.
/// Nothing when the image's view is not simply its size, or when a band cannot be drawn.
std::optional<Bitmap> RasteriseInBands(const std::string& text, const XmlElement& root, int width, int height) {
    constexpr int fewestRows = 64;
    constexpr unsigned mostBands = 8;
    // The standard lets hardware_concurrency return 0, hence the 1. A height of 300 allows at most
    // 4 bands; under 128 there are fewer than 2, and the picture is drawn in one piece.
    const unsigned bands = std::min(
        {std::max(std::thread::hardware_concurrency(), 1u), mostBands, static_cast<unsigned>(height / fewestRows)});
    const auto attribute = [&](std::string_view name) -> std::optional<std::string_view> {
        const auto found = std::ranges::find(root.attributes, name, &std::pair<std::string, std::string>::first);
        return found == root.attributes.end() ? std::nullopt : std::optional<std::string_view>(found->second);
    };
    // Compares with the side after rounding up: a width of 99.5 became 100 and fails here, as the
    // bands count on one unit being one pixel.
    const auto isWhole = [](std::optional<std::string_view> value, int side) {
        return value && ParseFloat(*value) == static_cast<float>(side);
    };
    const auto view = attribute("viewBox");
    // Only the plain form "0 0 width height" passes. One written with commas is merely drawn
    // whole, which is slower but not wrong.
    const bool viewsItsSize =
        !view || Split(std::string(Trim(*view)), ' ') ==
                     std::vector<std::string>{"0", "0", std::to_string(width), std::to_string(height)};
    const auto tag = RootTag(text);
    const auto others =
        tag ? OtherRootAttributes(std::string_view(text).substr(tag->first + 4, tag->second - tag->first - 4))
            : std::nullopt;
    // `others` has a value only if `tag` has one, so past this point both can be dereferenced.
    if (bands < 2 || !viewsItsSize || !isWhole(attribute("width"), width) || !isWhole(attribute("height"), height) ||
        !others) {
        return std::nullopt;
    }

    // Rounded up so that the bands cover every row: 257 rows in 4 bands make three of 65 and a
    // last one of 62.
    const int rows = (height + static_cast<int>(bands) - 1) / static_cast<int>(bands);
    std::vector<std::optional<Bitmap>> drawn(bands);
    // Runs on several threads without a lock: each call writes only its own element of `drawn`,
    // which is not resized meanwhile.
    const auto draw = [&](unsigned band) {
        const int top = static_cast<int>(band) * rows;
        const int high = std::min(rows, height - top);
        if (high <= 0) return;
        // With 300 rows in 4 bands, band 1 gets a height of 75 and a view from row 75. The rest of
        // the text starts at the tag's own ">", so that must not be written here as well.
        drawn[band] =
            Bitmap::Decode(fmt::format(R"({}<svg{} height="{}" viewBox="0 {} {} {}"{})", text.substr(0, tag->first),
                                       *others, high, top, width, high, text.substr(tag->second)));
        // The copy below trusts this size; a bitmap of another size would shift rows or run past
        // the end.
        if (drawn[band] && (drawn[band]->width != width || drawn[band]->height != high)) drawn[band].reset();
    };
    {
        // The jthreads join when this block ends, so all bands are finished before `drawn` is
        // read. This thread draws band 0 itself.
        std::vector<std::jthread> helpers;
        for (unsigned band = 1; band < bands; ++band) helpers.emplace_back(draw, band);
        draw(0);
    }

    Bitmap bitmap(width, height);
    for (unsigned band = 0; band < bands; ++band) {
        if (static_cast<int>(band) * rows >= height) break;
        if (!drawn[band]) return std::nullopt;
        // Four bytes a pixel: at a width of 100 and 75 rows a band, band 2 starts at byte 60000.
        // The ptrdiff_t comes first so that the product is not computed as an int.
        std::ranges::copy(drawn[band]->bytes, bitmap.bytes.begin() + std::ptrdiff_t{4} * width * rows * band);
    }
    return bitmap;
}

/// Rasterising is slow, so it waits until the image is first drawn.
std::shared_ptr<Texture> LoadSvg(const std::string& path) {
    std::string text = Content::ReadFile(path);
    auto root = XmlElement::Parse(text);
    if (!root || root->name != "svg") throw ContentError("not an SVG image");
    // Both sides are read now, so a bad size fails the load and not the first drawing.
    const int width = SvgSide(*root, "width");
    const int height = SvgSide(*root, "height");
    // Only the root's attributes are needed later.
    root->children.clear();
    // The callback outlives this call, so it owns its text, root and path. If nothing can be
    // drawn, it still returns a bitmap of the promised size.
    return std::make_shared<Texture>(width, height, [=, text = std::move(text), root = std::move(*root)] {
        if (auto bitmap = RasteriseInBands(text, root, width, height)) return std::move(*bitmap);
        if (auto bitmap = Bitmap::Decode(text)) return std::move(*bitmap);
        Log::Error(path + ": the image cannot be drawn");
        return Bitmap(width, height);
    });
}

std::shared_ptr<Asset> LoadTexture(const std::string& path, std::string_view part) {
    // A texture has no parts; only a sprite takes the name of a cell.
    if (!part.empty()) return nullptr;
    std::shared_ptr<Texture> texture;
    if (path.ends_with(".svg")) {
        texture = LoadSvg(path);
    } else if (auto bitmap = Bitmap::Decode(Content::ReadFile(path))) {
        texture = std::make_shared<Texture>(std::move(*bitmap));
    } else {
        throw ContentError("not an image that can be read");
    }
    texture->repeats = SpriteSheet::Of(path).repeats;
    return texture;
}

std::shared_ptr<Asset> LoadSprite(const std::string& path, std::string_view part) {
    const SpriteSheet sheet = SpriteSheet::Of(path);
    const auto sprite = Sprite::FromTexture(Content::Load<Texture>(path));
    // Without a part a sheet gives its first cell, not the whole image.
    const int cell = part.empty() ? 0 : sheet.CellNamed(part);
    const Vec2 size = sprite->rect.Size() / Vec2(sheet.columns, sheet.rows);
    // Cells count from the top left while y points up, so the row is flipped. In a 400 by 200
    // image of 4 columns and 2 rows, cell 5 has its corner at (100, 0) and cell 1 at (100, 100).
    const Vec2 corner = size * Vec2(cell % sheet.columns, sheet.rows - 1 - cell / sheet.columns);
    sprite->rect = Rect::FromMinMax(corner, corner + size);
    sprite->pivot = sheet.pivot;
    sprite->border = sheet.border;
    sprite->pixelsPerUnit = sheet.pixelsPerUnit;
    // A cell beyond the listed names gets its number, as in "hero_5". Without a part the sprite
    // keeps the name it came with.
    if (!part.empty())
        sprite->name = cell < std::ssize(sheet.names) ? sheet.names[cell] : fmt::format("{}_{}", sprite->name, cell);
    return sprite;
}

std::shared_ptr<Asset> LoadFont(const std::string& path, std::string_view /*part*/) {
    return Font::FromBytes(Content::ReadFile(path));
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera>("Camera")
        .Add<Light>("Light")
        .Add<Material>("Material")
        .Add<Mesh>("Mesh")
        .Add<MeshRenderer>("MeshRenderer")
        .Add<ParticleSystem>("ParticleSystem")
        .Add<Renderer>("Renderer")
        .Add<SortingGroup>("SortingGroup")
        .Add<SpriteRenderer>("SpriteRenderer")
        .Add<WorldText>("WorldText");

    // Both loaders need the same list, since LoadSprite loads the texture of its own path.
    const std::vector<std::string> images{".png", ".jpg", ".jpeg", ".svg"};
    Content::AddMediaLoader<Texture>(images, LoadTexture);
    Content::AddMediaLoader<Sprite>(images, LoadSprite);
    Content::AddMediaLoader<Font>({".ttf", ".otf"}, LoadFont);
}

}  // namespace host
