#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/curve.h"
#include "host/objects/object.h"

namespace host {
class Animator;
enum class IKGoal;
}  // namespace host

namespace PW {

/// One target of a hand, with a weight that fades in and out along a curve keyed in seconds.
class IKCommand {
public:
    IKCommand(host::Object* target, host::Curve curve, bool isInstant);

    void Update(float deltaTime);
    /// With `otherCommand`, blends from that one's target to its own.
    void OnAnimatorIK(host::Animator& animator, host::IKGoal avatarIKGoal,
                      const IKCommand* otherCommand = nullptr) const;
    void Deactivate(const host::Curve* deactivationCurve = nullptr);

    bool HasTarget(const host::Object* transform) const { return targetTransform == transform; }
    bool IsActive() const { return isActive; }
    bool IsInTransition() const { return actualWeight < 1; }
    bool IsReadyToDestroy() const { return !targetTransform || (!isActive && actualWeight <= 0); }
    float Weight() const { return actualWeight; }

    /// "ID:time,value#time,value".
    std::string GetSaveData() const;
    static std::optional<IKCommand> LoadData(std::string_view data);
    static std::string CurveToString(const host::Curve& curve);
    static std::optional<host::Curve> StringToCurve(std::string_view text);

private:
    host::Ref<host::Object> targetTransform;
    host::Curve transitionCurve;
    float transitionDuration = 0;
    float transitionTime = 0;
    float actualWeight = 0;
    bool isActive = true;
};

/// Moves one hand from target to target.
class IKLimbController {
public:
    void AddTarget(host::Object* targetTransform, const host::Curve& transitionCurve, bool isInstant = false);
    void Clear(bool isInstant);
    void Update();
    void OnAnimatorIK(host::Animator& animator, host::IKGoal avatarIKGoal);
    /// The one that is fading out, if any, and then the newest.
    const std::vector<IKCommand>& Commands() const { return ikCommands; }

    std::string CreateSaveData() const;
    void LoadData(std::string_view data);

private:
    bool isControlling = false;
    std::vector<IKCommand> ikCommands;
};

}  // namespace PW
