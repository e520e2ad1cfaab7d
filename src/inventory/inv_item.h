#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "interaction/cursor_icon.h"

namespace PW {

class ActionListAsset;
class InvVar;

/// How much of a stack is moved or selected at once: all of it, one unit, or a number that the player picks.
enum class ItemStackingMode { All, Single, Stack };

/// A category of items and documents.
class InvBin : public host::Record {
public:
    static void Describe(host::Type<InvBin>& type);

    std::string label;
    int id = 0;
};

/// A list that an item runs.
class InvInteractionBase : public host::Record {
public:
    static void Describe(host::Type<InvInteractionBase>& type);

    std::shared_ptr<ActionListAsset> actionList;
    int idPlusOne = 0;  ///< An interaction left at 0 is given the first free identifier.
    bool disabledOnStart = false;

    int ID() const { return idPlusOne - 1; }
};

/// What an item does for one cursor icon.
class InvInteraction : public InvInteractionBase {
public:
    static void Describe(host::Type<InvInteraction>& type);

    CursorIcon icon;  ///< Only its `id` matters.
};

/// What an item does with another.
class InvCombineInteraction : public InvInteractionBase {
public:
    static void Describe(host::Type<InvCombineInteraction>& type);

    int combineID = 0;
};

/// The definition of an item. What is carried is an `InvInstance` of it.
class InvItem : public host::Record, public ITranslatable {
public:
    static void Describe(host::Type<InvItem>& type);
    /// The inventory manager's item, or null.
    static std::shared_ptr<InvItem> Find(int itemID);
    static std::shared_ptr<InvItem> Find(std::string_view itemLabel);

    std::string label;
    int id = 0;
    std::string altLabel;  ///< Shown in place of `label`.
    bool carryOnStart = false;
    bool carryOnStartNotDefault = false;  ///< Only the players of `carryOnStartIDs` start with it.
    std::vector<int> carryOnStartIDs;
    std::vector<std::shared_ptr<InvVar>> vars;
    bool canCarryMultiple = false;
    int count = 1;  ///< Carried on start.
    bool canBeLowerCase = false;
    int maxCount = 999;  ///< The largest stack; below 1 for no limit.
    ItemStackingMode itemStackingMode = ItemStackingMode::All;
    std::shared_ptr<host::Texture> tex;
    std::shared_ptr<host::Texture> activeTex;
    std::shared_ptr<host::Texture> selectedTex;
    host::Ref<host::Object> linkedPrefab;
    CursorIcon cursorIcon;
    int lineID = -1;
    int useIconID = 0;
    int binID = -1;
    bool overrideUseSyntax = false;
    HotspotPrefix hotspotPrefix1{"Use"};
    HotspotPrefix hotspotPrefix2{"on"};
    std::shared_ptr<ActionListAsset> useActionList;
    std::shared_ptr<ActionListAsset> lookActionList;
    std::vector<std::shared_ptr<InvInteraction>> interactions;
    std::vector<std::shared_ptr<InvCombineInteraction>> combineInteractions;
    std::shared_ptr<ActionListAsset> unhandledActionList;
    std::shared_ptr<ActionListAsset> unhandledCombineActionList;

    // Of old data; `Upgrade` moves them into the fields above.
    std::vector<std::shared_ptr<ActionListAsset>> combineActionList;
    std::vector<int> combineID;
    int carryOnStartID = -1;
    bool useSeparateSlots = false;
    bool selectSingle = false;

    void Upgrade();
    std::string GetLabel(int language) const;
    std::shared_ptr<InvVar> GetProperty(int propertyID) const;
    /// The most units that one slot takes.
    int StackLimit() const;
    bool DoesHaveInventoryInteraction(const InvItem* other) const;

    // Each acts on a new instance of one unit.
    void RunUseInteraction(int iconID = -1);
    void RunExamineInteraction();
    void CombineWithSelf();
    void CombineWithItem(int otherItemID);
    void CombineWithItem(InvItem* other);
    void Select();
    void ShowInteractionMenus();

    std::string GetTranslatableString(int /*index*/) const override { return altLabel.empty() ? label : altLabel; }
    int GetTranslationID(int /*index*/) const override { return lineID; }
};

}  // namespace PW
