/*
 * Ties a menu to a host canvas: finds or instantiates it, links its parts, shows, hides, animates
 * and places it. LoadEngineUI sets the order: locate, activate, link, let the elements link their
 * widgets, then hide again unless the menu is a duplicate. Everything goes through runtimeCanvas,
 * which may be null, so the methods test it before use. Positions enter CentreCanvas as screen
 * pixels with y up, are kept on screen if asked, and reach SetCentre3D as world positions.
 */
#include "cameras/main_camera.h"
#include "host/animation/animator.h"
#include "host/objects/scene.h"
#include "host/objects/time.h"
#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "menus/menu_support.h"
#include "persistence/scene_changer.h"

namespace PW {
namespace {

using host::ui::Canvas;
using host::ui::RectTransform;
using host::ui::RenderMode;

// The share of the remaining distance covered per second of frame time: a frame of 1/60 s moves
// the menu 12/60, or a fifth, of the way.
constexpr float smoothingSpeed = 12;

/// A closed menu's canvas is inactive, and so missing from the registry of identifiers.
host::Ref<Canvas> FindSceneCanvas(int canvasID) {
    auto scenes = host::Scenes::Open();
    // The active scene goes first and the others keep their order, so if two scenes hold the same
    // identifier the active one wins.
    std::ranges::stable_partition(scenes, [](const auto& scene) { return scene == host::Scenes::Active().Get(); });
    for (const auto& scene : scenes) {
        for (const auto& root : scene->RootObjects()) {
            const auto object = menu_support::FindByConstantID(*root, canvasID);
            // An object that has the identifier but no Canvas is passed over, and the search goes
            // on with the next root.
            if (const auto canvas = object ? object->GetComponent<Canvas>() : nullptr) return canvas;
        }
    }
    return nullptr;
}

/// The host lays out only what is active.
void PlaceFromRoot(const host::Object& object) {
    // Parents come first, since a rectangle is placed relative to its parent and would otherwise
    // use an outdated one.
    if (const auto parent = object.Parent()) PlaceFromRoot(*parent);
    if (const auto canvas = object.GetComponent<Canvas>()) canvas->Fit();
    if (const auto rect = object.GetComponent<RectTransform>()) rect->Place();
}

// A camera already set on the canvas is kept.
void GiveMainCamera(Canvas* canvas) {
    if (canvas && !canvas->worldCamera) canvas->worldCamera = KickStarter::CameraMain();
}

}  // namespace

void Menu::LocateLocalCanvas() {
    if (menuSource == MenuSource::EngineUiInScene) {
        // A failed search leaves the earlier reference as it was.
        if (const auto found = FindSceneCanvas(canvasID)) runtimeCanvas = found;
    } else if (menuSource == MenuSource::EngineUiPrefab && canvas && !runtimeCanvas) {
        const auto copy = canvas->GetObject().Instantiate();
        // The copy is made once, while runtimeCanvas is empty, and has to outlive the scene in
        // which it was made.
        copy->KeepAcrossScenes();
        runtimeCanvas = copy->GetComponent<Canvas>();
    }
}

void Menu::LoadEngineUI(bool addEventListeners) {
    if (!IsEngineUI()) return;
    LocateLocalCanvas();
    if (!runtimeCanvas) {
        PWDebug::LogWarning(fmt::format("The Menu '{}' has its Source set to {}, but no Linked Canvas can be found!",
                                        title, host::EnumName(menuSource)));
        return;
    }
    EnableUI();
    LinkCanvasParts();
    for (const auto& element : elements) element->LoadEngineUI(*this, *runtimeCanvas, addEventListeners);
    // HideCanvas is used rather than DisableUI, which would delete the new canvas at once when
    // deleteUIWhenTurnOff is set. A duplicate stays active.
    if (!isDuplicate) HideCanvas();
}

void Menu::LinkCanvasParts() {
    const host::Object& root = runtimeCanvas->GetObject();
    const auto boundary = menu_support::FindByConstantID(root, rectTransformID);
    rectTransform = boundary ? boundary->GetComponent<RectTransform>() : nullptr;
    if (boundary == &root) {
        PWDebug::LogWarning(fmt::format("The menu '{}' uses its Canvas for its RectTransform boundary. The "
                                        "RectTransform boundary should instead be a child object of the Canvas.",
                                        title),
                            &root);
    }
    GiveMainCamera(runtimeCanvas);
    canvasGroup = root.GetComponent<host::ui::CanvasGroup>();
    canvasAnimator = root.GetComponent<host::Animator>();

    if (uiTransitionType != UITransition::CanvasGroupFade) return;
    if (!canvasGroup) {
        PWDebug::LogWarning(
            fmt::format("No Canvas Group component attached to UI prefab '{}' - cannot perform fade transition",
                        root.Name()),
            &root);
    } else if (fadeSpeed > 0 && !IsOn()) {
        // A fade in must start from nothing. A menu that is already on is left alone, or loading
        // it again would make it vanish.
        canvasGroup->alpha = 0;
    }
}

void Menu::EnableUI() {
    // A menu that gets duplicated only serves as the pattern for its copies, so its own canvas is
    // not shown.
    if (!runtimeCanvas || (GetsDuplicated() && !isDuplicate)) return;
    runtimeCanvas->GetObject().SetActive(true);
    if (runtimeCanvas) runtimeCanvas->SetEnabled(true);
    if (isDuplicate && uiTransitionType == UITransition::CanvasGroupFade && canvasGroup && fadeSpeed > 0) {
        canvasGroup->alpha = 0;
    }
}

void Menu::DisableUI() {
    HideCanvas();
    if (!runtimeCanvas || !deleteUIWhenTurnOff) return;
    // Unregistering may drop the last owner of this menu, so it is held until the method ends.
    // runtimeCanvas is emptied before the deletion, and a prefab menu will then instantiate a new
    // copy when next located.
    const auto held = Hold();
    KickStarter::sceneChanger()->ScheduleForDeletion(&std::exchange(runtimeCanvas, nullptr)->GetObject());
    KickStarter::playerMenus()->UnregisterCustomMenu(*this);
}

void Menu::HideCanvas() {
    if (!runtimeCanvas) return;
    isEnabled = false;
    isFading = false;
    // Otherwise PostScreenshotBackup would bring back the canvas of a menu closed in the meantime.
    isDisabledForScreenshot = false;
    // This needs the cleared flags, to pick "OffInstant", and a canvas that is still active, since
    // SetAnimState ignores an inactive one.
    SetAnimState();
    runtimeCanvas->GetObject().SetActive(false);

    const auto menus = KickStarter::playerMenus();
    // Another element is looked for only if this menu held the event system's selection.
    if (menus && menus->DeselectEventSystemMenu(*this)) menus->FindFirstSelectedElement(this);
}

void Menu::ClearParent() {
    if (!runtimeCanvas || (GetsDuplicated() && !isDuplicate)) return;
    host::Object& object = runtimeCanvas->GetObject();
    // Only a parent named "_UI" is removed; a canvas placed under any other object stays there.
    if (object.Parent() && object.Parent()->Name() == "_UI") object.SetParent(nullptr);
}

// A prefab's canvas survives the change of scene and may just need a camera, while an in-scene
// canvas has to be found and linked afresh. EnableOnStart comes after LoadEngineUI because loading
// ends by hiding the canvas and clearing isEnabled.
void Menu::AfterSceneChange() {
    if (menuSource == MenuSource::EngineUiPrefab) GiveMainCamera(runtimeCanvas);
    if (menuSource == MenuSource::EngineUiInScene) {
        LoadEngineUI(true);
        Initalise();
        if (runtimeCanvas) EnableOnStart();
    }
    if (IsOn()) ChangeGameState();
}

void Menu::SetUIInteractableState(bool state) {
    if (!IsEngineUI()) return;
    for (const auto& element : elements) element->SetUIInteractableState(state);
}

void Menu::MakeUINonInteractive() {
    if (!IsClickable()) SetUIInteractableState(false);
}

void Menu::InitUIElements() {
    if (!IsEngineUI()) return;
    const int language = menu_support::CurrentLanguage();
    for (const auto& element : elements) {
        // Slots of a hidden or empty element are hidden first; PreDisplay still runs for each slot
        // there is, so the widgets hold current content.
        if (element->numSlots == 0 || !element->IsVisible()) element->HideAllUISlots();
        for (int slot = 0; slot < element->numSlots; ++slot) element->PreDisplay(slot, language, false);
    }
}

void Menu::SetAnimState() {
    if (uiTransitionType != UITransition::CustomAnimation || fadeSpeed <= 0) return;
    if (!canvasAnimator || !canvasAnimator->GetObject().IsActive()) return;

    if (!isFading) {
        canvasAnimator->Play(isEnabled ? "OnInstant" : "OffInstant", -1, 0.f);
    } else if (fadeType == FadeType::fadeIn) {
        canvasAnimator->Play("On", -1, transitionProgress);
    } else {
        // transitionProgress is 1 when fully on, so it runs backwards through "Off": at 0.25 the
        // clip stands at 0.75.
        canvasAnimator->Play("Off", -1, 1 - transitionProgress);
    }
}

void Menu::PreScreenshotBackup() {
    // A canvas that is already inactive is not marked, so PostScreenshotBackup shows again only
    // what was hidden here. isEnabled is untouched, and the menu still counts as on.
    if (!hideDuringSaveScreenshots || !runtimeCanvas || !runtimeCanvas->GetObject().IsActiveSelf()) return;
    isDisabledForScreenshot = true;
    runtimeCanvas->GetObject().SetActive(false);
}

void Menu::PostScreenshotBackup() {
    if (!std::exchange(isDisabledForScreenshot, false) || !runtimeCanvas) return;
    runtimeCanvas->GetObject().SetActive(true);
    SetAnimState();
}

void Menu::CentreCanvas(host::Vec2 position, bool useAspectRatio) {
    if (!runtimeCanvas || !rectTransform) return;
    // An inactive boundary has not been laid out by the host, and its extents are needed below.
    if (!rectTransform->GetObject().IsActive()) PlaceFromRoot(rectTransform->GetObject());

    if (runtimeCanvas->renderMode != RenderMode::WorldSpace) {
        const auto camera = KickStarter::mainCamera();
        if (useAspectRatio && camera) position = camera->CorrectScreenPositionForEngineUI(position);
        if (fitWithinScreen) position = KeepCanvasOnScreen(position);
    }
    // When the point has no place in the world, the menu stays where it is.
    if (const auto world = rectTransform->ScreenToWorld(position, runtimeCanvas->EventCamera())) SetCentre3D(*world);
}

host::Vec2 Menu::KeepCanvasOnScreen(host::Vec2 position) const {
    const host::Vec2 scale = host::Vec2(rectTransform->GetObject().LocalScale()) * runtimeCanvas->ScaleFactor();
    const host::Rect extents = rectTransform->LocalRect();
    const host::Rect area = menu_support::PlayableArea();
    // Extents are measured from the boundary's own position. In an area 0 to 1920 wide, extents of
    // -200 to 200 at scale 1 allow 200 to 1720, so 1800 becomes 1720. If the menu is larger than
    // the area the outer max wins: extents of -1000 to 1000 give 1000, which keeps the left edge
    // at 0 and lets the right one run over.
    return glm::max(area.Min() - extents.Min() * scale, glm::min(position, area.Max() - extents.Max() * scale));
}

void Menu::SetCentre3D(host::Vec3 position) {
    if (!runtimeCanvas || !rectTransform) return;
    host::Object& boundary = rectTransform->GetObject();
    // Smoothing waits until the menu is on, so an opening menu appears at its place instead of
    // gliding there.
    if (canDoSmoothing && IsOn()) {
        position = host::Lerp(boundary.Position(), position, host::Time::Delta() * smoothingSpeed);
    }
    if (boundary.Position() != position) boundary.SetPosition(position);
    rectTransform->Place();
    hasMoved = true;
}

bool Menu::CanvasRectContains(const RectTransform* area, host::Vec2 point) const {
    if (!area || !runtimeCanvas) return false;
    // With ignoreMouseClicks set, a canvas group that is not interactable lets the pointer pass as
    // if the menu were not there.
    if (ignoreMouseClicks && canvasGroup && !canvasGroup->interactable) return false;
    if (!area->GetObject().IsActive()) PlaceFromRoot(area->GetObject());
    // Menu points have y down, while the canvas expects y up.
    return area->ContainsScreenPoint(menu_support::FlipY(point), runtimeCanvas->EventCamera());
}

}  // namespace PW
