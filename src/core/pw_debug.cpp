/*
 * Sends the framework's messages to the host's log. The public overloads only choose a level and
 * pass on to Write, which asks CanDisplay, lets event listeners rewrite the text, and then adds
 * the action's origin and the closing mark.
 */
#include "core/pw_debug.h"

#include "actionlists/action_list.h"
#include "core/event_manager.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/text/log.h"

namespace PW {

bool PWDebug::CanDisplay(DebugLogType type) {
    const auto settings = KickStarter::settingsManager();
    // Without settings everything is shown, so problems during start-up are not lost. A setting
    // other than the two named here hides errors as well.
    if (!settings || settings->showDebugLogs == ShowDebugLogs::Always) return true;
    return settings->showDebugLogs == ShowDebugLogs::OnlyWarningsOrErrors && type != DebugLogType::Info;
}

void PWDebug::Log(std::string_view message, const host::Entity* context) {
    Write(DebugLogType::Info, message, nullptr, nullptr, context);
}

void PWDebug::Log(std::string_view message, const ActionList* actionList, const Action* action,
                  const host::Entity* context) {
    Write(DebugLogType::Info, message, actionList, action, context);
}

void PWDebug::LogWarning(std::string_view message, const host::Entity* context) {
    Write(DebugLogType::Warning, message, nullptr, nullptr, context);
}

void PWDebug::LogWarning(std::string_view message, const ActionList* actionList, const Action* action,
                         const host::Entity* context) {
    Write(DebugLogType::Warning, message, actionList, action, context);
}

void PWDebug::LogError(std::string_view message, const host::Entity* context) {
    Write(DebugLogType::Error, message, nullptr, nullptr, context);
}

void PWDebug::LogError(std::string_view message, const ActionList* actionList, const Action* action,
                       const host::Entity* context) {
    Write(DebugLogType::Error, message, actionList, action, context);
}

std::string PWDebug::GetActionListSuffix(const ActionList* actionList, const Action* action) {
    if (!action) return {};
    // The index counts from 0, so the third action of a list is reported as #2. An action that is
    // not in the list, or has no list, is named by category and title instead.
    if (const int index = actionList ? IndexOfRecord(actionList->actions, action) : -1; index >= 0) {
        return fmt::format("\n(From Action #{} in ActionList '{}')", index, actionList->Name());
    }
    return fmt::format("\n(From Action '{}: {}')", host::EnumName(action->Category()), action->Title());
}

void PWDebug::Write(DebugLogType type, std::string_view message, const ActionList* actionList, const Action* action,
                    const host::Entity* context) {
    if (!context) context = actionList;
    const bool isDisplayed = CanDisplay(type);
    // Listeners are called even for messages that will not be shown, and isDisplayed tells them
    // which. They see the text before the suffix is added.
    const std::string filtered = EventManager::Call_OnDebugLog(std::string(message), type, context, isDisplayed);
    if (!isDisplayed) return;

    // The order must follow the values of DebugLogType, which serve as indexes; at() throws if a
    // value lies beyond the table.
    constexpr std::array levels{host::LogLevel::Info, host::LogLevel::Warning, host::LogLevel::Error};
    host::Log::Write(levels.at(static_cast<std::size_t>(type)),
                     fmt::format("{}{}{}", filtered, GetActionListSuffix(actionList, action), hr), context);
}

}  // namespace PW
