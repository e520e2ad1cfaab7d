#pragma once

#include "host/objects/registry.h"
#include "host/objects/world.h"

namespace host {

class Animator;
class ClipPlayer;

/// Evaluates the enabled animators and clip players once a frame.
class Animations : public Service {
public:
    void Run(Phase phase) override;

    Registry<Animator> animators;
    Registry<ClipPlayer> clipPlayers;
};

}  // namespace host
