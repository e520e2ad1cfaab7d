#include "actionlists/actions_manager.h"

#include "core/pw_debug.h"

namespace PW {

void ActionType::Describe(host::Type<ActionType>& type) {
    PW_FIELDS(type, fileName, category, title, description, isEnabled, color);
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
