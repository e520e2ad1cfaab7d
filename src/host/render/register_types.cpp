#include "host/register_types.h"

#include <fmt/format.h>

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

    static SpriteSheet Of(const std::string& imagePath) {
        const std::string path = imagePath + ".json";
        if (!Content::Exists(path)) return {};
        const Json json = Content::ReadJson(path);
        return At(path, [&] { return FromJson<SpriteSheet>(json); });
    }

    void Validate() const {
        const auto isCount = [](int count) { return count >= 1 && count <= Bitmap::largestSide; };
        if (!isCount(columns) || !isCount(rows) || !(pixelsPerUnit > 0)) {
            throw ContentError("columns, rows and pixelsPerUnit must be positive");
        }
    }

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

int SvgSide(const XmlElement& root, std::string_view name) {
    for (const auto& [attribute, value] : root.attributes) {
        const int side = attribute == name ? CeilToInt(ParseFloat(Replace(value, "px", "")).value_or(0)) : 0;
        if (side > 0 && side <= Bitmap::largestSide) return side;
    }
    throw ContentError(fmt::format("an SVG image needs a {} of 1 to {} pixels", name, Bitmap::largestSide));
}

/// Rasterising is slow, so it waits until the image is first drawn.
std::shared_ptr<Texture> LoadSvg(const std::string& path) {
    std::string text = Content::ReadFile(path);
    const auto root = XmlElement::Parse(text);
    if (!root || root->name != "svg") throw ContentError("not an SVG image");
    const int width = SvgSide(*root, "width");
    const int height = SvgSide(*root, "height");
    return std::make_shared<Texture>(width, height, [=, text = std::move(text)] {
        if (auto bitmap = Bitmap::Decode(text)) return std::move(*bitmap);
        Log::Error(path + ": the image cannot be drawn");
        return Bitmap(width, height);
    });
}

std::shared_ptr<Asset> LoadTexture(const std::string& path, std::string_view part) {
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
    const int cell = part.empty() ? 0 : sheet.CellNamed(part);
    const Vec2 size = sprite->rect.Size() / Vec2(sheet.columns, sheet.rows);
    const Vec2 corner = size * Vec2(cell % sheet.columns, sheet.rows - 1 - cell / sheet.columns);
    sprite->rect = Rect::FromMinMax(corner, corner + size);
    sprite->pivot = sheet.pivot;
    sprite->border = sheet.border;
    sprite->pixelsPerUnit = sheet.pixelsPerUnit;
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

    const std::vector<std::string> images{".png", ".jpg", ".jpeg", ".svg"};
    Content::AddMediaLoader<Texture>(images, LoadTexture);
    Content::AddMediaLoader<Sprite>(images, LoadSprite);
    Content::AddMediaLoader<Font>({".ttf", ".otf"}, LoadFont);
}

}  // namespace host
