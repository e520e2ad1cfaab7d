#include "actionlists/active_list.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/runtime_action_list.h"
#include "core/engine_version_handler.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/state_handler.h"
#include "host/content/content.h"
#include "host/text/strings.h"
#include "interaction/conversation.h"
#include "persistence/constant_id.h"
#include "persistence/scene_changer.h"
#include "persistence/sub_scene.h"

namespace PW {
namespace {

bool IsGamePaused() {
    const auto stateHandler = KickStarter::stateHandler();
    return stateHandler && stateHandler->IsPaused();
}

std::string ConstantIDText(const host::Component* component) {
    const auto identity = component ? component->GetComponent<ConstantID>() : nullptr;
    return identity && identity->constantID != 0 ? host::ToText(identity->constantID) : "";
}

template <class T>
host::Ref<T> FindIdentified(int constantID, const SubScene* subScene) {
    const auto scene = subScene ? host::Scenes::FindOpen(subScene->SceneName()) : nullptr;
    return scene ? ConstantID::GetComponent<T>(constantID, *scene) : ConstantID::GetComponent<T>(constantID);
}

std::shared_ptr<ActionListAsset> FindAsset(const std::string& name) {
    auto asset = FindRecord(host::Resources::LoadAll<ActionListAsset>(""), &host::Asset::name, name);
    if (!asset) {
        PWDebug::LogWarning(
            fmt::format("Could not restore data related to the ActionList asset '{}' - to restore it correctly, the "
                        "asset must be placed in a folder named Resources.",
                        name));
    }
    return asset;
}

}  // namespace

ActiveList::ActiveList(ActionList& list, bool addToSkipQueue, int index)
    : actionList(&list),
      startIndex(index),
      inSkipQueue(addToSkipQueue),
      isRunning(true),
      conversationOnEnd(list.conversation),
      gamePausedWhenStarted(IsGamePaused()) {
    const auto copy = actionList.As<RuntimeActionList>();
    if (!copy) return;
    actionListAsset = copy->assetSource;
    if (inSkipQueue) {
        runActions_ = list.actions;
        startValues_ = CopyParameters(list.parameters);
    }
}

bool ActiveList::CanUnfreezePauseMenus() const {
    return actionListAsset && actionListAsset->unfreezePauseMenus &&
           actionListAsset->actionListType == ActionListType::PauseGameplay && gamePausedWhenStarted;
}

bool ActiveList::BelongsTo(const SubScene* subScene) const {
    if (!actionList) return false;
    const host::Object* object = &actionList->GetObject();
    if (!subScene) return EngineVersionHandler::ObjectIsInActiveScene(object);
    if (SceneChanger::ReferencesScenesByName())
        return EngineVersionHandler::GetSceneNameFromGameObject(object) == subScene->SceneName();
    return EngineVersionHandler::GetSceneIndexFromGameObject(object) == subScene->SceneIndex();
}

void ActiveList::Reset(bool removeFromSkipQueue) {
    const bool wasRunning = std::exchange(isRunning, false);
    if (removeFromSkipQueue) inSkipQueue = false;
    if (!actionList) return;

    // An ended copy's actions may by now be those of the asset's next run.
    if (wasRunning || !actionListAsset) actionList->ResetList();
    if (actionListAsset) actionList->GetObject().Destroy();
}

void ActiveList::Skip() {
    if (!inSkipQueue) return;
    if (actionListAsset) {
        Reset(true);
        RuntimeActionList::Create(actionListAsset, conversationOnEnd, true)
            ->Replay(runActions_, startValues_, startIndex);
    } else if (actionList) {
        actionList->Skip(startIndex);
    }
}

void ActiveList::RunConversation() {
    if (const auto conversation = std::exchange(conversationOnEnd, nullptr)) conversation->Interact();
}

void ActiveList::UpdateParameterData() {
    if (actionList) parameterData = actionList->GetParameterData();
}

void ActiveList::Resume(RuntimeActionList* runtimeCopy, bool rerunPausedActions) {
    if (runtimeCopy) {
        actionList = runtimeCopy;
        isRunning = true;
    }
    gamePausedWhenStarted = IsGamePaused();
    if (actionList) actionList->Resume(startIndex, resumeIndices, parameterData, rerunPausedActions);
}

std::string ActiveList::GetSaveData(const SubScene* subScene) const {
    if (IsRunning() || (!actionListAsset && !BelongsTo(subScene))) return {};

    const std::string identity =
        actionListAsset ? PWGame::PrepareStringForSaving(actionListAsset->name) : ConstantIDText(actionList);
    if (!actionListAsset && identity.empty()) {
        PWDebug::LogWarning(fmt::format("Data for the ActionList '{}' was not saved because it has no Constant ID.",
                                        actionList->Name()),
                            actionList);
        return {};
    }
    const bool isLive = !actionListAsset && parameterData.empty();
    return fmt::format("{}:{}:{}:{}:0:{}:{}", identity, fmt::join(resumeIndices, "]"), startIndex, inSkipQueue ? 1 : 0,
                       ConstantIDText(conversationOnEnd), isLive ? actionList->GetParameterData() : parameterData);
}

bool ActiveList::LoadData(std::string_view text, const SubScene* subScene) {
    if (text.empty()) return false;
    auto fields = host::Split(text, ':');
    fields.resize(7);
    const auto number = [&](std::size_t field) { return host::ParseInt(fields[field]).value_or(0); };

    for (const std::string& part : host::Split(fields[1], ']')) {
        if (const int index = host::ParseInt(part).value_or(-1); index >= 0) resumeIndices.push_back(index);
    }
    startIndex = number(2);
    inSkipQueue = number(3) == 1;
    // The fifth field is not read: nothing runs after a load, and a record that said so would block gameplay for ever.
    conversationOnEnd = FindIdentified<Conversation>(number(5), subScene);
    parameterData = fields[6];

    const std::string identity = PWGame::PrepareStringForLoading(fields[0]);
    if (const auto constantID = host::ParseInt(identity)) {
        actionList = FindIdentified<ActionList>(*constantID, subScene);
    } else {
        actionListAsset = FindAsset(identity);
    }
    return actionList || actionListAsset;
}

std::string WriteActiveLists(const ActiveListRecords& records, const SubScene* subScene) {
    std::vector<std::string> texts;
    for (const auto& record : records) texts.push_back(record->GetSaveData(subScene));
    return host::Join(texts, "|");
}

}  // namespace PW
