/*
 * Declares the list actions that work on hotspots, their interactions and highlights. Public
 * fields hold the settings, filled by CreateNew or through Describe, while private runtime
 * references hold the targets that AssignValues finds for a run. Most actions do their work in
 * Run; ActionInteractionCheck answers through CheckCondition instead.
 */
#pragma once

#include <memory>
#include <string>

#include "actionlists/action.h"
#include "interaction/interaction_types.h"
#include "speech_sound/translatable.h"

namespace PW {

// Forward declarations are enough for the references and pointers here; the source file includes
// the full types.
class Button;
class Highlight;
class Hotspot;

/// Turns one of a hotspot's interactions on or off.
class ActionInteraction : public Action {
public:
    ActionInteraction();
    static void Describe(host::Type<ActionInteraction>& type);
    static std::shared_ptr<ActionInteraction> CreateNew(Hotspot* hotspot, InteractionType interactionType, int index,
                                                        ChangeType changeType);

    host::Ref<Hotspot> hotspot;
    int constantID = 0;
    int parameterID = -1;
    // Together with `number` this picks the button: Use and 1 mean the second use button.
    InteractionType interactionType = InteractionType::Use;
    ChangeType changeType = ChangeType::Enable;
    int number = 0;  ///< The index of the use or inventory interaction.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    // The target of the current run, set by AssignValues; Run reads this and not `hotspot`.
    host::Ref<Hotspot> runtimeHotspot;
};

/// Whether one of a hotspot's interactions is on.
class ActionInteractionCheck : public ActionCheck {
public:
    ActionInteractionCheck();
    static void Describe(host::Type<ActionInteractionCheck>& type);
    static std::shared_ptr<ActionInteractionCheck> CreateNew(Hotspot* hotspot, InteractionType interactionType,
                                                             int index);

    host::Ref<Hotspot> hotspot;
    int constantID = 0;
    int parameterID = -1;
    InteractionType interactionType = InteractionType::Use;
    // Index among the use or inventory buttons, from 0; not read for Examine.
    int number = 0;

    void AssignValues(const ActionParameters* parameters) override;
    // Changes nothing on the hotspot, and gives false when the hotspot or button is missing.
    bool CheckCondition() override;

private:
    host::Ref<Hotspot> runtimeHotspot;
};

// Switches a whole hotspot, where ActionInteraction switches a single button of one.
class ActionHotspotEnable : public Action {
public:
    ActionHotspotEnable();
    static void Describe(host::Type<ActionHotspotEnable>& type);
    static std::shared_ptr<ActionHotspotEnable> CreateNew(Hotspot* hotspot, ChangeType changeType,
                                                          bool affectChildren = false);

    host::Ref<Hotspot> hotspot;
    int constantID = 0;
    int parameterID = -1;
    ChangeType changeType = ChangeType::Enable;
    bool affectChildren = false;  ///< Also the hotspots below it.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<Hotspot> runtimeHotspot;
};

// Gives a hotspot a new name, and offers that name for translation through ITranslatable.
class ActionRename : public Action, public ITranslatable {
public:
    ActionRename();
    static void Describe(host::Type<ActionRename>& type);
    static std::shared_ptr<ActionRename> CreateNew(Hotspot* hotspot, std::string newName, int lineID = -1);

    host::Ref<Hotspot> hotspot;
    int constantID = 0;
    int parameterID = -1;
    std::string newName;
    // Passed to SetName along with the name; -1 means that the name has no line for translation.
    int lineID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    // There is one text to translate, so the index is ignored here and in GetTranslationID.
    std::string GetTranslatableString(int /*index*/) const override { return newName; }
    int GetTranslationID(int /*index*/) const override { return lineID; }

private:
    host::Ref<Hotspot> runtimeHotspot;
};

// Selects which target fields of ActionHighlight are used.
enum class WhatToHighlight { SceneObject, InventoryItem };

// Highlights a scene object or an inventory item; the two CreateNew functions each set up one
// kind.
class ActionHighlight : public Action {
public:
    ActionHighlight();
    static void Describe(host::Type<ActionHighlight>& type);
    static std::shared_ptr<ActionHighlight> CreateNew_SceneObject(Highlight* highlight, HighlightType type,
                                                                  bool isInstant = false);
    static std::shared_ptr<ActionHighlight> CreateNew_InventoryItem(int itemID, HighlightType type,
                                                                    bool isInstant = false);

    WhatToHighlight whatToHighlight = WhatToHighlight::SceneObject;
    HighlightType highlightType = HighlightType::Enable;
    bool isInstant = false;
    host::Ref<Highlight> highlightObject;
    int constantID = 0;
    int parameterID = -1;
    // Both a setting and the runtime value: AssignValues overwrites it when the target is an item.
    int invID = 0;
    int invParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    void HighlightObject(Highlight& highlight) const;
    void HighlightItem() const;

    // Set only for SceneObject; items are reached by invID through the runtime inventory.
    host::Ref<Highlight> runtimeHighlight;
};

}  // namespace PW
