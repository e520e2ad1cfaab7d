/*
 * Drives the blend shape weights of a mesh in two independent ways. Group calls such as
 * SetActiveKey only set targets and timing in a ShapeGroup, and UpdateKeys then moves the keys
 * towards them from OnLateFrame. Change instead fades a single blend shape by its index, with its
 * own timing kept in the Shapeable. A timeline can take a group over, which suspends that group's
 * UpdateKeys until it is released. OnWake must have handed the renderer to the groups before their
 * keys can reach the mesh.
 */
#include "scene_objects/shapeable.h"
#include "host/objects/fields.h"

#include "core/enums.h"
#include "core/identifiers.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/time.h"
#include "host/render/mesh.h"

namespace PW {

// ShapeKey

void ShapeKey::Describe(host::Type<ShapeKey>& type) {
    PW_FIELDS(type, index, label, ID, value, targetValue);
    type.About("One blend shape of a shape group, with its weight.")
        .About("index", "the blend shape's index on the mesh")
        .About("label", "its name, by which a key may be chosen in place of its ID")
        .About("ID", "its identifier in the group")
        .About("value", "its weight now, from 0 to 100; it is set to 0 when the scene starts")
        .About("targetValue", "the weight it holds, or fades towards, from 0 to 100");
}

ShapeKey::ShapeKey(const std::vector<int>& usedIDs) : ID(SmallestUnusedID(usedIDs)) {}

// The weight is recorded even without a renderer, so value keeps up with what was asked for and a
// later fade starts from it.
void ShapeKey::SetValue(float weight, host::MeshRenderer* renderer) {
    value = weight;
    if (renderer) renderer->SetBlendShapeWeight(index, weight);
}

// ShapeGroup

void ShapeGroup::Describe(host::Type<ShapeGroup>& type) {
    PW_FIELDS(type, label, ID, shapeKeys);
    type.About("A group of a Shapeable's blend shapes, of which one at a time is active.")
        .About("label", "its name, by which a group may be chosen in place of its ID")
        .About("ID", "its identifier in the Shapeable")
        .About("shapeKeys", "its keys: making one active fades the others to 0");
}

ShapeGroup::ShapeGroup(const std::vector<int>& usedIDs) : ID(SmallestUnusedID(usedIDs)) {}

void ShapeGroup::SetActive(int keyID, float intensity, float seconds, MoveMethod method, const host::Curve& curve) {
    Activate([keyID](const ShapeKey& key) { return key.ID == keyID; }, intensity, seconds, method, curve);
}

void ShapeGroup::SetActive(std::string_view keyLabel, float intensity, float seconds, MoveMethod method,
                           const host::Curve& curve) {
    Activate([keyLabel](const ShapeKey& key) { return key.label == keyLabel; }, intensity, seconds, method, curve);
}

// The first key that matches becomes the active one, and later matches are treated like the rest
// and sent to 0. When nothing matches, activeKey stays null and all the keys head for 0, which is
// how DisableAllKeys works. A negative time returns before anything is changed, so a fade under
// way carries on.
void ShapeGroup::Activate(const std::function<bool(const ShapeKey&)>& matches, float intensity, float seconds,
                          MoveMethod method, const host::Curve& curve) {
    if (seconds < 0) return;
    activeKey = nullptr;
    for (const auto& key : shapeKeys) {
        if (!key) continue;
        const bool active = !activeKey && matches(*key);
        if (active) activeKey = key;
        key->targetValue = active ? intensity : 0;
        // The new fade starts from the weight the key has now. A key that is interrupted at 40 on
        // its way to 100 goes down from 40, without a jump.
        key->ResetInitialValue();
    }
    timeCurve = curve;
    moveMethod = method;
    changeTime = seconds;
    startTime = host::Time::Now();
}

// The active key is looked up in the list rather than read through activeKey, so a key that is no
// longer in shapeKeys counts as not active.
int ShapeGroup::GetActiveKeyID() const {
    for (const auto& key : shapeKeys) {
        if (key && key.get() == activeKey.Get()) return key->ID;
    }
    return -1;
}

// An ID of 0 or more means that the lookup met activeKey in the list, so it can be dereferenced
// here.
float ShapeGroup::GetActiveKeyValue() const { return GetActiveKeyID() >= 0 ? activeKey->targetValue : 0; }

void ShapeGroup::SetSMR(host::MeshRenderer* renderer) { smr = renderer; }

// Runs each late frame, and with no fade under way it still writes every key's targetValue. A
// weight set directly on one of these blend shapes therefore lasts only until the next call,
// unless the timeline override is on.
void ShapeGroup::UpdateKeys() {
    if (!smr || isTimelineOverride) return;
    const bool fading = changeTime > 0;
    const float weight = fading ? host::Clamp01(PWGame::Interpolate(startTime, changeTime, moveMethod, timeCurve)) : 1;
    // Clearing changeTime before the loop makes this same pass write the exact targets, so a fade
    // ends on them even if the last frame overshoots the end time.
    if (fading && host::Time::Now() > startTime + changeTime) changeTime = 0;
    for (const auto& key : shapeKeys) {
        if (!key) continue;
        // With an initial value of 20, a target of 80 and a weight of 0.5, the key gets 20 + 60 *
        // 0.5 = 50.
        const float value =
            changeTime > 0 ? key->InitialValue() + (key->targetValue - key->InitialValue()) * weight : key->targetValue;
        key->SetValue(value, smr.Get());
    }
}

// Both pairs name the same key and intensity, so that key gets the intensity and the others get 0.
void ShapeGroup::SetTimelineOverride(int keyID, int intensity) {
    SetTimelineOverride(keyID, intensity, keyID, intensity);
}

// Writes the weights at once and leaves targetValue, the initial values and the fade's timing
// alone. After the release, UpdateKeys goes on from those, with the time spent under the override
// counted as part of the fade.
void ShapeGroup::SetTimelineOverride(int keyID_A, int intensityA, int keyID_B, int intensityB) {
    isTimelineOverride = true;
    for (const auto& key : shapeKeys) {
        if (!key) continue;
        const int weight = key->ID == keyID_A ? intensityA : key->ID == keyID_B ? intensityB : 0;
        key->SetValue(static_cast<float>(weight), smr.Get());
    }
}

// Shapeable

void Shapeable::Describe(host::Type<Shapeable>& type) {
    type.About("Moves the blend shapes of a mesh: expressions, lip shapes and the like.");
    PW_FIELDS(type, shapeGroups).Operation("DisableAllKeys", [](Shapeable& shapeable, int groupID) {
        shapeable.DisableAllKeys(groupID);
    });
    type.About("shapeGroups", "the groups of the mesh's blend shapes");
}

// The renderer is cached once found. Until then each call searches again and logs the warning
// again.
host::Ref<host::MeshRenderer> Shapeable::SkinnedMeshRenderer() {
    if (skinnedMeshRenderer) return skinnedMeshRenderer;
    skinnedMeshRenderer = GetComponentInChildren<host::MeshRenderer>(true);
    if (!skinnedMeshRenderer) PWDebug::LogWarning("No Skinned Mesh Renderer found on Shapeable GameObject!", this);
    return skinnedMeshRenderer;
}

void Shapeable::OnWake() {
    const auto renderer = SkinnedMeshRenderer();
    if (!renderer) return;
    for (const auto& group : shapeGroups) {
        if (!group) continue;
        // Without this reference UpdateKeys returns at once, so a group added after waking stays
        // still until it is given a renderer.
        group->SetSMR(renderer);
        for (const auto& key : group->shapeKeys) {
            // Only the present weight is cleared. A key with a targetValue other than 0 takes that
            // weight at the first UpdateKeys, as no fade is running yet.
            if (key) key->SetValue(0, renderer);
        }
    }
}

std::shared_ptr<ShapeGroup> Shapeable::GetGroup(int groupID) const {
    return FindRecord(shapeGroups, &ShapeGroup::ID, groupID);
}

// The first group with the label wins. The result is null when there is none, and the callers here
// then do nothing.
std::shared_ptr<ShapeGroup> Shapeable::GetGroup(std::string_view groupLabel) const {
    for (const auto& group : shapeGroups) {
        if (group && group->label == groupLabel) return group;
    }
    return nullptr;
}

void Shapeable::SetActiveKey(int groupID, int keyID, float value, float seconds, MoveMethod method,
                             const host::Curve& curve) {
    if (const auto group = GetGroup(groupID)) group->SetActive(keyID, value, seconds, method, curve);
}

void Shapeable::SetActiveKey(int groupID, std::string_view keyLabel, float value, float seconds, MoveMethod method,
                             const host::Curve& curve) {
    if (const auto group = GetGroup(groupID)) group->SetActive(keyLabel, value, seconds, method, curve);
}

void Shapeable::SetActiveKey(std::string_view groupLabel, std::string_view keyLabel, float value, float seconds,
                             MoveMethod method, const host::Curve& curve) {
    if (const auto group = GetGroup(groupLabel)) group->SetActive(keyLabel, value, seconds, method, curve);
}

void Shapeable::DisableAllKeys(int groupID, float seconds, MoveMethod method, const host::Curve& curve) {
    if (const auto group = GetGroup(groupID)) group->SetActive(-1, 0, seconds, method, curve);
}

void Shapeable::DisableAllKeys(std::string_view groupLabel, float seconds, MoveMethod method,
                               const host::Curve& curve) {
    // No key has an identifier of -1, so none is left active.
    if (const auto group = GetGroup(groupLabel)) group->SetActive(-1, 0, seconds, method, curve);
}

// There is room for one change at a time: a second call replaces the first, whose blend shape
// stays at the weight it had reached. A weight of 130 is clamped to 100.
void Shapeable::Change(int blendShape, float weight, float seconds) {
    targetShape = host::Clamp(weight, 0.f, 100.f);
    isChanging = true;
    deltaTime = seconds;
    startTime = host::Time::Now();
    shapeKey = blendShape;
    if (const auto renderer = SkinnedMeshRenderer()) originalShape = renderer->GetBlendShapeWeight(blendShape);
}

// The groups write first, so while a Change is under way it wins on a blend shape that a group's
// key also moves. Once it has ended, such a key writes its own weight again.
void Shapeable::OnLateFrame() {
    for (const auto& group : shapeGroups) {
        if (group) group->UpdateKeys();
    }
    if (!isChanging) return;
    // A change with no time is already over.
    if (deltaTime <= 0 || host::Time::Now() > startTime + deltaTime) {
        actualShape_ = targetShape;
        isChanging = false;
    } else {
        actualShape_ = originalShape + (targetShape - originalShape) *
                                           host::Clamp01(PWGame::Interpolate(startTime, deltaTime, MoveMethod::Linear));
    }
    if (const auto renderer = SkinnedMeshRenderer()) renderer->SetBlendShapeWeight(shapeKey, actualShape_);
}

}  // namespace PW
