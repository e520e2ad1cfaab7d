// Apart from the window, since the X library's names would clash with ours.
#include "host/platform/drawable_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace host {

glm::ivec2 DrawableSize(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) != 0)
            return {attributes.width, attributes.height};
    }
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

}  // namespace host
