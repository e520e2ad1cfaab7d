/*
 * Sets up and copies a menu, tells when it takes clicks or keys, and fits its icons and inventory
 * boxes to what the player is interacting with. CreateDuplicate shows the order of setup: copy the
 * data, load the canvas, lay out, then initialise to the off state. The two MatchInteractions
 * methods record a hotspot or a stack, filter the elements against it and lay the menu out again.
 * The questions about input rest on the appear type, the menu source and the game state, and
 * ActiveSlotFinder relies on several of them.
 */
#include "menus/menu.h"

#include "actionlists/action_list_asset.h"
#include "core/cursor_manager.h"
#include "core/identifiers.h"
#include "core/menu_manager.h"
#include "host/objects/copy.h"
#include "host/objects/fields.h"
#include "host/ui/canvas.h"
#include "interaction/hotspot.h"
#include "inventory/inv_instance.h"
#include "menus/menu_dialog_list.h"
#include "menus/menu_interaction.h"
#include "menus/menu_inventory_box.h"
#include "menus/menu_saves_list.h"
#include "menus/menu_support.h"

namespace PW {
namespace {

bool IsOneOf(AppearType type, std::initializer_list<AppearType> types) {
    return std::ranges::find(types, type) != types.end();
}

// When this is false, MatchInteractions leaves the icons' visibility untouched.
bool HidesUnusedIcons() {
    const auto settings = KickStarter::settingsManager();
    return settings->autoHideInteractionIcons && settings->interactionMethod != PW_InteractionMethod::ContextSensitive;
}

}  // namespace

void Menu::Describe(host::Type<Menu>& type) {
    type.About("One menu of the menu manager: when it appears, where, and its elements.");
    PW_FIELDS(type, id, title, isLocked, menuSource, canvas, canvasID, rectTransformID, uiTransitionType,
              uiPositionType, deleteUIWhenTurnOff, sizeType, manualSize, autoSizeEveryFrame, positionType,
              manualPosition, alignment, positionSmoothing, fitWithinScreen, orientation, spacing, backgroundTexture);
    PW_FIELDS(type, appearType, toggleKey, ignoreMouseClicks, pauseWhenEnabled, showWhenPaused, canClickInCutscene,
              enabledOnStart, actionListOnTurnOn, actionListOnTurnOff, updateWhenFadeOut, hideDuringSaveScreenshots,
              autoSelectFirstVisibleElement, firstSelectedElement);
    PW_FIELDS(type, speechMenuType, speechMenuLimit, limitToCharacters, forceSubtitles, moveWithCharacter,
              oneMenuPerSpeech, speechProximityLimit, speechProximityDistance);
    PW_FIELDS(type, transitionType, panDirection, panMovement, timeCurve, panDistance, fadeSpeed, zoomAnchor,
              zoomElements, elements);
    type.About("title", "the name by which actions and playtest find it")
        .About(
            "appearType",
            "when it shows: Manual (by actions), DuringGameplay, OnInputKey, WhenSpeechPlays, DuringConversation, ...")
        .About("toggleKey", "the input binding that opens and closes it, with OnInputKey")
        .About("pauseWhenEnabled", "the game is paused while it is on")
        .About("sizeType", "Automatic fits its elements; AbsolutePixels uses manualSize")
        .About("positionType", "Centred, Aligned (by alignment) or Manual (manualPosition, in parts of the screen)")
        .About("backgroundTexture", "the picture behind it")
        .About("ignoreMouseClicks", "taps pass through it")
        .About("transitionType", "how it comes and goes: None, Fade, ...")
        .About("fadeSpeed", "seconds of its transition; a pause menu keeps the game paused until it ends")
        .About("elements", "what it holds: buttons, labels, inventory boxes, lists and more");
    type.About("id", "its identifier among the menus")
        .About("isLocked", "it never turns on until unlocked")
        .About("menuSource",
               "whether the framework draws it, or it is an engine canvas from a template or in the scene")
        .About("canvas", "the canvas template, with EngineUiPrefab")
        .About("canvasID", "the constant identifier of the canvas in the scene, with EngineUiInScene")
        .About("rectTransformID", "the constant identifier of the canvas's child that bounds it")
        .About("uiTransitionType",
               "how a canvas menu comes and goes: at once, by fading its canvas group, or by its animation")
        .About("uiPositionType",
               "where a canvas menu goes: where placed, following the cursor, at the cursor, on the hotspot, or above "
               "the speaker or the player")
        .About("deleteUIWhenTurnOff", "a canvas made from a template is removed when the menu turns off")
        .About("manualSize", "its size with AbsolutePixels: percent of the playable area, or pixels")
        .About("autoSizeEveryFrame", "an automatic size is worked out again every frame")
        .About("manualPosition",
               "its place with Manual, in percent of the screen; for a menu that follows something, 50 is no offset")
        .About("alignment", "which side or corner it keeps to with Aligned")
        .About("positionSmoothing", "a canvas menu that follows something glides to its place")
        .About("fitWithinScreen", "it is kept inside the screen")
        .About("orientation", "whether its elements run across or down")
        .About("spacing", "the space between its elements, in percent of the playable width")
        .About("showWhenPaused", "it stays on while the game is paused")
        .About("canClickInCutscene", "it takes taps during cutscenes")
        .About("enabledOnStart", "it is on when the game starts")
        .About("actionListOnTurnOn", "a list file run each time it turns on")
        .About("actionListOnTurnOff", "a list file run each time it turns off")
        .About("updateWhenFadeOut", "its elements keep updating while it fades out")
        .About("hideDuringSaveScreenshots", "it is hidden while a save takes its picture")
        .About("autoSelectFirstVisibleElement",
               "for controllers, its first visible element is selected when it turns on")
        .About("firstSelectedElement", "the element selected first when it turns on, by title")
        .About("speechMenuType", "which speech it shows for: all, characters, narration, or the characters named")
        .About("speechMenuLimit", "whether it shows for all lines, blocking ones only, or background ones only")
        .About("limitToCharacters", "the names of the characters it shows for, separated by ;")
        .About("forceSubtitles", "it shows even when the options turn subtitles off")
        .About("moveWithCharacter", "it follows the speaker as they move")
        .About("oneMenuPerSpeech", "each line being spoken gets a copy of it")
        .About("speechProximityLimit", "whether it shows only for speakers near the player or the camera")
        .About("speechProximityDistance", "how near the speaker must be, in scene units")
        .About("panDirection", "the way it slides in, with the transition Pan or FadeAndPan")
        .About("panMovement", "the curve of the slide")
        .About("timeCurve", "the slide's curve, with CustomCurve")
        .About("panDistance", "how far it slides, as a part of the playable area")
        .About("zoomAnchor", "the point it zooms from, with Zoom")
        .About("zoomElements", "its elements zoom with it");
}

void Menu::Declare(const std::vector<int>& idArray) {
    id = SmallestUnusedID(idArray);
    // The title counts from one while identifiers count from zero, so identifier 2 gives "Menu 3".
    title = fmt::format("Menu {}", id + 1);
}

void Menu::Copy(const Menu& source) {
    host::DeepCopy(source, *this);
    // These values describe the source at the moment of copying, not the new menu, so they start
    // afresh.
    transitionProgress = 0;
    selected_element = nullptr;
    selected_slot = 0;
    visibleElements.clear();
    // Null entries have to go before the loop below, which uses each element without checking it.
    if (std::erase(elements, nullptr) > 0) PWDebug::LogWarning("Null element found", this);

    // Each element is shown only the identifiers of the elements before it. Its own joins the list
    // after UpdateID has settled it; added earlier, it would seem to be taken already.
    std::vector<int> usedIDs;
    for (const auto& element : elements) {
        element->UpdateID(usedIDs);
        usedIDs.push_back(element->ID);
        element->AfterCopy();
    }
    // This keeps an answer that depends on the copied fields, so it has to follow the deep copy.
    // Changing the position type or menu source later does not update it.
    canDoSmoothing = CanDoSmoothing(false);
}

// Goes on to load the canvas, lay out and initialise, steps that DuplicateInGame leaves out.
void Menu::CreateDuplicate(const Menu& source) {
    Copy(source);
    LoadEngineUI(true);
    Recalculate();
    Initalise();
}

void Menu::DuplicateInGame(const Menu& other) {
    Copy(other);
    // Set after the copy, which could otherwise bring over the source's own value.
    isDuplicate = true;
}

// Puts the menu in its off state with the transition at its start. The last two calls work from
// the values set above them, so they need to stay at the end.
void Menu::Initalise() {
    transitionProgress = 0;
    HideCanvas();
    TurnOff(false);
    if (transitionType == MenuTransition::Zoom) zoomAmount = 0;
    for (const auto& element : elements) element->Initialise(*this);
    SetAnimState();
    UpdateTransition();
}

bool Menu::IsClickable() const {
    if (ignoreMouseClicks) return false;
    // Outside a cutscene the game state does not matter; during one, the menu must allow clicks in
    // cutscenes.
    return CanClickInCutscenes() || menu_support::CurrentGameState() != GameState::Cutscene;
}

// The tests run from the most specific state to general gameplay, and their order matters because
// several return at once. A menu that ignores clicks is refused keys as well.
bool Menu::CanCurrentlyKeyboardControl(GameState gameState) const {
    if (ignoreMouseClicks) return false;
    // A touch screen rules out only menus that the framework draws; canvas menus go on to the
    // tests below.
    if (!IsEngineUI() && KickStarter::settingsManager()->inputMethod == InputMethod::TouchScreen) return false;

    const auto manager = KickStarter::menuManager();
    if (!manager) return false;
    // A blocking menu follows the pause setting in whatever state the game is, even a cutscene,
    // because this comes before the cutscene test. With that setting off, the later tests still
    // get their turn.
    if ((gameState == GameState::Paused || IsBlocking()) && manager->keyboardControlWhenPaused) return true;
    // Cutscenes are settled here and never reach the gameplay test at the end.
    if (gameState == GameState::Cutscene) return CanClickInCutscenes() && manager->keyboardControlWhenCutscene;
    // A menu of another appear type, or one with this setting off, can still pass the gameplay
    // test below when gameplay is allowed during conversations.
    if (gameState == GameState::DialogOptions && appearType == AppearType::DuringConversation &&
        manager->keyboardControlWhenDialogOptions) {
        return true;
    }
    const auto input = KickStarter::playerInput();
    // A menu set to pause the game is refused here and can get keys only through the tests above.
    return input && input->CanKeyboardControlMenusDuringGameplay() && IsInGameplay(gameState) && CanPause() &&
           !pauseWhenEnabled;
}

// Tells only whether the appear type lends itself to pausing, not whether the menu does pause.
// Callers here and in ActiveSlotFinder therefore check pauseWhenEnabled beside it.
bool Menu::CanPause() const {
    return IsManualControlled() || IsOneOf(appearType, {AppearType::MouseOver, AppearType::OnInteraction});
}

bool Menu::ShowClickInCutscenesOption() const {
    return IsOneOf(appearType, {AppearType::Manual, AppearType::DuringConversation, AppearType::WhenSpeechPlays,
                                AppearType::DuringCutscene, AppearType::ExceptWhenPaused});
}

// CanPause and ShouldTurnOffWhenLoading both build on this list, so a type added here changes
// their answers too.
bool Menu::IsManualControlled() const {
    return IsOneOf(appearType,
                   {AppearType::Manual, AppearType::OnInputKey, AppearType::OnContainer, AppearType::OnViewDocument});
}

// When gameplay is allowed during conversations, dialogue options count as gameplay.
// ActiveSlotFinder then takes its gameplay branch and does not consult the keyboard setting for
// dialogue options.
bool Menu::IsInGameplay(GameState gameState) {
    return gameState == GameState::Normal ||
           (gameState == GameState::DialogOptions && KickStarter::settingsManager()->allowGameplayDuringConversations);
}

// With forGUI the menu's own positionSmoothing switch is left out, so the answer is whether
// smoothing could apply at all. Without it, the switch must be on too. Either way, only a canvas
// made from a template that follows something qualifies; one placed once at the cursor does not.
bool Menu::CanDoSmoothing(bool forGUI) const {
    if (IsBlocking() || (!forGUI && !positionSmoothing) || menuSource != MenuSource::EngineUiPrefab) return false;
    return uiPositionType == UIPositionType::FollowCursor || uiPositionType == UIPositionType::AboveSpeakingCharacter ||
           uiPositionType == UIPositionType::AbovePlayer;
}

bool Menu::GetsDuplicated() const {
    // A canvas in the scene is a single object, so it cannot give each spoken line a copy of its
    // own.
    return menuSource != MenuSource::EngineUiInScene && oneMenuPerSpeech && appearType == AppearType::WhenSpeechPlays;
}

// Both conditions are needed: a menu opened by hand that holds no list of saves gives false, and
// so does one with such a list that appears by itself.
bool Menu::ShouldTurnOffWhenLoading() const { return IsManualControlled() && HoldsKind<MenuSavesList>(); }

std::shared_ptr<MenuElement> Menu::GetElementWithName(std::string_view elementName) const {
    return FindRecord(elements, &MenuElement::title, elementName);
}

// The first match in the order of the elements wins, and null means that none refers to the
// object.
std::shared_ptr<MenuElement> Menu::GetElementWithGameObject(const host::Object* object) const {
    const auto found =
        std::ranges::find_if(elements, [&](const auto& element) { return element->ReferencesObjectOrID(object, 0); });
    return found == elements.end() ? nullptr : *found;
}

std::shared_ptr<MenuElement> Menu::GetFirstVisibleElement() const {
    // The visibility method takes the place of a field in the search, so this finds the first
    // element for which it returns true.
    return FindRecord(elements, &MenuElement::IsVisible, true);
}

bool Menu::Holds(const MenuElement* element) const { return IndexOfRecord(elements, element) >= 0; }

// Both targets are replaced together, so passing null for one clears it. The MatchInteractions
// methods use this to keep the menu from being for a hotspot and a stack at once.
void Menu::SetHotspot(Hotspot* hotspot, std::shared_ptr<InvInstance> invInstance) {
    forHotspot = hotspot;
    forInvInstance = std::move(invInstance);
}

void Menu::SetSpeech(std::shared_ptr<Speech> newSpeech) {
    speech = std::move(newSpeech);
    // The elements are given the member, because newSpeech has been moved from and is empty by
    // now.
    for (const auto& element : elements) element->SetSpeech(speech);
}

void Menu::ClearSpeechText() {
    for (const auto& element : elements) element->ClearSpeech();
}

// The inventory boxes and the layout are brought up to date even when the icons are not filtered.
void Menu::MatchInteractions(Hotspot& hotspot, bool includeInventory) {
    SetHotspot(&hotspot, nullptr);
    if (HidesUnusedIcons()) {
        for (const auto& icon : ElementsOfKind<MenuInteraction>()) icon->MatchInteractions(hotspot.useButtons);
    }
    MatchInventoryBoxes(includeInventory);
}

void Menu::MatchInteractions(InvInstance& invInstance, bool includeInventory) {
    // The menu holds the stack through a shared pointer, so the reference has to be turned into
    // one first.
    SetHotspot(nullptr, host::Share(&invInstance));
    if (HidesUnusedIcons()) {
        for (const auto& icon : ElementsOfKind<MenuInteraction>()) icon->MatchInteractions(invInstance);
    }
    MatchInventoryBoxes(includeInventory);
}

void Menu::MatchInventoryBoxes(bool includeInventory) {
    for (const auto& box : ElementsOfKind<MenuInventoryBox>()) {
        // The size comes first because numSlots is read straight after it. A box left with 0 slots
        // is hidden even when the inventory is included.
        box->RecalculateSize(menuSource);
        box->SetIsVisible(includeInventory && box->numSlots != 0);
    }
    // Twice, because where the elements lie and how large the menu is depend on each other.
    Recalculate();
    Recalculate();
}

// Unlike MatchInteractions, this neither records a hotspot nor calls Recalculate itself, and the
// same goes for MatchUseInteraction and HideInteractions.
void Menu::MatchLookInteraction() {
    for (const auto& icon : ElementsOfKind<MenuInteraction>()) {
        icon->MatchInteraction(KickStarter::cursorManager()->lookCursor_ID);
    }
}

void Menu::MatchUseInteraction(const Button& button) {
    for (const auto& icon : ElementsOfKind<MenuInteraction>()) icon->MatchUseInteraction(button);
}

void Menu::HideInteractions() {
    for (const auto& icon : ElementsOfKind<MenuInteraction>()) {
        icon->SetIsVisible(false);
        // Both flags are cleared, so showing an icon again is not enough to make it respond:
        // ActiveSlotFinder::IsInteractive also requires isClickable.
        icon->isClickable = false;
    }
}

void Menu::RefreshDialogueOptions() {
    // A menu that is off, or that has no dialogue list, is skipped, which spares it a new layout.
    if (!IsOff() && HoldsKind<MenuDialogList>()) Recalculate();
}

}  // namespace PW
