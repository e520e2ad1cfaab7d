/*
 * Ties an element with a single slot to one widget on a canvas. SetWidget stores the object, its
 * selectable part and its rectangle, and the other methods work from these, allowing for a missing
 * widget or one that cannot be selected.
 */
#include "menus/widget_element.h"

#include "host/objects/fields.h"
#include "menus/ui_slot.h"

namespace PW {

void WidgetElement::Describe(host::Type<WidgetElement>& type) {
    type.About("What elements of one slot share, such as buttons, labels, sliders and toggles.");
    PW_FIELDS(type.Base<MenuElement>(), uiSelectableHideStyle);
    type.About("uiSelectableHideStyle",
               "on a canvas, whether it is hidden by switching its object off or only stops taking taps");
}

host::Ref<host::Object> WidgetElement::GetObjectToSelect(int /*slot*/) const {
    return selectable_ && isClickable ? widget_ : nullptr;
}

host::Ref<host::ui::RectTransform> WidgetElement::GetRectTransform(int /*slot*/) const { return rectTransform_; }

bool WidgetElement::ReferencesObjectOrID(const host::Object* object, int id) const {
    // An ID of 0 means no link, so it never matches.
    return (object && widget_ == object) || (id != 0 && id == linkedUiID);
}

void WidgetElement::SetUIInteractableState(bool state) {
    // Remembered so that UpdateUISelectable does not make the widget interactable again.
    disabledUI = !state;
    if (selectable_) selectable_->interactable = state;
}

void WidgetElement::UpdateUISelectable() const {
    if (!widget_) return;
    const bool visible = IsVisible();
    // A widget that is not selectable has no interactable state to turn off, so its object is
    // switched off whatever the style.
    if (!selectable_ || uiSelectableHideStyle == UISelectableHideStyle::DisableObject) {
        if (widget_->IsActiveSelf() != visible) widget_->SetActive(visible);
    } else if (!disabledUI) {
        SetInteractable(*selectable_, visible);
    }
}

void WidgetElement::SetWidget(host::Component* component) {
    widget_ = host::ObjectOf(component);
    selectable_ = dynamic_cast<host::ui::Selectable*>(component);
    rectTransform_ = widget_ ? widget_->GetOrAddComponent<host::ui::RectTransform>() : nullptr;
}

}  // namespace PW
