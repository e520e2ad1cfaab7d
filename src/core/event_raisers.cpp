/*
 * Turns what happens in the engine into calls on the events that listeners subscribe to. A `Call_`
 * method picks the event, or pair of events, that fits its arguments and hands it to `Raise`, or
 * to `Filter` where a listener may answer with a value. Both helpers skip an event that has no
 * listeners, and both need an event manager to exist. Where a subject has a plain event and an
 * `_Alt` one, the plain event goes first. Null handling differs: some methods drop the call on a
 * null subject, while others pass the null on to the listeners.
 */
#include "characters/char.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "inventory/container.h"
#include "inventory/inv_collection.h"
#include "inventory/inv_instance.h"
#include "inventory/inv_item.h"
#include "inventory/objective.h"
#include "menus/menu_element.h"
#include "speech_sound/speech.h"

namespace PW {
namespace {

// The caller evaluates the arguments before either test in here runs. A pointer that an argument
// expression dereferences must therefore be checked before the call, even when nobody is
// listening.
template <class Event, class... Args>
void Raise(const Event& event, Args&&... args) {
    // The listener test comes first, so the manager is looked up only for an event that somebody
    // listens to.
    if (event.HasListeners() && KickStarter::eventManager()) event.Raise(std::forward<Args>(args)...);
}

// Asks the listeners for a value and falls back on `unchanged`. The event's answer is optional:
// any value in it, even an empty string or list, replaces the fallback as a whole. `Result` is
// deduced from `unchanged`, so the fallback also fixes the return type, and it is a copy when the
// caller passes a variable.
template <class Event, class Result, class... Args>
Result Filter(const Event& event, Result unchanged, Args&&... args) {
    // Without listeners or a manager the caller gets its own fallback back, just as if a listener
    // had given no answer.
    if (!event.HasListeners() || !KickStarter::eventManager()) return unchanged;
    // The fallback is this function's own copy and is needed only after `Raise` has returned, so
    // it can be moved out without touching the caller's original.
    return event.Raise(std::forward<Args>(args)...).value_or(std::move(unchanged));
}

// Takes a reference, so callers must rule out a null instance first. The result is a bare pointer,
// which does not itself keep the item alive.
InvItem* ItemOf(const InvInstance& instance) { return instance.GetInvItem().get(); }

// Shared by adding and removing: the caller supplies the three events for one direction. At most
// one of `ofPlayer` and `ofContainer` is raised, depending on who owns the collection, and then
// `ofAny` follows.
void RaiseTransfer(InvCollection* collection, InvInstance& instance, int amount,
                   const host::Event<void(InvItem*, int)>& ofPlayer,
                   const host::Event<void(Container*, InvInstance*)>& ofContainer,
                   const host::Event<void(InvCollection*, InvInstance*, int)>& ofAny) {
    // With no collection there is no owner to report, so not even the general event goes out.
    if (!collection) return;
    if (collection->IsPlayerInventory()) {
        // The player's event names the item and the amount but not the instance, so a listener
        // that needs the stack itself has to use the general event.
        Raise(ofPlayer, ItemOf(instance), amount);
    } else if (const auto container = collection->GetSourceContainer()) {
        // The container event has no room for the amount. If 3 units of a stack of 5 are moved,
        // its listeners see only the instance, and the 3 reaches listeners of `ofAny` alone.
        Raise(ofContainer, container, &instance);
    }
    // Also reached for a collection that is neither the player's nor a container's, which makes
    // this the one event that covers all three cases.
    Raise(ofAny, collection, &instance, amount);
}

// Unpacks the instance into its objective and current state. Both are read while the arguments are
// built, so the null test has to stand in front of `Raise`. The state is passed as a pointer that
// listeners should be ready to find null.
void RaiseObjective(const host::Event<void(Objective*, const ObjectiveState*)>& event,
                    const ObjectiveInstance* instance) {
    if (instance) Raise(event, instance->GetObjective().get(), instance->CurrentState().get());
}

}  // namespace

// Speech

void EventManager::Call_OnStartSpeech(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                      int lineID) {
    // The plain event carries the speaker, text and line, and the second one carries the speech
    // object. The scroll events below keep the same order, and `speech` itself is never
    // dereferenced in these methods.
    Raise(OnStartSpeech(), speakingCharacter, speechText, lineID);
    Raise(OnStartSpeech_Alt(), speech);
}

void EventManager::Call_OnStopSpeech(Speech* speech, Char* speakingCharacter) {
    Raise(OnStopSpeech(), speakingCharacter);
    Raise(OnStopSpeech_Alt(), speech);
}

void EventManager::Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                            int lineID) {
    Raise(OnStartSpeechScroll(), speakingCharacter, speechText, lineID);
    Raise(OnStartSpeechScroll_Alt(), speech);
}

