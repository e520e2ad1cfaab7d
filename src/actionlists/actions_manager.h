#pragma once

#include <string>
#include <vector>

#include "actionlists/action.h"

namespace PW {

/// How one class of action is labelled.
struct ActionType {
    static void Describe(host::Type<ActionType>& type);

    std::string fileName;  ///< The class's registered name.
    ActionCategory category = ActionCategory::Custom;
    std::string title;
    std::string description;
    bool isEnabled = true;
    host::Color color;

    std::string GetFullTitle(bool forSorting = false) const;
    bool IsMatch(const ActionType& other) const;
};

/// The manager asset of action types. A running game reads only their labels.
class ActionsManager : public host::Asset {
public:
    static void Describe(host::Type<ActionsManager>& type);

    std::vector<ActionType> AllActions;
    int defaultClass = 0;
    std::string defaultClassName;

    // For editing tools.
    bool displayActionsInInspector = true;
    bool displayActionsInEditor = false;
    bool allowMultipleActionListWindows = false;
    int actionListEditorScrollWheel = 0;
    bool invertPanning = false;
    float panSpeed = 1;
    bool autoPanNearWindowEdge = true;

    /// "Category: Title"; empty for null.
    std::string GetActionTypeLabel(const Action* action) const;
    /// The name of the default class; empty, with an error, when there is none.
    std::string GetDefaultAction() const;
};

}  // namespace PW
