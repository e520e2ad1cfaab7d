/*
 * Turns pointer, touch and button state into clicks on menu slots, and tracks the selected UI
 * object and text box. A press goes from CheckForInput through CheckClicks and ClickSlot to
 * CheckClick, where ClickFor picks the state that the element is given and Click delivers it.
 * Simulated clicks join that path at Click, and some item drops go straight to the element.
 * Selecting an object in the event system is spread over two frames by a routine.
 */
#include "host/objects/time.h"
#include "host/ui/event_system.h"
#include "host/ui/screen_keyboard.h"
#include "interaction/player_interaction.h"
#include "menus/active_slot_finder.h"
#include "menus/menu_crafting.h"
#include "menus/menu_input.h"
#include "menus/menu_inventory_box.h"
#include "menus/menu_support.h"

namespace PW {
namespace {

using menu_support::CurrentGameState;
using menu_support::HoverInstance;
using menu_support::SelectedInstance;

/// Whether a tap acts when the finger lifts. An item that may be dragged needs the press itself.
bool ClicksOnTouchUp() {
    const auto settings = KickStarter::settingsManager();
    if (settings->inputMethod != InputMethod::TouchScreen || !settings->touchUpWhenPaused) return false;
    // With drag and drop on and the pointer over an item this is false, so ClickFor passes the
    // press on as a SingleClick at once.
    return !settings->InventoryDragDrop() || (!HoverInstance() && !SelectedInstance());
}

/// The state that an element gets for that of the pointer, or none when it gets no click.
std::optional<MouseState> ClickFor(const Menu& menu, MouseState mouseState) {
    if (mouseState == MouseState::Normal) return std::nullopt;
    // The press is swallowed here and the LetGo that follows becomes the SingleClick below. Both
    // places must ask the same question, or a tap would act twice or not at all.
    if (mouseState == MouseState::SingleClick && ClicksOnTouchUp()) return std::nullopt;
    if (mouseState != MouseState::LetGo) return mouseState;

    if (ClicksOnTouchUp()) return MouseState::SingleClick;
    // Outside touch, a release matters only to interaction menus, where the button may be pressed
    // on a hotspot and lifted over an icon.
    if (menu.appearType != AppearType::OnInteraction) return std::nullopt;
    const auto settings = KickStarter::settingsManager();
    const bool actsOnRelease = settings->ReleaseClickInteractions() && !settings->CanDragCursor();
    // With an item selected the element still sees the plain LetGo, not a click.
    return actsOnRelease && !SelectedInstance() ? MouseState::SingleClick : MouseState::LetGo;
}

bool StartsDraggingItem(const PlayerInput& input) {
    return !SelectedInstance() && HoverInstance() && KickStarter::settingsManager()->InventoryDragDrop() &&
           input.GetMouseState(true) == MouseState::HeldDown && input.GetDragState() == DragState::None;
}

}  // namespace

void PlayerMenus::CheckForInput() {
    OfferInInputOrder([this](Menu& menu) { return CheckForInput(menu); });
}

bool PlayerMenus::CheckForInput(Menu& menu) { return menu.IsEnabled() && !menu.ignoreMouseClicks && CheckClicks(menu); }

// The result tells whether the pointer is over the menu, not whether a slot took the click. A slot
// that takes it just ends the search within this menu.
bool PlayerMenus::CheckClicks(Menu& menu) {
    if (!menu.HasTransition() && menu.IsFading()) return false;

    const GameState gameState = CurrentGameState();
    const bool isOver = !menu.ignoreMouseClicks && !menu.CanCurrentlyKeyboardControl(gameState) &&
                        menu.IsPointInside(menu_support::InvertedPointer());
    // Registers the menu without an element first, so that the gaps between elements count as
    // being over it too.
    if (isOver) SetMouseOver(menu, nullptr, 0);

    const ActiveSlotFinder finder(menu, gameState);
    // Runs backwards, so where two elements overlap the later one in the list is asked first.
    for (std::size_t i = menu.visibleElements.size(); i-- > 0;) {
        // Handling a slot can shrink the list. If it drops from five to two while i is 4, then 3
        // and 2 are passed over and the loop goes on at 1.
        if (i >= menu.visibleElements.size()) continue;
        const auto element = menu.visibleElements[i];
        for (int slot = 0; slot < element->numSlots; ++slot) {
            if (finder.IsInteractive(*element, slot) && ClickSlot(menu, *element, slot)) return isOver;
        }
    }
    return isOver;
}

// Returns true when the slot has used up the input, which stops CheckClicks from asking further
// slots.
bool PlayerMenus::ClickSlot(Menu& menu, MenuElement& element, int slot) {
    const auto input = KickStarter::playerInput();
    const MouseState mouseState = input->GetMouseState(false);
    const DragState dragState = input->GetDragState();
    // Dragging a menu does not count here, so its elements can still be clicked meanwhile.
    const bool isDraggingElse = dragState != DragState::None && dragState != DragState::Menu;

    if (!menu.IsEngineUI() && mouseState != MouseState::Normal && !isDraggingElse) {
        if (mouseState == MouseState::HeldDown) CheckContinuousClick(menu, element, slot, mouseState);
        // A held button has had its continuous click above, and neither state becomes a click.
        // False lets the remaining slots be asked.
        if (mouseState == MouseState::HeldDown || mouseState == MouseState::DoubleClick) return false;
        // Clicking anything but a text box ends typing, and does so before the element handles the
        // click.
        if (!dynamic_cast<MenuInput*>(&element)) DeselectInputBox();
        return CheckClick(&menu, &element, slot, mouseState);
    }
    if (menu.IsEngineUI() && StartsDraggingItem(*input)) {
        const auto* box = dynamic_cast<MenuInventoryBox*>(&element);
        if (box && box->uiPointerState == UIPointerState::PointerDown) return false;
        // The button is HeldDown at this point, but the element is told SingleClick so that it
        // picks the item up. ClickFor lets it through, since StartsDraggingItem has made sure of
        // drag and drop and a hovered item, which makes ClicksOnTouchUp false.
        return CheckClick(&menu, &element, slot, MouseState::SingleClick);
    }
    if (CanElementBeDroppedOnto(&element) && KickStarter::playerInteraction()->IsDroppingInventory()) {
        return DropOnSlot(menu, element, slot);
    }
    // Menus that draw themselves had their continuous click further up, so this is limited to
    // engine UI to avoid a second one.
    if (menu.IsEngineUI() && mouseState == MouseState::HeldDown) CheckContinuousClick(menu, element, slot, mouseState);
    return false;
}

bool PlayerMenus::DropOnSlot(Menu& menu, MenuElement& element, int slot) {
    if (!menu.IsEngineUI()) {
        DeselectInputBox();
        return CheckClick(&menu, &element, slot, MouseState::SingleClick);
    }
    if (!KickStarter::settingsManager()->InventoryDragDrop()) return false;
    // Goes to the element directly, so neither the filter in ClickFor nor the resets in Click
    // apply to a drop on engine UI.
    element.ProcessClick(menu, slot, MouseState::SingleClick);
    return true;
}

bool PlayerMenus::CheckClick(Menu* menu, MenuElement* element, int slot, MouseState mouseState) {
    const auto click = menu && element ? ClickFor(*menu, mouseState) : std::nullopt;
    if (click) Click(*menu, *element, slot, *click);
    return click.has_value();
}

void PlayerMenus::Click(Menu& menu, MenuElement& element, int slot, MouseState mouseState) {
    const auto held = menu.Hold();  // The click may rebuild the menus.
    element.ProcessClick(menu, slot, mouseState);
    if (const auto input = KickStarter::playerInput()) input->ResetMouseClick();
    // Comes last, because the element's own handling may still depend on the state of the boxes.
    ResetInventoryBoxes();
}

bool PlayerMenus::CheckContinuousClick(Menu& menu, MenuElement& element, int /*slot*/, MouseState mouseState) {
    return menu.IsClickable() && element.ProcessContinuousClick(menu, mouseState);
}

bool PlayerMenus::SlotIsInteractive(const Menu& menu, int elementIndex, int slot, GameState gameState) {
    // The index is tested before it is used, so -1 or an index past the end gives false.
    return elementIndex >= 0 && elementIndex < menu.NumElements() &&
           ActiveSlotFinder(menu, gameState).IsInteractive(*menu.elements[elementIndex], slot);
}

// A null element fails both casts and gives false.
bool PlayerMenus::CanElementBeDroppedOnto(const MenuElement* element) {
    if (const auto* box = dynamic_cast<const MenuInventoryBox*>(element)) {
        return box->inventoryBoxType == PW_InventoryBoxType::Default ||
               box->inventoryBoxType == PW_InventoryBoxType::CustomScript ||
               box->inventoryBoxType == PW_InventoryBoxType::Container;
    }
    const auto* crafting = dynamic_cast<const MenuCrafting*>(element);
    return crafting && crafting->craftingType == CraftingElementType::Ingredients;
}

void PlayerMenus::SimulateClick(std::string_view menuName, std::string_view elementName, int slot) {
    SimulateClick(menuName, GetElementWithName(menuName, elementName).get(), slot);
}

// Skips the checks of CheckClick, so the click is delivered whatever the mouse is doing. An
// unknown menu or a null element does nothing.
void PlayerMenus::SimulateClick(std::string_view menuName, MenuElement* element, int slot) {
    const auto menu = element ? GetMenuWithName(menuName) : nullptr;
    if (menu) Click(*menu, *element, slot, MouseState::SingleClick);
}

// Lets several takers react to one press, but each of them once per frame. If A asks twice and B
// once in the same frame, the answers are true, false and true. The takers' addresses are only
// compared, never followed.
bool PlayerMenus::TakePress(const std::string& button, const host::Entity& taker) {
    const auto input = button.empty() ? nullptr : KickStarter::playerInput();
    if (!input || !input->InputGetButtonDown(button)) return false;

    // The menus are updated twice in a frame with a touch.
    if (std::exchange(pressFrame_, host::Time::FrameCount()) != host::Time::FrameCount()) pressTakers_.clear();
    if (std::ranges::find(pressTakers_, &taker) != pressTakers_.end()) return false;
    pressTakers_.push_back(&taker);
    return true;
}

void PlayerMenus::CheckForDirectNav() {
    const GameState gameState = CurrentGameState();
    OfferInInputOrder([&](Menu& menu) {
        CheckForDirectNav(menu, gameState);
        return found_.canKeyboardControl;
    });
}

void PlayerMenus::CheckForDirectNav(Menu& menu, GameState gameState) {
    if (!menu.IsEnabled()) return;
    const auto input = KickStarter::playerInput();
    // While an interaction menu is being cycled, its input must not also move the selection within
    // menus.
    if (input && !IsCyclingInteractionMenu()) input->InputControlMenu(&menu);
    if (menu.IsOn() && menu.CanCurrentlyKeyboardControl(gameState)) found_.canKeyboardControl = true;
}

void PlayerMenus::OnMouseOverMenu(Menu* menu, MenuElement* element, int slot) {
    if (!menu || !element || menu->ignoreMouseClicks || menu->CanCurrentlyKeyboardControl(CurrentGameState())) return;
    if (CanHighlight(*menu, *element)) menu_support::PlayInterfaceSound(element->GetHoverSound(slot));
}

bool PlayerMenus::IsEventSystemSelectingObject(const host::Object* object) const {
    return object && eventSystem && eventSystem->Selected() == object;
}

bool PlayerMenus::IsEventSystemSelectingObject() const { return eventSystem && eventSystem->Selected(); }

bool PlayerMenus::DeselectEventSystemMenu(const Menu& menu) {
    if (!IsEventSystemSelectingObject() || !menu.runtimeCanvas) return false;
    if (!eventSystem->Selected()->IsChildOf(&menu.runtimeCanvas->GetObject())) return false;
    eventSystem->SetSelected(nullptr);
    return true;
}

// Goes from the last menu to the first and stops at the first enabled one that offers an object.
void PlayerMenus::FindFirstSelectedElement(const Menu* menuToIgnore) {
    if (!eventSystem) return;
    for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
        if (menu->get() == menuToIgnore || !(*menu)->IsEnabled()) continue;
        if (const auto object = (*menu)->GetObjectToSelect()) {
            SelectUIElement(object);
            return;
        }
    }
}

