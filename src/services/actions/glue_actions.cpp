/*
 * Actions that carry out a single step and return 0 within the same call. LoadSceneName and
 * SaveSceneName are two halves of a round trip, copying an index between one preference and one
 * global pop-up. SetAchievement passes its name on to the achievement system.
 */
#include "services/actions/glue_actions.h"

#include <algorithm>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/storage/preferences.h"
#include "host/text/log.h"
#include "services/platforms/platform_manager.h"

namespace {

/// A pop-up of the scene labels.
constexpr int sceneChoiceVariable = 156;
// Loading and saving share this key, so changing it cuts off choices already stored.
constexpr std::string_view sceneChoiceKey = "Current engine scene";

}  // namespace

float LoadSceneName::Run() {
    // With nothing stored, the pop-up gets index 0.
    PW::GlobalVariables::SetPopupValue(sceneChoiceVariable, host::Preferences::GetInt(sceneChoiceKey, 0), true);
    return 0;
}

float SaveSceneName::Run() {
    const auto variable = PW::GlobalVariables::GetVariable(sceneChoiceVariable, true);
    if (!variable) {
        host::Log::Error(
            fmt::format("There is no global variable {} to store the scene choice from.", sceneChoiceVariable));
        return 0;
    }
    const std::string label = variable->GetValue(0);
    for (int index = 0; index < variable->GetNumPopUpValues(); ++index) {
        // The index is recovered by comparing label text, so of two identical labels the lower
        // index is stored.
        if (variable->GetPopUpForIndex(index, 0) != label) continue;
        host::Preferences::SetInt(sceneChoiceKey, index);
        return 0;
    }
    // No label matched, and the preference keeps its earlier value.
    host::Log::Error("Pop up index not selected");
    return 0;
}

namespace Systems::Services {

void SetAchievement::Describe(host::Type<SetAchievement>& type) {
    PW_FIELDS(type.Base<Action>(), AchievementName);
    type.About("AchievementName",
               "the achievement's name, as in games-ids and its global Boolean; nothing before sign-in");
}

float SetAchievement::Run() {
    AchievementSystem::Instance()->SetAchievement(AchievementName);
    return 0;
}

}  // namespace Systems::Services
