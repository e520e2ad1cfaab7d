#pragma once

#include "cameras/camera.h"

namespace PW {

class BackgroundImage;

/// A fixed shot over a pre-rendered background.
class GameCamera25D : public _Camera {
public:
    static void Describe(host::Type<GameCamera25D>& type);

    host::Ref<BackgroundImage> backgroundImage;
    bool isActiveEditor = false;  ///< For editing tools only.
    host::Vec2 perspectiveOffset{0};

    void ResetTarget() override {}
    host::Vec2 GetPerspectiveOffset() const override { return perspectiveOffset; }
    /// Shows its background, and hides every other.
    void SetActiveBackground();
};

}  // namespace PW
