#pragma once

#include <memory>
#include <string_view>

#include "host/ui/canvas.h"
#include "host/ui/selectable.h"
#include "menus/menu_types.h"

namespace PW {

class Menu;
class MenuElement;

/// A widget that stops being interactable also loses the selection.
void SetInteractable(host::ui::Selectable& selectable, bool interactable);

/// Links one slot of a list to a canvas button, and to the text and image under it.
/// Content may give just the button's constant identifier.
class UISlot {
public:
    static void Describe(host::Type<UISlot>& type);

    int uiButtonID = 0;
    host::Ref<host::ui::Button> uiButton;
    bool canSetOriginalImage = false;  ///< Whether showing the slot again puts back the image it was linked with.

    void LinkUIElements(host::ui::Canvas* canvas, LinkUIGraphic linkUIGraphic,
                        const std::shared_ptr<host::Texture>& emptySlotTexture = nullptr);
    void AddClickHandler(Menu* menu, MenuElement* element, int slot) const;

    void SetText(std::string_view text) const;
    /// Null shows the empty sprite.
    void SetImage(const std::shared_ptr<host::Texture>& texture);
    void SetImageAsSprite(const std::shared_ptr<host::Sprite>& newSprite);
    void SetColours(host::Color normal, host::Color highlighted) const;
    void RestoreColour() const { SetColours(originalNormalColour, originalHighlightedColour); }

    void ShowUIElement(UIHideStyle style) const;
    void HideUIElement(UIHideStyle style);
    void ShowUIElement(UISelectableHideStyle style) const;
    void HideUIElement(UISelectableHideStyle style) const;

    host::Ref<host::Object> ButtonObject() const;
    host::Ref<host::ui::RectTransform> GetRectTransform() const { return rectTransform_; }
    bool CanOverrideHotspotLabel() const { return !uiButton || uiButton->interactable; }
    const std::shared_ptr<host::Sprite>& EmptySprite();

private:
    host::Ref<host::ui::Image> TargetImage() const;
    void SetShown(UISelectableHideStyle style, bool shown) const;

    host::Ref<host::ui::Text> uiText;
    host::Ref<host::ui::Image> uiImage;
    host::Ref<host::ui::RawImage> uiRawImage;
    host::Ref<host::ui::RectTransform> rectTransform_;
    host::Color originalNormalColour;
    host::Color originalHighlightedColour;
    std::shared_ptr<host::Sprite> originalSprite;
    std::shared_ptr<host::Sprite> emptySprite;
    std::shared_ptr<host::Sprite> sprite;  ///< The last one made from a texture.
};

/// Reports that keys or a controller have selected a slot's button.
class UISlotClick : public host::Component, public host::ui::SelectionHandler {
public:
    void Setup(Menu* newMenu, MenuElement* newElement, int newSlot);
    void OnSelect() override;

protected:
    host::Ref<Menu> menu;
    host::Ref<MenuElement> menuElement;
    int slot = 0;
};

/// Also passes right clicks on, which a button does not take.
class UISlotClickRight : public UISlotClick, public host::ui::PointerClickHandler {
public:
    /// Gives the object one, in place of a plain `UISlotClick`.
    static void Attach(host::Object& object, Menu* menu, MenuElement* element, int slot);

    void OnPointerClick(const host::ui::PointerEventData& event) override;

private:
    void OnFrame() override;
    void RightClick() const;
};

}  // namespace PW
