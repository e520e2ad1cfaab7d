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
}

void Menu::Declare(const std::vector<int>& idArray) {
    id = SmallestUnusedID(idArray);
    title = fmt::format("Menu {}", id + 1);
}

void Menu::Copy(const Menu& source) {
    host::DeepCopy(source, *this);
    transitionProgress = 0;
    selected_element = nullptr;
    selected_slot = 0;
    visibleElements.clear();
    if (std::erase(elements, nullptr) > 0) PWDebug::LogWarning("Null element found", this);

    std::vector<int> usedIDs;
    for (const auto& element : elements) {
        element->UpdateID(usedIDs);
        usedIDs.push_back(element->ID);
        element->AfterCopy();
    }
    canDoSmoothing = CanDoSmoothing(false);
}

void Menu::CreateDuplicate(const Menu& source) {
    Copy(source);
    LoadEngineUI(true);
    Recalculate();
    Initalise();
}

void Menu::DuplicateInGame(const Menu& other) {
    Copy(other);
    isDuplicate = true;
}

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
    return CanClickInCutscenes() || menu_support::CurrentGameState() != GameState::Cutscene;
}

bool Menu::CanCurrentlyKeyboardControl(GameState gameState) const {
    if (ignoreMouseClicks) return false;
    if (!IsEngineUI() && KickStarter::settingsManager()->inputMethod == InputMethod::TouchScreen) return false;

    const auto manager = KickStarter::menuManager();
    if (!manager) return false;
    if ((gameState == GameState::Paused || IsBlocking()) && manager->keyboardControlWhenPaused) return true;
    if (gameState == GameState::Cutscene) return CanClickInCutscenes() && manager->keyboardControlWhenCutscene;
    if (gameState == GameState::DialogOptions && appearType == AppearType::DuringConversation &&
        manager->keyboardControlWhenDialogOptions) {
        return true;
    }
    const auto input = KickStarter::playerInput();
    return input && input->CanKeyboardControlMenusDuringGameplay() && IsInGameplay(gameState) && CanPause() &&
           !pauseWhenEnabled;
}

bool Menu::CanPause() const {
    return IsManualControlled() || IsOneOf(appearType, {AppearType::MouseOver, AppearType::OnInteraction});
}

bool Menu::ShowClickInCutscenesOption() const {
    return IsOneOf(appearType, {AppearType::Manual, AppearType::DuringConversation, AppearType::WhenSpeechPlays,
                                AppearType::DuringCutscene, AppearType::ExceptWhenPaused});
}

bool Menu::IsManualControlled() const {
    return IsOneOf(appearType,
                   {AppearType::Manual, AppearType::OnInputKey, AppearType::OnContainer, AppearType::OnViewDocument});
}

bool Menu::IsInGameplay(GameState gameState) {
    return gameState == GameState::Normal ||
           (gameState == GameState::DialogOptions && KickStarter::settingsManager()->allowGameplayDuringConversations);
}

bool Menu::CanDoSmoothing(bool forGUI) const {
    if (IsBlocking() || (!forGUI && !positionSmoothing) || menuSource != MenuSource::EngineUiPrefab) return false;
    return uiPositionType == UIPositionType::FollowCursor || uiPositionType == UIPositionType::AboveSpeakingCharacter ||
           uiPositionType == UIPositionType::AbovePlayer;
}

bool Menu::GetsDuplicated() const {
    return menuSource != MenuSource::EngineUiInScene && oneMenuPerSpeech && appearType == AppearType::WhenSpeechPlays;
}

bool Menu::ShouldTurnOffWhenLoading() const { return IsManualControlled() && HoldsKind<MenuSavesList>(); }

std::shared_ptr<MenuElement> Menu::GetElementWithName(std::string_view elementName) const {
    return FindRecord(elements, &MenuElement::title, elementName);
}

std::shared_ptr<MenuElement> Menu::GetElementWithGameObject(const host::Object* object) const {
    const auto found =
        std::ranges::find_if(elements, [&](const auto& element) { return element->ReferencesObjectOrID(object, 0); });
    return found == elements.end() ? nullptr : *found;
}

std::shared_ptr<MenuElement> Menu::GetFirstVisibleElement() const {
    return FindRecord(elements, &MenuElement::IsVisible, true);
}

bool Menu::Holds(const MenuElement* element) const { return IndexOfRecord(elements, element) >= 0; }

void Menu::SetHotspot(Hotspot* hotspot, std::shared_ptr<InvInstance> invInstance) {
    forHotspot = hotspot;
    forInvInstance = std::move(invInstance);
}

void Menu::SetSpeech(std::shared_ptr<Speech> newSpeech) {
    speech = std::move(newSpeech);
    for (const auto& element : elements) element->SetSpeech(speech);
}

void Menu::ClearSpeechText() {
    for (const auto& element : elements) element->ClearSpeech();
}

void Menu::MatchInteractions(Hotspot& hotspot, bool includeInventory) {
    SetHotspot(&hotspot, nullptr);
    if (HidesUnusedIcons()) {
        for (const auto& icon : ElementsOfKind<MenuInteraction>()) icon->MatchInteractions(hotspot.useButtons);
    }
    MatchInventoryBoxes(includeInventory);
}

void Menu::MatchInteractions(InvInstance& invInstance, bool includeInventory) {
    SetHotspot(nullptr, host::Share(&invInstance));
    if (HidesUnusedIcons()) {
        for (const auto& icon : ElementsOfKind<MenuInteraction>()) icon->MatchInteractions(invInstance);
    }
    MatchInventoryBoxes(includeInventory);
}

void Menu::MatchInventoryBoxes(bool includeInventory) {
    for (const auto& box : ElementsOfKind<MenuInventoryBox>()) {
        box->RecalculateSize(menuSource);
        box->SetIsVisible(includeInventory && box->numSlots != 0);
    }
    // Twice, because where the elements lie and how large the menu is depend on each other.
    Recalculate();
    Recalculate();
}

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
        icon->isClickable = false;
    }
}

void Menu::RefreshDialogueOptions() {
    if (!IsOff() && HoldsKind<MenuDialogList>()) Recalculate();
}

}  // namespace PW
