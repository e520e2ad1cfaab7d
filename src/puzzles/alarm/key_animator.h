#pragma once

#include <memory>
#include <vector>

#include "host/objects/object.h"

namespace host {
class Sprite;
}
namespace host::ui {
class Image;
}

namespace Puzzle_Games::Alarm::Scripts {

class KeyPositionRepository;

/// Turns the key's picture one frame at each step of the hands, wrapping after the last frame, and
/// stores the frame.
class KeyAnimator : public host::Component {
public:
    static void Describe(host::Type<KeyAnimator>& type);

    std::vector<std::shared_ptr<host::Sprite>> _keyFrames;
    host::Ref<KeyPositionRepository> _keyRepository;
    host::Ref<host::ui::Image> _keyImage;  ///< The image on the same object, unless set.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeClock();
    void RotateKey();
    void ShowFrame(int frame);

    int _currentKeyFrameIndex = 0;
};

}  // namespace Puzzle_Games::Alarm::Scripts
