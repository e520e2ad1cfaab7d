/*
 * Registers the inventory definitions with the host's type system and answers look-ups in them.
 * Content fills the lists, and a check after loading refuses null records. The look-ups then walk
 * a list from its start, by way of `FindRecord`, or copy out the records of one category. Nothing
 * is indexed or cached, so a change to a list shows in the next call.
 */
#include "core/inventory_manager.h"

#include "actionlists/action_list_asset.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "inventory/document.h"
#include "inventory/inv_item.h"
#include "inventory/inv_var.h"
#include "inventory/objective.h"
#include "inventory/recipe.h"

namespace PW {
namespace {

// Takes the list by value, so the erasing works on a copy and the manager's own list keeps its
// records. The order is kept: categories 1, 2, 1 filtered for 1 leave the first and third records.
// Each record is read without a null test, which relies on the check made after loading.
template <class T>
std::vector<std::shared_ptr<T>> InCategory(std::vector<std::shared_ptr<T>> records, int categoryID) {
    std::erase_if(records, [&](const auto& record) { return record->binID != categoryID; });
    return records;
}

}  // namespace

void InventoryManager::Describe(host::Type<InventoryManager>& type) {
    type.About("The items, their categories and properties, recipes, documents and objectives.");
    PW_FIELDS(type, items, bins, invVars, unhandledCombine, unhandledHotspot, unhandledGive,
              passUnhandledHotspotAsParameter, recipes, documents, objectives);
    type.About("items", "the items that can be carried, with their pictures and interactions")
        .About("bins", "the categories that items and documents belong to")
        .About("invVars", "the properties that items may carry, such as a weight or a price")
        .About("unhandledCombine", "a list file run when two items that have no combination are combined")
        .About("unhandledHotspot", "a list file run when an item is used on a hotspot that has no use for it")
        .About("unhandledGive", "a list file run when an item is given to a character that has no use for it")
        .About("passUnhandledHotspotAsParameter", "those lists get the hotspot as their first parameter")
        .About("recipes", "the crafting recipes")
        .About("documents", "the documents that can be collected and read")
        .About("objectives", "the objectives, with their states");
    // Runs once the fields are set, and throws at the first list that holds a null. `InCategory`
    // depends on this; code that fills the lists by other means must keep nulls out itself.
    type.AfterLoad([](InventoryManager& self) {
        RequireRecords(self.items, "items");
        RequireRecords(self.bins, "bins");
        RequireRecords(self.invVars, "invVars");
        RequireRecords(self.recipes, "recipes");
        RequireRecords(self.documents, "documents");
        RequireRecords(self.objectives, "objectives");
    });
}

std::shared_ptr<InvItem> InventoryManager::GetItem(int ID) const { return FindRecord(items, &InvItem::id, ID); }

std::shared_ptr<InvItem> InventoryManager::GetItem(std::string_view label) const {
    return FindRecord(items, &InvItem::label, label);
}

// An unknown identifier gives an empty string, the same result as an item whose label is empty.
std::string InventoryManager::GetLabel(int ID) const {
    const auto item = GetItem(ID);
    return item ? item->label : "";
}

// A negative identifier means no property, and gives null without a search.
std::shared_ptr<InvVar> InventoryManager::GetProperty(int ID) const {
    return ID < 0 ? nullptr : FindRecord(invVars, &InvVar::id, ID);
}

std::shared_ptr<Document> InventoryManager::GetDocument(int ID) const {
    return FindRecord(documents, &Document::ID, ID);
}

std::shared_ptr<Objective> InventoryManager::GetObjective(int ID) const {
    return FindRecord(objectives, &Objective::ID, ID);
}

std::shared_ptr<Recipe> InventoryManager::GetRecipe(int ID) const { return FindRecord(recipes, &Recipe::id, ID); }

std::shared_ptr<InvBin> InventoryManager::GetCategory(int ID) const { return FindRecord(bins, &InvBin::id, ID); }

std::vector<std::shared_ptr<InvItem>> InventoryManager::GetItemsInCategory(int categoryID) const {
    return InCategory(items, categoryID);
}

std::vector<std::shared_ptr<Document>> InventoryManager::GetDocumentsInCategory(int categoryID) const {
    return InCategory(documents, categoryID);
}

// The objective's own flag counts only while the settings allow player switching. Missing settings
// or an unknown objective give false.
bool InventoryManager::ObjectiveIsPerPlayer(int objectiveID) const {
    const auto settings = KickStarter::settingsManager();
    const auto objective = GetObjective(objectiveID);
    return settings && settings->playerSwitching == PlayerSwitching::Allow && objective && objective->perPlayer;
}

}  // namespace PW