void PlayerMenus::SelectUIElement(host::Object* object) {
    if (eventSystem && object) StartRoutine(SelectNextFrame(object));
}

// Clears the selection, waits a frame and then selects. The checks are repeated after the wait
// because the event system or the object may have gone, or the object been switched off, in
// between.
host::Routine PlayerMenus::SelectNextFrame(host::Ref<host::Object> object) {
    eventSystem->SetSelected(nullptr);
    co_await host::NextFrame();
    if (eventSystem && object && object->IsActive()) eventSystem->SetSelected(object);
}

void PlayerMenus::CycleMouseOverUIs() {
    MenuList flashed;
    std::ranges::copy_if(menus, std::back_inserter(flashed), [](const auto& menu) {
        return menu->IsEngineUI() && menu->appearType == AppearType::MouseOver;
    });
    if (!flashed.empty()) StartRoutine(FlashCanvases(std::move(flashed)));
}

// Shows the canvases for the rest of one frame. The routine owns its list, and a menu that was
// enabled in the meantime keeps its canvas.
host::Routine PlayerMenus::FlashCanvases(MenuList flashed) {
    for (const auto& menu : flashed) menu->EnableUI();
    co_await host::EndOfFrame();
    for (const auto& menu : flashed) {
        if (!menu->IsEnabled()) menu->DisableUI();
    }
}

void PlayerMenus::SelectInputBox(MenuInput& input) {
    // Only a different box is deselected, so selecting the same one again does not interrupt it.
    if (selectedInputBox && selectedInputBox != &input) selectedInputBox->Deselect();
    selectedInputBox = &input;
    selectedInputBoxMenuName = input.ParentMenu() ? input.ParentMenu()->title : "";
    host::ui::ScreenKeyboard::Get().Open(input.label, input.inputType == PW_InputType::NumbericOnly,
                                         input.characterLimit);
}

void PlayerMenus::DeselectInputBox() {
    if (!selectedInputBox) return;
    // The field is emptied before Deselect runs, so a nested call from there finds nothing
    // selected and returns.
    std::exchange(selectedInputBox, nullptr)->Deselect();
    host::ui::ScreenKeyboard::Get().Close();
}

void PlayerMenus::DeselectInputBox(const MenuElement* element) {
    if (selectedInputBox.Get() == element) DeselectInputBox();
}

void PlayerMenus::OnTurnOffMenu(const Menu& menu) {
    if (menu.Holds(selectedInputBox.Get())) DeselectInputBox();
}

}  // namespace PW
