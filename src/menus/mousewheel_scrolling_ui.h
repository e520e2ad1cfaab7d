#pragma once

#include <string>

#include "host/objects/object.h"

namespace PW {

class MenuElement;

/// Shifts an element of the menu whose canvas is on its object, one entry for each turn of the wheel.
class MousewheelScrollingUI : public host::Component {
public:
    static void Describe(host::Type<MousewheelScrollingUI>& type);

    std::string inputName = "Mouse ScrollWheel";
    std::string elementToScroll;
    float inputThreshold = 0.05f;

private:
    void OnFrame() override;
    void FindElement();

    host::Ref<MenuElement> element;
    bool allowScrollWheel = true;
};

}  // namespace PW
