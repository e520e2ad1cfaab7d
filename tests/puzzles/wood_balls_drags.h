#pragma once

#include "host/objects/object.h"
#include "support/driver.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

/// Slides the cart to world x, holds it there a while, and lets go.
inline void SlideCart(const host::Object& cart, float x) {
    using support::Driver;
    const host::Vec2 from = Driver::ScreenPoint(cart);
    const host::Vec2 to = Driver::ScreenPoint(host::Vec3(x, cart.Position().y, 0));
    Driver::FingerDown(from);
    for (int i = 1; i <= 20; ++i) Driver::FingerMove(glm::mix(from, to, static_cast<float>(i) / 20.f));
    Driver::StepSeconds(1.5f);
    Driver::FingerUp(to);
    Driver::StepSeconds(0.5f);
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
