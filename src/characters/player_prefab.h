#pragma once

#include <string>
#include <vector>

#include "host/objects/object.h"

namespace PW {

class Player;
struct PlayerData;
enum class ChooseSceneBy;

/// One playable character of a game with player switching.
class PlayerPrefab : public host::Record {
public:
    static void Describe(host::Type<PlayerPrefab>& type);

    PlayerPrefab() = default;
    /// Takes the smallest free identifier. The first entry is the default.
    explicit PlayerPrefab(const std::vector<int>& idArray);

    host::Ref<Player> playerOb;  ///< The template; none makes this an empty player.
    int ID = 0;
    bool isDefault = false;
    ChooseSceneBy chooseSceneBy{};
    int startingSceneIndex = 0;
    std::string startingSceneName;
    bool useSceneDefaultPlayerStart = true;
    int startingPlayerStartID = 0;

    host::Ref<Player> GetSceneInstance(bool spawnIfNotPresent = false) const;
    void SpawnInScene(bool makeActivePlayer) const;
    void SpawnInScene(host::Scene& scene) const;
    void RemoveFromScene() const;
    void SetInitialPosition(PlayerData& playerData) const;

    /// Empty, or -1, for the default entry: it starts wherever the game does.
    std::string StartingSceneName() const;
    int StartingSceneIndex() const;
    void SetStartingSceneName(std::string name);
    void SetStartingSceneIndex(int index);

private:
    bool IsSettingsDefault() const;
};

}  // namespace PW
