#pragma once

#include "host/objects/object.h"

namespace PW {

class _Camera;

enum class AlignType { YAxisOnly, CopyFullRotation };

/// Turns its object to face a game camera, at a fixed distance from it.
class AlignToCamera : public host::Component {
public:
    static void Describe(host::Type<AlignToCamera>& type);

    host::Ref<_Camera> cameraToAlignTo;
    bool lockDistance = true;
    float distanceToCamera = 0;  ///< 0 takes the present distance.
    bool lockScale = false;      ///< Keeps the object's apparent size when the distance changes.
    host::Vec2 scaleFactor{0};
    AlignType alignType = AlignType::YAxisOnly;

    void Align();
    void CalculateScale();

protected:
    void OnWake() override { Align(); }

private:
    void KeepDistance(const host::Object& camera);
};

}  // namespace PW
