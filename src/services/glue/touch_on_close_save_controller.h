#pragma once

#include "actionlists/action_list_starter.h"
#include "core/generic_singleton.h"

/// Runs its lists from a scene event, with a note in the log before and after.
class BackgroundActionListStarter : public PW::ActionListStarter {
public:
    static void Describe(host::Type<BackgroundActionListStarter>& type);

    void RunActionListBackground();
};

/// Told when the game loses focus. It saves nothing.
class TouchOnCloseSaveController : public Base::GenericSingleton<TouchOnCloseSaveController> {
public:
    static void Describe(host::Type<TouchOnCloseSaveController>& type);

    host::Ref<BackgroundActionListStarter> actionListStarter;

    void SaveGame() {}
};