void EventManager::Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                          int lineID) {
    Raise(OnEndSpeechScroll(), speakingCharacter, speechText, lineID);
    Raise(OnEndSpeechScroll_Alt(), speech);
}

void EventManager::Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                               int lineID) {
    Raise(OnCompleteSpeechScroll(), speakingCharacter, speechText, lineID);
    Raise(OnCompleteSpeechScroll_Alt(), speech);
}

void EventManager::Call_OnSpeechToken(Speech* speech, const std::string& tokenKey, const std::string& tokenValue) {
    // The speaker and line are read from the speech below, before `Raise` can find out whether
    // anyone listens, so a null speech has to leave here.
    if (!speech) return;
    Raise(OnSpeechToken(), speech->speaker, speech->LineID(), tokenKey, tokenValue);
    Raise(OnSpeechToken_Alt(), speech, tokenKey, tokenValue);
}

std::string EventManager::Call_OnRequestSpeechTokenReplacement(Speech* speech, const std::string& tokenKey,
                                                               const std::string& tokenValue) {
    // The speech goes to the listeners as it came, without the null test that the token event
    // above needs, because nothing is read from it here. With no answer the caller gets an empty
    // string, not `tokenValue`.
    return Filter(OnRequestSpeechTokenReplacement(), std::string(), speech, tokenKey, tokenValue);
}

std::string EventManager::Call_OnRequestTextTokenReplacement(const std::string& tokenKey,
                                                             const std::string& tokenValue) {
    // As with speech tokens, an empty result can mean either that nobody answered or that a
    // listener answered with an empty string. A caller cannot tell the two apart.
    return Filter(OnRequestTextTokenReplacement(), std::string(), tokenKey, tokenValue);
}

void EventManager::Call_OnLoadSpeechAssetBundle(int language) { Raise(OnLoadSpeechAssetBundle(), language); }

void EventManager::Call_OnSkipSpeech(Speech* speech, bool justCompletingScroll) {
    Raise(OnSkipSpeech(), speech, justCompletingScroll);
}

// Game state, switching and logging

void EventManager::Call_OnChangeGameState(GameState oldGameState, GameState newGameState) {
    // The exit event goes out before the enter event, so listeners that clean up after the old
    // state are called ahead of those that set up the new one.
    Raise(OnExitGameState(), oldGameState);
    Raise(OnEnterGameState(), newGameState);
}

void EventManager::Call_OnManuallySwitchPW(bool turnOn) {
    // Choosing the event inside the call works because both accessors yield the same event type.
    // The other on/off pairs in this code rely on that too, so the two events of a pair must keep
    // matching signatures.
    Raise(turnOn ? OnManuallyTurnPWOn() : OnManuallyTurnPWOff());
}

std::string EventManager::Call_OnDebugLog(const std::string& message, DebugLogType debugLogType,
                                          const host::Entity* context, bool isDisplayed) {
    // The message is passed twice on purpose: first as the fallback that is returned when no
    // listener rewrites it, then as the text that listeners receive.
    return Filter(OnDebugLog(), message, message, debugLogType, context, isDisplayed);
}

// Conversations

void EventManager::Call_OnStartConversation(Conversation* conversation) {
    // A null conversation raises nothing here or at the end of a conversation, whereas the click
    // event passes its conversation on untested.
    if (conversation) Raise(OnStartConversation(), conversation);
}

void EventManager::Call_OnClickConversation(Conversation* conversation, int optionID) {
    Raise(OnClickConversation(), conversation, optionID);
}

