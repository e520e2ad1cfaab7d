/*
 * Detects objects by physics contact or by position, and answers by running the action list that
 * it inherits. Contact callbacks for 3D and 2D all feed OnContact, while position detection relies
 * on regular calls to _Update and on entries that remember the last result. The public fields
 * configure both routes, and the private ones are filled at run time.
 */
#pragma once

#include <string>
#include <vector>

#include "actionlists/action_list.h"
#include "host/physics2d/body2d.h"
#include "host/physics3d/body3d.h"

namespace PW {

class Player;

enum class TriggerDetects { Player, AnyObjectWithComponent, AnyObject, SetObject, AnyObjectWithTag };
enum class TriggerReacts { OnlyDuringGameplay, OnlyDuringCutscenes, DuringCutscenesAndGameplay };
enum class TriggerDetectionMethod { RigidbodyCollision, TransformPosition };

/// A region that runs its own list when a chosen object enters it, stays in it or leaves it.
class PW_Trigger : public ActionList, public host::TriggerListener3D, public host::TriggerListener2D {
public:
    /// The values of `triggerType`.
    static constexpr int onEnter = 0, continuous = 1, onExit = 2;

    static void Describe(host::Type<PW_Trigger>& type);

    int triggerType = onEnter;
    bool cancelInteractions = false;
    TriggerReacts triggerReacts = TriggerReacts::OnlyDuringGameplay;
    TriggerDetectionMethod detectionMethod = TriggerDetectionMethod::RigidbodyCollision;
    int gameObjectParameterID = -1;  ///< The asset's parameter that receives the detected object.

    // By collision
    TriggerDetects detects = TriggerDetects::Player;
    host::Ref<host::Object> obToDetect;
    std::string detectComponent;  ///< Type names or tags, separated by ";".

    // By position
    bool detectsPlayer = true;
    bool detectsAllPlayers = false;
    std::vector<host::Ref<host::Object>> obsToDetect;

    using ActionList::Interact;
    // The using line above is needed because this overload would otherwise hide the inherited
    // Interact().
    void Interact(host::Object* detected);
    bool IsOn() const;
    void TurnOn() override;
    void TurnOff() override;
    bool CheckForPoint(host::Vec3 position) const;
    // Expects one call per frame, since entering and leaving are found by comparing with the
    // previous call.
    void _Update();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    struct PositionDetectObject {
        // Both are negative, so a playerID of 0 or more marks an entry tied to one player, which
        // is how OnPlayerRemove picks what to erase.
        static constexpr int plainObject = -2, activePlayer = -1;

        host::Ref<host::Object> obToDetect;
        int playerID = plainObject;
        // The answer of the last _Update: onEnter needs it false to fire, and onExit needs it
        // true.
        bool lastFrameWithin = false;
    };

    void OnTriggerEnter(host::Collider3D& other) override { OnContact(onEnter, other.GetObject()); }
    void OnTriggerStay(host::Collider3D& other) override { OnContact(continuous, other.GetObject()); }
    void OnTriggerExit(host::Collider3D& other) override { OnContact(onExit, other.GetObject()); }
    void OnTriggerEnter2D(host::Collider2D& other) override { OnContact(onEnter, other.GetObject()); }
    void OnTriggerStay2D(host::Collider2D& other) override { OnContact(continuous, other.GetObject()); }
    void OnTriggerExit2D(host::Collider2D& other) override { OnContact(onExit, other.GetObject()); }

    void InitTrigger();
    bool TracksEveryPlayer() const;
    void SetColliderEnabled(bool enabled);
    void OnContact(int type, host::Object& other);
    bool CanReact() const;
    bool IsObjectCorrect(const host::Object* object) const;
    void PassToParameter(host::Object& detected);
    void OnPlayerSpawn(Player* player);
    void OnPlayerRemove(Player* player);

    host::Ref<host::Collider3D> collider_;
    host::Ref<host::Collider2D> collider2D_;
    std::vector<PositionDetectObject> positionDetectObjects;
};

}  // namespace PW
