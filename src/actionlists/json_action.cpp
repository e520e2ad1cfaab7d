/*
 * Holds an action as a class name and JSON text, and builds new actions from that pair; CreateCopy
 * goes through the same text, so a copy carries what FieldsToJson writes.
 */
#include "actionlists/json_action.h"

#include "core/pw_debug.h"
#include "host/content/json_form.h"

namespace PW {

// Both "PW.ActionPause" and "ActionPause" are kept as "ActionPause". A negative count gives empty
// buffers instead of a huge size.
JsonAction::JsonAction(std::string_view actionClass, std::string data, int endingsCount)
    : className(actionClass.substr(actionClass.starts_with("PW.") ? 3 : 0)),
      jsonData(std::move(data)),
      endingReferencesBuffer(std::max(endingsCount, 0)),
      endingOverrideIndex(std::max(endingsCount, 0)) {}

std::shared_ptr<Action> JsonAction::CreateCopy(const Action& action) {
    const host::ClassInfo* type = action.Class();
    if (!type) return nullptr;
    return JsonAction(type->name, host::FieldsToJson(action).Dump(), static_cast<int>(action.endings.size()))
        .CreateAction();
}

std::shared_ptr<Action> JsonAction::CreateAction() const {
    try {
        auto action = Action::CreateNew(className);
        // Thrown so that an unknown class takes the same warning path as unfit data.
        if (!action) throw host::ContentError("there is no such class");
        host::FieldsFromJson(*action, host::Json::Parse(jsonData));
        return action;
    } catch (const host::ContentError& error) {
        PWDebug::LogWarning(fmt::format("Cannot create Action '{}': {}", className, error.what()));
        return nullptr;
    }
}

}  // namespace PW
