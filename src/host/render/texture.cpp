#include "host/render/texture.h"

#include <SDL_image.h>

#include <cstring>

#include "host/render/surface.h"

namespace host {
namespace {

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(ToInt(Clamp01(value) * 255 + 0.5f)); }

/// Runs an encoder with a stream that appends to a string.
std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    const Surface surface = SurfaceOver(bitmap);
    if (!surface || bitmap.bytes.empty()) return {};
    std::string encoded;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &encoded;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    return save(surface.get(), &stream) == 0 ? encoded : std::string();
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Surface SurfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> ToBitmap(const Surface& surface) {
    if (!surface || surface->w > Bitmap::largestSide || surface->h > Bitmap::largestSide) return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
    Bitmap bitmap(converted->w, converted->h);
    const std::size_t rowSize = bitmap.width * 4;
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(bitmap.bytes.data() + y * rowSize, static_cast<char*>(converted->pixels) + y * converted->pitch,
                    rowSize);
    }
    return bitmap;
}

Bitmap::Bitmap(int pixelsWide, int pixelsHigh, Color fill)
    : width(Clamp(pixelsWide, 0, largestSide)),
      height(Clamp(pixelsHigh, 0, largestSide)),
      bytes(std::size_t{4} * width * height) {
    if (fill == Color::Clear() || bytes.empty()) return;
    Set(0, 0, fill);
    for (std::size_t done = 4; done < bytes.size(); done *= 2) {
        std::memcpy(bytes.data() + done, bytes.data(), std::min(done, bytes.size() - done));
    }
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    return ToBitmap(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

Color Bitmap::At(int x, int y) const {
    if (bytes.empty()) return Color::Clear();
    const std::uint8_t* pixel = &bytes[4 * (Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1))];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::array pixel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::ranges::copy(pixel, &bytes[4 * (y * width + x)]);
}

Color Bitmap::Sample(Vec2 uv) const {
    const float x = Clamp01(uv.x) * static_cast<float>(width) - 0.5f;
    const float y = (1 - Clamp01(uv.y)) * static_cast<float>(height) - 0.5f;
    const int left = FloorToInt(x);
    const int top = FloorToInt(y);
    const auto row = [&](int line) { return Lerp(At(left, line), At(left + 1, line), x - std::floor(x)); };
    return Lerp(row(top), row(top + 1), y - std::floor(y));
}

Bitmap Bitmap::Scaled(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    // A linear filter skips pixels when it shrinks by more than half, so it goes there in steps. Each
    // step rounds up, so that it stays above the goal and is never the same call again.
    if (newWidth > 0 && newHeight > 0 && newWidth * 2 < width && newHeight * 2 < height) {
        return Scaled((width + 1) / 2, (height + 1) / 2).Scaled(newWidth, newHeight);
    }
    Bitmap scaled(newWidth, newHeight);
    if (!bytes.empty() && !scaled.bytes.empty()) {
        SDL_SoftStretchLinear(SurfaceOver(*this).get(), nullptr, SurfaceOver(scaled).get(), nullptr);
    }
    return scaled;
}

Texture::Texture(Bitmap pixels) { SetPixels(std::move(pixels)); }

Texture::Texture(int width, int height, std::function<Bitmap()> source)
    : width_(width), height_(height), source_(std::move(source)) {}

std::shared_ptr<Texture> Texture::Solid(Color color) { return std::make_shared<Texture>(Bitmap(1, 1, color)); }

const Bitmap& Texture::Pixels() const {
    if (pixels_.bytes.empty() && source_) pixels_ = source_();
    return pixels_;
}

void Texture::SetPixels(Bitmap pixels) {
    width_ = pixels.width;
    height_ = pixels.height;
    source_ = nullptr;
    pixels_ = std::move(pixels);
    changed_ = true;
}

Bitmap& Texture::EditPixels() {
    Pixels();
    source_ = nullptr;
    changed_ = true;
    return pixels_;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::LocalRect() const {
    const Vec2 size = rect.Size() / pixelsPerUnit;
    return Rect::FromMinMax(-pivot * size, (1.f - pivot) * size);
}

Rect Sprite::UvRect() const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
    const Vec2 size(texture->Width(), texture->Height());
    return Rect::FromMinMax(rect.Min() / size, rect.Max() / size);
}

}  // namespace host
