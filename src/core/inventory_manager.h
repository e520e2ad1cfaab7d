/*
 * Declares the asset that holds the inventory definitions as lists of shared records, and the
 * searches over them by identifier, label or category. The searches are const but hand out the
 * shared records themselves, so a change made through a result changes the definition for every
 * holder.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/type.h"

namespace PW {

class ActionListAsset;
class Document;
class InvBin;
class InvItem;
class InvVar;
class Objective;
class Recipe;

/// The definitions of items, recipes, documents and objectives. A look-up gives the first match, or null.
class InventoryManager : public host::Asset {
public:
    static void Describe(host::Type<InventoryManager>& type);

    std::vector<std::shared_ptr<InvItem>> items;
    std::vector<std::shared_ptr<InvBin>> bins;     ///< Categories.
    std::vector<std::shared_ptr<InvVar>> invVars;  ///< Item properties.
    // Run when an item has no interaction of its own.
    std::shared_ptr<ActionListAsset> unhandledCombine;
    std::shared_ptr<ActionListAsset> unhandledHotspot;
    std::shared_ptr<ActionListAsset> unhandledGive;
    bool passUnhandledHotspotAsParameter = false;
    std::vector<std::shared_ptr<Recipe>> recipes;
    std::vector<std::shared_ptr<Document>> documents;
    std::vector<std::shared_ptr<Objective>> objectives;

    std::shared_ptr<InvItem> GetItem(int ID) const;
    // Compares the whole label, including case; of two items with the same label, the earlier in
    // the list is found.
    std::shared_ptr<InvItem> GetItem(std::string_view label) const;
    std::string GetLabel(int ID) const;
    std::shared_ptr<InvVar> GetProperty(int ID) const;
    std::shared_ptr<Document> GetDocument(int ID) const;
    std::shared_ptr<Objective> GetObjective(int ID) const;
    std::shared_ptr<Recipe> GetRecipe(int ID) const;
    std::shared_ptr<InvBin> GetCategory(int ID) const;
    // Builds a new list on each call, in the order of `items`, and empty when nothing matches.
    std::vector<std::shared_ptr<InvItem>> GetItemsInCategory(int categoryID) const;
    std::vector<std::shared_ptr<Document>> GetDocumentsInCategory(int categoryID) const;
    bool ObjectiveIsPerPlayer(int objectiveID) const;
};

}  // namespace PW
