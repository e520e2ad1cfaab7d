/*
 * Carries out the work of the four host callbacks: the frame, the late frame, the physics step and
 * the drawing pass. Each begins with CanRun and then looks at loading: the frame and the drawing
 * pass take a reduced path during any load, whereas the late frame and physics stop only in a
 * loading scene. After that the system switches are tested one at a time and the settings pick the
 * branches. Order matters, since the steps share the state of one frame: input is read before the
 * steps that use it, and a change of game state is announced at the end of the late frame.
 */
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "cameras/parallax_2d.h"
#include "characters/char.h"
#include "characters/player.h"
#include "characters/player_movement.h"
#include "characters/sorting_map.h"
#include "core/cursor_manager.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "core/status_box.h"
#include "interaction/arrow_prompt.h"
#include "interaction/highlight.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "interaction/player_qte.h"
#include "interaction/pw_trigger.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "scene_objects/drag_base.h"
#include "scene_objects/limit_visibility.h"
#include "speech_sound/dialog.h"
#include "speech_sound/sound.h"

namespace PW {
namespace {

// Missing settings count as not being in a loading scene.
bool IsInLoadingScene() {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->IsInLoadingScene();
}

// Covers both a loading scene and a load that runs behind an ordinary scene. In a loading scene
// the scene changer is not asked.
bool IsLoading() { return IsInLoadingScene() || KickStarter::sceneChanger()->IsLoading(); }

// With software rendering the player cursor is drawn here. Otherwise just the count of the
// selected item is drawn, and nothing without a selection.
void DrawCursor() {
    if (KickStarter::cursorManager()->cursorRendering == CursorRendering::Software) {
        if (const auto cursor = KickStarter::playerCursor()) cursor->DrawCursor();
    } else if (const auto inventory = KickStarter::runtimeInventory(); inventory->HasSelection()) {
        inventory->DrawSelectedInventoryCount();
    }
}

}  // namespace

// The code behind this gate dereferences most managers untested, so each callback must ask it
// first.
bool StateHandler::CanRun() const { return !isPWDisabled && activeKickStarter; }

// The cast is made only while playerIsOff is set: a Player gives non-null and is left out, any
// other character gives null and is updated.
bool StateHandler::IsUpdated(const Char& character) const {
    return !playerIsOff || !dynamic_cast<const Player*>(&character);
}

// Every frame

void StateHandler::OnFrame() {
    if (!CanRun()) return;
    if (IsLoading()) {
        // During a load nothing but the loading menus moves on; the return keeps input,
        // interaction and the registered objects still.
        if (!menuIsOff) KickStarter::playerMenus()->UpdateLoadingMenus();
        return;
    }
    const SettingsManager& settings = *KickStarter::settingsManager();

    if (!inputIsOff) UpdateInput();
    // Dialogue and the interaction label have no switch, so they go on even with input, cursor and
    // menus off.
    KickStarter::dialog()->_Update();
    KickStarter::playerInteraction()->UpdateInteractionLabel();
    if (!cursorIsOff) UpdateCursor(settings);
    if (!menuIsOff) UpdateMenuInput(settings);
    if (!interactionIsOff) UpdateInteraction(settings);
    if (!triggerIsOff) {
        for (PW_Trigger* trigger : triggers) trigger->_Update();
    }
    // Comes after interaction and triggers, so the menus can show what those changed in this
    // frame.
    if (!menuIsOff) KickStarter::playerMenus()->UpdateAllMenus();
    for (DragBase* draggable : dragBases) draggable->UpdateMovement();
    // The state is derived at this point, so a change made by an earlier step of the same frame
    // already decides whether the player moves.
    if (!movementIsOff && settings.movementMethod != MovementMethod::None && IsInGameplay()) {
        KickStarter::playerMovement()->UpdatePlayerMovement();
    }
    if (!interactionIsOff) KickStarter::playerInteraction()->UpdateInventory();
    UpdateSceneObjects();
}

void StateHandler::UpdateInput() {
    const auto input = KickStarter::playerInput();
    if (!input) return;
    if (gameState() == GameState::DialogOptions) input->DetectConversationInputs();
    input->UpdateInput();
    input->UpdateDirectInput(IsInGameplay());
    // Asks for the state again because the input calls above may have changed it. Paused blocks
    // UpdateQTE unless IsLeavingPause agrees; every other state lets it through.
    if (gameState() != GameState::Paused || IsLeavingPause()) {
        const auto menus = KickStarter::playerMenus();
        KickStarter::playerQTE()->UpdateQTE(menus && menus->IsPauseKeyHeld());
    }
}

bool StateHandler::IsLeavingPause() const {
    // The player has left a pause menu that is still fading out: what is pressed now is meant for the game.
    const auto menus = KickStarter::playerMenus();
    // Missing menus give false, and a scripted pause outweighs a fading menu. The result can also
    // be true when nothing is paused, so the caller tests the state first.
    return !inScriptedPause && menus && !menus->ArePauseMenusStaying();
}

void StateHandler::UpdateCursor(const SettingsManager& settings) {
    if (const auto cursor = KickStarter::playerCursor()) cursor->UpdateCursor();

    const bool hidesUnhandled = settings.interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot &&
                                settings.hideUnhandledHotspots;
    const bool showsIcons = settings.hotspotIconDisplay != HotspotIconDisplay::Never;
    const bool sortsByDistance =
        settings.hotspotDetection == HotspotDetection::PlayerVicinity && settings.placeDistantHotspotsOnSeparateLayer;
    // Skips the walk over the hotspots when none of the three features needs it.
    if (!hidesUnhandled && !showsIcons && !sortsByDistance) return;

    const auto player = KickStarter::player();
    for (Hotspot* hotspot : hotspots) {
        // A false result ends this hotspot's turn: neither its icon nor its proximity is updated.
        if (hidesUnhandled && !hotspot->UpdateUnhandledVisibility()) continue;
        if (showsIcons) {
            hotspot->UpdateIcon();
            // World-space icons are drawn during the update, with true; screen-space ones wait for
            // DrawIcons in the drawing pass, which passes false.
            if (settings.hotspotDrawing == ScreenWorld::WorldSpace) hotspot->DrawHotspotIcon(true);
        }
        if (sortsByDistance && player) hotspot->UpdateProximity(player->hotspotDetector);
    }
}

void StateHandler::UpdateMenuInput(const SettingsManager& settings) {
    const auto menus = KickStarter::playerMenus();
    menus->CheckForInput();
    // A finger arrives and presses in one frame, so the menus must see where it is before the scene does.
    const auto input = KickStarter::playerInput();
    if (settings.inputMethod == InputMethod::TouchScreen && input && input->GetMouseState(true) != MouseState::Normal) {
        // This is an extra update. OnFrame still runs the usual one after interaction and
        // triggers.
        menus->UpdateAllMenus();
    }
}

void StateHandler::UpdateInteraction(const SettingsManager& settings) {
    KickStarter::playerInteraction()->UpdateInteraction();
    for (Highlight* highlight : highlights) highlight->_Update();

    // Outside gameplay the call is still made, with false, so the hotspots learn that gameplay has
    // stopped. The state is derived once for the whole loop.
    if (settings.hotspotDetection == HotspotDetection::MouseOver && settings.scaleHighlightWithMouseProximity) {
        const bool isInGameplay = IsInGameplay();
        for (Hotspot* hotspot : hotspots) hotspot->SetProximity(isInGameplay);
    }
}

void StateHandler::UpdateSceneObjects() {
    for (LimitVisibility* limit : limitVisibilitys) limit->_Update();
    for (Sound* sound : sounds) sound->_Update();
    for (Char* character : characters) {
        if (IsUpdated(*character)) character->_Update();
    }
    // This return works because the cameras come last. A step added below it would stop along with
    // them.
    if (cameraIsOff) return;
    for (_Camera* camera : cameras) camera->_Update();
}

// After every frame

void StateHandler::OnLateFrame() {
    // Only a loading scene stops this. While a load runs behind an ordinary scene, characters and
    // camera keep their late updates although OnFrame returned early.
    if (!CanRun() || IsInLoadingScene()) return;

    for (Char* character : characters) {
        if (IsUpdated(*character)) character->_LateUpdate();
    }
    // Runs between the characters and the parallax layers, so each step can use what the one
    // before it settled in this frame.
    if (const auto camera = KickStarter::mainCamera(); camera && !cameraIsOff) camera->_LateUpdate();
    for (Parallax2D* layer : parallax2Ds) layer->UpdateOffset();
    for (SortingMap* map : sortingMaps) map->UpdateSimilarFollowers();
    KickStarter::dialog()->_LateUpdate();
    AnnounceGameState();
}

// Compares the state once per late frame, so a state that comes and goes between two calls is not
// announced. From Normal to Paused, the event gets (Normal, Paused) once, and later frames in
// Paused stay silent.
void StateHandler::AnnounceGameState() {
    const GameState state = gameState();
    if (state == previousUpdateState) return;
    EventManager::Call_OnChangeGameState(previousUpdateState, state);
    // Stored after the event, which needs the old value. If a listener changes the state, the next
    // late frame announces that.
    previousUpdateState = state;
}

// At each physics step

void StateHandler::OnPhysicsStep() {
    if (!CanRun() || IsInLoadingScene()) return;

    for (Char* character : characters) {
        if (IsUpdated(*character)) character->_FixedUpdate();
    }
    for (DragBase* draggable : dragBases) draggable->_FixedUpdate();
    if (const auto input = KickStarter::playerInput()) input->_FixedUpdate();
}

// The drawing pass

void StateHandler::OnDraw() {
    if (!CanRun()) return;
    // Checked before the switches, so a load replaces the whole normal drawing order.
    if (IsLoading()) return DrawWhileLoading(IsInLoadingScene());

    // Keeps the hotspot and grab icons out of save screenshots.
    if (!cursorIsOff && !KickStarter::saveSystem()->IsTakingSaveScreenshot())
        DrawIcons(*KickStarter::settingsManager());
    if (!inputIsOff) DrawInput();
    if (!menuIsOff) KickStarter::playerMenus()->DrawMenus();
    if (!cursorIsOff) DrawCursor();
    // The fade and borders follow the menus and cursor, so they can cover them; the debug window
    // comes after everything.
    if (const auto camera = KickStarter::mainCamera(); camera && !cameraIsOff) {
        camera->DrawCameraFade();
        camera->DrawBorders();
    }
    StatusBox::DrawDebugWindow();
}

// A loading scene gets its loading menus and no fade. During a load behind an ordinary scene the
// fade is drawn before the menus, the reverse of OnDraw, so the menus can stay visible over it.
void StateHandler::DrawWhileLoading(bool isLoadingScene) {
    // Turning a switched-off camera into null lets one test cover both the fade and the borders.
    const auto camera = cameraIsOff ? nullptr : KickStarter::mainCamera();
    if (camera && !isLoadingScene) camera->DrawCameraFade();
    if (!menuIsOff && isLoadingScene) KickStarter::playerMenus()->DrawLoadingMenus();
    if (!menuIsOff && !isLoadingScene) KickStarter::playerMenus()->DrawMenus();
    if (camera) camera->DrawBorders();
    StatusBox::DrawDebugWindow();
}

void StateHandler::DrawIcons(const SettingsManager& settings) {
    if (settings.hotspotIconDisplay != HotspotIconDisplay::Never &&
        settings.hotspotDrawing == ScreenWorld::ScreenSpace) {
        for (Hotspot* hotspot : hotspots) hotspot->DrawHotspotIcon(false);
    }
    // The cheap empty test goes first, which spares deriving the game state when there is nothing
    // to drag.
    if (dragBases.IsEmpty() || !IsInGameplay()) return;
    for (DragBase* draggable : dragBases) draggable->DrawGrabIcon();
}

void StateHandler::DrawInput() {
    if (const auto input = KickStarter::playerInput()) {
        if (gameState() == GameState::DialogOptions) input->DetectConversationNumerics();
        input->DrawDragLine();
    }
    // Outside the test above, so the prompts are drawn even without a player input.
    for (ArrowPrompt* prompt : arrowPrompts) prompt->DrawArrows();
}

}  // namespace PW
