#pragma once

#include <memory>
#include <optional>

#include "host/render/texture.h"

struct SDL_Surface;

namespace host {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// The image libraries' form of a bitmap, for the host's source files.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Shares the bitmap's pixels.
Surface SurfaceOver(const Bitmap& bitmap);
std::optional<Bitmap> ToBitmap(const Surface& surface);

}  // namespace host
