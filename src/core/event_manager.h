/*
 * Declares the typed events through which the game's subsystems tell one another what happened,
 * without including one another's headers. Listeners subscribe to the event that an On function
 * returns by reference, and the place where something happens calls a matching Call_On function.
 * Several raisers cover more than one event, and a flag, an enum or the argument itself then tells
 * which. Some take a richer object than the plain event hands out, such as an inventory instance
 * where listeners get the item. The functions are static, so neither side has to hold a pointer to
 * the component.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "host/objects/event.h"
#include "host/objects/object.h"

namespace host {
// Forward declarations are enough, because the signatures below mention these types just through
// pointers and shared_ptr. A listener that looks inside one must include its header.
class AudioClip;
class AudioSource;
class Director;
class Texture;
}  // namespace host

namespace PW {

// Declared rather than included, so a change inside one of these types doesn't rebuild each file
// that uses an event. Keep class or struct in step with the definition, since some compilers warn
// about a mismatch or let it change the linked name.
class ActionList;
class ActionListAsset;
class Button;
class Char;
class Container;
class Conversation;
class DetectHotspots;
class Document;
class DragBase;
class DragTrack;
struct Expression;
class FootstepSounds;
class GVar;
class Hotspot;
class InvCollection;
class InvInstance;
class InvItem;
struct JournalPage;
class Menu;
class MenuElement;
class MenuJournal;
class Objective;
class ObjectiveInstance;
class ObjectiveState;
class PW_Trigger;
class Paths;
class Player;
class PlayerStart;
class Recipe;
class Sound;
class Speech;
class SubScene;
class TrackSnapData;
class Variables;
class _Camera;
struct SaveFile;
// A scoped enum declared without an underlying type is an int, which lets it be passed by value
// before its values are known. The definitions of these three must keep int, or the declarations
// conflict.
enum class HighlightType;
enum class PW_ShiftInventory;
enum class QTEType;

/// The event hub. Subscriptions last for the run, or until their owner is destroyed:
///
///     EventManager::OnStartScene().Subscribe(this, &Lighthouse::OnStartScene);
///
/// The raisers do nothing in a scene without this component. An event that returns a value is a filter,
/// whose result is its last listener's. An `_Alt` event follows its plain twin.
class EventManager : public host::Component {
public:
    // Works on the host's description of the component type, not on an instance.
    static void Describe(host::Type<EventManager>& type);
    // Speech

    static host::Event<void(Char* speakingCharacter, const std::string& speechText, int lineID)>& OnStartSpeech();
    // Hands over the Speech itself in place of the separate speaker, text and line ID.
    static host::Event<void(Speech* speech)>& OnStartSpeech_Alt();
    // Gives neither text nor line ID. A listener that must know which line ended can use the _Alt
    // form or remember it from OnStartSpeech.
    static host::Event<void(Char* speakingCharacter)>& OnStopSpeech();
    static host::Event<void(Speech* speech)>& OnStopSpeech_Alt();
    // The start, end and complete events of scrolling share the signature of OnStartSpeech, so one
    // handler fits them all. The arguments don't tell it which event was raised, so use separate
    // handlers where that matters.
    static host::Event<void(Char* speakingCharacter, const std::string& speechText, int lineID)>& OnStartSpeechScroll();
    static host::Event<void(Speech* speech)>& OnStartSpeechScroll_Alt();
    static host::Event<void(Char* speakingCharacter, const std::string& speechText, int lineID)>& OnEndSpeechScroll();
    static host::Event<void(Speech* speech)>& OnEndSpeechScroll_Alt();
    static host::Event<void(Char* speakingCharacter, const std::string& speechText, int lineID)>&
    OnCompleteSpeechScroll();
    static host::Event<void(Speech* speech)>& OnCompleteSpeechScroll_Alt();
    // The line ID comes before the token here, not last as in the other speech events. The value
    // arrives as text, so a listener that expects a number has to parse it.
    static host::Event<void(Char* speakingCharacter, int lineID, const std::string& tokenKey,
                            const std::string& tokenValue)>&
    OnSpeechToken();
    static host::Event<void(Speech* speech, const std::string& tokenKey, const std::string& tokenValue)>&
    OnSpeechToken_Alt();
    // Results of several listeners aren't joined. If the first returns "A" and the second "B", the
    // outcome is "B", even when the second one doesn't know the key.
    static host::Event<std::string(Speech* speech, const std::string& tokenKey, const std::string& tokenValue)>&
    OnRequestSpeechTokenReplacement();
    // No Speech is passed, so a listener has just the key and the value to decide by.
    static host::Event<std::string(const std::string& tokenKey, const std::string& tokenValue)>&
    OnRequestTextTokenReplacement();
    static host::Event<void(int language)>& OnLoadSpeechAssetBundle();
    // The flag separates a skip that merely completes the scrolling text from a skip of the speech
    // itself.
    static host::Event<void(Speech* speech, bool justCompletingScroll)>& OnSkipSpeech();

    // Takes the Speech as well as its parts because one call serves two events: OnStartSpeech gets
    // the speaker, text and line ID, OnStartSpeech_Alt the Speech. The stop and scroll raisers
    // follow the same pattern.
    static void Call_OnStartSpeech(Speech* speech, Char* speakingCharacter, const std::string& speechText, int lineID);
    static void Call_OnStopSpeech(Speech* speech, Char* speakingCharacter);
    static void Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                         int lineID);
    static void Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                       int lineID);
    static void Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                            int lineID);
    // OnSpeechToken also passes a speaker and a line ID. They aren't parameters here, so they have
    // to come from the Speech.
    static void Call_OnSpeechToken(Speech* speech, const std::string& tokenKey, const std::string& tokenValue);
    static std::string Call_OnRequestSpeechTokenReplacement(Speech* speech, const std::string& tokenKey,
                                                            const std::string& tokenValue);
    static std::string Call_OnRequestTextTokenReplacement(const std::string& tokenKey, const std::string& tokenValue);
    static void Call_OnLoadSpeechAssetBundle(int language);
    static void Call_OnSkipSpeech(Speech* speech, bool justCompletingScroll);

    // Game state, switching and logging

    static host::Event<void(GameState gameState)>& OnEnterGameState();
    static host::Event<void(GameState gameState)>& OnExitGameState();
    static host::Event<void()>& OnManuallyTurnPWOn();
    static host::Event<void()>& OnManuallyTurnPWOff();
    // The returned string is the listener's version of the message. One that just observes should
    // return the message unchanged, because its result counts when it runs last.
    static host::Event<std::string(const std::string& message, DebugLogType debugLogType, const host::Entity* context,
                                   bool isDisplayed)>&
    OnDebugLog();

    // One transition feeds two events. Going from Normal to Paused, OnExitGameState gets Normal
    // and OnEnterGameState gets Paused, so a listener sees one side of the change.
    static void Call_OnChangeGameState(GameState oldGameState, GameState newGameState);
    // True stands for OnManuallyTurnPWOn, false for OnManuallyTurnPWOff.
    static void Call_OnManuallySwitchPW(bool turnOn);
    static std::string Call_OnDebugLog(const std::string& message, DebugLogType debugLogType,
                                       const host::Entity* context, bool isDisplayed);

    // Conversations

    static host::Event<void(Conversation* conversation)>& OnStartConversation();
    // The option is named by its ID, so a listener has to look it up in the conversation.
    static host::Event<void(Conversation* conversation, int optionID)>& OnClickConversation();
    static host::Event<void(Conversation* conversation)>& OnEndConversation();

    static void Call_OnStartConversation(Conversation* conversation);
    static void Call_OnClickConversation(Conversation* conversation, int optionID);
    static void Call_OnEndConversation(Conversation* conversation);

    // Hotspots, triggers and teleports

    static host::Event<void(Hotspot* hotspot)>& OnHotspotSelect();
    static host::Event<void(Hotspot* hotspot)>& OnHotspotDeselect();
    static host::Event<void(Hotspot* hotspot, Button* button)>& OnHotspotInteract();
    static host::Event<void(Hotspot* hotspot)>& OnDoubleClickHotspot();
    static host::Event<void(Hotspot* hotspot)>& OnHotspotTurnOn();
    static host::Event<void(Hotspot* hotspot)>& OnHotspotTurnOff();
    static host::Event<void(Hotspot* hotspot)>& OnHotspotStopMovingTo();
    static host::Event<void(Hotspot* hotspot, Button* button)>& OnHotspotReach();
    // The list is const, so a listener builds a new one and returns it whole. From A, B and C,
    // returning A and C drops B. Lists from several listeners aren't merged, so returning just the
    // additions would lose the rest.
    static host::Event<std::vector<host::Ref<Hotspot>>(DetectHotspots* hotspotDetector,
                                                       const std::vector<host::Ref<Hotspot>>& hotspots)>&
    OnModifyHotspotDetectorCollection();
    static host::Event<void(Hotspot* hotspot)>& OnRegisterHotspot();
    static host::Event<void(Hotspot* hotspot)>& OnUnregisterHotspot();
    static host::Event<void(Hotspot* hotspot, Button* button, bool newState)>& OnHotspotSetInteractionState();
    // The collider is a plain host object, not a Char, so a listener interested in characters has
    // to check what it got.
    static host::Event<void(PW_Trigger* trigger, host::Object* collidingObject)>& OnRunTrigger();
    static host::Event<void(host::Object* gameObject)>& OnTeleport();

    // True leads to OnHotspotSelect and false to OnHotspotDeselect. Swapping the flag raises the
    // opposite event, and the compiler can't notice.
    static void Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected);
    static void Call_OnInteractHotspot(Hotspot* hotspot, Button* button);
    static void Call_OnDoubleClickHotspot(Hotspot* hotspot);
    // Picks OnHotspotTurnOn or OnHotspotTurnOff by isOn.
    static void Call_OnTurnHotspot(Hotspot* hotspot, bool isOn);
    static void Call_OnHotspotStopMovingTo(Hotspot* hotspot);
    static void Call_OnHotspotReach(Hotspot* hotspot, Button* button);
    static std::vector<host::Ref<Hotspot>> Call_OnModifyHotspotDetectorCollection(
        DetectHotspots* hotspotDetector, const std::vector<host::Ref<Hotspot>>& hotspots);
    // With wasRegistered false this is the raiser for OnUnregisterHotspot, despite its name.
    static void Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered);
    static void Call_OnHotspotSetInteractionState(Hotspot* hotspot, Button* button, bool newState);
    static void Call_OnRunTrigger(PW_Trigger* trigger, host::Object* collidingObject);
    static void Call_OnTeleport(host::Object* gameObject);

    // Variables

    static host::Event<void(GVar* variable)>& OnVariableChange();
    static host::Event<void(GVar* variable, Variables* variables)>& OnUploadVariable();
    static host::Event<void(GVar* variable, Variables* variables)>& OnDownloadVariable();

    // The old value isn't passed. A listener that needs the difference must keep its own copy from
    // the previous change.
    static void Call_OnVariableChange(GVar* variable);
    static void Call_OnUploadVariable(GVar* variable, Variables* variables);
    static void Call_OnDownloadVariable(GVar* variable, Variables* variables);

    // Menus and cursor

    static host::Event<void(Menu* menu, MenuElement* element, int slot, int buttonPressed)>& OnMenuElementClick();
    // Carries the element and slot as well as the menu, but no button, unlike a click.
    static host::Event<void(Menu* menu, MenuElement* element, int slot)>& OnMouseOverMenu();
    static host::Event<void(MenuElement* element)>& OnMenuElementShow();
    static host::Event<void(MenuElement* element)>& OnMenuElementHide();
    static host::Event<void(MenuElement* element, PW_ShiftInventory shiftType)>& OnMenuElementShift();
    static host::Event<void()>& OnGenerateMenus();
    static host::Event<void(Menu* menu, bool isInstant)>& OnMenuTurnOn();
    static host::Event<void(Menu* menu, bool isInstant)>& OnMenuTurnOff();
    static host::Event<void(host::Vec2 startScreenPosition, host::Vec2 endScreenPosition)>& OnUpdateDragLine();
    // The signature holds both a hotspot and an item, so a listener should test each pointer
    // before using it.
    static host::Event<void(Hotspot* hotspot, InvItem* invItem)>& OnEnableInteractionMenus();
    static host::Event<void(MenuJournal* journal, const JournalPage* page, int index)>& OnJournalPageAdd();
    static host::Event<void(MenuJournal* journal, const JournalPage* page, int index)>& OnJournalPageRemove();
    // The language is passed so that a listener can return a label already translated for it.
    static host::Event<std::string(Menu* menu, MenuElement* element, int slot, int language)>&
    OnRequestMenuElementHotspotLabel();
    static host::Event<void(int cursorID)>& OnChangeCursorMode();
    // The texture comes as a reference to a shared_ptr. A listener that keeps it should copy the
    // shared_ptr, which holds the texture alive; the reference is good just for the call.
    static host::Event<void(const std::shared_ptr<host::Texture>& cursorTexture, host::Vec2 clickOffset)>&
    OnSetHardwareCursor();

    static void Call_OnMenuElementClick(Menu* menu, MenuElement* element, int slot, int buttonPressed);
    // Raises OnMouseOverMenu; the two names differ.
    static void Call_OnMouseOverMenuElement(Menu* menu, MenuElement* element, int slot);
    // There is no flag for shown or hidden, so the choice between OnMenuElementShow and
    // OnMenuElementHide rests on the element's own state. Change its visibility before calling
    // this.
    static void Call_OnMenuElementChangeVisibility(MenuElement* element);
    static void Call_OnMenuElementShift(MenuElement* element, PW_ShiftInventory shiftType);
    static void Call_OnGenerateMenus();
    static void Call_OnMenuTurnOn(Menu* menu, bool isInstant);
    static void Call_OnMenuTurnOff(Menu* menu, bool isInstant);
    static void Call_OnUpdateDragLine(host::Vec2 startScreenPosition, host::Vec2 endScreenPosition);
    // Takes the instance, while listeners get the InvItem behind it.
    static void Call_OnEnableInteractionMenus(Hotspot* hotspot, InvInstance* invInstance);
    // Picks OnJournalPageAdd or OnJournalPageRemove by wasAdded. The page is const for listeners.
    static void Call_OnModifyJournalPage(MenuJournal* journal, const JournalPage* page, int index, bool wasAdded);
    static std::string Call_OnRequestMenuElementHotspotLabel(Menu* menu, MenuElement* element, int slot, int language);
    static void Call_OnChangeCursorMode(int cursorID);
    static void Call_OnSetHardwareCursor(const std::shared_ptr<host::Texture>& cursorTexture, host::Vec2 clickOffset);

    // Saving, loading, profiles and restart

    static host::Event<void(int saveID)>& OnBeforeSaving();
    // Success hands over the SaveFile, whereas the events before saving and on failure carry just
    // the ID.
    static host::Event<void(const SaveFile* saveFile)>& OnFinishSaving();
    static host::Event<void(int saveID)>& OnFailSaving();
    // Here the file comes before the work. OnFinishLoading passes nothing, so a listener that
    // needs details of the save afterwards has to note them now.
    static host::Event<void(const SaveFile* saveFile)>& OnBeforeLoading();
    static host::Event<void()>& OnFinishLoading();
    static host::Event<void(int saveID)>& OnFailLoading();
    static host::Event<void()>& OnBeforeImporting();
    static host::Event<void()>& OnFinishImporting();
    static host::Event<void()>& OnFailImporting();
    static host::Event<void(int profileID)>& OnSwitchProfile();
    static host::Event<void()>& OnRestartGame();

    // The state picks the event and with it the argument used: Before gives OnBeforeSaving the ID,
    // After gives OnFinishSaving the file, and Fail gives OnFailSaving the ID. The file defaults
    // to null for the states that don't pass it, so supply it with After.
    static void Call_OnSave(FileAccessState state, int saveID, const SaveFile* saveFile = nullptr);
    // The mapping differs from saving: Before passes the file to OnBeforeLoading, After raises
    // OnFinishLoading without arguments, and Fail passes the ID to OnFailLoading. Here the file
    // belongs with Before.
    static void Call_OnLoad(FileAccessState state, int saveID, const SaveFile* saveFile = nullptr);
    // Before, After and Fail stand for OnBeforeImporting, OnFinishImporting and OnFailImporting,
    // none of which takes an argument.
    static void Call_OnImport(FileAccessState state);
    static void Call_OnSwitchProfile(int profileID);
    static void Call_OnRestartGame();

    // Players and characters

    static host::Event<void(Player* player)>& OnSetPlayer();
    static host::Event<void(Player* player)>& OnPlayerSpawn();
    static host::Event<void(Player* player)>& OnPlayerRemove();
    static host::Event<void(Player* player)>& OnPlayerJump();
    static host::Event<void(Char* character, host::Director* director, int trackIndex)>& OnCharacterEnterTimeline();
    static host::Event<void(Char* character, host::Director* director, int trackIndex)>& OnCharacterExitTimeline();
    static host::Event<void(Char* character, Paths* path)>& OnCharacterEndPath();
    static host::Event<void(Char* character, Paths* path)>& OnCharacterSetPath();
    // The node is a number within the given path, so it means nothing without the Paths pointer
    // beside it.
    static host::Event<void(Char* character, Paths* path, int node)>& OnCharacterReachNode();
    static host::Event<void(Char* character, host::Object* headTurnTarget, host::Vec3 targetOffset, bool isInstant)>&
    OnSetHeadTurnTarget();
    static host::Event<void(Char* character, bool isInstant)>& OnClearHeadTurnTarget();
    static host::Event<void(Player* player, PlayerStart* playerStart)>& OnOccupyPlayerStart();
    // The points are passed by reference and no player is named. Copy the list to use it after the
    // call.
    static host::Event<void(const std::vector<host::Vec3>& pointArray, bool run)>& OnPointAndClick();
    static host::Event<void(Char* character, host::Vec3 direction, bool isInstant)>& OnSetLookDirection();
    static host::Event<void(Char* character, const Expression* expression)>& OnCharacterSetExpression();

    static void Call_OnSetPlayer(Player* player);
    static void Call_OnPlayerSpawn(Player* player);
    static void Call_OnPlayerRemove(Player* player);
    static void Call_OnPlayerJump(Player* player);
    // Picks OnCharacterEnterTimeline or OnCharacterExitTimeline by isEntering; the other arguments
    // are the same for both.
    static void Call_OnCharacterTimeline(Char* character, host::Director* director, int trackIndex, bool isEntering);
    static void Call_OnCharacterEndPath(Char* character, Paths* path);
    static void Call_OnCharacterSetPath(Char* character, Paths* path);
    static void Call_OnCharacterReachNode(Char* character, Paths* path, int node);
    static void Call_OnSetHeadTurnTarget(Char* character, host::Object* headTurnTarget, host::Vec3 targetOffset,
                                         bool isInstant);
    static void Call_OnClearHeadTurnTarget(Char* character, bool isInstant);
    static void Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart);
    static void Call_OnPointAndClick(const std::vector<host::Vec3>& pointArray, bool run);
    static void Call_OnSetLookDirection(Char* character, host::Vec3 direction, bool isInstant);
    static void Call_OnCharacterSetExpression(Char* character, const Expression* expression);

    // Inventory, containers and crafting

    static host::Event<void(InvItem* invItem, int amount)>& OnInventoryAdd();
    // Adds the collection, so a listener can tell where the change took place, and gives the
    // instance instead of the item.
    static host::Event<void(InvCollection* invCollection, InvInstance* invInstance, int amount)>& OnInventoryAdd_Alt();
    static host::Event<void(InvItem* invItem, int amount)>& OnInventoryRemove();
    static host::Event<void(InvCollection* invCollection, InvInstance* invInstance, int amount)>&
    OnInventoryRemove_Alt();
    // Selecting and deselecting carry no amount, unlike adding and removing.
    static host::Event<void(InvItem* invItem)>& OnInventorySelect();
    static host::Event<void(InvCollection* invCollection, InvInstance* invInstance)>& OnInventorySelect_Alt();
    static host::Event<void(InvItem* invItem)>& OnInventoryDeselect();
    static host::Event<void(InvCollection* invCollection, InvInstance* invInstance)>& OnInventoryDeselect_Alt();
    static host::Event<void(InvItem* invItem, int iconID)>& OnInventoryInteract();
    static host::Event<void(InvInstance* invInstance, int iconID)>& OnInventoryInteract_Alt();
    static host::Event<void(InvItem* invItem, InvItem* invItem2)>& OnInventoryCombine();
    static host::Event<void(InvInstance* invInstanceA, InvInstance* invInstanceB)>& OnInventoryCombine_Alt();
    static host::Event<void(Container* container, InvInstance* containerItem)>& OnContainerAdd();
    static host::Event<void(Container* container, InvInstance* containerItem)>& OnContainerRemove();
    static host::Event<void(Container* container, InvInstance* containerItem)>& OnContainerRemoveFail();
    static host::Event<void(Recipe* recipe)>& OnCraftingSucceed();
    static host::Event<void(InvItem* invItem, HighlightType highlightType)>& OnInventoryHighlight();
    static host::Event<void(InvInstance* invInstance, HighlightType highlightType)>& OnInventoryHighlight_Alt();

    // One raiser for eight events: the type picks Add, Remove, Select or Deselect, each in a plain
    // and an _Alt form. The plain form needs the item taken from the instance. An amount reaches
    // listeners just for Add and Remove; the default of -1 means that the caller gives no amount
    // of its own.
    static void Call_OnChangeInventory(InvCollection* invCollection, InvInstance* invInstance,
                                       InventoryEventType eventType, int amountOverride = -1);
    static void Call_OnUseInventory(InvInstance* invInstance, int iconID);
    // The order is kept: A becomes the first item and B the second in OnInventoryCombine, so a
    // listener that accepts either order must test both.
    static void Call_OnCombineInventory(InvInstance* invInstanceA, InvInstance* invInstanceB);
    // Belongs to OnContainerRemoveFail, though the name speaks of use.
    static void Call_OnUseContainerFail(Container* container, InvInstance* containerItem);
    static void Call_OnCraftingSucceed(Recipe* recipe);
    // Gives the item to OnInventoryHighlight and the instance to its _Alt twin.
    static void Call_OnInventoryHighlight(InvInstance* invInstance, HighlightType highlightType);

    // Draggables and cameras

    static host::Event<void(DragBase* dragBase)>& OnGrabMoveable();
    static host::Event<void(DragBase* dragBase)>& OnDropMoveable();
    // Names the track as well as the snap data, so a listener needn't search for the track that
    // the object snapped to.
    static host::Event<void(DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData)>& OnDraggableSnap();
    static host::Event<void(_Camera* fromCamera, _Camera* toCamera, float transitionTime)>& OnSwitchCamera();
    static host::Event<void(float intensity, float duration)>& OnShakeCamera();
    // Says that the area changed but not to what, so listeners have to ask for the new one.
    static host::Event<void()>& OnUpdatePlayableScreenArea();

    static void Call_OnGrabMoveable(DragBase* dragBase);
    static void Call_OnDropMoveable(DragBase* dragBase);
    static void Call_OnDraggableSnap(DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData);
    static void Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime);
    static void Call_OnShakeCamera(float intensity, float duration);
    static void Call_OnUpdatePlayableScreenArea();

    // Options and languages

    static host::Event<void(int language)>& OnChangeLanguage();
    // Separate from OnChangeLanguage, so a listener that depends on both text and voice must
    // subscribe to both.
    static host::Event<void(int language)>& OnChangeVoiceLanguage();
    // Shared by the kinds of sound. A listener that cares about music alone has to compare
    // soundType first.
    static host::Event<void(SoundType soundType, float volume)>& OnChangeVolume();
    static host::Event<void(bool showSubtitles)>& OnChangeSubtitles();

    static void Call_OnChangeLanguage(int language);
    static void Call_OnChangeVoiceLanguage(int language);
    static void Call_OnChangeVolume(SoundType soundType, float volume);
    static void Call_OnChangeSubtitles(bool showSubtitles);

    // Scenes

    static host::Event<void(const std::string& nextSceneName)>& OnBeforeChangeScene();
    // Passes the loading state by value, so a listener can tell how the scene came to be opened.
    // The scene name isn't repeated from OnBeforeChangeScene.
    static host::Event<void(LoadingGame loadingGame)>& OnAfterChangeScene();
    static host::Event<void()>& OnStartScene();
    static host::Event<void(const std::string& nextSceneName)>& OnCompleteScenePreload();
    static host::Event<void(const std::string& nextSceneName)>& OnAwaitSceneActivation();
    static host::Event<void(SubScene* subScene)>& OnAddSubScene();
    static host::Event<void()>& OnInitialiseScene();

    static void Call_OnBeforeChangeScene(const std::string& nextSceneName);
    static void Call_OnAfterChangeScene(LoadingGame loadingGame);
    static void Call_OnStartScene();
    static void Call_OnCompleteScenePreload(const std::string& nextSceneName);
    static void Call_OnAwaitSceneActivation(const std::string& nextSceneName);
    static void Call_OnAddSubScene(SubScene* subScene);
    static void Call_OnInitialiseScene();

    // Documents and objectives

    static host::Event<void(Document* document)>& OnOpenDocument();
    static host::Event<void(Document* document)>& OnCloseDocument();
    static host::Event<void(Objective* objective, const ObjectiveState* state)>& OnObjectiveUpdate();
    static host::Event<void(Objective* objective, const ObjectiveState* state)>& OnObjectiveSelect();

    // Opening and closing share this raiser: true stands for OnOpenDocument, false for
    // OnCloseDocument.
    static void Call_OnHandleDocument(Document* document, bool isOpening);
    // Takes the instance, but listeners get the objective and its state as two arguments. Both
    // have to be read from the instance, so set the new state before calling this.
    static void Call_OnObjectiveUpdate(ObjectiveInstance* objectiveInstance);
    static void Call_OnObjectiveSelect(ObjectiveInstance* objectiveInstance);

    // Sound

    static host::Event<void(int trackID, bool loop, float fadeTime, int startingSample)>& OnPlayMusic();
    // Has the same arguments as OnPlayMusic, and track IDs are plain ints, so a handler subscribed
    // to both can't tell music from ambience. The start is given in samples, the fade as a time.
    static host::Event<void(int trackID, bool loop, float fadeTime, int startingSample)>& OnPlayAmbience();
    static host::Event<void(float fadeTime)>& OnStopMusic();
    static host::Event<void(float fadeTime)>& OnStopAmbience();
    static host::Event<void(Char* character, FootstepSounds* footstepSounds, bool isWalkingSound,
                            host::AudioSource* audioSource, const std::shared_ptr<host::AudioClip>& audioClip)>&
    OnPlayFootstepSound();
    static host::Event<void(Sound* sound, host::AudioSource* audioSource,
                            const std::shared_ptr<host::AudioClip>& audioClip, float fadeTime)>&
    OnPlaySound();
    static host::Event<void(Sound* sound, host::AudioSource* audioSource,
                            const std::shared_ptr<host::AudioClip>& audioClip, float fadeTime)>&
    OnStopSound();

    // True for isMusic stands for OnPlayMusic, false for OnPlayAmbience. The flag sits between the
    // track ID and loop, and it is easy to swap the two bools unnoticed.
    static void Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime, int startingSample);
    // Chooses between OnStopMusic and OnStopAmbience in the same way. No track ID is passed on.
    static void Call_OnStopSoundtrack(bool isMusic, float fadeTime);
    static void Call_OnPlayFootstepSound(Char* character, FootstepSounds* footstepSounds, bool isWalkingSound,
                                         host::AudioSource* audioSource,
                                         const std::shared_ptr<host::AudioClip>& audioClip);
    // The clip is passed beside the source, so a listener needn't read it from there.
    static void Call_OnPlaySound(Sound* sound, host::AudioSource* audioSource,
                                 const std::shared_ptr<host::AudioClip>& audioClip, float fadeTime);
    static void Call_OnStopSound(Sound* sound, host::AudioSource* audioSource,
                                 const std::shared_ptr<host::AudioClip>& audioClip, float fadeTime);

    // Action lists and quick-time events

    static host::Event<void(ActionList* actionList, ActionListAsset* actionListAsset, int startingIndex,
                            bool isSkipping)>&
    OnBeginActionList();
    // Leaves out the starting index that OnBeginActionList passes. A listener that pairs the two
    // should match them by list and asset.
    static host::Event<void(ActionList* actionList, ActionListAsset* actionListAsset, bool isSkipping)>&
    OnEndActionList();
    static host::Event<void(ActionList* actionList)>& OnPauseActionList();
    static host::Event<void(ActionList* actionList)>& OnResumeActionList();
    static host::Event<void()>& OnSkipCutscene();
    // The input name and duration are given just here. OnQTEWin and OnQTELose pass the type alone,
    // so a listener that reports them at the end must store them.
    static host::Event<void(QTEType qteType, const std::string& inputName, float duration)>& OnQTEBegin();
    static host::Event<void(QTEType qteType)>& OnQTEWin();
    static host::Event<void(QTEType qteType)>& OnQTELose();

    static void Call_OnBeginActionList(ActionList* actionList, ActionListAsset* actionListAsset, int startingIndex,
                                       bool isSkipping);
    static void Call_OnEndActionList(ActionList* actionList, ActionListAsset* actionListAsset, bool isSkipping);
    static void Call_OnPauseActionList(ActionList* actionList);
    static void Call_OnResumeActionList(ActionList* actionList);
    static void Call_OnSkipCutscene();
    static void Call_OnQTEBegin(QTEType qteType, const std::string& inputName, float duration);
    // One raiser for both outcomes: true stands for OnQTEWin, false for OnQTELose.
    static void Call_OnQTEEnd(QTEType qteType, bool wasWon);
};

}  // namespace PW
