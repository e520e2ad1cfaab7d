#pragma once

#include <string>
#include <vector>

#include "host/objects/object.h"

namespace host {
class Renderer;
class SortingGroup;
}  // namespace host

namespace PW {

class SortingMap;

enum class DepthAxis { Y, Z };

/// Sorts its object's sprites by where it stands on a sorting map. A character has it on its sprite child.
class FollowSortingMap : public host::Component {
public:
    static void Describe(host::Type<FollowSortingMap>& type);

    bool lockSorting = false;
    bool affectChildren = true;
    bool followSortingMap = true;  ///< Whether it uses the scene's map rather than `customSortingMap`.
    host::Ref<SortingMap> customSortingMap;
    bool offsetOriginal = false;  ///< The renderers' authored orders are added to the map's.
    bool livePreview = false;     ///< For editing tools only.

    void UpdateRenderers();
    void UpdateSortingMap();
    host::Ref<SortingMap> GetSortingMap() const { return sortingMap; }
    /// Null stops it following any.
    void SetSortingMap(SortingMap* map);
    void LockSortingOrder(int order);
    void LockSortingLayer(const std::string& layer);
    /// 0 when the map leaves sizes alone.
    float GetLocalScale() const;
    float GetLocalSpeed() const;
    /// Steps that many times towards the camera.
    void SetDepth(int index);

    int SortingOrder() const { return sortingOrder; }
    const std::string& SortingLayer() const { return sortingLayer; }
    int SharedDepth() const { return sharedDepth; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnLateFrame() override { UpdateRenderers(); }
    void OnInitialiseScene();
    void SetOriginalOffsets();
    void SetOriginalDepth();
    bool CanSort() const { return sortingGroup || !renderers.empty(); }
    void ApplyOrder(int order, bool withOffsets);
    void ApplyLayer(const std::string& layer);

    host::Ref<SortingMap> sortingMap;
    host::Ref<host::SortingGroup> sortingGroup;
    std::vector<host::Ref<host::Renderer>> renderers;  ///< Those that it sorts.
    std::vector<int> offsets;
    int sortingOrder = 0;
    std::string sortingLayer;
    DepthAxis depthAxis = DepthAxis::Z;
    host::Vec3 originalDepth{0};
    bool depthSet = false;
    int sharedDepth = 0;
};

}  // namespace PW
