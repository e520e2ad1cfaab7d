#pragma once

#include <string>
#include <vector>

#include "menus/menu_element.h"
#include "menus/ui_slot.h"

namespace PW {

/// An element that shows a list, which a canvas does through one button for each slot.
class SlotListElement : public MenuElement {
public:
    static void Describe(host::Type<SlotListElement>& type);

    std::vector<UISlot> uiSlots;
    UIHideStyle uiHideStyle = UIHideStyle::DisableObject;
    LinkUIGraphic linkUIGraphic = LinkUIGraphic::ImageComponent;

    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    host::Ref<host::Object> GetObjectToSelect(int slot = 0) const override;
    host::Ref<host::ui::RectTransform> GetRectTransform(int slot) const override;
    bool ReferencesObjectOrID(const host::Object* object, int id) const override;
    void HideAllUISlots() override { LimitUISlotVisibility(0); }
    void SetUIInteractableState(bool state) override;
    void RecalculateSize(MenuSource source) override;

protected:
    /// How `LoadEngineUI` ties up each slot.
    struct SlotLink {
        UIPointerState pointerState = UIPointerState::PointerClick;
        bool liveState = true;
        bool takesRightClicks = false;
        std::shared_ptr<host::Texture> emptyTexture;
    };
    virtual SlotLink GetSlotLink() const { return {}; }

    /// Null past the canvas's slots.
    UISlot* GetUISlot(int slot);
    const UISlot* GetUISlot(int slot) const;
    /// For `PreDisplay`: shows that many slots, and gives this one if it is among them.
    UISlot* PrepareUISlot(int slot, int shownCount);
    bool SlotCanOverrideLabel(int slot) const;
    /// Shows the first `count` slots of a visible element, and hides the others.
    void LimitUISlotVisibility(int count);

    /// Empty past the slots.
    const std::string& LabelAt(int slot) const;
    void SetLabelAt(int slot, std::string text);
    /// Fits the largest of the labels.
    void AutoSizeToLabels();

    std::vector<std::string> labels;
};

}  // namespace PW
