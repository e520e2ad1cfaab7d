/*
 * Builds each frame as a list of drawing commands, sends it to the device, and keeps the screen's
 * size and safe area. DrawFrame fills the list with the cameras' views, then the overlays, then
 * the GUI. DrawOn submits it and keeps it as the last one drawn, which lets DrawChanges skip a
 * frame that would look the same. Capture reads back from the device and draws first if this frame
 * has not been drawn. The state is held per run, and a resize marks what was drawn as out of date.
 */
#include "host/render/screen.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "host/objects/time.h"
#include "host/objects/world.h"
#include "host/render/camera.h"
#include "host/render/device.h"
#include "host/render/gui_pass.h"
#include "host/render/renderer.h"

namespace host {
namespace {

struct ScreenState {
    int width = World::Current().Options().screenWidth;
    int height = World::Current().Options().screenHeight;
    std::optional<Rect> safeArea;
    // Tells Capture whether the device holds this frame; -1 matches none. `isDrawn` is a separate
    // question, for DrawChanges: whether there is a last list to compare with.
    std::int64_t drawnFrame = -1;
    DrawList list;
    DrawList lastDrawn;  ///< Valid while `isDrawn`.
    bool isDrawn = false;
};

Rect WholeScreen() { return Rect::FromMinMax({0, 0}, Screen::Size()); }

void DrawOne(DrawList& list, Drawable& drawable, const Camera* camera) {
    // Draw may change the list's state, so it is put back; otherwise one drawable's settings would
    // reach the next.
    const DrawList::State state = list.state;
    Guarded(&drawable, [&] { drawable.Draw(list, camera); });
    list.state = state;
}

void DrawView(DrawList& list, const Camera& camera) {
    list.state = {camera.ProjectionMatrix() * camera.ViewMatrix(), camera.PixelRect(), std::nullopt,
                  DrawList::Depth::TestAndWrite};
    // With Nothing, this view goes over what earlier cameras drew; DepthOnly keeps their colours
    // too but clears the depth.
    if (camera.clearFlags != CameraClear::Nothing) {
        list.ClearViewport(camera.clearFlags == CameraClear::DepthOnly ? std::nullopt
                                                                       : std::optional(camera.backgroundColor));
    }

    bool hasSolids = false;
    std::vector<std::pair<SortKey, Drawable*>> blended;
    for (Drawable* drawable : Drawable::All()) {
        const Drawable::Queue queue = drawable->GetQueue();
        if (queue == Drawable::Queue::Overlay || !drawable->IsSeenBy(camera)) continue;
        if (queue == Drawable::Queue::Blended) {
            blended.emplace_back(SortKey::Of(*drawable, camera), drawable);
        } else {
            // Solid things need no sorting, since the depth buffer settles which is in front. They
            // go in at once, before the blended ones.
            DrawOne(list, *drawable, &camera);
            hasSolids = true;
        }
    }

    // Blended things stop writing depth, so that they do not cut each other off; their order alone
    // decides. They test depth only if this view drew something solid.
    list.state.depth = hasSolids ? DrawList::Depth::Test : DrawList::Depth::Ignore;
    // Stable, so that equal keys keep the registry's order and do not swap places from one frame
    // to the next.
    std::ranges::stable_sort(blended, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, drawable] : blended) DrawOne(list, *drawable, &camera);
}

void DrawFrame(DrawList& list) {
    const DrawList::State inPixels{glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y, -1e4f, 1e4f),
                                   WholeScreen()};
    list.state = inPixels;
    // Clears the whole screen first, for the parts that no camera's rectangle covers.
    list.ClearViewport(Color::Black());

    auto cameras = Camera::All().ToVector();
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->depth; });
    for (const Camera* camera : cameras) DrawView(list, *camera);

    // The views left their own matrices and rectangles in the state; overlays need pixels again.
    list.state = inPixels;
    auto overlays = Drawable::All().ToVector();
    std::erase_if(overlays, [](const Drawable* drawable) { return drawable->GetQueue() != Drawable::Queue::Overlay; });
    // Overlays go by `sortingOrder` alone; their sorting layer has no say, and no camera is asked
    // whether it sees them.
    std::ranges::stable_sort(overlays, {}, [](const Drawable* drawable) { return drawable->sortingOrder; });
    for (Drawable* overlay : overlays) DrawOne(list, *overlay, nullptr);

    PerRun<GuiPass>().Draw(list);
}

}  // namespace

