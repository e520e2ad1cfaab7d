#pragma once

#include <optional>
#include <vector>

#include "host/objects/object.h"

namespace PW {

class Player;

/// Turns the user's input into movement of the active player, by the settings' movement method.
class PlayerMovement : public host::Component {
public:
    static void Describe(host::Type<PlayerMovement>& type);
    void UpdatePlayerMovement();

    /// The point of the world under a point of the screen; with `onNavMesh`, that of the walkable area if it is there.
    host::Vec3 ClickPoint(host::Vec2 screenPosition, bool onNavMesh = false) const;
    void PointMovePlayer(std::vector<host::Vec3> pointArray, bool run);
    /// These three say whether they found the walkable area, and so dealt with the tap.
    bool ProcessHit(host::Vec3 hitPoint, const host::Object* hitObject, bool run);
    bool SearchForNavMesh2D(host::Vec2 mousePosition, host::Vec2 direction, bool run);
    bool RaycastNavMesh(host::Vec2 mousePosition, bool run);
    void ShowClick(host::Vec3 clickPoint);

protected:
    virtual bool EngineUIBlocksClick() const;

private:
    void CountDownTimers();
    void CancelWalkToHotspot();
    void Control(Player& player);

    void PointControlPlayer(Player& player);
    bool TapMayMovePlayer() const;
    bool WalkToNearestPoint2D(host::Vec2 tap, bool run);
    void SearchAroundTap2D(host::Vec2 tap, bool run);
    void SearchAroundTap3D(host::Vec2 tap, bool run);

    void DirectControlPlayer(Player& player, bool isFirstPerson, host::Vec2 moveKeys);
    void DirectControlPlayerPath(Player& player, host::Vec2 moveKeys);
    void ControlInFirstPerson(Player& player, host::Vec2 moveKeys);
    void FirstPersonControlPlayer(Player& player);
    /// While the pointer drags from the player: with rotation it turns and walks forward, else it moves along the drag.
    void DragPlayer(Player& player, bool doRotation);
    void DragPlayerLook();
    void MoveStraightToCursor(Player& player);
    std::optional<host::Vec3> GetStraightToCursorClickPoint(const Player& player) const;

    float moveStraightToCursorUpdateTime = 0;
    float moveStraightToCursorHoldTime = 0;
    bool movingFromHold = false;
    host::Vec2 lastFrameMoveKeys{0};
    host::Ref<host::Object> clickPrefabInstance;
};

/// Shows where a tap landed, shrinking until it removes itself.
class ClickMarker : public host::Component {
public:
    static void Describe(host::Type<ClickMarker>& type);

    float lifeTime = 0.5f;  ///< Seconds.
    host::Vec3 endScale{0};

protected:
    void OnStart() override;

private:
    void OnPhysicsStep() override;

    float startTime = 0;
    host::Vec3 startScale{1};
};

}  // namespace PW
