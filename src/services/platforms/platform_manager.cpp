/*
 * Passes achievements from the game to the platform object that OnStart creates and signs in.
 * AchievementSystem::SetAchievement asks PlatformManager whether the player is signed in, and
 * hands the name on only then. PlatformManager also saves the game when the app loses focus.
 */
#include "services/platforms/platform_manager.h"

#include "host/objects/type.h"
#include "services/glue/touch_on_close_save_controller.h"
#include "services/platforms/android_platform.h"

namespace Systems::Services {

bool PlatformManager::IsAuthenticated() const { return _platform && _platform->IsAuthenticated(); }

void PlatformManager::ReportAchievement(const std::string& achievementId) {
    if (_platform) _platform->ReportAchievement(achievementId, 100.0);
}

void PlatformManager::OnStart() {
    _platform = std::make_shared<Platforms::AndroidPlatform>();
    _platform->Authenticate();
}

void PlatformManager::OnAppFocus(bool hasFocus) {
    if (!hasFocus) TouchOnCloseSaveController::Instance()->SaveGame();
}

void AchievementSystem::Describe(host::Type<AchievementSystem>& type) {
    type.About("Unlocks achievements by name while the player is signed in.");
    type.Operation("SetAchievement", &AchievementSystem::SetAchievement)
        .Operation("GetAchievement", &AchievementSystem::GetAchievement);
}

// Without a platform IsAuthenticated gives false, so a name set before OnStart is dropped just as
// it is for a signed-out player.
void AchievementSystem::SetAchievement(const std::string& achievementName) {
    const auto platformManager = PlatformManager::Instance();
    if (platformManager->IsAuthenticated()) platformManager->ReportAchievement(achievementName);
}

// Calls the logging form, not the function in Platforms that shares this method's name, so an
// unknown name leaves an error in the log.
void AchievementSystem::StoreAchievementInternal(const std::string& achievementName, bool isAchievementReady) {
    Platforms::StoreAchievementOrComplain(achievementName, isAchievementReady);
}

}  // namespace Systems::Services

namespace Systems::Services {

void PlatformManager::Describe(host::Type<PlatformManager>& type) {
    type.About("Signs the player in to the games service when it starts, and reports achievements to it.");
}

}  // namespace Systems::Services
