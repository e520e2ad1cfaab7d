#pragma once

namespace PW {

/// Why the scene that starts next is not an ordinary arrival.
enum class LoadingGame { No, InSameScene, InNewScene, JustSwitchingPlayer };

}  // namespace PW
