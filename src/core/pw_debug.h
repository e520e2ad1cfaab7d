/*
 * Declares the logging entry points that the framework's code calls with a message and,
 * optionally, an object or action to trace it to.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/enums.h"
#include "host/objects/entity.h"

namespace PW {

// Only pointers to these are used here, so their headers are not needed.
class Action;
class ActionList;

/// The framework's log: filtered by `EventManager::OnDebugLog`, and gated by the settings.
class PWDebug {
public:
    static constexpr std::string_view hr = "\n\n -> PW debug logger";

    // A caller that skips its message when this is false also keeps it from the listeners, whom
    // Write calls either way.
    static bool CanDisplay(DebugLogType type);

    // A list passed without an action selects this form and serves as the context; no origin is
    // added to the text.
    static void Log(std::string_view message, const host::Entity* context = nullptr);
    static void LogWarning(std::string_view message, const host::Entity* context = nullptr);
    static void LogError(std::string_view message, const host::Entity* context = nullptr);

    // These also say which action the message is from.
    static void Log(std::string_view message, const ActionList* actionList, const Action* action,
                    const host::Entity* context = nullptr);
    static void LogWarning(std::string_view message, const ActionList* actionList, const Action* action,
                           const host::Entity* context = nullptr);
    static void LogError(std::string_view message, const ActionList* actionList, const Action* action,
                         const host::Entity* context = nullptr);

private:
    static std::string GetActionListSuffix(const ActionList* actionList, const Action* action);
    static void Write(DebugLogType type, std::string_view message, const ActionList* actionList, const Action* action,
                      const host::Entity* context);
};

}  // namespace PW
