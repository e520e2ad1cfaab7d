/*
 * Decides, menu by menu, whether a menu should be on now. ApplyAppearRule picks one rule by the
 * menu's appearType; the rule weighs the game state and whatever else concerns it, then turns the
 * menu on or off or leaves it alone. Along the way the rules note in `found_` when the pointer is
 * over a menu, for later use by the getters. OnInteraction menus are closed here but not opened,
 * since their rule returns at once for a menu that is not enabled.
 */
#include "actionlists/action_list_manager.h"
#include "characters/player.h"
#include "core/state_handler.h"
#include "interaction/detect_hotspots.h"
#include "interaction/hotspot.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu_support.h"
#include "persistence/options.h"
#include "persistence/scene_changer.h"
#include "speech_sound/dialog.h"
#include "speech_sound/speech.h"
#include "speech_sound/speech_manager.h"

namespace PW {
namespace {

using menu_support::ActiveHotspot;
using menu_support::HoverInstance;
using menu_support::SelectedInstance;

// The rules come here on pass after pass, also when the menu already stands as wanted, so TurnOn
// and TurnOff must put up with repeated calls.
void SetOn(Menu& menu, bool on) {
    if (on) {
        menu.TurnOn();
    } else {
        menu.TurnOff();
    }
}

/// Nothing is left to fade out behind a pause menu.
void Dismiss(Menu& menu, GameState gameState) {
    if (gameState == GameState::Paused) {
        menu.ForceOff(false);
    } else {
        menu.TurnOff();
    }
}

bool IsPointerInside(const Menu& menu) { return menu.IsPointInside(menu_support::InvertedPointer()); }

bool IsGameplayBlocked() { return KickStarter::actionListManager()->IsGameplayBlocked(); }

bool IsLoading() {
    return KickStarter::sceneChanger()->IsLoading() || KickStarter::settingsManager()->IsInLoadingScene();
}

// Gives false, and so leaves the menu open, when there is nothing to judge by: another detection
// mode, the setting off, no target hotspot, no player or no detector.
bool HasLeftVicinity(const Menu& menu) {
    const auto settings = KickStarter::settingsManager();
    if (settings->hotspotDetection != HotspotDetection::PlayerVicinity) return false;
    if (!settings->closeInteractionMenusIfPlayerLeavesVicinity || !menu.TargetHotspot()) return false;
    const auto player = KickStarter::player();
    return player && player->hotspotDetector && !player->hotspotDetector->IsHotspotInTrigger(menu.TargetHotspot());
}

/// Opened for an item of an inventory that pauses the game.
bool BelongsToPause(const Menu& menu, GameState gameState) {
    // An item target alone is not enough. A menu opened for an item during play and then overtaken
    // by a pause was not turned on in Paused, so ApplyInteractionRule can still dismiss it.
    return gameState == GameState::Paused && menu_support::TargetInstanceOf(&menu) &&
           menu.GetGameStateWhenTurnedOn() == GameState::Paused;
}

}  // namespace

void PlayerMenus::ApplyAppearRule(Menu& menu, GameState gameState) {
    const bool isPaused = gameState == GameState::Paused;
    switch (menu.appearType) {
        case AppearType::Manual:
            if (menu.IsVisible() && !menu.isLocked) Mark(menu);
            return;
        case AppearType::MouseOver: return ApplyMouseOverRule(menu, gameState);
        case AppearType::DuringConversation: return ApplyConversationRule(menu, gameState);
        case AppearType::OnInputKey: return ApplyInputKeyRule(menu, gameState);
        case AppearType::OnInteraction: return ApplyInteractionRule(menu, gameState);
        case AppearType::OnHotspot: return ApplyHotspotRule(menu, gameState);
        case AppearType::WhenSpeechPlays: return ApplySpeechRule(menu, gameState);
        case AppearType::WhileLoading: return SetOn(menu, IsLoading());
        case AppearType::WhileInventorySelected: return SetOn(menu, SelectedInstance() != nullptr);
        case AppearType::OnContainer:
            // During a pause just a blocking menu may show the container. Documents below are
            // laxer outside a pause, where they show in any state, cutscenes included.
            return ApplyViewerRule(menu, KickStarter::playerInput()->activeContainer &&
                                             (Menu::IsInGameplay(gameState) || (isPaused && menu.IsBlocking())));
        case AppearType::OnViewDocument:
            return ApplyViewerRule(
                menu, KickStarter::runtimeDocuments()->ActiveDocument() && (!isPaused || menu.IsBlocking()));
        case AppearType::DuringGameplay:
        case AppearType::DuringGameplayAndConversations:
        case AppearType::DuringCutscene:
        case AppearType::ExceptWhenPaused: return ApplyGameStateRule(menu, gameState);
    }
}

void PlayerMenus::Mark(const Menu& menu) {
    // A menu that ignores clicks does not count as being under the pointer, except a
    // DuringCutscene menu, which counts all the same.
    const bool takesPointer = !menu.ignoreMouseClicks || menu.appearType == AppearType::DuringCutscene;
    if (takesPointer && IsPointerInside(menu)) found_.mouseOverMenu = true;
}

void PlayerMenus::ApplyGameStateRule(Menu& menu, GameState gameState) {
    const bool isPaused = gameState == GameState::Paused;
    const bool isChoosing = gameState == GameState::DialogOptions;
    // This start value is the whole rule for ExceptWhenPaused; the three other types replace it.
    bool belongs = !isPaused;
    if (menu.appearType == AppearType::DuringGameplay) belongs = Menu::IsInGameplay(gameState);
    if (menu.appearType == AppearType::DuringGameplayAndConversations)
        belongs = gameState == GameState::Normal || isChoosing;
    if (menu.appearType == AppearType::DuringCutscene) belongs = gameState == GameState::Cutscene;

    if (belongs && !menu.isLocked) {
        if (menu.IsOff()) menu.TurnOn();
        if (menu.IsOn()) Mark(menu);
        return;
    }

    // A cutscene that is only the walk to a hotspot leaves the menus as they are.
    bool leaves = isPaused;
    // There are three outcomes: on, off and untouched. A DuringGameplay menu that is on in
    // Cutscene stays up while gameplay is not blocked and cutscene mode is not enforced, because
    // `leaves` is then false; once either holds, it goes off. A locked menu also gets this far and
    // is turned off just under these conditions.
    if (menu.appearType == AppearType::DuringGameplay) {
        leaves |=
            isChoosing || (menu.IsOn() && (IsGameplayBlocked() || KickStarter::stateHandler()->EnforceCutsceneMode()));
    }
    if (menu.appearType == AppearType::DuringGameplayAndConversations) leaves |= menu.IsOn() && IsGameplayBlocked();
    if (menu.appearType == AppearType::DuringCutscene) leaves |= menu.IsOn() && !IsGameplayBlocked();
    if (leaves) menu.TurnOff();
}

void PlayerMenus::ApplyViewerRule(Menu& menu, bool hasSomethingToShow) {
    const bool shows = hasSomethingToShow && !menu.isLocked;
    // Comes before SetOn, so the finding is about the menu as the pass met it, not as the rule
    // leaves it.
    if (shows && menu.IsVisible()) Mark(menu);
    SetOn(menu, shows);
}

void PlayerMenus::ApplyMouseOverRule(Menu& menu, GameState gameState) {
    // A menu that pauses the game must be allowed during a pause, or it would undo itself: it
    // opens in Normal, the next pass sees Paused, and without the second half mayOpen would be
    // false and the menu would turn off.
    const bool mayOpen = Menu::IsInGameplay(gameState) || (menu.pauseWhenEnabled && gameState == GameState::Paused);
    if (mayOpen && !menu.isLocked && KickStarter::playerInput()->GetDragState() != DragState::Moveable &&
        IsPointerInside(menu)) {
        if (menu.IsOff()) menu.TurnOn();
        Mark(menu);
    } else if (menu.pauseWhenEnabled) {
        // The pause may be this menu's own, so it is turned off the ordinary way; Dismiss would
        // see Paused and force it off.
        menu.TurnOff();
    } else {
        Dismiss(menu, gameState);
    }
}

void PlayerMenus::ApplyConversationRule(Menu& menu, GameState gameState) {
    if (menu.IsEnabled()) Mark(menu);
    if (gameState == GameState::DialogOptions && KickStarter::playerInput()->IsInConversation()) {
        menu.TurnOn();
    } else {
        Dismiss(menu, gameState);
    }
}

void PlayerMenus::ApplyInputKeyRule(Menu& menu, GameState gameState) {
    if (menu.IsEnabled()) Mark(menu);
    // A menu that has acted on a press must not get it again in the same frame, or a second update
    // would turn the menu on and straight off again.
    if (!TakePress(menu.toggleKey, menu)) return;
    if (!menu.IsEnabled() && gameState == GameState::Paused) {
        CrossFade(menu);
    } else {
        SetOn(menu, !menu.IsEnabled());
    }
}

void PlayerMenus::ApplyHotspotRule(Menu& menu, GameState gameState) {
    const auto hotspot = ActiveHotspot();
    if (hotspot && !menu.isLocked && !SelectedInstance() &&
        KickStarter::settingsManager()->interactionMethod == PW_InteractionMethod::ContextSensitive) {
        // All are hidden first and the matching ones brought back, or those for the last hotspot
        // would remain. Recalculate has to wait until the set is final, so that the layout fits
        // what is shown.
        menu.HideInteractions();
        if (const auto use = hotspot->HasContextUse() ? hotspot->GetFirstUseButton() : nullptr) {
            menu.MatchUseInteraction(*use);
        }
        if (hotspot->HasContextLook()) menu.MatchLookInteraction();
        menu.Recalculate();
    }

    const bool shows = !menu.isLocked && gameState != GameState::Cutscene && !GetHotspotLabel().empty();
    SetOn(menu, shows);
    if (shows && menu.IsEngineUI()) UpdateMenuPosition(menu, {});
}

void PlayerMenus::ApplySpeechRule(Menu& menu, GameState gameState) {
    if (gameState == GameState::Paused) {
        if (!menu.showWhenPaused) menu.TurnOff();
        return;
    }
    // A duplicated menu keeps to its own speech; any other follows the latest one for it. A null
    // speech fails the test below before it is dereferenced, and the menu goes off.
    const auto speech = menu.GetsDuplicated() ? menu.speech : menu_support::LatestSpeechFor(&menu);
    SetOn(menu, speech && speech->MenuCanShow(menu) && SubtitlesApply(menu, *speech));
}

bool PlayerMenus::SubtitlesApply(const Menu& menu, const Speech& speech) {
    const auto options = Options::optionsData();
    // Missing options count as subtitles on. The manager's setting reaches just the silent lines:
    // with showSubtitles false, its forceSubtitles true and the menu not forcing them, a line with
    // audio gives false and one without gives true.
    return menu.forceSubtitles || !options || options->showSubtitles ||
           (KickStarter::speechManager()->forceSubtitles && !speech.hasAudio);
}

void PlayerMenus::ApplyInteractionRule(Menu& menu, GameState gameState) {
    if (!menu.IsEnabled()) return;
    if (HasLeftVicinity(menu)) {
        menu.TurnOff();
        return;
    }
    if (!Menu::IsInGameplay(gameState) && !menu.pauseWhenEnabled && !BelongsToPause(menu, gameState)) {
        if (gameState == GameState::Paused || !ActiveHotspot()) Dismiss(menu, gameState);
        return;
    }

    const bool closesByClick = KickStarter::settingsManager()->CanClickOffInteractionMenu();
    const auto input = KickStarter::playerInput();
    if (closesByClick) interactionMenuPauses = menu.pauseWhenEnabled;
    if (!menu.ignoreMouseClicks && IsPointerInside(menu)) {
        found_.mouseOverInteractionMenu = true;
    } else if (!closesByClick) {
        if (ShouldCloseOnLeaving(menu)) menu.TurnOff();
    } else if (input->GetMouseState() == MouseState::SingleClick && ShouldCloseInteractionMenu()) {
        // Closing uses up the click, which could otherwise act again on something behind the menu.
        input->ResetMouseClick();
        menu.TurnOff();
    }
}

bool PlayerMenus::ShouldCloseOnLeaving(const Menu& menu) const {
    const auto settings = KickStarter::settingsManager();
    const bool choosesHotspotFirst = settings->interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction;
    const bool isOverNothing = !ActiveHotspot() && !HoverInstance();

    if (!menu.ignoreMouseClicks) {
        const CancelInteractions cancel = settings->cancelInteractions;
        if (isOverNothing && (!choosesHotspotFirst || cancel == CancelInteractions::CursorLeavesMenuOrHotspot))
            return true;
        if (choosesHotspotFirst && cancel == CancelInteractions::CursorLeavesMenu &&
            settings->SelectInteractionMethod() == SelectInteractions::ClickingMenu && !menu.IsFadingIn()) {
            // A menu that is being moved may not be under the pointer yet, so it is spared. One
            // still fading in does not get here and goes on to the tests below.
            return repositionMenu != &menu;
        }
    }
    if (isOverNothing) {
        return choosesHotspotFirst && settings->selectInteractions == SelectInteractions::CyclingMenuAndClickingHotspot;
    }
    if (settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot) return false;
    // Over a hotspot with nothing selected and no item hovered, both sides are null and equal, so
    // the menu stays. Hovering an item other than the selected one makes them differ and closes
    // it.
    return ActiveHotspot() && settings->inputMethod != InputMethod::TouchScreen &&
           SelectedInstance() != HoverInstance();
}

bool PlayerMenus::ShouldCloseInteractionMenu() {
    const auto settings = KickStarter::settingsManager();
    if (settings->inputMethod != InputMethod::TouchScreen) return true;
    const bool tappedSomething = HoverInstance() || KickStarter::playerInteraction()->IsMouseOverHotspot();
    // A tap on nothing closes the menu; a tap on a hotspot or an item does so just when the
    // setting allows it.
    return !tappedSomething || settings->closeInteractionMenuIfTapHotspot;
}

}  // namespace PW
