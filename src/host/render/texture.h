#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"
#include "host/objects/entity.h"

namespace host {

/// Pixels in memory: four bytes each (red, green, blue, alpha), in rows from the top.
struct Bitmap {
    static constexpr int largestSide = 8192;

    Bitmap() = default;
    Bitmap(int pixelsWide, int pixelsHigh, Color fill = Color::Clear());

    /// Nothing for bytes that are no PNG, JPEG or SVG image.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Empty on failure.
    std::string EncodeJpeg(int quality = 75) const;
    std::string EncodePng() const;

    /// `y` counts from the top. Reading clamps to the edges; writing outside does nothing.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Bilinear, with (0, 0) at the bottom left.
    Color Sample(Vec2 uv) const;
    Bitmap Scaled(int newWidth, int newHeight) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

/// An image that can be drawn. Content names an image file.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Bitmap pixels);
    /// The pixels are made when they are first needed, and let go again once the device has them.
    Texture(int width, int height, std::function<Bitmap()> source);

    static std::shared_ptr<Texture> Solid(Color color);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Bitmap& Pixels() const;
    void SetPixels(Bitmap pixels);
    /// For changing some pixels in place, without changing the size.
    Bitmap& EditPixels();

    bool repeats = false;  ///< Whether it tiles outside 0..1.

    /// Whether its pixels have changed since the device last took them.
    bool IsChanged() const { return changed_; }

private:
    friend class Device;

    int width_ = 0;
    int height_ = 0;
    std::function<Bitmap()> source_;
    mutable Bitmap pixels_;
    mutable std::shared_ptr<void> uploaded_;
    mutable bool changed_ = true;
    mutable bool isOpaque_ = false;  ///< Whether every pixel was opaque when last uploaded.
};

/// A part of a texture with a size in the world. Content names an image, or a cell of a sheet as
/// "art/keeper.svg#Idle_D" or "art/keeper.svg#3"; the image's sidecar file gives the rest.
class Sprite : public Asset {
public:
    /// The whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    /// In world units, about the pivot.
    Rect LocalRect() const;
    /// The part of the texture as fractions, from the bottom left.
    Rect UvRect() const;

    std::shared_ptr<Texture> texture;
    Rect rect;  ///< In pixels, from the bottom left.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    Vec4 border{0};  ///< Nine-slice edges in pixels: left, bottom, right, top.
};

}  // namespace host
