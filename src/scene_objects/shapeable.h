#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/curve.h"
#include "host/objects/object.h"

namespace host {
class MeshRenderer;
}

namespace PW {

enum class MoveMethod;

/// One blend shape of a mesh. Weights run from 0 to 100.
class ShapeKey : public host::Record {
public:
    static void Describe(host::Type<ShapeKey>& type);

    ShapeKey() = default;
    explicit ShapeKey(const std::vector<int>& usedIDs);

    int index = 0;  ///< Among the mesh's blend shapes.
    std::string label;
    int ID = 0;
    float value = 0;
    float targetValue = 0;

    void SetValue(float weight, host::MeshRenderer* renderer);
    float InitialValue() const { return initialValue; }
    void ResetInitialValue() { initialValue = value; }

private:
    float initialValue = 0;
};

/// Blend shapes of which one at a time is active.
class ShapeGroup : public host::Record {
public:
    static void Describe(host::Type<ShapeGroup>& type);

    ShapeGroup() = default;
    explicit ShapeGroup(const std::vector<int>& usedIDs);

    std::string label;
    int ID = 0;
    std::vector<std::shared_ptr<ShapeKey>> shapeKeys;

    /// Fades one key to `intensity` and the others to 0. A negative time does nothing.
    void SetActive(int keyID, float intensity, float seconds = 0, MoveMethod method = {},
                   const host::Curve& curve = {});
    void SetActive(std::string_view keyLabel, float intensity, float seconds = 0, MoveMethod method = {},
                   const host::Curve& curve = {});
    /// -1 when none is active.
    int GetActiveKeyID() const;
    float GetActiveKeyValue() const;
    void UpdateKeys();
    void SetSMR(host::MeshRenderer* renderer);

    /// Holds the keys at these weights, and the others at 0, until released.
    void SetTimelineOverride(int keyID, int intensity);
    void SetTimelineOverride(int keyID_A, int intensityA, int keyID_B, int intensityB);
    void ReleaseTimelineOverride() { isTimelineOverride = false; }

private:
    void Activate(const std::function<bool(const ShapeKey&)>& matches, float intensity, float seconds,
                  MoveMethod method, const host::Curve& curve);

    host::Ref<ShapeKey> activeKey;
    host::Ref<host::MeshRenderer> smr;
    float startTime = 0;
    float changeTime = 0;  ///< Above 0 during a fade.
    host::Curve timeCurve;
    MoveMethod moveMethod{};
    bool isTimelineOverride = false;
};

/// Animates the blend shapes of a mesh on its object or a child: expressions, lip shapes and the like.
class Shapeable : public host::Component {
public:
    static void Describe(host::Type<Shapeable>& type);

    std::vector<std::shared_ptr<ShapeGroup>> shapeGroups;

    std::shared_ptr<ShapeGroup> GetGroup(int groupID) const;
    std::shared_ptr<ShapeGroup> GetGroup(std::string_view groupLabel) const;
    void SetActiveKey(int groupID, int keyID, float value, float seconds = 0, MoveMethod method = {},
                      const host::Curve& curve = {});
    void SetActiveKey(int groupID, std::string_view keyLabel, float value, float seconds = 0, MoveMethod method = {},
                      const host::Curve& curve = {});
    void SetActiveKey(std::string_view groupLabel, std::string_view keyLabel, float value, float seconds = 0,
                      MoveMethod method = {}, const host::Curve& curve = {});
    void DisableAllKeys(int groupID, float seconds = 0, MoveMethod method = {}, const host::Curve& curve = {});
    void DisableAllKeys(std::string_view groupLabel, float seconds = 0, MoveMethod method = {},
                        const host::Curve& curve = {});
    /// Fades one blend shape of the mesh, whatever the groups do.
    void Change(int blendShape, float weight, float seconds);
    /// Warns when there is none.
    host::Ref<host::MeshRenderer> SkinnedMeshRenderer();

protected:
    void OnWake() override;

private:
    void OnLateFrame() override;

    host::Ref<host::MeshRenderer> skinnedMeshRenderer;
    bool isChanging = false;
    int shapeKey = 0;
    float originalShape = 0;
    float targetShape = 0;
    float actualShape_ = 0;
    float startTime = 0;
    float deltaTime = 0;
};

}  // namespace PW
