#pragma once

#include <string>
#include <vector>

#include "host/math/curve.h"
#include "host/objects/object.h"

namespace PW {

class FollowSortingMap;

enum class SortingMapType { SortingLayer, OrderInLayer };
enum class SortingMapScaleType { Linear, AnimationCurve };

/// One band of a sorting map, which reaches from the area before it up to `z`.
struct SortingArea {
    static void Describe(host::Type<SortingArea>& type);
    /// A new area beyond `last`.
    static SortingArea After(const SortingArea& last);
    static SortingArea Between(const SortingArea& first, const SortingArea& second);

    float z = 0;  ///< Along the map's forward axis.
    int order = 0;
    std::string layer;
    host::Color color;  ///< For editing tools only.
    int scale = 100;    ///< Per cent, at `z`.
};

/// Bands across the floor, along its object's forward axis, that give characters their order, size and speed.
class SortingMap : public host::Component {
public:
    static void Describe(host::Type<SortingMap>& type);

    SortingMapType mapType = SortingMapType::OrderInLayer;
    std::vector<SortingArea> sortingAreas;  ///< The nearest first.
    bool affectScale = false;
    bool affectSpeed = true;
    int originScale = 100;  ///< Per cent.
    SortingMapScaleType sortingMapScaleType = SortingMapScaleType::Linear;
    host::Curve scalingAnimationCurve;  ///< From the origin (0) to the last area (1); 1 is full size.

    /// Per cent.
    float GetScale(host::Vec3 position) const;
    host::Vec3 GetAreaPosition(int index) const;
    /// The band that a position lies in; null without areas.
    const SortingArea* GetAreaAt(host::Vec3 position) const;
    /// Staggers the depths of followers that share a band, so that the lower on screen is in front.
    void UpdateSimilarFollowers();
    /// Spreads the scales evenly between the origin's and the last area's.
    void SetInBetweenScales();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    float DepthOf(host::Vec3 position) const;
};

}  // namespace PW
