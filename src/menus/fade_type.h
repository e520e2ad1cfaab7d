#pragma once

namespace PW {

/// The direction of a fade: of a menu, a camera, a sprite or a sound.
enum class FadeType { fadeIn = 0, fadeOut = 1 };

}  // namespace PW
