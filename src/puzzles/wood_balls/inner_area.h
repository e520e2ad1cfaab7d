#pragma once

#include "host/physics2d/body2d.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

/// A trigger beyond the field: a ball that enters it has left play.
class InnerArea : public host::Component, public host::TriggerListener2D {
public:
    static void Describe(host::Type<InnerArea>& type);

protected:
    void OnTriggerEnter2D(host::Collider2D& other) override;
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
