#include "actionlists/actions_manager.h"

#include "core/pw_debug.h"

namespace PW {

void ActionType::Describe(host::Type<ActionType>& type) {
    PW_FIELDS(type, fileName, category, title, description, isEnabled, color);
    type.About("One kind of action that lists may hold, with the title that messages show for it.")
        .About("fileName", "the class of the action, as a list's \"type\" names it")
        .About("category", "the category that messages name it by, with title")
        .About("title", "the title that messages name it by")
        .About("description", "a line on what it does, for editing tools")
        .About("isEnabled", "for editing tools: offered for new actions; the game does not read it")
        .About("color", "for editing tools: the colour it is drawn in; the game does not read it");
}

std::string ActionType::GetFullTitle(bool forSorting) const {
    if (forSorting && category == ActionCategory::Custom) return "ZZ" + title;
    return host::EnumName(category) + ": " + title;
}

bool ActionType::IsMatch(const ActionType& other) const {
    return description == other.description && title == other.title && category == other.category;
}

void ActionsManager::Describe(host::Type<ActionsManager>& type) {
    PW_FIELDS(type, AllActions, defaultClass, defaultClassName, displayActionsInInspector, displayActionsInEditor,
              allowMultipleActionListWindows, actionListEditorScrollWheel, invertPanning, panSpeed,
              autoPanNearWindowEdge);
    type.About("The kinds of action that lists may hold, and which a new action takes.")
        .About("AllActions", "the kinds of action, with their titles and categories")
        .About("defaultClass", "the place in AllActions of the kind a new action takes, when defaultClassName is empty")
        .About("defaultClassName", "the class of the kind a new action takes")
        .About("displayActionsInInspector", "kept for editing tools; the game does not read it")
        .About("displayActionsInEditor", "kept for editing tools; the game does not read it")
        .About("allowMultipleActionListWindows", "kept for editing tools; the game does not read it")
        .About("actionListEditorScrollWheel", "kept for editing tools; the game does not read it")
        .About("invertPanning", "kept for editing tools; the game does not read it")
        .About("panSpeed", "kept for editing tools; the game does not read it")
        .About("autoPanNearWindowEdge", "kept for editing tools; the game does not read it");
}

std::string ActionsManager::GetActionTypeLabel(const Action* action) const {
    if (!action) return {};
    if (const host::ClassInfo* type = action->Class()) {
        const auto entry = std::ranges::find(AllActions, type->name, &ActionType::fileName);
        if (entry != AllActions.end()) return entry->GetFullTitle();
    }
    return host::EnumName(action->Category()) + ": " + action->Title();
}

std::string ActionsManager::GetDefaultAction() const {
    if (!defaultClassName.empty()) return defaultClassName;
    if (defaultClass >= 0 && defaultClass < std::ssize(AllActions)) return AllActions[defaultClass].fileName;
    PWDebug::LogError("Cannot create default Action - no default set.");
    return {};
}

}  // namespace PW
