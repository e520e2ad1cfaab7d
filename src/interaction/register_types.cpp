/*
 * Adds the interaction types to a registry, each under a text name. One function does it in a
 * single pass: input and cursor types first, then hotspots, conversations and triggers, and last
 * the actions. It keeps no state of its own; the results go into the registry passed in.
 */
#include "interaction/register_types.h"

#include "host/objects/type.h"
#include "interaction/actions/conversation_actions.h"
#include "interaction/actions/hotspot_actions.h"
#include "interaction/actions/input_actions.h"
#include "interaction/active_input.h"
#include "interaction/arrow_prompt.h"
#include "interaction/button.h"
#include "interaction/conversation.h"
#include "interaction/cursor_icon.h"
#include "interaction/cursor_visible_switcher.h"
#include "interaction/detect_hotspots.h"
#include "interaction/engine_ui_cursor.h"
#include "interaction/gamepad_cursor.h"
#include "interaction/highlight.h"
#include "interaction/hotspot.h"
#include "interaction/input_system_integration.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "interaction/player_qte.h"
#include "interaction/pw_trigger.h"

namespace PW {

// A new type needs two edits: its header among the includes, since Add is a template that takes
// the type itself, and a line here. The text is separate from the class name, so renaming a class
// in C++ leaves the registered name as it was until the string is changed too.
void RegisterInteractionTypes(host::TypeRegistry& types) {
    types.Add<PlayerInput>("PlayerInput");
    types.Add<PlayerInteraction>("PlayerInteraction");
    types.Add<PlayerCursor>("PlayerCursor");
    types.Add<PlayerQTE>("PlayerQTE");
    types.Add<EngineUICursor>("EngineUICursor");
    types.Add<CursorIconBase>("CursorIconBase");
    types.Add<CursorIcon>("CursorIcon");
    types.Add<ActiveInput>("ActiveInput");
    types.Add<InputSystemIntegration>("InputSystemIntegration");
    types.Add<Gamepad_Cursor>("Gamepad_Cursor");
    types.Add<CursorVisibleSwitcher>("CursorVisibleSwitcher");
    // Class and text share this spelling; altering just one would break the match that each line
    // here keeps.
    types.Add<SetMobileCursorVisability>("SetMobileCursorVisability");

    types.Add<Hotspot>("Hotspot");
    types.Add<Button>("Button");
    types.Add<Highlight>("Highlight");
    types.Add<DetectHotspots>("DetectHotspots");

    types.Add<Conversation>("Conversation");
    types.Add<ButtonDialog>("ButtonDialog");
    types.Add<PW_Trigger>("PW_Trigger");
    types.Add<ArrowPrompt>("ArrowPrompt");

    types.Add<ActionInteraction>("ActionInteraction");
    types.Add<ActionInteractionCheck>("ActionInteractionCheck");
    types.Add<ActionHotspotEnable>("ActionHotspotEnable");
    types.Add<ActionRename>("ActionRename");
    types.Add<ActionHighlight>("ActionHighlight");
    types.Add<ActionConversation>("ActionConversation");
    types.Add<ActionDialogOption>("ActionDialogOption");
    types.Add<ActionDialogOptionRename>("ActionDialogOptionRename");
    types.Add<ActionQTE>("ActionQTE");
    types.Add<ActionInputCheck>("ActionInputCheck");
    types.Add<ActionInputActive>("ActionInputActive");
}

}  // namespace PW
