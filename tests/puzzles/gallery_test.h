#pragma once

#include <string>
#include <string_view>

#include "support/world_test.h"

namespace puzzles_tests {

/// The sample game's puzzle gallery, open and started.
class GalleryTest : public support::WorldTest {
protected:
    GalleryTest() {
        Restart(SourceFolder() / "sample");
        OpenScene("puzzle_gallery");
        StepSeconds(0.5f);
    }

    /// Shows a puzzle from its picture: the first tap on a hotspot selects it, the second uses it.
    void Show(std::string_view puzzle) {
        for (int tap = 0; tap < 2; ++tap) {
            Tap(ScreenPoint(*Find("Spots/" + std::string(puzzle))));
            StepSeconds(0.3f);
        }
    }
};

}  // namespace puzzles_tests
