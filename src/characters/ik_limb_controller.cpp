/*
 * Moves a hand between targets by feeding weights, positions and rotations to an animator's IK
 * goal. Each command runs a clock along a curve, forwards while it is active and backwards once it
 * is deactivated, and the controller keeps at most two of them: the one being left and the one
 * being reached. `Update` advances the clocks, and `OnAnimatorIK` then applies the weights and
 * drops a command that has faded out. The newest target can be saved as text and is restored at
 * full weight.
 */
#include "characters/ik_limb_controller.h"

#include <algorithm>

#include "core/pw_debug.h"
#include "host/animation/animator.h"
#include "host/objects/time.h"
#include "host/text/strings.h"
#include "persistence/constant_id.h"

namespace PW {

namespace {

// Reads the last key as the latest, so it relies on the keys being in order of time. An empty
// curve, or one that ends before zero, lasts 0 seconds.
float DurationOf(const host::Curve& curve) { return curve.keys.empty() ? 0.f : std::max(curve.keys.back().time, 0.f); }

}  // namespace

// One target

IKCommand::IKCommand(host::Object* target, host::Curve curve, bool isInstant)
    : targetTransform(target), transitionCurve(std::move(curve)), transitionDuration(DurationOf(transitionCurve)) {
    // An instant command starts at the end of its curve, so deactivating it later still has the
    // whole curve to run back through.
    if (isInstant) {
        transitionTime = transitionDuration;
        actualWeight = 1;
    }
}

void IKCommand::Update(float deltaTime) {
    // Fading out runs the same clock backwards, so a half-finished fade in turns back from where
    // it stands.
    const float step = isActive ? deltaTime : -deltaTime;
    transitionTime = std::clamp(transitionTime + step, 0.f, transitionDuration);
    // The curve is keyed in seconds. Without a duration the change is complete at once.
    if (transitionDuration <= 0) {
        actualWeight = isActive ? 1.f : 0.f;
        return;
    }
    actualWeight = host::Clamp01(transitionCurve.Evaluate(transitionTime));
}

void IKCommand::OnAnimatorIK(host::Animator& animator, host::IKGoal avatarIKGoal, const IKCommand* otherCommand) const {
    if (!targetTransform) return;
    if (!otherCommand || !otherCommand->targetTransform) {
        animator.SetIKPositionWeight(avatarIKGoal, actualWeight);
        animator.SetIKRotationWeight(avatarIKGoal, actualWeight);
        animator.SetIKPosition(avatarIKGoal, targetTransform->Position());
        animator.SetIKRotation(avatarIKGoal, targetTransform->Rotation());
        return;
    }
    // The two fades complement each other. On a linear one-second curve, 0.3 seconds in, the old
    // command weighs 0.7 and the new one 0.3, so the hand stays fully held while it travels.
    const float weight = otherCommand->actualWeight + actualWeight;
    // The place between the targets follows the share of time elapsed, not the curve, which shapes
    // only the weights.
    const float t = transitionDuration > 0 ? transitionTime / transitionDuration : 1.f;
    animator.SetIKPositionWeight(avatarIKGoal, weight);
    animator.SetIKRotationWeight(avatarIKGoal, weight);
    animator.SetIKPosition(avatarIKGoal, host::Lerp(otherCommand->targetTransform->Position(),
                                                    targetTransform->Position(), host::Clamp01(t)));
    animator.SetIKRotation(avatarIKGoal,
                           host::Lerp(otherCommand->targetTransform->Rotation(), targetTransform->Rotation(), t));
}

void IKCommand::Deactivate(const host::Curve* deactivationCurve) {
    if (deactivationCurve) {
        const float newDuration = DurationOf(*deactivationCurve);
        // Keeps the same fraction of the way through: 2 seconds into a 4-second curve becomes 0.5
        // seconds into a 1-second one.
        if (transitionDuration > 0) transitionTime *= newDuration / transitionDuration;
        transitionDuration = newDuration;
        transitionCurve = *deactivationCurve;
        // A step of zero moves no time, but reads the weight from the new curve at once. It runs
        // before `isActive` is cleared, so a curve without duration still gives full weight here
        // and drops to zero at the next update.
        Update(0);
    }
    isActive = false;
}

std::string IKCommand::CurveToString(const host::Curve& curve) {
    std::vector<std::string> pairs;
    for (const auto& key : curve.keys) pairs.push_back(host::ToText(key.time) + "," + host::ToText(key.value));
    return host::Join(pairs, "#");
}

std::optional<host::Curve> IKCommand::StringToCurve(std::string_view text) {
    host::Curve curve;
    for (const std::string& pair : host::Split(text, '#')) {
        const auto parts = host::Split(pair, ',');
        // A malformed pair is skipped and the rest are kept; the result is null only when no pair
        // could be read.
        if (parts.size() != 2) continue;
        const auto time = host::ParseFloat(parts[0]);
        const auto value = host::ParseFloat(parts[1]);
        if (time && value) curve.AddKey({*time, *value});
    }
    if (curve.keys.empty()) return std::nullopt;
    return curve;
}

std::string IKCommand::GetSaveData() const {
    // Zero stands for a target that can't be found again, and `LoadData` refuses it. A full record
    // looks like "12:0,0#1,1".
    int ID = 0;
    if (targetTransform) {
        if (const auto constantID = targetTransform->GetComponent<ConstantID>()) {
            ID = constantID->constantID;
        } else {
            PWDebug::LogWarning("Cannot save IK target " + targetTransform->Name() +
                                " because it has no Constant ID component.");
        }
    }
    return host::ToText(ID) + ":" + CurveToString(transitionCurve);
}

std::optional<IKCommand> IKCommand::LoadData(std::string_view data) {
    const auto parts = host::Split(data, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto ID = host::ParseInt(parts[0]);
    if (!ID || *ID == 0) return std::nullopt;
    const auto target = ConstantID::GetComponent(*ID);
    if (!target) {
        PWDebug::LogWarning("Could not find IK target with Constant ID = " + host::ToText(*ID));
        return std::nullopt;
    }
    auto curve = StringToCurve(parts[1]);
    if (!curve) return std::nullopt;
    // Restored as instant, so the hand is on its target straight after loading instead of reaching
    // for it again.
    return IKCommand(&target->GetObject(), std::move(*curve), true);
}

// One hand

void IKLimbController::AddTarget(host::Object* targetTransform, const host::Curve& transitionCurve, bool isInstant) {
    if (!targetTransform || transitionCurve.keys.empty()) return;
    while (ikCommands.size() > 1) ikCommands.erase(ikCommands.begin());
    if (ikCommands.size() == 1) {
        IKCommand& current = ikCommands.front();
        // The hand already rests on this target at full weight, so a new command would only
        // restart the fade.
        if (current.HasTarget(targetTransform) && !current.IsInTransition() && current.IsActive()) return;
        // Only a settled command is blended from. One caught in mid-fade is dropped, and the new
        // one then starts with nothing to blend with.
        if (isInstant || current.IsInTransition()) {
            ikCommands.clear();
        } else {
            current.Deactivate(&transitionCurve);
        }
    }
    ikCommands.emplace_back(targetTransform, transitionCurve, isInstant);
    isControlling = true;
}

void IKLimbController::Clear(bool isInstant) {
    if (isInstant) {
        ikCommands.clear();
        return;
    }
    for (IKCommand& command : ikCommands) command.Deactivate();
}

void IKLimbController::Update() {
    for (IKCommand& command : ikCommands) command.Update(host::Time::Delta());
}

void IKLimbController::OnAnimatorIK(host::Animator& animator, host::IKGoal avatarIKGoal) {
    if (ikCommands.empty()) {
        animator.SetIKPositionWeight(avatarIKGoal, 0);
        isControlling = false;
        return;
    }
    if (ikCommands.size() == 1) {
        ikCommands.front().OnAnimatorIK(animator, avatarIKGoal);
        return;
    }
    // Once the old command has no weight left it goes, and from the next call the remaining one
    // drives the hand alone.
    if (!ikCommands[0].IsActive() && ikCommands[0].Weight() <= 0) {
        ikCommands.erase(ikCommands.begin());
        return;
    }
    ikCommands[1].OnAnimatorIK(animator, avatarIKGoal, &ikCommands[0]);
}

std::string IKLimbController::CreateSaveData() const {
    // A hand that is being released counts as free, so its last target isn't saved.
    if (!isControlling || ikCommands.empty() || !ikCommands.back().IsActive()) return {};
    return ikCommands.back().GetSaveData();
}

void IKLimbController::LoadData(std::string_view data) {
    // Clearing comes first, so empty or unreadable data leaves the hand without a target.
    Clear(true);
    if (data.empty()) return;
    if (auto command = IKCommand::LoadData(data)) {
        ikCommands.push_back(std::move(*command));
        isControlling = true;
    }
}

}  // namespace PW
