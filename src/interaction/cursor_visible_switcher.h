#pragma once

#include "actionlists/action.h"
#include "core/generic_singleton.h"

namespace PW {
class InvItem;
}

/// On a touch screen, shows the framework's cursor only while an inventory item is selected.
class CursorVisibleSwitcher : public Base::GenericSingleton<CursorVisibleSwitcher> {
public:
    static void Describe(host::Type<CursorVisibleSwitcher>& type);

    /// From the end of the frame, so that the tap that selected the item does not show it.
    void ShowCursor(PW::InvItem* item);
    void HideCursor(PW::InvItem* item);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Routine ShowAtEndOfFrame();
};

/// Shows or hides the cursor as suits the input method.
class SetMobileCursorVisability : public PW::Action {
public:
    SetMobileCursorVisability() : Action(PW::ActionCategory::Custom, "Set Mobile Cursor Visability") {}
    static void Describe(host::Type<SetMobileCursorVisability>& type);

    float Run() override;
};
