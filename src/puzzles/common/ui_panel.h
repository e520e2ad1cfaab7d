#pragma once

#include "host/objects/object.h"

namespace Puzzle_Games {

/// The buttons of a stand-alone puzzle scene.
class UIPanel : public host::Component {
public:
    static void Describe(host::Type<UIPanel>& type);

    /// Loads the active scene again, in place of every open one.
    void Restart();
    /// Quits the application.
    void Exit();
};

}  // namespace Puzzle_Games