int Screen::Width() { return PerRun<ScreenState>().width; }

int Screen::Height() { return PerRun<ScreenState>().height; }

Vec2 Screen::Size() { return {Width(), Height()}; }

void Screen::Resize(int width, int height) {
    ScreenState& screen = PerRun<ScreenState>();
    screen.width = Clamp(width, 0, Bitmap::largestSide);
    screen.height = Clamp(height, 0, Bitmap::largestSide);
    // Both marks are cleared: Capture must not read a picture of the old size, and DrawChanges
    // must not skip the first frame at the new one.
    screen.drawnFrame = -1;
    screen.isDrawn = false;
}

glm::ivec2 Screen::Fitted(glm::ivec2 pixels, glm::ivec2 least) {
    // Returning early for an empty window also avoids a division by a scale of 0.
    if (pixels.x <= 0 || pixels.y <= 0 || (pixels.x >= least.x && pixels.y >= least.y)) return pixels;
    const Vec2 shown(pixels);
    // The tighter side decides: 400 by 300 with a least size of 800 by 450 gives a scale of 0.5,
    // and so 800 by 600.
    const float scale = std::min(shown.x / static_cast<float>(least.x), shown.y / static_cast<float>(least.y));
    return glm::max(least, glm::ivec2(glm::round(shown / scale)));
}

Rect Screen::SafeArea() { return PerRun<ScreenState>().safeArea.value_or(WholeScreen()); }

void Screen::SetSafeArea(std::optional<Rect> area) { PerRun<ScreenState>().safeArea = area; }

namespace {

Device* DeviceToDrawOn(const ScreenState& screen) {
    return screen.width > 0 && screen.height > 0 ? Device::Get() : nullptr;
}

void DrawOn(Device& device, ScreenState& screen) {
    device.Draw(screen.list, screen.width, screen.height);
    // Swap before Reset: the list just drawn is kept for comparison, and the older one is emptied
    // for the next frame.
    std::swap(screen.list, screen.lastDrawn);
    screen.list.Reset();
    screen.isDrawn = true;
    screen.drawnFrame = Time::FrameCount();
}

}  // namespace

bool Screen::Draw() {
    ScreenState& screen = PerRun<ScreenState>();
    Device* device = DeviceToDrawOn(screen);
    if (!device) return false;
    DrawFrame(screen.list);
    DrawOn(*device, screen);
    return true;
}

bool Screen::DrawChanges() {
    ScreenState& screen = PerRun<ScreenState>();
    Device* device = DeviceToDrawOn(screen);
    if (!device) return false;
    DrawFrame(screen.list);
    // Drawing a whole screen costs a software renderer most of a core, for pixels that it already has.
    if (screen.isDrawn && screen.list.DrawsAs(screen.lastDrawn)) {
        // The skipped list must be emptied, or the next frame would be added to it. `drawnFrame`
        // stays as it was, so a Capture in this frame draws for itself.
        screen.list.Reset();
        return false;
    }
    DrawOn(*device, screen);
    return true;
}

// Leaves `drawnFrame` alone, so a Capture in the same frame can still read the device.
void Screen::RedrawWhole() { PerRun<ScreenState>().isDrawn = false; }

Bitmap Screen::Capture() { return Capture(WholeScreen()); }

Bitmap Screen::Capture(Rect area) {
    area = area.Intersection(WholeScreen());
    // Draws at most once: Draw is called only if this frame is not on the device yet. When it
    // fails there is nothing to read, and a black bitmap of the clipped size is returned.
    if (PerRun<ScreenState>().drawnFrame == Time::FrameCount() || Draw()) return Device::Get()->Read(area);
    return {RoundToInt(area.width), RoundToInt(area.height), Color::Black()};
}

}  // namespace host
