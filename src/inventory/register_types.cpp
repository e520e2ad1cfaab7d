/*
 * Makes the inventory classes known to the host's type registry, each under a text name equal to
 * its class name. One function makes the calls in groups: the runtime components with the
 * container, then the data records, then the actions. It keeps no state and just fills the
 * registry it is given, so a type left out here gets no name from this function.
 */
#include "inventory/register_types.h"

#include "host/objects/type.h"
#include "inventory/actions/container_actions.h"
#include "inventory/actions/document_actions.h"
#include "inventory/actions/inventory_actions.h"
#include "inventory/actions/objective_actions.h"
#include "inventory/container.h"
#include "inventory/document.h"
#include "inventory/inv_item.h"
#include "inventory/inv_var.h"
#include "inventory/objective.h"
#include "inventory/recipe.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"

namespace PW {

void RegisterInventoryTypes(host::TypeRegistry& types) {
    // The headers above must stay even where just the name seems to be used, since each Add takes
    // the class itself as its template argument.
    types.Add<RuntimeInventory>("RuntimeInventory");
    types.Add<RuntimeDocuments>("RuntimeDocuments");
    types.Add<RuntimeObjectives>("RuntimeObjectives");
    types.Add<Container>("Container");

    types.Add<InvItem>("InvItem");
    types.Add<InvBin>("InvBin");
    types.Add<InvVar>("InvVar");
    types.Add<InvInteraction>("InvInteraction");
    types.Add<InvCombineInteraction>("InvCombineInteraction");
    types.Add<Document>("Document");
    // An objective and its states are registered separately, although the states are held in the
    // objective's own list.
    types.Add<Objective>("Objective");
    types.Add<ObjectiveState>("ObjectiveState");
    // Recipes are only ever read inside the inventory manager, so they need no name of their own.

    types.Add<ActionInventorySet>("ActionInventorySet");
    // The class name is written twice in each call, as type and as text. The compiler checks the
    // first but not whether the second agrees with it.
    types.Add<ActionInventorySelect>("ActionInventorySelect");
    types.Add<ActionInventoryCheck>("ActionInventoryCheck");
    types.Add<ActionInventoryCheckSelected>("ActionInventoryCheckSelected");
    types.Add<ActionInventoryInteraction>("ActionInventoryInteraction");
    types.Add<ActionInventoryCrafting>("ActionInventoryCrafting");
    types.Add<ActionInvProperty>("ActionInvProperty");
    types.Add<ActionContainerSet>("ActionContainerSet");
    types.Add<ActionContainerCheck>("ActionContainerCheck");
    types.Add<ActionContainerOpen>("ActionContainerOpen");
    types.Add<ActionDocumentCheck>("ActionDocumentCheck");
    types.Add<ActionDocumentCollection>("ActionDocumentCollection");
    types.Add<ActionDocumentOpen>("ActionDocumentOpen");
    types.Add<ActionObjectiveSet>("ActionObjectiveSet");
    types.Add<ActionObjectiveCheck>("ActionObjectiveCheck");
    types.Add<ActionObjectiveCheckType>("ActionObjectiveCheckType");
}

}  // namespace PW