void EventManager::Call_OnEndConversation(Conversation* conversation) {
    if (conversation) Raise(OnEndConversation(), conversation);
}

// Hotspots, triggers and teleports

void EventManager::Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected) {
    // `wasSelected` picks between two separate events, so a listener that tracks the current
    // hotspot must subscribe to both.
    if (hotspot) Raise(wasSelected ? OnHotspotSelect() : OnHotspotDeselect(), hotspot);
}

void EventManager::Call_OnInteractHotspot(Hotspot* hotspot, Button* button) {
    // Only the hotspot is required. The button may be null, and listeners receive it as it is.
    if (hotspot) Raise(OnHotspotInteract(), hotspot, button);
}

void EventManager::Call_OnDoubleClickHotspot(Hotspot* hotspot) {
    if (hotspot) Raise(OnDoubleClickHotspot(), hotspot);
}

void EventManager::Call_OnTurnHotspot(Hotspot* hotspot, bool isOn) {
    if (hotspot) Raise(isOn ? OnHotspotTurnOn() : OnHotspotTurnOff(), hotspot);
}

void EventManager::Call_OnHotspotStopMovingTo(Hotspot* hotspot) {
    if (hotspot) Raise(OnHotspotStopMovingTo(), hotspot);
}

void EventManager::Call_OnHotspotReach(Hotspot* hotspot, Button* button) {
    if (hotspot) Raise(OnHotspotReach(), hotspot, button);
}

std::vector<host::Ref<Hotspot>> EventManager::Call_OnModifyHotspotDetectorCollection(
    DetectHotspots* hotspotDetector, const std::vector<host::Ref<Hotspot>>& hotspots) {
    // The list is both the fallback and an argument. A listener's list replaces the whole
    // collection and is not merged with it, so a listener that wants to add one hotspot must
    // return the others as well.
    return Filter(OnModifyHotspotDetectorCollection(), hotspots, hotspotDetector, hotspots);
}

void EventManager::Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered) {
    Raise(wasRegistered ? OnRegisterHotspot() : OnUnregisterHotspot(), hotspot);
}

void EventManager::Call_OnHotspotSetInteractionState(Hotspot* hotspot, Button* button, bool newState) {
    // Unlike the interact and reach events, this one needs the button too, so either pointer being
    // null drops the call.
    if (hotspot && button) Raise(OnHotspotSetInteractionState(), hotspot, button, newState);
}

void EventManager::Call_OnRunTrigger(PW_Trigger* trigger, host::Object* collidingObject) {
    // Only the trigger is tested. The colliding object can reach listeners as null.
    if (trigger) Raise(OnRunTrigger(), trigger, collidingObject);
}

void EventManager::Call_OnTeleport(host::Object* gameObject) {
    if (gameObject) Raise(OnTeleport(), gameObject);
}

// Variables

void EventManager::Call_OnVariableChange(GVar* variable) { Raise(OnVariableChange(), variable); }

void EventManager::Call_OnUploadVariable(GVar* variable, Variables* variables) {
    Raise(OnUploadVariable(), variable, variables);
}

void EventManager::Call_OnDownloadVariable(GVar* variable, Variables* variables) {
    Raise(OnDownloadVariable(), variable, variables);
}

// Menus and cursor

void EventManager::Call_OnMenuElementClick(Menu* menu, MenuElement* element, int slot, int buttonPressed) {
    Raise(OnMenuElementClick(), menu, element, slot, buttonPressed);
}

void EventManager::Call_OnMouseOverMenuElement(Menu* menu, MenuElement* element, int slot) {
    Raise(OnMouseOverMenu(), menu, element, slot);
}

void EventManager::Call_OnMenuElementChangeVisibility(MenuElement* element) {
    // The direction is read from the element at the time of the call, so the caller must change
    // the visibility first. Called before the change, this would raise the opposite event. The
    // null test has to come first because `IsVisible` is evaluated ahead of `Raise`.
    if (element) Raise(element->IsVisible() ? OnMenuElementShow() : OnMenuElementHide(), element);
}

void EventManager::Call_OnMenuElementShift(MenuElement* element, PW_ShiftInventory shiftType) {
    Raise(OnMenuElementShift(), element, shiftType);
}

