#pragma once

#include <string>

namespace Systems::Platforms {

/// The platform's games service, as the game uses it.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual void Authenticate() = 0;
    virtual bool IsAuthenticated() = 0;
    /// `achievementId` is the achievement's name; each platform finds the service's identifier for it.
    virtual void ReportAchievement(const std::string& achievementId, double progressValue) = 0;
    // Neither platform needs these.
    virtual void LoadAchievements() {}
    virtual void LoadAchievementDescriptions() {}
    virtual void ResetAchievements() {}
};

/// Records the service's answer in the global Boolean labelled with the achievement's name. Says
/// whether there was one.
bool StoreAchievementInternal(const std::string& achievementId, bool isAchievementReady);
/// The same, with an error in the log when there is no such variable.
void StoreAchievementOrComplain(const std::string& achievementId, bool isAchievementReady);

}  // namespace Systems::Platforms
