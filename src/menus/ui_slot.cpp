/*
 * Connects slots to buttons on a canvas, fills in their text, pictures and colours, and passes
 * selections and right clicks back to the menu. LinkUIElements has to come first: it finds the
 * widgets and remembers their authored look, and the setters skip widgets that were not found. The
 * click components sit on the button's object and hold the menu, element and slot they report for.
 */
#include "menus/ui_slot.h"

#include "core/resource.h"
#include "host/objects/fields.h"
#include "host/ui/event_system.h"
#include "menus/menu_support.h"

namespace PW {

void SetInteractable(host::ui::Selectable& selectable, bool interactable) {
    selectable.interactable = interactable;
    // Clears the selection only if this widget holds it, so that another widget's selection is
    // left alone.
    if (!interactable && selectable.IsSelected()) host::ui::EventSystem::Current()->SetSelected(nullptr);
}

void UISlot::Describe(host::Type<UISlot>& type) {
    type.About("The link of one slot of a menu element to a button on the menu's canvas.");
    PW_FIELDS(type, uiButtonID).Shorthand("uiButtonID");
    type.About("uiButtonID", "the constant ID of the button's object under the canvas");
}

void UISlot::LinkUIElements(host::ui::Canvas* canvas, LinkUIGraphic linkUIGraphic,
                            const std::shared_ptr<host::Texture>& emptySlotTexture) {
    // Without a texture the earlier empty sprite stays, or EmptySprite picks a default when one is
    // first needed.
    if (emptySlotTexture) emptySprite = host::Sprite::FromTexture(emptySlotTexture);
    const auto object = canvas ? menu_support::FindByConstantID(canvas->GetObject(), uiButtonID) : nullptr;
    const auto button = object ? object->GetComponent<host::ui::Button>() : nullptr;
    // The same button again shows this slot's content by now, rather than its authored look.
    if (std::exchange(uiButton, button) == button.Get() || !button) return;

    rectTransform_ = object->GetOrAddComponent<host::ui::RectTransform>();
    uiText = object->GetComponentInChildren<host::ui::Text>(true);
    uiRawImage = object->GetComponentInChildren<host::ui::RawImage>(true);
    // TargetImage reads uiButton, which the exchange above has already set.
    uiImage = linkUIGraphic == LinkUIGraphic::ButtonTargetGraphic
                  ? TargetImage()
                  : object->GetComponentInChildren<host::ui::Image>(true);
    // The authored look, which RestoreColour and ShowUIElement go back to.
    originalNormalColour = button->colors.normal;
    originalHighlightedColour = button->colors.highlighted;
    originalSprite = uiImage ? uiImage->sprite : nullptr;
}

// Needs uiButton to be set. Falls back to a graphic on the button itself; with none, or one that
// is not an Image, it logs a warning and returns null.
host::Ref<host::ui::Image> UISlot::TargetImage() const {
    const auto graphic =
        uiButton->targetGraphic ? uiButton->targetGraphic : uiButton->GetComponent<host::ui::Graphic>();
    const auto image = graphic.As<host::ui::Image>();
    if (!graphic) {
        PWDebug::LogWarning(
            fmt::format("Cannot assign UI Image for '{}'s target graphic because it has none.", uiButton->Name()),
            uiButton);
    } else if (!image) {
        PWDebug::LogWarning(
            fmt::format("Cannot assign UI Image for '{}'s target graphic as {} is not an Image component.",
                        uiButton->Name(), graphic->ToString()),
            uiButton);
    }
    return image;
}

void UISlot::AddClickHandler(Menu* menu, MenuElement* element, int slot) const {
    if (uiButton) UISlotClickRight::Attach(uiButton->GetObject(), menu, element, slot);
}

void UISlot::SetText(std::string_view text) const {
    if (uiText && uiText->text != text) uiText->text = text;
}

void UISlot::SetImage(const std::shared_ptr<host::Texture>& texture) {
    // A raw image takes the texture directly and goes before an Image, which needs a sprite around
    // it.
    if (uiRawImage) {
        uiRawImage->texture = texture ? texture : EmptySprite()->texture;
    } else if (uiImage) {
        // Makes a new sprite only when the texture differs from the last one, so repeated calls
        // with the same picture reuse it.
        if (texture && (!sprite || sprite->texture != texture)) sprite = host::Sprite::FromTexture(texture);
        uiImage->sprite = texture ? sprite : EmptySprite();
    }
}

void UISlot::SetImageAsSprite(const std::shared_ptr<host::Sprite>& newSprite) {
    if (uiImage) uiImage->sprite = newSprite ? newSprite : EmptySprite();
}

void UISlot::SetColours(host::Color normal, host::Color highlighted) const {
    if (!uiButton) return;
    uiButton->colors.normal = normal;
    uiButton->colors.highlighted = highlighted;
}

// For the style that only empties slots, this restores at most the picture, and only if
// canSetOriginalImage is set; the text has to be written again.
void UISlot::ShowUIElement(UIHideStyle style) const {
    if (style == UIHideStyle::DisableObject) {
        ShowUIElement(UISelectableHideStyle::DisableObject);
    } else if (canSetOriginalImage && originalSprite && uiImage) {
        uiImage->sprite = originalSprite;
    }
}

void UISlot::HideUIElement(UIHideStyle style) {
    // An object that is already switched off is left as it is, contents included.
    if (!uiButton || !uiButton->GetObject().IsActiveSelf()) return;
    if (style == UIHideStyle::DisableObject) {
        uiButton->GetObject().SetActive(false);
    } else {
        SetImage(nullptr);
        SetText("");
    }
}

void UISlot::ShowUIElement(UISelectableHideStyle style) const { SetShown(style, true); }

void UISlot::HideUIElement(UISelectableHideStyle style) const { SetShown(style, false); }

void UISlot::SetShown(UISelectableHideStyle style, bool shown) const {
    if (!uiButton) return;
    if (style == UISelectableHideStyle::DisableInteractability) {
        // Goes through SetInteractable, so a button hidden this way also gives up the selection.
        SetInteractable(*uiButton, shown);
    } else if (uiButton->GetObject().IsActiveSelf() != shown) {
        uiButton->GetObject().SetActive(shown);
    }
}

host::Ref<host::Object> UISlot::ButtonObject() const { return uiButton ? &uiButton->GetObject() : nullptr; }

// Tries the sprite from linking, then the shared resource, then a transparent one, and keeps the
// first it finds.
const std::shared_ptr<host::Sprite>& UISlot::EmptySprite() {
    if (!emptySprite) emptySprite = Resource::EmptySlot();
    // An image without a sprite would be a solid block.
    if (!emptySprite) emptySprite = host::Sprite::FromTexture(host::Texture::Solid(host::Color::Clear()));
    return emptySprite;
}

void UISlotClick::Setup(Menu* newMenu, MenuElement* newElement, int newSlot) {
    // A null menu leaves the earlier link in place.
    if (!newMenu) return;
    menu = newMenu;
    menuElement = newElement;
    slot = newSlot;
}

void UISlotClick::OnSelect() {
    // PlayerMenus::AnnounceMouseOver stays silent for canvas menus under keyboard control, so the
    // event is raised here instead.
    if (!menu || !menuElement || !menu->CanCurrentlyKeyboardControl(menu_support::CurrentGameState())) return;
    menu_support::PlayInterfaceSound(menuElement->hoverSound);
    EventManager::Call_OnMouseOverMenuElement(menu, menuElement, slot);
}

// Attaching again reuses the component and only updates its link.
void UISlotClickRight::Attach(host::Object& object, Menu* menu, MenuElement* element, int slot) {
    const auto plain = object.GetComponent<UISlotClick>();
    // A plain component left beside the new one would report each selection a second time, since
    // both have OnSelect.
    if (plain && !plain.As<UISlotClickRight>()) plain->DestroyNow();
    object.GetOrAddComponent<UISlotClickRight>()->Setup(menu, element, slot);
}

void UISlotClickRight::OnPointerClick(const host::ui::PointerEventData& event) {
    if (event.button == host::ui::PointerButton::Right) RightClick();
}

// Lets InteractionB act as a right click on the selected button.
void UISlotClickRight::OnFrame() {
    const auto events = host::ui::EventSystem::Current();
    if (!events || events->Selected() != &GetObject()) return;
    // The right button is bound to this input too, and clicks by itself when it is released.
    if (host::Input::WasPressed(host::Control::MouseRight)) return;
    const auto input = KickStarter::playerInput();
    if (input && input->InputGetButtonDown("InteractionB")) RightClick();
}

void UISlotClickRight::RightClick() const {
    // Holds both for the length of the click; if either is gone, nothing happens.
    const auto heldMenu = host::Share(menu.Get());
    const auto element = host::Share(menuElement.Get());
    if (heldMenu && element) element->ProcessClick(*heldMenu, slot, MouseState::RightClick);
}

}  // namespace PW
