#pragma once

#include <string>

#include "actionlists/action.h"

/// Sets global pop-up 156 to the scene choice stored in the preferences.
class LoadSceneName : public PW::Action {
public:
    LoadSceneName() : Action(PW::ActionCategory::Custom, "Load Scene Name", "Load scene name from PrefStore") {}

    float Run() override;
};

/// Stores the index of global pop-up 156's current label in the preferences.
class SaveSceneName : public PW::Action {
public:
    SaveSceneName() : Action(PW::ActionCategory::Custom, "Save Scene Name", "Save scene name into PrefStore") {}

    float Run() override;
};

class RateUsWindowOpen : public PW::Action {
public:
    RateUsWindowOpen() : Action(PW::ActionCategory::Custom, "Rate Us Window Open", "Open a rate us window on touch") {}
};

namespace Systems::Services {

/// Unlocks an achievement, if the player is signed in.
class SetAchievement : public PW::Action {
public:
    SetAchievement() : Action(PW::ActionCategory::Custom, "Set Achievement", "Set achievement by name") {}
    static void Describe(host::Type<SetAchievement>& type);

    std::string AchievementName;

    float Run() override;
};

}  // namespace Systems::Services
