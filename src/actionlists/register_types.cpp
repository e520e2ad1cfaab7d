#include "actionlists/register_types.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/actions_manager.h"
#include "actionlists/local_variables.h"
#include "actionlists/runtime_action_list.h"
#include "actionlists/runtime_variables.h"
#include "actionlists/variables.h"

namespace PW {

void RegisterActionListTypes(host::TypeRegistry& types) {
    types.Add<ActionList>("ActionList");
    types.Add<Cutscene>("Cutscene");
    types.Add<DialogueOption>("DialogueOption");
    types.Add<Interaction>("Interaction");
    types.Add<RuntimeActionList>("RuntimeActionList");
    types.Add<ActionListAsset>("ActionListAsset");
    types.Add<ActionListManager>("ActionListManager");
    types.Add<ActionListAssetManager>("ActionListAssetManager");
    types.Add<ActionsManager>("ActionsManager");
    types.Add<ActionParameter>("ActionParameter");
    types.Add<GVar>("GVar");
    types.Add<VarPreset>("VarPreset");
    types.Add<PopUpLabelData>("PopUpLabelData");
    types.Add<RuntimeVariables>("RuntimeVariables");
    types.Add<LocalVariables>("LocalVariables");
    types.Add<Variables>("Variables");
}

}  // namespace PW
