#pragma once

#include <string>
#include <vector>

#include "characters/marker.h"

namespace PW {

class _Camera;
enum class ChooseSceneBy;

enum class PlayerStartActiveOption { NoLimit, ActivePlayerOnly, InactivePlayersOnly };

/// Where the player appears on coming from a given scene, and which camera takes over.
class PlayerStart : public Marker {
public:
    static void Describe(host::Type<PlayerStart>& type);

    ChooseSceneBy chooseSceneBy{};
    int previousScene = -1;  ///< Below 0 matches no scene.
    std::string previousSceneName;
    bool fadeInOnStart = false;
    float fadeSpeed = 0.5f;  ///< Seconds.
    host::Ref<_Camera> cameraOnStart;
    bool limitByPlayer = false;
    std::vector<int> playerIDs;
    PlayerStartActiveOption limitByActive = PlayerStartActiveOption::NoLimit;

    void PlacePlayerAt();
    void SetCameraOnStart();
    bool MatchesPreviousScene(int playerID) const;

private:
    bool AdmitsPlayer(int playerID) const;
    void ChooseCamera();
};

}  // namespace PW
