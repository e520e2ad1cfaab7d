#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "actionlists/global_variables.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/variables_manager.h"
#include "inventory/inv_collection.h"
#include "inventory/runtime_inventory.h"
#include "support/game_test.h"

namespace inventory_tests {

/// Item identifiers of the test's inventory manager.
enum Item { Key = 1, Coin = 2, Rope = 3, Hook = 4, Grapple = 5, Gem = 6 };

/// A game with a few items, a recipe, two documents and two objectives, and the global variables
/// "Runs" (1, counted up by the lists of the items), "Text" (2) and "Number" (3).
///
/// The key is carried on start and cannot stack. Coins stack in fives in `Stack` mode, start as 7 and
/// have the properties "Value" (0, an integer 2) and "Note" (1, a string). Combining the rope with the
/// hook runs "resources/knot.json"; the recipe "Grapple" makes a grapple of them. Gems stack without
/// limit and are of category 1.
class InventoryTest : public support::GameTest {
protected:
    /// An action that adds one to "Runs".
    static constexpr std::string_view countRun =
        R"({ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1 })";

    InventoryTest() {
        WriteFile("resources/knot.json",
                  std::string(R"({ "type": "ActionListAsset", "actions": [)") + std::string(countRun) + "] }");
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "Runs", "variableType": "Integer" },
            { "id": 2, "label": "Text", "variableType": "String" },
            { "id": 3, "label": "Number", "variableType": "Integer" } ] })");
        Configure(*Managers().inventoryManager, R"({
            "bins": [{ "id": 0, "label": "Tools" }, { "id": 1, "label": "Treasure" }],
            "invVars": [{ "id": 0, "label": "Value", "variableType": "Integer" },
                        { "id": 1, "label": "Note", "variableType": "String" }],
            "items": [
                { "id": 1, "label": "Key", "carryOnStart": true },
                { "id": 2, "label": "Coin", "canCarryMultiple": true, "maxCount": 5, "count": 7,
                  "itemStackingMode": "Stack", "vars": [
                    { "id": 0, "label": "Value", "variableType": "Integer", "val": 2 },
                    { "id": 1, "label": "Note", "variableType": "String" } ] },
                { "id": 3, "label": "Rope",
                  "combineInteractions": [{ "combineID": 4, "actionList": "resources/knot.json" }] },
                { "id": 4, "label": "Hook" },
                { "id": 5, "label": "Grapple" },
                { "id": 6, "label": "Gem", "canCarryMultiple": true, "maxCount": 0, "count": 7, "binID": 1 } ],
            "recipes": [{ "id": 0, "label": "Grapple", "ingredients": [3, 4], "resultID": 5 }],
            "documents": [
                { "ID": 0, "title": "Letter", "rememberLastOpenPage": true,
                  "pages": [{ "text": "Dear Ada," }, { "text": "Come at once." }] },
                { "ID": 1, "title": "Map", "carryOnStart": true } ],
            "objectives": [
                { "ID": 0, "title": "Find the key" },
                { "ID": 1, "title": "Mend the boat", "lockStateWhenComplete": false, "states": [
                    { "ID": 0, "label": "Looking", "stateType": "Active" },
                    { "ID": 1, "label": "Mended", "stateType": "Complete" },
                    { "ID": 2, "label": "Sailing", "stateType": "Active" },
                    { "ID": 3, "label": "Sunk", "stateType": "Fail" } ] } ] })");
    }

    static PW::RuntimeInventory& Inventory() { return *PW::KickStarter::runtimeInventory(); }
    static PW::InvCollection& Carried() { return *Inventory().PlayerInvCollection(); }
    static int Runs() { return PW::GlobalVariables::GetIntegerValue(1); }

    static std::shared_ptr<PW::InvInstance> Stack(int itemID, int count = 1) {
        return std::make_shared<PW::InvInstance>(itemID, count);
    }
    /// A collection of new stacks, as "itemID:count" records joined by "|".
    static std::shared_ptr<PW::InvCollection> Holding(std::string_view records) {
        return PW::InvCollection::LoadData(records);
    }
    /// The counts of the slots, "-" for an empty one: "5 2 - 1".
    static std::string Counts(const PW::InvCollection& collection) {
        std::string text;
        for (const auto& slot : collection.InvInstances()) {
            if (!text.empty()) text += ' ';
            text += PW::InvInstance::IsValid(slot) ? std::to_string(slot->Count()) : "-";
        }
        return text;
    }
};

}  // namespace inventory_tests
