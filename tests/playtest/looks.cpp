#include "playtest/looks.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "host/render/camera.h"
#include "host/render/renderer.h"
#include "host/render/screen.h"
#include "host/render/texture.h"
#include "host/storage/files.h"
#include "support/driver.h"

namespace playtest {

namespace {

/// A part of the screen in pixels, with rows counted from the top, as a bitmap has them.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct KeptScreen {
    host::Bitmap pixels;
    std::vector<std::string> movers;
    std::vector<PixelRect> moversThen;
};

std::map<std::string, KeptScreen>& Kept() {
    static std::map<std::string, KeptScreen> kept;
    return kept;
}

/// A colour channel may drift this much (of 255) before its pixel counts as changed, so that shading that
/// eases from frame to frame does not count.
constexpr int channelTolerance = 40;
/// The screens match while at most this part of the pixels compared has changed. The player's idle, which
/// stands in front of what she looks at and so is better not masked, changes about a sixth of a percent.
constexpr double changedShare = 0.003;
/// Around each mover, for the part of its art that its bounds cut.
constexpr int moverMargin = 6;

/// Where the object and its children draw, on the screen.
std::vector<PixelRect> DrawnRects(const std::string& path) {
    const auto object = support::Driver::FindObject(path);
    if (!object) throw std::runtime_error("no object \"" + path + "\"");
    const auto camera = host::Camera::Main();
    if (!camera) throw std::runtime_error("no main camera to see \"" + path + "\" with");
    const int screenHeight = host::Screen::Height();
    std::vector<PixelRect> rects;
    for (const auto& renderer : object->GetComponentsInChildren<host::Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        const host::Bounds bounds = renderer->WorldBounds();
        const host::Vec3 low = camera->WorldToScreenPoint(bounds.min);
        const host::Vec3 high = camera->WorldToScreenPoint(bounds.max);
        rects.push_back({.left = static_cast<int>(std::min(low.x, high.x)) - moverMargin,
                         .top = screenHeight - static_cast<int>(std::max(low.y, high.y)) - moverMargin,
                         .right = static_cast<int>(std::max(low.x, high.x)) + moverMargin,
                         .bottom = screenHeight - static_cast<int>(std::min(low.y, high.y)) + moverMargin});
    }
    return rects;
}

std::vector<PixelRect> DrawnRects(const std::vector<std::string>& paths) {
    std::vector<PixelRect> rects;
    for (const std::string& path : paths) std::ranges::move(DrawnRects(path), std::back_inserter(rects));
    return rects;
}

bool ChannelsDiffer(const host::Color& one, const host::Color& other) {
    const auto apart = [](float a, float b) { return std::abs(a - b) * 255 > channelTolerance; };
    return apart(one.r, other.r) || apart(one.g, other.g) || apart(one.b, other.b);
}

host::Bitmap CaptureFrame() {
    support::Driver::Step();
    return host::Screen::Capture();
}

void WriteShot(const std::filesystem::path& shots, const std::string& name, const host::Bitmap& pixels) {
    if (shots.empty()) return;
    if (!host::Files::WriteAtomically(shots / (name + ".png"), pixels.EncodePng()))
        throw std::runtime_error("could not write " + (shots / (name + ".png")).string());
}

}  // namespace

void KeepScreen(const std::string& name, const std::vector<std::string>& movers, const std::filesystem::path& shots) {
    KeptScreen kept{.pixels = CaptureFrame(), .movers = movers, .moversThen = DrawnRects(movers)};
    WriteShot(shots, name, kept.pixels);
    Kept().insert_or_assign(name, std::move(kept));
}

std::string CompareScreen(const std::string& name, const std::filesystem::path& shots) {
    const auto found = Kept().find(name);
    if (found == Kept().end()) throw std::runtime_error("no screen was kept as \"" + name + "\"");
    const KeptScreen& kept = found->second;
    const host::Bitmap now = CaptureFrame();
    if (now.width != kept.pixels.width || now.height != kept.pixels.height)
        return "the screen has changed its size since it was kept";

    std::vector<PixelRect> masked = kept.moversThen;
    std::ranges::move(DrawnRects(kept.movers), std::back_inserter(masked));
    long compared = 0;
    long changed = 0;
    for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
            if (std::ranges::any_of(masked, [&](const PixelRect& rect) { return rect.Contains(x, y); })) continue;
            ++compared;
            changed += ChannelsDiffer(now.At(x, y), kept.pixels.At(x, y));
        }
    }
    if (compared > 0 && static_cast<double>(changed) <= changedShare * static_cast<double>(compared)) return {};
    WriteShot(shots, name + "-again", now);
    return fmt::format("{} of {} pixels differ from the screen kept as \"{}\"", changed, compared, name);
}

}  // namespace playtest