void EventManager::Call_OnGenerateMenus() { Raise(OnGenerateMenus()); }

void EventManager::Call_OnMenuTurnOn(Menu* menu, bool isInstant) { Raise(OnMenuTurnOn(), menu, isInstant); }

void EventManager::Call_OnMenuTurnOff(Menu* menu, bool isInstant) { Raise(OnMenuTurnOff(), menu, isInstant); }

void EventManager::Call_OnUpdateDragLine(host::Vec2 startScreenPosition, host::Vec2 endScreenPosition) {
    Raise(OnUpdateDragLine(), startScreenPosition, endScreenPosition);
}

void EventManager::Call_OnEnableInteractionMenus(Hotspot* hotspot, InvInstance* invInstance) {
    // An instance that fails `IsValid` does not cancel the event; listeners get a null item
    // instead. The test also protects `ItemOf`, which dereferences the pointer.
    Raise(OnEnableInteractionMenus(), hotspot, InvInstance::IsValid(invInstance) ? ItemOf(*invInstance) : nullptr);
}

void EventManager::Call_OnModifyJournalPage(MenuJournal* journal, const JournalPage* page, int index, bool wasAdded) {
    // Adding and removing share one signature, and `index` is passed through unaltered in both
    // cases.
    Raise(wasAdded ? OnJournalPageAdd() : OnJournalPageRemove(), journal, page, index);
}

std::string EventManager::Call_OnRequestMenuElementHotspotLabel(Menu* menu, MenuElement* element, int slot,
                                                                int language) {
    // The fallback is an empty string and not the element's present label, so the caller has to
    // treat an empty result as no replacement.
    return Filter(OnRequestMenuElementHotspotLabel(), std::string(), menu, element, slot, language);
}

void EventManager::Call_OnChangeCursorMode(int cursorID) { Raise(OnChangeCursorMode(), cursorID); }

void EventManager::Call_OnSetHardwareCursor(const std::shared_ptr<host::Texture>& cursorTexture,
                                            host::Vec2 clickOffset) {
    Raise(OnSetHardwareCursor(), cursorTexture, clickOffset);
}

// Saving, loading, profiles and restart

void EventManager::Call_OnSave(FileAccessState state, int saveID, const SaveFile* saveFile) {
    // The save file is used only in the `After` case; the other two report just the ID, so a
    // caller may leave the file null there. Each case returns directly, which is allowed since
    // `Raise` returns void, and a value outside the three raises nothing.
    switch (state) {
        case FileAccessState::Before: return Raise(OnBeforeSaving(), saveID);
        case FileAccessState::After: return Raise(OnFinishSaving(), saveFile);
        case FileAccessState::Fail: return Raise(OnFailSaving(), saveID);
    }
}

void EventManager::Call_OnLoad(FileAccessState state, int saveID, const SaveFile* saveFile) {
    // The arguments differ from saving: here the file goes out with the `Before` event, the finish
    // event carries nothing, and only a failure reports the ID.
    switch (state) {
        case FileAccessState::Before: return Raise(OnBeforeLoading(), saveFile);
        case FileAccessState::After: return Raise(OnFinishLoading());
        case FileAccessState::Fail: return Raise(OnFailLoading(), saveID);
    }
}

void EventManager::Call_OnImport(FileAccessState state) {
    switch (state) {
        case FileAccessState::Before: return Raise(OnBeforeImporting());
        case FileAccessState::After: return Raise(OnFinishImporting());
        case FileAccessState::Fail: return Raise(OnFailImporting());
    }
}

void EventManager::Call_OnSwitchProfile(int profileID) { Raise(OnSwitchProfile(), profileID); }

void EventManager::Call_OnRestartGame() { Raise(OnRestartGame()); }

// Players and characters

void EventManager::Call_OnSetPlayer(Player* player) {
    if (player) Raise(OnSetPlayer(), player);
}

void EventManager::Call_OnPlayerSpawn(Player* player) {
    if (player) Raise(OnPlayerSpawn(), player);
}

void EventManager::Call_OnPlayerRemove(Player* player) {
    if (player) Raise(OnPlayerRemove(), player);
}

