/*
 * Keeps one canvas for the background camera and shows one texture on it at a time. Instance looks
 * for a canvas in the scene, then tries the resource, and builds one in code as a last resort.
 * SetTexture and ClearTexture swap what the image shows, with emptyTexture standing for no
 * background. Shaking alters the scale and position of the image's object and leaves the texture
 * alone.
 */
#include "cameras/background_image_ui.h"

#include "cameras/background_camera.h"
#include "core/pw_debug.h"
#include "host/content/content.h"
#include "host/math/random.h"
#include "host/objects/fields.h"
#include "host/objects/world.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

namespace PW {
namespace {

constexpr std::string_view resourceName = "BackgroundImageUI";

struct Cache {
    host::Ref<BackgroundImageUI> instance;
};

// Makes a canvas with one child image and leaves the layer and the camera for Instance to set.
host::Ref<BackgroundImageUI> BuildFromScratch() {
    const auto root = host::Object::Create(std::string(resourceName));
    const auto ui = root->AddComponent<BackgroundImageUI>();
    ui->canvas = root->AddComponent<host::ui::Canvas>();
    ui->canvas->renderMode = host::ui::RenderMode::ScreenSpaceCamera;
    ui->emptyTexture = host::Texture::Solid(host::Color::Black());

    const auto image = host::Object::Create("Image");
    image->SetParent(root, false);
    const auto area = image->AddComponent<host::ui::RectTransform>();
    // Anchors in opposite corners and a zero size delta stretch the image over its whole parent,
    // whatever size that has.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    ui->rawImage = image->AddComponent<host::ui::RawImage>();
    ui->rawImage->texture = ui->emptyTexture;
    // The image covers the full canvas and would otherwise catch pointer raycasts.
    ui->rawImage->raycastTarget = false;
    return ui;
}

}  // namespace

void BackgroundImageUI::Describe(host::Type<BackgroundImageUI>& type) {
    type.About("The one canvas on which background pictures are shown.");
    PW_FIELDS(type, canvas, rawImage, emptyTexture);
    type.About("canvas", "the canvas, drawn by the background camera")
        .About("rawImage", "the full-screen image that shows the background")
        .About("emptyTexture", "what the image shows when no background is set");
}

host::Ref<BackgroundImageUI> BackgroundImageUI::Instance() {
    auto& instance = host::PerRun<Cache>().instance;
    if (!instance) instance = host::FindFirst<BackgroundImageUI>();
    // A canvas found in the scene skips the setup below: its own OnStart sets the layer, and
    // SetTexture assigns the camera.
    if (instance) return instance;

    const auto resource = host::Resources::Load<BackgroundImageUI>(resourceName);
    instance = resource ? resource->GetObject().Instantiate()->GetComponent<BackgroundImageUI>() : BuildFromScratch();
    instance->GetObject().SetName(std::string(resourceName));
    instance->CorrectLayer();
    instance->AssignCamera();
    return instance;
}

void BackgroundImageUI::CorrectLayer() {
    const int layer = BackgroundCamera::BackgroundLayer(this);
    GetObject().SetLayer(layer);
    // The image can sit on a different object from the canvas, as it does when built in code, so
    // its layer is set separately.
    if (rawImage) rawImage->GetObject().SetLayer(layer);
}

void BackgroundImageUI::AssignCamera() {
    // A camera already assigned is kept, which lets SetTexture call this each time.
    if (!canvas || canvas->worldCamera) return;
    if (const auto backgroundCamera = BackgroundCamera::Instance()) {
        canvas->worldCamera = backgroundCamera->Camera();
        return;
    }
    PWDebug::LogWarning(
        "No 'BackgroundCamera' found - is it present in the scene? If not, drag it in from "
        "/Plotwright/Prefabs/Automatic.",
        this);
}

void BackgroundImageUI::SetTexture(const std::shared_ptr<host::Texture>& texture) {
    // A null texture is ignored here; taking a picture away is left to ClearTexture.
    if (!texture || !canvas || !rawImage) return;
    // Tries again in case no background camera existed when the canvas was made.
    AssignCamera();
    // This has to stay below the far plane of 0.02 that BackgroundImage::TurnOn sets, or the
    // canvas would be clipped away.
    canvas->planeDistance = 0.015f;
    rawImage->texture = texture;
}

void BackgroundImageUI::ClearTexture(const std::shared_ptr<host::Texture>& texture) {
    // The comparison keeps an image that is being turned off from wiping a picture that another
    // has put up since.
    if (rawImage && (!texture || texture == rawImage->texture)) rawImage->texture = emptyTexture;
}

void BackgroundImageUI::SetShakeIntensity(float intensity) {
    if (!rawImage) return;
    // It grows a little, so that its edges stay out of view.
    rawImage->GetObject().SetLocalScale(host::Vec3(1 + intensity / 50));
    // At intensity 1 the scale is 1.02 and each axis shifts by -2 to 2; at 0 the image is back at
    // scale 1 and the origin.
    rawImage->GetObject().SetLocalPosition(
        {2 * host::Random::Range(-intensity, intensity), 2 * host::Random::Range(-intensity, intensity), 0});
}

}  // namespace PW
