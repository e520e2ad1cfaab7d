/*
 * Limits an engine camera to the one layer that the settings name for backgrounds, and gives it
 * the same screen rectangle as the main camera. Waking applies both. After that, each lookup
 * through Instance applies the layer again, while the rectangle is copied again when UpdateRect is
 * called.
 */
#include "cameras/background_camera.h"

#include "core/pw_debug.h"
#include "core/registration.h"
#include "core/settings_manager.h"
#include "host/objects/world.h"

namespace PW {
namespace {

struct Cache {
    host::Ref<BackgroundCamera> instance;
};

}  // namespace

void BackgroundCamera::Describe(host::Type<BackgroundCamera>& type) {
    type.About("The camera that draws only the background pictures, before the main camera draws the rest.");
    type.Operation("UpdateRect", &BackgroundCamera::UpdateRect);
}

host::Ref<BackgroundCamera> BackgroundCamera::Instance() {
    auto& instance = host::PerRun<Cache>().instance;
    // The camera found is kept for later calls; while the reference is empty, each call searches
    // again.
    if (!instance) instance = host::FindFirst<BackgroundCamera>();
    // Setting the mask at each lookup lets a changed layer setting reach a camera that woke before
    // the change.
    if (instance) instance->SetCorrectLayer();
    return instance;
}

int BackgroundCamera::BackgroundLayer(const host::Entity* context) {
    const auto settings = KickStarter::settingsManager();
    if (!settings) {
        PWDebug::LogWarning("A Settings Manager is required for this camera type", context);
        return -1;
    }
    const int layer = host::Layers::Find(settings->backgroundImageLayer);
    if (layer < 0) {
        PWDebug::LogWarning(fmt::format("No '{}' layer exists - please define one in the Tags Manager.",
                                        settings->backgroundImageLayer),
                            context);
    }
    return layer;
}

void BackgroundCamera::OnWake() {
    UpdateRect();
    SetCorrectLayer();
}

void BackgroundCamera::OnEnable() { RegisterWithStateHandler(this); }
void BackgroundCamera::OnStart() { RegisterWithStateHandler(this); }
void BackgroundCamera::OnDisable() { UnregisterFromStateHandler(this); }

void BackgroundCamera::UpdateRect() {
    if (const auto mainCamera = KickStarter::CameraMain(); mainCamera && Camera()) Camera()->rect = mainCamera->rect;
}

void BackgroundCamera::SetCorrectLayer() {
    const int layer = BackgroundLayer(this);
    // A missing layer comes back as -1, and the mask then stays as it was.
    if (layer >= 0 && Camera()) Camera()->cullingMask = host::LayerMask::Of(layer);
}

}  // namespace PW
