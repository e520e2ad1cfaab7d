#pragma once

namespace PW {

enum class HotspotInteractionType { NotFound, Use, Examine, Inventory, UnhandledInventory, UnhandledUse };

enum class InteractionType { Use, Examine, Inventory };

/// Where the lists of a hotspot's buttons or a conversation's options come from.
enum class InteractionSource { InScene, AssetFile, CustomScript };

/// Why an item is selected.
enum class SelectItemMode { Use, Give };

enum class ChangeType { Enable, Disable };

enum class HighlightType { Enable, Disable, PulseOnce, PulseContinually };

enum class HighlightState { None, Normal, Flash, Pulse, On };

}  // namespace PW
