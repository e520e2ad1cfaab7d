#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

namespace host {

/// The pixels that the window has, as the display has made it. SDL takes a size that it asked for as
/// given, and a tiling window manager may well refuse it.
glm::ivec2 DrawableSize(SDL_Window* window);

}  // namespace host
