#pragma once

#include <string>

#include "host/render/device.h"

namespace host {

class World;

/// A resizable window that shows a world and feeds it the real devices. It must outlive the world.
class Window {
public:
    /// Throws `DeviceError`.
    Window(const std::string& title, int width, int height);
    ~Window();

    /// Keeps the window at least this large, growing it now when it is smaller.
    void SetMinimumSize(int width, int height);
    /// Runs frames until the game quits or the window is closed, or for `frameLimit` frames when that is above 0.
    void Run(World& world, int frameLimit = 0);

private:
    Device device_;
};

}  // namespace host
