#pragma once

#include <memory>

#include "services/platforms/android_achievement_resolver.h"
#include "services/platforms/platform.h"

namespace Systems::Platforms {

/// The games service on Android, which knows achievements by identifiers of its own.
class AndroidPlatform : public IPlatform, public std::enable_shared_from_this<AndroidPlatform> {
public:
    /// Keeps the screen awake, and reads the achievements' identifiers.
    AndroidPlatform();

    void Authenticate() override;
    bool IsAuthenticated() override;
    /// Nothing is reported for a name without an identifier.
    void ReportAchievement(const std::string& achievementId, double progressValue) override;

    void OnSignInResult(bool /*signInStatus*/) {}
    void ProcessAuthentication(bool /*success*/) {}
    void ProcessAuthentication(int /*status*/) {}

private:
    AndroidAchievementResolver _achievementResolver;
};

/// The games service on iOS, which knows achievements by their names. The game never makes one.
class IOSPlatform : public IPlatform {
public:
    void Authenticate() override;
    bool IsAuthenticated() override;
    void ReportAchievement(const std::string& achievementId, double progressValue) override;

    static void ProcessAuthentication(bool /*success*/) {}
};

}  // namespace Systems::Platforms
