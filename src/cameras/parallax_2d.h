#pragma once

#include "host/objects/object.h"

namespace host {
class SpriteRenderer;
}

namespace PW {

enum class ParallaxReactsTo { Camera, Cursor, Transform };
enum class HorizontalParallaxConstraint { Left, Right };
enum class VerticalParallaxConstraint { Top, Bottom };

/// A layer that shifts by a share of the camera's movement.
class Parallax2D : public host::Component {
public:
    static void Describe(host::Type<Parallax2D>& type);

    float depth = 0;  ///< 1 keeps pace with the camera; below 0 is nearer than the scene.
    bool xScroll = false, yScroll = false;
    float xOffset = 0, yOffset = 0;
    bool limitX = false, limitY = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    ParallaxReactsTo reactsTo = ParallaxReactsTo::Camera;
    host::Ref<host::Object> transformToReactTo;
    HorizontalParallaxConstraint horizontalConstraint = HorizontalParallaxConstraint::Left;
    VerticalParallaxConstraint verticalConstraint = VerticalParallaxConstraint::Top;
    host::Ref<host::SpriteRenderer> backgroundConstraint;  ///< With a limit, the layer is placed from its edge.

    void UpdateOffset();

protected:
    void OnWake() override { Initialise(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    virtual void Initialise();

private:
    host::Vec2 SourceOffset() const;
    /// The world point at a corner of the main view, when a background can constrain to it.
    std::optional<host::Vec3> ViewCorner(host::Vec2 viewport) const;
    float HorizontalConstraintPosition() const;
    float VerticalConstraintPosition() const;

    float xStart = 0, yStart = 0;
    host::Vec2 perspectiveOffset{0};
};

}  // namespace PW
