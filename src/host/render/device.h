#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "host/render/draw_list.h"

struct SDL_Window;

namespace host {

/// There is no display, or it cannot draw.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The OpenGL ES context that turns a draw list into pixels. A process has one at most.
class Device {
public:
    /// Opens a window. Throws `DeviceError`.
    Device(const std::string& title, int width, int height);
    Device(const Device&) = delete;
    ~Device();

    /// The window's device; else one that draws into memory, made on first use; null when there can be none.
    static Device* Get();

    SDL_Window* Window() const { return window_; }
    /// The window's own pixels. A frame of another size is drawn in memory and shown stretched over them.
    void SetShownSize(glm::ivec2 pixels) { shownSize_ = pixels; }
    glm::ivec2 ShownSize() const { return shownSize_; }
    void Draw(const DrawList& list, int width, int height);
    /// `area` is in pixels from the bottom left, and within what was drawn.
    Bitmap Read(Rect area) const;

private:
    Device();

    void Open(const std::string& title, int width, int height, unsigned flags);
    void Close();
    bool IsStretched(int width, int height) const;
    void BindTarget(int width, int height);
    void ShowStretched(int width, int height) const;
    void BindTexture(const Texture& texture) const;
    void ApplyState(const DrawList::Batch& batch) const;
    void AwaitLastFrame();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool isOffscreen_ = false;
    int matrixLocation_ = 0;
    unsigned framebuffer_ = 0;
    std::array<unsigned, 2> renderbuffers_{};
    glm::ivec2 targetSize_{0};
    glm::ivec2 shownSize_{0};
    void* lastFrame_ = nullptr;  ///< The fence after the last frame's drawing, until the next frame waits on it.
    Texture white_{Bitmap(1, 1, Color::White())};
};

}  // namespace host
