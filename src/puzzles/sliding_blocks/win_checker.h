#pragma once

#include "host/objects/layers.h"
#include "host/objects/object.h"
#include "host/physics2d/body2d.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

/// The stage's win trigger: the target block entering it, while input is allowed, completes the stage.
class WinChecker : public host::Component, public host::TriggerListener2D {
public:
    static void Describe(host::Type<WinChecker>& type);

    host::LayerMask TargetLayerMask = host::LayerMask::All();

    void OnTriggerEnter2D(host::Collider2D& other) override;
};

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
