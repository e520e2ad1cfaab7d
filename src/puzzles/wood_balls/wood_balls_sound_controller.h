#pragma once

#include <memory>
#include <vector>

#include "host/physics2d/body2d.h"
#include "puzzles/common/single_sound_controller_base.h"

namespace host {
class AudioClip;
}
namespace PW {
class Sound;
}

namespace Puzzle_Games::Wood_Balls::Scripts {

/// Rolls while any ball moves, once the controller says balls may be moving.
class BallsSoundController : public SingleSoundControllerBase {
public:
    static void Describe(host::Type<BallsSoundController>& type);

    std::vector<host::Ref<host::Body2D>> _balls;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PollSoundState() override;

private:
    void OnUpdateSound(bool ballsMayMove) { ShouldCheckSoundState = ballsMayMove; }
};

/// Rumbles while the cart moves, from its first drag on.
class CartSoundController : public SingleSoundControllerBase {
public:
    static void Describe(host::Type<CartSoundController>& type);

    host::Ref<host::Body2D> _cartRigidbody2D;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PollSoundState() override;

private:
    void OnCartDragData(const host::AnyRef& body);
};

/// The game's sounds: the win, and the two loops.
class WoodBallsSoundController : public host::Component {
public:
    static void Describe(host::Type<WoodBallsSoundController>& type);

    std::shared_ptr<host::AudioClip> _winClip;
    host::Ref<BallsSoundController> _ballsSoundController;
    host::Ref<CartSoundController> _cartSoundController;
    host::Ref<PW::Sound> _soundComponent;  ///< The one on the same object, unless set.

    /// Gives the balls to their loop, and starts both loops polling.
    void Initialize(const std::vector<host::Ref<host::Body2D>>& balls);
    /// Silences both loops.
    void Disable();
    void PlayWinSound();

protected:
    void OnEnable() override;
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