void EventManager::Call_OnPlayerJump(Player* player) { Raise(OnPlayerJump(), player); }

void EventManager::Call_OnCharacterTimeline(Char* character, host::Director* director, int trackIndex,
                                            bool isEntering) {
    // The character is the only argument tested. The director goes to the listeners unchecked.
    if (!character) return;
    Raise(isEntering ? OnCharacterEnterTimeline() : OnCharacterExitTimeline(), character, director, trackIndex);
}

void EventManager::Call_OnCharacterEndPath(Char* character, Paths* path) {
    Raise(OnCharacterEndPath(), character, path);
}

void EventManager::Call_OnCharacterSetPath(Char* character, Paths* path) {
    Raise(OnCharacterSetPath(), character, path);
}

void EventManager::Call_OnCharacterReachNode(Char* character, Paths* path, int node) {
    Raise(OnCharacterReachNode(), character, path, node);
}

void EventManager::Call_OnSetHeadTurnTarget(Char* character, host::Object* headTurnTarget, host::Vec3 targetOffset,
                                            bool isInstant) {
    Raise(OnSetHeadTurnTarget(), character, headTurnTarget, targetOffset, isInstant);
}

void EventManager::Call_OnClearHeadTurnTarget(Char* character, bool isInstant) {
    Raise(OnClearHeadTurnTarget(), character, isInstant);
}

void EventManager::Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart) {
    // The player decides whether the event is raised. The player start may be null when it reaches
    // a listener.
    if (player) Raise(OnOccupyPlayerStart(), player, playerStart);
}

void EventManager::Call_OnPointAndClick(const std::vector<host::Vec3>& pointArray, bool run) {
    Raise(OnPointAndClick(), pointArray, run);
}

void EventManager::Call_OnSetLookDirection(Char* character, host::Vec3 direction, bool isInstant) {
    Raise(OnSetLookDirection(), character, direction, isInstant);
}

void EventManager::Call_OnCharacterSetExpression(Char* character, const Expression* expression) {
    Raise(OnCharacterSetExpression(), character, expression);
}

// Inventory, containers and crafting

void EventManager::Call_OnChangeInventory(InvCollection* invCollection, InvInstance* invInstance,
                                          InventoryEventType eventType, int amountOverride) {
    // Only null is refused here, not an instance that `IsValid` would reject, so listeners of the
    // item events may get a null item. The manager test repeats the one in `Raise` to avoid taking
    // the shared holds for nothing.
    if (!invInstance || !KickStarter::eventManager()) return;

    // A listener may drop the instance, or replace its collection.
    const auto held = host::Share(invInstance);
    // A collection given by the caller wins over the one the instance reports as its source.
    // Whichever it is, this hold lasts until the method returns and so covers both events.
    const auto source = invCollection ? host::Share(invCollection) : invInstance->GetSource();
    // Can still be null, when no collection was given and the instance has no source. Adding and
    // removing then raise nothing, by the test in `RaiseTransfer`.
    InvCollection* collection = invCollection ? invCollection : source.get();
    // Any negative override means the full count, while zero is a real amount. For a stack of 5,
    // an override of 2 reports 2, an override of 0 reports 0, and -1 reports 5. Reading it before
    // the events keeps the number the same for all listeners, even if one of them changes the
    // stack.
    const int amount = amountOverride >= 0 ? amountOverride : invInstance->Count();

    switch (eventType) {
        case InventoryEventType::Add:
            // All three events must belong to the same direction. The two events of one type have
            // matching signatures with those for removal, so a mix-up would compile.
            return RaiseTransfer(collection, *invInstance, amount, OnInventoryAdd(), OnContainerAdd(),
                                 OnInventoryAdd_Alt());
        case InventoryEventType::Remove:
            return RaiseTransfer(collection, *invInstance, amount, OnInventoryRemove(), OnContainerRemove(),
                                 OnInventoryRemove_Alt());
        case InventoryEventType::Select:
            Raise(OnInventorySelect(), ItemOf(*invInstance));
            // The item event above goes out even without a collection, but this one is held back,
            // so its listeners can count on a collection.
            if (collection) Raise(OnInventorySelect_Alt(), collection, invInstance);
            return;
        case InventoryEventType::Deselect:
            Raise(OnInventoryDeselect(), ItemOf(*invInstance));
            Raise(OnInventoryDeselect_Alt(), collection, invInstance);
            return;
    }
}

