#pragma once

#include "menus/menu_element.h"

namespace host::ui {
class Selectable;
class Text;
}  // namespace host::ui

namespace PW {

/// An element of one slot, which a canvas shows through one component.
class WidgetElement : public MenuElement {
public:
    static void Describe(host::Type<WidgetElement>& type);

    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;

    host::Ref<host::Object> GetObjectToSelect(int slot = 0) const override;
    host::Ref<host::ui::RectTransform> GetRectTransform(int slot) const override;
    bool ReferencesObjectOrID(const host::Object* object, int id) const override;
    void SetUIInteractableState(bool state) override;

protected:
    template <class T>
    host::Ref<T> LinkWidget(host::ui::Canvas& canvas) {
        const auto component = LinkUIElement<T>(canvas);
        SetWidget(component);
        return component;
    }
    /// Shows or hides the linked component, as the element is.
    void UpdateUISelectable() const;

private:
    void SetWidget(host::Component* component);

    host::Ref<host::Object> widget_;
    host::Ref<host::ui::Selectable> selectable_;
    host::Ref<host::ui::RectTransform> rectTransform_;
    bool disabledUI = false;
};

}  // namespace PW
