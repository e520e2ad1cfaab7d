#pragma once

#include "host/ui/event_system.h"

namespace PW {

/// An input module that follows the framework's pointer, and ignores it while keys or a controller
/// steer the menus.
class OptionalMouseInputModule : public host::ui::InputModule {
public:
    static void Describe(host::Type<OptionalMouseInputModule>& type);
    bool AllowMouseInput() const { return allowMouseInput; }
    virtual bool CanDirectlyControlMenus() const;

    void Process() override;
    host::ui::PointerReading GetMousePointerEventData() override;

private:
    static host::ui::ButtonChange TouchChange();

    bool allowMouseInput = true;
};

}  // namespace PW
