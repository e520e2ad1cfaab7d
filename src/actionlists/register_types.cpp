/*
 * Enters the action list types into the host's type registry, each under a text name. A single
 * function does all the work and keeps nothing, so the registry passed in holds the whole result.
 * The entries run from lists, managers and variable data, through components placed on objects, to
 * the actions themselves. A new type needs its header included here and its own Add line.
 */
#include "actionlists/register_types.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/action_list_starter.h"
#include "actionlists/actions/action_movie.h"
#include "actionlists/actions/action_templates.h"
#include "actionlists/actions/action_timeline.h"
#include "actionlists/actions/action_var_check.h"
#include "actionlists/actions/action_var_set.h"
#include "actionlists/actions/engine_actions.h"
#include "actionlists/actions/flow_actions.h"
#include "actionlists/actions/parameter_actions.h"
#include "actionlists/actions/variable_actions.h"
#include "actionlists/actions_manager.h"
#include "actionlists/local_variables.h"
#include "actionlists/parameter_setters.h"
#include "actionlists/runtime_action_list.h"
#include "actionlists/runtime_variables.h"
#include "actionlists/scripted_action_list_example.h"
#include "actionlists/variable_links.h"
#include "actionlists/variables.h"

namespace PW {

// Each name is spelled exactly like its class, without the namespace. JsonAction keeps its class
// names in the same form, cutting a leading "PW.", so renaming an entry can matter to text that
// was written with the old name.
void RegisterActionListTypes(host::TypeRegistry& types) {
    types.Add<ActionList>("ActionList");
    types.Add<Cutscene>("Cutscene");
    types.Add<DialogueOption>("DialogueOption");
    types.Add<Interaction>("Interaction");
    // Derives from ActionList, which its Describe names through type.Base.
    types.Add<RuntimeActionList>("RuntimeActionList");
    types.Add<ActionListAsset>("ActionListAsset");
    types.Add<ActionListManager>("ActionListManager");
    types.Add<ActionListAssetManager>("ActionListAssetManager");
    types.Add<ActionsManager>("ActionsManager");
    types.Add<ActionParameter>("ActionParameter");
    // The variable records come as types of their own, beside the components that hold them:
    // LocalVariables has a list of GVar and a list of VarPreset.
    types.Add<GVar>("GVar");
    types.Add<VarPreset>("VarPreset");
    types.Add<PopUpLabelData>("PopUpLabelData");
    types.Add<RuntimeVariables>("RuntimeVariables");
    types.Add<LocalVariables>("LocalVariables");
    types.Add<Variables>("Variables");

    types.Add<ActionListStarter>("ActionListStarter");
    // These three setters share SetParametersBase, which gets no entry of its own here; each one's
    // Describe names it as the base.
    types.Add<SetInteractionParameters>("SetInteractionParameters");
    types.Add<SetTriggerParameters>("SetTriggerParameters");
    types.Add<SetInventoryInteractionParameters>("SetInventoryInteractionParameters");
    types.Add<LinkVariableToAnimator>("LinkVariableToAnimator");
    types.Add<VariableLinkingExample>("VariableLinkingExample");
    types.Add<ScriptedActionListExample>("ScriptedActionListExample");

    // Actions that start, stop, pause or check other lists, branch within one, or work on
    // parameters.
    types.Add<ActionRunActionList>("ActionRunActionList");
    types.Add<ActionStopActionList>("ActionStopActionList");
    types.Add<ActionPauseActionList>("ActionPauseActionList");
    types.Add<ActionCheckActionList>("ActionCheckActionList");
    types.Add<ActionParallel>("ActionParallel");
    types.Add<ActionWaitMultiple>("ActionWaitMultiple");
    types.Add<ActionComment>("ActionComment");
    types.Add<ActionParamSet>("ActionParamSet");
    types.Add<ActionParamCheck>("ActionParamCheck");

    // Actions on the game as a whole and on playback, such as time scale, timelines and movies.
    types.Add<ActionPause>("ActionPause");
    types.Add<ActionPlatformCheck>("ActionPlatformCheck");
    types.Add<ActionSystemLock>("ActionSystemLock");
    types.Add<ActionEndGame>("ActionEndGame");
    types.Add<ActionTimescale>("ActionTimescale");
    types.Add<ActionTimeline>("ActionTimeline");
    types.Add<ActionMovie>("ActionMovie");

    // Actions on variables. ActionVarPreset is the one that the description of LocalVariables'
    // varPresets refers to.
    types.Add<ActionVarSet>("ActionVarSet");
    types.Add<ActionVarCheck>("ActionVarCheck");
    types.Add<ActionVarCopy>("ActionVarCopy");
    types.Add<ActionVarPopup>("ActionVarPopup");
    types.Add<ActionVarPreset>("ActionVarPreset");
    types.Add<ActionVarSequence>("ActionVarSequence");
    types.Add<ActionRandomCheck>("ActionRandomCheck");

    // The template actions are registered like the rest, so they are as available by name as any
    // other action.
    types.Add<ActionTemplate>("ActionTemplate");
    types.Add<ActionCheckTemplate>("ActionCheckTemplate");
    types.Add<ActionCheckMultipleTemplate>("ActionCheckMultipleTemplate");
}

}  // namespace PW