void EventManager::Call_OnUseInventory(InvInstance* invInstance, int iconID) {
    if (!InvInstance::IsValid(invInstance)) return;
    // The first event's listeners may let go of the instance, and the second event still passes
    // its pointer. The hold keeps it alive until both are done.
    const auto held = host::Share(invInstance);
    Raise(OnInventoryInteract(), ItemOf(*invInstance), iconID);
    Raise(OnInventoryInteract_Alt(), invInstance, iconID);
}

void EventManager::Call_OnCombineInventory(InvInstance* invInstanceA, InvInstance* invInstanceB) {
    // Both instances must be valid, since both are dereferenced for their items. One bad instance
    // cancels both events.
    if (!InvInstance::IsValid(invInstanceA) || !InvInstance::IsValid(invInstanceB)) return;
    // Both are held for the length of the method, because a listener of the first event may use up
    // either one before the second event is raised.
    const std::pair held{host::Share(invInstanceA), host::Share(invInstanceB)};
    Raise(OnInventoryCombine(), ItemOf(*invInstanceA), ItemOf(*invInstanceB));
    Raise(OnInventoryCombine_Alt(), invInstanceA, invInstanceB);
}

void EventManager::Call_OnUseContainerFail(Container* container, InvInstance* containerItem) {
    // There is a single event here, raised only if both the container and the item instance are
    // usable.
    if (container && InvInstance::IsValid(containerItem)) Raise(OnContainerRemoveFail(), container, containerItem);
}

void EventManager::Call_OnCraftingSucceed(Recipe* recipe) { Raise(OnCraftingSucceed(), recipe); }

void EventManager::Call_OnInventoryHighlight(InvInstance* invInstance, HighlightType highlightType) {
    if (!InvInstance::IsValid(invInstance)) return;
    // Needed for the same reason as when an item is used: two events in a row pass the same
    // instance.
    const auto held = host::Share(invInstance);
    Raise(OnInventoryHighlight(), ItemOf(*invInstance), highlightType);
    Raise(OnInventoryHighlight_Alt(), invInstance, highlightType);
}

// Draggables and cameras

void EventManager::Call_OnGrabMoveable(DragBase* dragBase) { Raise(OnGrabMoveable(), dragBase); }

void EventManager::Call_OnDropMoveable(DragBase* dragBase) { Raise(OnDropMoveable(), dragBase); }

void EventManager::Call_OnDraggableSnap(DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData) {
    Raise(OnDraggableSnap(), dragBase, track, trackSnapData);
}

void EventManager::Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime) {
    // Only the camera being switched to is required. `fromCamera` may be null, so listeners must
    // test it.
    if (toCamera) Raise(OnSwitchCamera(), fromCamera, toCamera, transitionTime);
}

void EventManager::Call_OnShakeCamera(float intensity, float duration) { Raise(OnShakeCamera(), intensity, duration); }

void EventManager::Call_OnUpdatePlayableScreenArea() { Raise(OnUpdatePlayableScreenArea()); }

// Options and languages

void EventManager::Call_OnChangeLanguage(int language) { Raise(OnChangeLanguage(), language); }

void EventManager::Call_OnChangeVoiceLanguage(int language) { Raise(OnChangeVoiceLanguage(), language); }

void EventManager::Call_OnChangeVolume(SoundType soundType, float volume) {
    Raise(OnChangeVolume(), soundType, volume);
}

void EventManager::Call_OnChangeSubtitles(bool showSubtitles) { Raise(OnChangeSubtitles(), showSubtitles); }

// Scenes

void EventManager::Call_OnBeforeChangeScene(const std::string& nextSceneName) {
    Raise(OnBeforeChangeScene(), nextSceneName);
}

void EventManager::Call_OnAfterChangeScene(LoadingGame loadingGame) { Raise(OnAfterChangeScene(), loadingGame); }

