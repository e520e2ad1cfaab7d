#pragma once

#include "characters/char.h"

namespace PW {

class Player;
struct NPCData;

/// A character that can follow another, and keep out of the player's way.
class NPC : public Char {
public:
    static void Describe(host::Type<NPC>& type);

    bool moveOutOfPlayersWay = false;
    float minPlayerDistance = 1;

    void _Update() override;

    /// Every `_followFrequency` seconds it walks to within `_followDistance`; from beyond the maximum it runs.
    void FollowAssign(Char* _followTarget, bool _followTargetIsPlayer, float _followFrequency, float _followDistance,
                      float _followDistanceMax, bool _faceWhenIdle = false, bool _followRandomDirection = false,
                      bool _followAcrossScenes = false);
    void StopFollowing();
    /// Ends a follower's walk, though not its following.
    void FollowStop();
    host::Ref<Char> GetFollowTarget() const;

    void HideFromView(const Player* player = nullptr);
    /// These put its object on the hotspot layer and on the deactivated one.
    void TurnOn() { GetObject().SetLayer(LayerOn); }
    void TurnOff() { GetObject().SetLayer(LayerOff); }

    void SaveData(NPCData& npcData);
    void LoadData(const NPCData& data);

protected:
    void OnWake() override;
    /// What an NPC's record and a player's have in common, but for the animation engine's fields.
    void SaveCharacter(NPCData& data);
    void LoadCharacter(const NPCData& data, bool acrossScenes);

    bool followTargetIsPlayer = false;
    bool followAcrossScenes = false;

private:
    void StayAwayFromPlayer();
    /// The way to a point that far off in that direction; empty when it does not lead far enough.
    std::vector<host::Vec3> TryNavPoint(host::Vec3 direction, float distance);
    void FollowUpdate(Char& target);
    float DistanceTo(const Char& other) const;
    void FollowCheckDistance(Char& target);
    void FollowCheckDistanceMax(Char& target);

    void SaveLooks(NPCData& data);
    void LoadLooks(const NPCData& data);
    void SaveSorting(NPCData& data) const;
    void LoadSorting(const NPCData& data);
    void SavePaths(NPCData& data) const;
    void LoadPaths(const NPCData& data);
    void SaveFollowing(NPCData& data) const;
    void LoadFollowing(const NPCData& data, bool acrossScenes);
    void SaveHeadAndHands(NPCData& data);
    void LoadHeadAndHands(const NPCData& data);

    bool isEvadingPlayer = false;
    host::Ref<Char> followTarget;
    float followFrequency = 0;
    float followUpdateTimer = 0;
    float followDistance = 0, followDistanceMed = 0, followDistanceMax = 0;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    int LayerOn = -1, LayerOff = -1;
};

}  // namespace PW
