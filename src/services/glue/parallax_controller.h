#pragma once

#include <vector>

#include "host/objects/object.h"

namespace PW {
class Parallax2D;
}
class ParallaxController;

/// One registered parallax layer, with the screens on which it follows the player.
struct ParallaxStruct {
    int scene = 0;
    std::vector<int> sceneArray;
    host::Ref<PW::Parallax2D> parallax;
    host::Ref<ParallaxController> owner;
};

/// Aims the parallax layer on its object at the player on some screens, and offsets it.
class ParallaxController : public host::Component {
public:
    static void Describe(host::Type<ParallaxController>& type);

    host::Ref<PW::Parallax2D> parallax;
    int sceneNumber = 0;          ///< The screen of this controller.
    std::vector<int> sceneArray;  ///< Further screens.

    /// Every controller's layer, in the order they started.
    static std::vector<ParallaxStruct>& parallaxes();

    void SetXOffset(float xOffset);
    void SetYOffset(float yOffset);
    /// Makes every registered layer whose screens include this controller's follow the object "Player"
    /// when `inScene`, and the rest follow nothing.
    void SetTransform(bool inScene);

protected:
    void OnStart() override;
    void OnDestroy() override;
};