void EventManager::Call_OnStartScene() { Raise(OnStartScene()); }

void EventManager::Call_OnCompleteScenePreload(const std::string& nextSceneName) {
    Raise(OnCompleteScenePreload(), nextSceneName);
}

void EventManager::Call_OnAwaitSceneActivation(const std::string& nextSceneName) {
    Raise(OnAwaitSceneActivation(), nextSceneName);
}

void EventManager::Call_OnAddSubScene(SubScene* subScene) { Raise(OnAddSubScene(), subScene); }

void EventManager::Call_OnInitialiseScene() { Raise(OnInitialiseScene()); }

// Documents and objectives

void EventManager::Call_OnHandleDocument(Document* document, bool isOpening) {
    Raise(isOpening ? OnOpenDocument() : OnCloseDocument(), document);
}

void EventManager::Call_OnObjectiveUpdate(ObjectiveInstance* objectiveInstance) {
    RaiseObjective(OnObjectiveUpdate(), objectiveInstance);
}

void EventManager::Call_OnObjectiveSelect(ObjectiveInstance* objectiveInstance) {
    RaiseObjective(OnObjectiveSelect(), objectiveInstance);
}

// Sound

void EventManager::Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime, int startingSample) {
    // A negative fade time becomes zero, so -1 reaches listeners as 0 while 0.5 stays 0.5. The
    // track and the starting sample are not checked or limited.
    Raise(isMusic ? OnPlayMusic() : OnPlayAmbience(), trackID, loop, std::max(fadeTime, 0.f), startingSample);
}

void EventManager::Call_OnStopSoundtrack(bool isMusic, float fadeTime) {
    // Uses the same lower limit as playing, so a soundtrack listener is not handed a negative time
    // from either side.
    Raise(isMusic ? OnStopMusic() : OnStopAmbience(), std::max(fadeTime, 0.f));
}

void EventManager::Call_OnPlayFootstepSound(Char* character, FootstepSounds* footstepSounds, bool isWalkingSound,
                                            host::AudioSource* audioSource,
                                            const std::shared_ptr<host::AudioClip>& audioClip) {
    Raise(OnPlayFootstepSound(), character, footstepSounds, isWalkingSound, audioSource, audioClip);
}

void EventManager::Call_OnPlaySound(Sound* sound, host::AudioSource* audioSource,
                                    const std::shared_ptr<host::AudioClip>& audioClip, float fadeTime) {
    // The fade time of a single sound is passed on exactly as given, without the limit that the
    // soundtrack events apply.
    Raise(OnPlaySound(), sound, audioSource, audioClip, fadeTime);
}

void EventManager::Call_OnStopSound(Sound* sound, host::AudioSource* audioSource,
                                    const std::shared_ptr<host::AudioClip>& audioClip, float fadeTime) {
    Raise(OnStopSound(), sound, audioSource, audioClip, fadeTime);
}

// Action lists and quick-time events

void EventManager::Call_OnBeginActionList(ActionList* actionList, ActionListAsset* actionListAsset, int startingIndex,
                                          bool isSkipping) {
    Raise(OnBeginActionList(), actionList, actionListAsset, startingIndex, isSkipping);
}

void EventManager::Call_OnEndActionList(ActionList* actionList, ActionListAsset* actionListAsset, bool isSkipping) {
    Raise(OnEndActionList(), actionList, actionListAsset, isSkipping);
}

void EventManager::Call_OnPauseActionList(ActionList* actionList) { Raise(OnPauseActionList(), actionList); }

void EventManager::Call_OnResumeActionList(ActionList* actionList) { Raise(OnResumeActionList(), actionList); }

void EventManager::Call_OnSkipCutscene() { Raise(OnSkipCutscene()); }

void EventManager::Call_OnQTEBegin(QTEType qteType, const std::string& inputName, float duration) {
    Raise(OnQTEBegin(), qteType, inputName, duration);
}

// The result is told by which event is raised and not by an argument, so a listener interested in
// any ending must subscribe to both.
void EventManager::Call_OnQTEEnd(QTEType qteType, bool wasWon) { Raise(wasWon ? OnQTEWin() : OnQTELose(), qteType); }

}  // namespace PW
