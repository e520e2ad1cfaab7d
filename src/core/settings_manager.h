/*
 * Holds the game's settings as plain public fields with starting values, plus queries that combine
 * them. Other code reads the fields directly: StateHandler, for example, takes the opening action
 * list, the active inputs and the rule on gameplay during conversations from here. The queries are
 * mostly const and derive their answers from the fields, so there is no separate state to refresh
 * after a field changes. The private helpers at the end are const as well.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "host/objects/object.h"
#include "persistence/save_labels.h"
#include "speech_sound/music_storage.h"

namespace host {
class Texture;
}  // namespace host

namespace PW {

// Forward declarations are enough for types held through std::shared_ptr, which accepts an
// incomplete type. SaveLabels and MusicStorage are held by value, so their headers have to be
// included above.
class ActionListAsset;
class ActiveInput;
class CursorIconBase;
class InvVar;
class Player;
class PlayerPrefab;

/// The game's settings. Only `movementMethod` and `inputMethod` change while it runs. Where an
/// operation has a field's name, read the operation: it weighs the field against the other settings.
class SettingsManager : public host::Asset {
public:
    static void Describe(host::Type<SettingsManager>& type);

    SettingsManager();

    // Saving
    std::string saveFileName;
    SaveTimeDisplay saveTimeDisplay = SaveTimeDisplay::DateOnly;
    // Read as a date pattern, the default gives the month's full name, a two-digit day and a
    // four-digit year.
    std::string customSaveFormat = "MMMM dd, yyyy";
    bool takeSaveScreenshots = false;
    SaveScreenshots saveScreenshots = SaveScreenshots::Never;
    float screenshotResolutionFactor = 1;
    bool useProfiles = false;
    int maxSaves = 5;
    bool orderSavesByUpdateTime = false;
    bool reloadSceneWhenLoading = false;
    bool saveWithThreading = false;
    bool saveAssetReferencesWithStreamables = false;
    SaveLabels saveLabels;
    ChooseSceneBy referenceScenesInSave = ChooseSceneBy::Number;
    std::vector<std::shared_ptr<InvVar>> sceneAttributes;
    // StateHandler::PlayGlobalOnStart runs this once, on its first call. It may stay null: nothing
    // is run then, and that method returns false.
    std::shared_ptr<ActionListAsset> actionListOnStart;
    bool blackOutWhenSkipping = false;

    // Players
    PlayerSwitching playerSwitching = PlayerSwitching::DoNotAllow;
    host::Ref<Player> player;
    std::vector<std::shared_ptr<PlayerPrefab>> players;

    // Interface
    MovementMethod movementMethod = MovementMethod::PointAndClick;
    InputMethod inputMethod = InputMethod::MouseAndKeyboard;
    PW_InteractionMethod interactionMethod = PW_InteractionMethod::ContextSensitive;
    SelectInteractions selectInteractions = SelectInteractions::ClickingMenu;
    bool autoHideInteractionIcons = true;
    CancelInteractions cancelInteractions = CancelInteractions::CursorLeavesMenuOrHotspot;
    SeeInteractions seeInteractions = SeeInteractions::ClickOnHotspot;
    bool closeInteractionMenuIfTapHotspot = true;
    bool stopPlayerOnClickHotspot = false;
    bool cycleInventoryCursors = true;
    bool scaleCursorSpeedWithScreen = true;
    bool autoCycleWhenInteract = false;
    bool showHoverInteractionInHotspotLabel = false;
    bool allowDefaultinteractions = false;
    bool alwaysCloseInteractionMenus = true;
    WhenReselectHotspot whenReselectHotspot = WhenReselectHotspot::RestoreHotspotIcon;
    bool lockCursorOnStart = false;
    bool hideLockedCursor = false;
    bool disableFreeAimWhenDragging = false;
    bool disableFreeAimWhenDraggingPickUp = false;
    bool runConversationsWithKeys = false;
    bool clickUpInteractions = false;
    bool defaultMouseClicks = true;
    // Read by StateHandler::IsInGameplay. When true, the DialogOptions state counts as gameplay
    // along with Normal. Cutscenes and pauses are unaffected, since they are different states and
    // take precedence over a conversation.
    bool allowGameplayDuringConversations = false;

    // Inventory
    bool shareInventory = false;
    bool inventoryDragDrop = false;
    float dragDropThreshold = 0;
    bool allowInventoryInteractionsDuringConversations = false;
    bool inventoryDropLook = false;
    bool inventoryDropLookNoDrag = false;
    InventoryInteractions inventoryInteractions = InventoryInteractions::Single;
    bool inventoryDisableLeft = true;
    bool allowDefaultInventoryInteractions = false;
    bool inventoryDisableUnhandled = true;
    bool inventoryDisableDefined = true;
    bool inventoryInteractionsHaltPlayer = false;
    bool activeWhenHover = false;
    InventoryActiveEffect inventoryActiveEffect = InventoryActiveEffect::Simple;
    float inventoryPulseSpeed = 1;
    bool activeWhenUnhandled = true;
    bool canReorderItems = false;
    SelectInventoryDisplay selectInventoryDisplay = SelectInventoryDisplay::NoChange;
    RightClickInventory rightClickInventory = RightClickInventory::DeselectsItem;
    bool reverseInventoryCombinations = false;
    bool canMoveWhenActive = true;
    bool selectInvWithUnhandled = false;
    // The number alone can't tell whether the option is on, because 0 is also its starting value;
    // the flag before it is separate. The same goes for giveInvWithIconID and its own flag.
    int selectInvWithIconID = 0;
    bool giveInvWithUnhandled = false;
    int giveInvWithIconID = 0;
    bool autoDisableUnhandledHotspots = false;

    // Movement
    host::Ref<host::Object> clickPrefab;
    ClickMarkerPosition clickMarkerPosition = ClickMarkerPosition::ColliderContactPoint;
    float walkableClickRange = 0.5f;
    NavMeshSearchDirection navMeshSearchDirection = NavMeshSearchDirection::RadiallyOutwardsFromCursor;
    bool ignoreOffScreenNavMesh = true;
    DoubleClickMovement doubleClickMovement = DoubleClickMovement::MakesPlayerRun;
    bool magnitudeAffectsDirect = false;
    bool directTurnsInstantly = false;
    bool stopTurningWhenReleaseInput = false;
    bool disableMovementWhenInterationMenusAreOpen = false;
    DirectMovementType directMovementType = DirectMovementType::RelativeToCamera;
    LimitDirectMovement limitDirectMovement = LimitDirectMovement::NoLimit;
    bool directMovementPerspective = false;
    // Higher values mean a smaller arrival distance, because GetDestinationThreshold subtracts
    // this from 1 plus an offset.
    float destinationAccuracy = 0.8f;
    bool experimentalAccuracy = false;
    bool engineUIClicksAlwaysBlocks = false;
    float pathfindUpdateFrequency = 0;
    float verticalReductionFactor = 0.7f;
    bool rotationsAffectedByVerticalReduction = true;
    float jumpSpeed = 4;
    bool singleTapStraight = false;
    bool singleTapStraightPathfind = false;
    float clickHoldSeparationStraight = 0.3f;
    bool useFPCamDuringConversations = true;
    bool onlyInteractWhenCursorUnlocked = false;
    float freeAimSmoothSpeed = 50;
    bool firstPersonMovementSmoothing = true;

    // Input
    bool assumeInputsDefined = false;
    // StateHandler::PlayGlobalOnStart calls SetDefaultState on each entry without a null check, so
    // the list must not contain empty pointers. An empty list is fine.
    std::vector<std::shared_ptr<ActiveInput>> activeInputs;
    float freeAimTouchSpeed = 0.01f;
    float dragWalkThreshold = 5;
    float dragRunThreshold = 20;
    bool drawDragLine = false;
    float dragLineWidth = 3;
    // No starting value is given here, so the colour is host::Color's own default unless the
    // constructor sets it.
    host::Color dragLineColor;
    bool offsetTouchCursor = false;
    bool doubleTapHotspots = true;
    FirstPersonTouchScreen firstPersonTouchScreen = FirstPersonTouchScreen::OneTouchToMoveAndTurn;
    DirectTouchScreen directTouchScreen = DirectTouchScreen::DragBased;
    bool touchUpWhenPaused = false;
    bool touchUpInteractScene = false;

    // Camera
    bool forceAspectRatio = false;
    AspectRatioEnforcement aspectRatioEnforcement = AspectRatioEnforcement::NoneEnforced;
    // Width divided by height: 1.5 is 3:2, such as 1200 by 800. The default maximum below is
    // wider, at 2.39, so the two starting values form a valid range from narrow to wide.
    float wantedAspectRatio = 1.5f;
    float maxAspectRatio = 2.39f;
    bool renderBorderCamera = true;
    bool landscapeModeOnly = true;
    CameraPerspective cameraPerspective = CameraPerspective::ThreeD;
    bool cacheCameraMain = false;
    bool linearColorTextures = false;
    // A plain number stored next to the cameraPerspective enum. Both are independent public
    // fields, so assigning one leaves the other as it was.
    int cameraPerspective_int = 0;
    bool relyOnSafeArea = true;
    MovingTurning movingTurning = MovingTurning::Engine2D;

    // Hotspots
    HotspotDetection hotspotDetection = HotspotDetection::MouseOver;
    bool closeInteractionMenusIfPlayerLeavesVicinity = false;
    bool placeDistantHotspotsOnSeparateLayer = true;
    HotspotsInVicinity hotspotsInVicinity = HotspotsInVicinity::NearestOnly;
    HotspotIconDisplay hotspotIconDisplay = HotspotIconDisplay::Never;
    HotspotIcon hotspotIcon = HotspotIcon::Texture;
    // Null until assigned, as is hotspotIconGraphic, even though hotspotIcon starts as Texture.
    // Code that draws icons can't assume that the chosen kind has an image behind it.
    std::shared_ptr<host::Texture> hotspotIconTexture;
    std::shared_ptr<CursorIconBase> hotspotIconGraphic;
    float hotspotIconSize = 0.04f;
    bool playerFacesHotspots = false;
    bool onlyFaceHotspotOnSelect = false;
    bool scaleHighlightWithMouseProximity = false;
    float highlightProximityFactor = 4;
    bool occludeIcons = false;
    bool hideIconUnderInteractionMenu = false;
    ScreenWorld hotspotDrawing = ScreenWorld::ScreenSpace;
    bool hideUnhandledHotspots = false;

    // Raycasts and layers
    float navMeshRaycastLength = 100;
    float hotspotRaycastLength = 100;
    // Shorter than the two lengths above. With the starting values, something 50 units away is
    // within reach of the hotspot ray but beyond the moveable one.
    float moveableRaycastLength = 30;
    // Layers are referred to by name here, not by index, so these strings have to match the names
    // that the project gives its layers.
    std::string hotspotLayer = "Default";
    std::string distantHotspotLayer = "DistantHotspot";
    std::string navMeshLayer = "NavMesh";
    std::string backgroundImageLayer = "BackgroundImage";
    std::string deactivatedLayer = "Ignore Raycast";

    // Scene loading
    bool useLoadingScreen = false;
    bool manualSceneActivation = false;
    // Tells whether the loading scene is given by number or otherwise. It starts as Number, and so
    // goes with loadingScene rather than with loadingSceneName, which starts empty.
    ChooseSceneBy loadingSceneIs = ChooseSceneBy::Number;
    bool loadScenesFromStreamable = false;
    std::string loadingSceneName;
    int loadingScene = 0;
    bool useAsyncLoading = false;
    float loadingDelay = 0;
    bool blackOutWhenInitialising = true;
    bool spawnPersistentEnginePrefab = true;

    // Sound
    bool playMusicWhilePaused = false;
    bool playAmbienceWhilePaused = false;
    // Entries are held by value. Adding or removing one can move the others, so don't keep a
    // pointer or reference to an entry across a change to the list. This holds for
    // ambienceStorages too.
    std::vector<MusicStorage> musicStorages;
    std::vector<MusicStorage> ambienceStorages;
    float loadAmbienceFadeTime = 0;
    bool crossfadeAmbienceWhenLoading = false;
    bool restartAmbienceTrackWhenLoading = false;
    float loadMusicFadeTime = 0;
    bool crossfadeMusicWhenLoading = false;
    bool restartMusicTrackWhenLoading = false;
    bool autoEndOtherMusicWhenPlayed = true;
    VolumeControl volumeControl = VolumeControl::AudioSources;
    // The three mixer groups start null, and volumeControl starts as AudioSources. Changing
    // volumeControl does not fill them in; they have to be assigned separately.
    std::shared_ptr<host::AudioMixerGroup> musicMixerGroup;
    std::shared_ptr<host::AudioMixerGroup> sfxMixerGroup;
    std::shared_ptr<host::AudioMixerGroup> speechMixerGroup;
    std::string musicAttentuationParameter = "musicVolume";
    std::string sfxAttentuationParameter = "sfxVolume";
    std::string speechAttentuationParameter = "speechVolume";

    // Options
    int defaultLanguage = 0;
    int defaultVoiceLanguage = 0;
    bool defaultShowSubtitles = false;
    float defaultSfxVolume = 0.9f;
    float defaultMusicVolume = 0.6f;
    float defaultSpeechVolume = 1;

    // Debugging
    ShowDebugLogs showDebugLogs = ShowDebugLogs::Always;
    bool printActionCommentsInConsole = false;
    ActionCommentLogging actionCommentLogging = ActionCommentLogging::Never;
    DebugWindowDisplays showActiveActionLists = DebugWindowDisplays::Never;

    /// The start of save files' names and of preference keys.
    const std::string& SavePrefix();

    SeeInteractions GetSeeInteractions() const;
    bool CanUseCursor() const;
    bool CanDragCursor() const;
    bool CanClickOffInteractionMenu() const;
    bool MouseOverForInteractionMenu() const;
    SelectInteractions SelectInteractionMethod() const;
    bool ReleaseClickInteractions() const;
    bool ShowHoverInteractionInHotspotLabel() const;

    // Here showError defaults to false, while in GetDefaultPlayer it defaults to true. Pass it
    // explicitly where the difference matters.
    bool CanSelectItems(bool showError = false) const;
    bool CanGiveItems() const;
    InventoryInteractions GetInventoryInteractions() const;
    RightClickInventory GetRightClickInventory() const;
    bool InventoryDragDrop() const;
    bool AutoDisableUnhandledHotspots() const;

    bool PlayerCanReverse() const;
    bool IsFirstPersonDragRotation() const;
    bool IsFirstPersonDragMovement() const;
    bool IsFirstPersonDragComplex() const;
    bool IsInFirstPerson() const;
    // The distance shrinks as destinationAccuracy grows. With the starting accuracy of 0.8 and the
    // default offset it is 1 + 0.1 - 0.8 = 0.3; an accuracy of 1 leaves just the offset, 0.1, and
    // an accuracy of 0 gives 1.1. Nothing is clamped, so the result stays positive only while the
    // accuracy is below 1 + offset.
    float GetDestinationThreshold(float offset = 0.1f) const { return 1 + offset - destinationAccuracy; }

    bool IsInLoadingScene() const;
    // Neither this nor AspectRatio is const, so they can't be called through a const
    // SettingsManager. Check the ratio for its negative marker before multiplying or dividing by
    // it.
    AspectRatioEnforcement GetAspectRatioEnforcement();
    /// -1 when none is enforced.
    float AspectRatio();

    // Returned by value: the caller may sort or trim the list without touching the players held
    // here.
    std::vector<int> GetPlayerIDArray() const;
    std::shared_ptr<PlayerPrefab> GetPlayerPrefab(int ID) const;
    std::shared_ptr<PlayerPrefab> GetDefaultPlayerPrefab() const;
    int GetDefaultPlayerID() const;
    int GetEmptyPlayerID() const;
    host::Ref<Player> GetDefaultPlayer(bool showError = true) const;
    // Takes a raw pointer, whereas GetDefaultPlayer hands back a host::Ref.
    void SetDefaultPlayer(Player* defaultPlayer);
    bool DoPlayerAnimEnginesMatch() const;

    /// The input names that these settings make the framework read.
    std::vector<std::string> GetInputList() const;

private:
    // Compared afresh on each call because inputMethod can change while the game runs. Every input
    // method other than TouchScreen answers false.
    bool IsTouch() const { return inputMethod == InputMethod::TouchScreen; }
    bool ChoosesInteractionBy(SelectInteractions way) const;
    bool CyclesThroughItems() const;
    bool IsFirstPersonTouch(FirstPersonTouchScreen scheme) const;
};

}  // namespace PW
