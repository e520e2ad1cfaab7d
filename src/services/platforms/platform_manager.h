#pragma once

#include <memory>
#include <string>

#include "core/generic_singleton.h"
#include "services/platforms/platform.h"

namespace Systems::Services {

/// Signs the player in to the games service when it starts, and reports achievements to it.
/// It makes the Android platform on every machine.
class PlatformManager : public Base::GenericSingleton<PlatformManager> {
public:
    static void Describe(host::Type<PlatformManager>& type);
    /// False until it has started.
    bool IsAuthenticated() const;
    /// At full progress; nothing until it has started.
    void ReportAchievement(const std::string& achievementId);

protected:
    void OnStart() override;
    void OnAppFocus(bool hasFocus) override;

private:
    std::shared_ptr<Platforms::IPlatform> _platform;
};

/// Unlocks achievements by name while the player is signed in.
class AchievementSystem : public Base::GenericSingleton<AchievementSystem> {
public:
    static void Describe(host::Type<AchievementSystem>& type);

    /// Dropped, without a retry, while the player is signed out.
    void SetAchievement(const std::string& achievementName);
    void GetAchievement(const std::string& /*achievementName*/) {}
    static void StoreAchievementInternal(const std::string& achievementName, bool isAchievementReady);
};

}  // namespace Systems::Services
