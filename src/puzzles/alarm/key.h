#pragma once

#include <string>

#include "host/ui/pointer_events.h"

namespace host::ui {
class Image;
}

namespace Puzzle_Games::Alarm::Scripts {

class AlarmAudioPanel;

/// The winding key, shown once the story has put it in the clock. A press steps the hands once; held
/// for `InputDelayTime`, it turns them continuously until released. It takes no new press for
/// `_restrictInputDelayTime` after one.
class Key : public host::Component, public host::ui::PointerDownHandler, public host::ui::PointerUpHandler {
public:
    static void Describe(host::Type<Key>& type);

    std::string _keyPlacedVariableName;  ///< The label of the global Boolean that says the key is in the clock.
    host::Ref<host::ui::Image> _keyImage;
    host::Ref<AlarmAudioPanel> _audioPanel;
    float _restrictInputDelayTime = 0.5f;  ///< Seconds.
    float InputDelayTime = 0.25f;          ///< Seconds of holding before the hands turn continuously.

    void OnPointerDown(const host::ui::PointerEventData& event) override;
    void OnPointerUp(const host::ui::PointerEventData& event) override;

    /// Shows the key exactly when its variable is true, with a sound when it appears.
    void HandleKeyVisibility();
    void PlaceKey() { HandleKeyVisibility(); }
    void Reset();
    void ResetWaitTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnFrame() override;
    void Release();
    host::Routine Press();

    bool _isPointerDown = false;
    bool _hasLoopedRotation = false;
    float _waitTime = 0;
    bool _isInputAllowed = true;
};

}  // namespace Puzzle_Games::Alarm::Scripts
