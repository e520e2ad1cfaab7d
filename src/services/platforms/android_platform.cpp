/*
 * Connects the Android and iOS platforms to the games service for signing in and reporting
 * achievements. The outcome of a report arrives in a callback, which stores it in the global
 * variable labelled with the achievement's identifier. Android first translates that identifier
 * into the service's own, while iOS passes it on unchanged.
 */
#include "services/platforms/android_platform.h"

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/platform/games_service.h"
#include "host/platform/platform.h"
#include "host/text/log.h"

namespace Systems::Platforms {

// The return value tells whether the variable exists, not what was stored: a failed report writes
// false and still returns true.
bool StoreAchievementInternal(const std::string& achievementId, bool isAchievementReady) {
    const auto variable = PW::GlobalVariables::GetVariable(achievementId, false);
    if (!variable) return false;
    variable->SetBooleanValue(isAchievementReady);
    return true;
}

void StoreAchievementOrComplain(const std::string& achievementId, bool isAchievementReady) {
    if (!StoreAchievementInternal(achievementId, isAchievementReady)) {
        host::Log::Error("Save error: variable for achievement '" + achievementId + "' doesn't exists!");
    }
}

AndroidPlatform::AndroidPlatform() { host::Platform::Get().sleepTimeout = host::Platform::neverSleep; }

void AndroidPlatform::Authenticate() {
    host::GamesService& service = host::GamesService::Get();
    service.Activate();
    // The weak pointer lets the platform be destroyed before the answer comes; the result is then
    // dropped. It needs a platform owned by a shared_ptr, since otherwise lock gives null.
    service.SignIn([self = weak_from_this()](bool success) {
        if (const auto platform = self.lock()) platform->OnSignInResult(success);
    });
}

bool AndroidPlatform::IsAuthenticated() { return host::GamesService::Get().IsSignedIn(); }

void AndroidPlatform::ReportAchievement(const std::string& achievementId, double progressValue) {
    const std::string serviceId = _achievementResolver.GetAchievementIdByName(achievementId);
    if (serviceId.empty()) return;
    host::GamesService::Get().ReportProgress(
        serviceId, progressValue, [achievementId](bool success) { StoreAchievementInternal(achievementId, success); });
}

void IOSPlatform::Authenticate() {
    // The callback captures nothing, so it does not depend on this object still existing.
    host::GamesService::Get().SignIn([](bool success) { ProcessAuthentication(success); });
}

bool IOSPlatform::IsAuthenticated() { return host::GamesService::Get().IsSignedIn(); }

void IOSPlatform::ReportAchievement(const std::string& achievementId, double progressValue) {
    host::GamesService::Get().ReportProgress(achievementId, progressValue, [achievementId](bool success) {
        StoreAchievementOrComplain(achievementId, success);
    });
}

}  // namespace Systems::Platforms
