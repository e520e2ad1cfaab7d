/*
 * Three example components that replace parts of the usual input. One subscribes to hover events
 * and simulates a click once its countdown runs out. One places its object under the pointer in
 * the scene and feeds that object's screen position back as the mouse position, through a delegate
 * that it sets and clears. The last draws a window of buttons that select hotspots and inventory
 * items and run their interactions.
 */
#include "core/examples.h"

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/input/input.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/physics3d/physics3d.h"
#include "host/render/camera.h"
#include "host/render/gui.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"
#include "persistence/options.h"

namespace PW {
namespace {

using host::Gui;

/// True in the one frame in which it runs out.
bool CountDown(float& remaining) {
    // A countdown that has run out stays silent until it is set again, which limits each hover to
    // one tap. A starting value of zero or less therefore never fires.
    if (remaining <= 0) return false;
    // A fixed amount is taken per call, so the real wait depends on the frame rate. With a step of
    // 0.02, a duration of 2 takes about 100 frames: roughly 1.7 seconds at 60 frames a second and
    // 3.3 at 30.
    remaining -= host::Time::fixedStep;
    return remaining <= 0;
}

}  // namespace

void ClickByHoveringCursorExample::Describe(host::Type<ClickByHoveringCursorExample>& type) {
    type.About("An example: taps whatever the pointer rests on for a while.");
    PW_FIELDS(type, hoverDuration);
    type.About("hoverDuration", "seconds that the pointer rests before the tap, counted at 0.02 a frame at any rate");
}

void ClickByHoveringCursorExample::OnEnable() {
    // Each subscription made here has its match in `OnDisable`. A new one must be added in both
    // places, or it would outlive the disabled component.
    EventManager::OnHotspotSelect().Subscribe(this, &ClickByHoveringCursorExample::OnHotspotSelect);
    EventManager::OnHotspotDeselect().Subscribe(this, &ClickByHoveringCursorExample::OnHotspotDeselect);
    EventManager::OnMouseOverMenu().Subscribe(this, &ClickByHoveringCursorExample::OnMouseOverMenu);
    EventManager::OnMenuTurnOff().Subscribe(this, &ClickByHoveringCursorExample::OnMenuTurnOff);
}

void ClickByHoveringCursorExample::OnDisable() {
    EventManager::OnHotspotSelect().UnsubscribeAll(this);
    EventManager::OnHotspotDeselect().UnsubscribeAll(this);
    EventManager::OnMouseOverMenu().UnsubscribeAll(this);
    EventManager::OnMenuTurnOff().UnsubscribeAll(this);
}

void ClickByHoveringCursorExample::OnHotspotSelect(Hotspot* selected) {
    hotspot_ = selected;
    // Each selection starts a full wait, even if the same hotspot was left and entered again.
    hotspotCountdown_ = hoverDuration;
}

void ClickByHoveringCursorExample::OnHotspotDeselect(Hotspot* deselected) {
    // The comparison keeps a late deselect of the old hotspot from clearing a new one that has
    // already been selected.
    if (hotspot_.Get() == deselected) hotspot_ = nullptr;
}

void ClickByHoveringCursorExample::OnMouseOverMenu(Menu* menu, MenuElement* element, int slot) {
    // A repeated report of the same spot must not touch the countdown, or it would keep starting
    // over and the tap would never come. Moving to another slot of the same element does count as
    // a new spot.
    if (menu_.Get() == menu && element_.Get() == element && slot_ == slot) return;
    menu_ = menu;
    element_ = element;
    slot_ = slot;
    menuCountdown_ = hoverDuration;
}

void ClickByHoveringCursorExample::OnMenuTurnOff(Menu* menu, bool /*isInstant*/) {
    // Clearing the menu stops the countdown, and it also makes the next hover over the same
    // element look new, so the wait starts afresh when the menu is back.
    if (menu_.Get() == menu) menu_ = nullptr;
}

void ClickByHoveringCursorExample::OnFrame() {
    // The reference is tested first, so the countdown only runs while there is a hotspot. The
    // hotspot and menu countdowns are independent, and both can fire in one frame.
    if (hotspot_ && CountDown(hotspotCountdown_)) KickStarter::playerInput()->SimulateInputButton("InteractionA");
    if (menu_ && element_ && CountDown(menuCountdown_)) PlayerMenus::SimulateClick(menu_->title, element_.Get(), slot_);
}

void WorldSpaceCursorExample::Describe(host::Type<WorldSpaceCursorExample>& type) {
    type.About("An example: makes its object the cursor, lying on whatever the pointer is over.");
    PW_FIELDS(type, collisionLayer, minDistance, maxDistance);
    type.About("collisionLayer", "the layers of the 3D colliders that the cursor lies on")
        .About("minDistance", "the nearest to the camera, in scene units, that it comes")
        .About("maxDistance", "the farthest, in scene units; where the pointer is over nothing, it is there");
}

void WorldSpaceCursorExample::OnEnable() {
    const auto input = KickStarter::playerInput();
    if (!input) return;
    // The delegate belongs to the player input, so it captures a reference to the object and not
    // `this`. If the object or the camera is gone, it falls back to the real pointer position.
    input->InputMousePositionDelegate = [cursor = host::Ref<host::Object>(&GetObject())](bool /*isLocked*/) {
        const auto camera = KickStarter::CameraMain();
        return camera && cursor ? host::Vec2(camera->WorldToScreenPoint(cursor->Position()))
                                : host::Input::PointerPosition();
    };
}

void WorldSpaceCursorExample::OnDisable() {
    if (const auto input = KickStarter::playerInput()) input->InputMousePositionDelegate = nullptr;
}

void WorldSpaceCursorExample::OnFrame() {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return;
    // Reads the hardware pointer directly and not through the delegate above, which reports this
    // object's own position. Going through it would make the cursor follow itself.
    const host::Ray ray = camera->ScreenPointToRay(host::Input::PointerPosition());
    const auto hit = host::Physics3D::Raycast(ray, maxDistance, collisionLayer);
    // The ray already ends at `maxDistance`, so only the near limit needs applying. With limits of
    // 1 and 30, a hit at 0.4 is placed at 1, a hit at 12 stays at 12, and no hit gives 30.
    GetObject().SetPosition(ray.PointAt(hit ? std::max(hit.distance, minDistance) : maxDistance));
}

void CustomInteractionSystemExample::OnStart() {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    // Both settings are checked separately and only produce warnings; the window is drawn whatever
    // they are.
    if (settings->interactionMethod != PW_InteractionMethod::CustomScript) {
        PWDebug::LogWarning(
            "This script works best when the Settings Manager's 'Interaction method' field is set to 'Custom Script'.",
            this);
    }
    if (settings->inventoryDisableLeft) {
        PWDebug::LogWarning(
            "This script works best when the Settings Manager's 'Left-click deselects active item?' field is "
            "unchecked.",
            this);
    }
}

void CustomInteractionSystemExample::OnDraw() {
    const auto stateHandler = KickStarter::stateHandler();
    // The drawing methods below use the state handler without testing it, so they depend on this
    // check.
    if (!stateHandler || !stateHandler->IsInGameplay()) return;

    constexpr int windowID = 11;
    // The returned rectangle is stored and passed in again on the next draw, so the window keeps
    // its place and size between draws.
    window_ = Gui::Window(windowID, window_, "Interactions", [&] {
        DrawHotspots();
        Gui::RowSpace();
        DrawInventory();
    });
}

void CustomInteractionSystemExample::Select(Hotspot* hotspot) {
    // The selection is kept here and in the player interaction, so changes should go through this
    // method to keep the two in step. Null clears both.
    selected_ = hotspot;
    KickStarter::playerInteraction()->SetActiveHotspot(hotspot);
}

void CustomInteractionSystemExample::DrawHotspots() {
    // Works on a copy, so dropping the hotspots that are switched off leaves the state handler's
    // own list alone.
    auto hotspots = KickStarter::stateHandler()->Hotspots().ToVector();
    std::erase_if(hotspots, [](const auto& hotspot) { return !hotspot->IsOn(); });

    Gui::RowLabel(fmt::format("Hotspots: {} found", hotspots.size()));
    if (!hotspots.empty() && Gui::RowButton("Select next")) {
        // Steps through the list and wraps round. With A, B and C, a selection of B gives C, and C
        // gives A. No selection, or one that is now switched off, is not found and also gives A.
        // The empty test above is what makes `front` valid.
        auto next = std::ranges::find(hotspots, selected_.Get(), &host::Ref<Hotspot>::Get);
        if (next != hotspots.end()) ++next;
        Select(next != hotspots.end() ? *next : hotspots.front());
    }

    // Copied after the button above, so a new selection shows in the same pass. The copy also lets
    // the remaining buttons work on after "Deselect" has cleared the member.
    const auto hotspot = selected_;
    if (!hotspot) return;
    Gui::RowLabel("Selected Hotspot: " + hotspot->GetName(Options::GetLanguage()));
    if (Gui::RowButton("Deselect")) Select(nullptr);
    if (Gui::RowButton("Use")) hotspot->RunUseInteraction();
    // Tested again because the use interaction just before may have removed the hotspot.
    if (Gui::RowButton("Examine") && hotspot) hotspot->RunExamineInteraction();
}

void CustomInteractionSystemExample::DrawInventory() {
    const auto inventory = KickStarter::runtimeInventory();
    const int language = Options::GetLanguage();

    Gui::RowLabel("Inventory: ");
    for (const auto& item : inventory->localItems()) {
        // Null entries in the item list are skipped and get no button.
        if (item && Gui::RowButton(item->GetLabel(language))) inventory->SelectItemByID(item->id);
    }

    // Fetched after the item buttons, so that a choice made there can be picked up in this same
    // pass.
    const auto instance = inventory->SelectedInstance();
    if (!InvInstance::IsValid(instance)) return;
    Gui::RowLabel("Selected item: " + instance->GetInvItem()->GetLabel(language));
    if (Gui::RowButton("Deselect")) inventory->SetNull();
    if (Gui::RowButton("Use")) instance->Use();
    if (Gui::RowButton("Examine")) instance->Examine();
    // The hotspot is tested before the button is drawn, so the button appears only while both an
    // item and a hotspot are selected.
    if (selected_ && Gui::RowButton("Use on selected Hotspot")) selected_->RunInventoryInteraction(instance.get());
}

}  // namespace PW

namespace PW {

void CustomInteractionSystemExample::Describe(host::Type<CustomInteractionSystemExample>& type) {
    type.About("An example of the CustomScript interaction method: buttons that pick hotspots and items.");
}

}  // namespace PW
