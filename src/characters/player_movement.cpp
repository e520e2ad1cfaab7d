/*
 * Turns the user's input into movement of the active player, by tap, direct keys, drag or held
 * cursor. UpdatePlayerMovement runs the timers, applies the checks that can drop the frame's
 * input, then lets Control pick one handler by movement method. Tap handlers look for a navigation
 * mesh under or around the tap and pass each hit to ProcessHit, which settles the pace, gets the
 * route and starts the walk. The other handlers set the player's state, facing and move direction
 * themselves, usually ending its path first. ClickMarker animates the object that shows a tap and
 * removes it after its lifetime.
 */
#include "characters/player_movement.h"
#include "host/objects/fields.h"

#include <cmath>

#include "cameras/main_camera.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/input/input.h"
#include "host/objects/time.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/queries2d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/ui/event_system.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"
#include "persistence/scene_changer.h"

namespace PW {

namespace {

// Without a settings manager every layer counts as navigation mesh, so searches still run.
host::LayerMask NavMeshLayerMask() {
    const auto settings = KickStarter::settingsManager();
    return settings ? host::LayerMask::Named(settings->navMeshLayer) : host::LayerMask::All();
}

bool IsEngine2DNavigation() {
    const auto manager = KickStarter::navigationManager();
    return manager && manager->Is2D();
}

/// The direction in the world of a push on the screen, y up: along the camera in a side-on 3D scene,
/// along the ground's axes top-down, and up the screen in a 2D one.
host::Vec3 WorldDirectionOf(host::Vec2 push) {
    // These defaults serve the top-down case. The 2D case replaces only forward, since right is
    // the same there.
    host::Vec3 forward = host::Axis::forward, right = host::Axis::right;
    if (SceneSettings::IsEngine2D()) {
        forward = host::Axis::up;
    } else if (!SceneSettings::IsTopDown()) {
        forward = MainCamera::ForwardVector();
        right = MainCamera::RightVector();
    }
    // Only the direction of the push survives, not its strength: in 2D a push of (0.3, 0.4)
    // becomes (0.6, 0.8, 0). A zero push has no direction to give, so the callers deal with that
    // before they come here.
    return host::Normalized(forward * push.y + right * push.x);
}

/// The point of the world under a screen point: on the camera's plane when it is orthographic, else
/// as far from the camera as the player is.
host::Vec3 ScreenToWorld(const host::Camera& camera, host::Vec2 screenPosition) {
    // The depth is measured along the camera's view axis, not as straight distance. With the
    // camera at (0, 0, -10) looking along +z and the player at (5, 0, 2) it is 12, though the two
    // are 13 apart. The 10 serves a perspective camera while there is no player.
    float depth = camera.orthographic ? 0.f : 10.f;
    if (!camera.orthographic) {
        if (const auto player = KickStarter::player())
            depth =
                glm::dot(player->GetObject().Position() - camera.GetObject().Position(), camera.GetObject().Forward());
    }
    return camera.ScreenToWorldPoint({screenPosition, depth});
}

}  // namespace

// The frame

void PlayerMovement::UpdatePlayerMovement() {
    const auto player = KickStarter::player();
    const auto settings = KickStarter::settingsManager();
    const auto input = KickStarter::playerInput();
    // CountDownTimers, Control and the handlers below use the settings and the input without
    // testing them again, so this check has to stay ahead of them.
    if (!player || !settings || !input) return;

    // The timers run before the early returns below, so a press goes on counting as held even in
    // frames whose input is dropped.
    CountDownTimers();
    if (input->activeArrows) return;
    const MovementMethod method = settings->movementMethod;
    const bool pointerBased = method == MovementMethod::PointAndClick || method == MovementMethod::Drag ||
                              method == MovementMethod::StraightToCursor;
    // A pointer outside the screen gives no usable target for these three methods. Direct and
    // first-person control don't depend on it and carry on.
    if (pointerBased && !input->IsMouseOnScreen()) return;

    const auto menus = KickStarter::playerMenus();
    const auto stateHandler = KickStarter::stateHandler();
    if (settings->disableMovementWhenInterationMenusAreOpen && stateHandler && stateHandler->IsInGameplay() &&
        method != MovementMethod::PointAndClick &&
        settings->interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot && menus &&
        menus->IsInteractionMenuOn()) {
        // Halts the player rather than just skipping the frame, because a player already in motion
        // would otherwise keep its Move state behind the open menu. Point and click is left out of
        // this rule.
        player->Halt();
        return;
    }
    if (EngineUIBlocksClick()) return;

    const auto interaction = KickStarter::playerInteraction();
    // A click on empty space, away from menus and hotspots, gives up both the walk to a hotspot
    // and the current selection. This comes before Control, so the same click can then start a new
    // walk.
    if (input->GetMouseState() == MouseState::SingleClick && menus && !menus->IsInteractionMenuOn() &&
        !menus->IsMouseOverMenu() && interaction && !interaction->IsMouseOverHotspot()) {
        CancelWalkToHotspot();
        interaction->DeselectHotspot(false);
    }
    // Pressing a direction takes over from an automatic walk to a hotspot. Without this,
    // DirectControlPlayer would see IsMovingToHotspot still true on release and not slow the
    // player down.
    if (method != MovementMethod::PointAndClick && player->IsMovingToHotspot() && input->GetMoveKeys() != host::Vec2(0))
        CancelWalkToHotspot();

    Control(*player);
}

// Expects the caller to have checked the settings and the input. The hold time is refilled while
// the mouse is idle and runs down during a press, so with a separation of 0.3 seconds a press must
// last that long before MoveStraightToCursor treats it as a hold. With no separation, or with
// single taps off, it stays at 0 and a hold counts at once.
void PlayerMovement::CountDownTimers() {
    const auto settings = KickStarter::settingsManager();
    const auto input = KickStarter::playerInput();
    const float delta = host::Time::Delta();
    moveStraightToCursorUpdateTime = std::max(0.f, moveStraightToCursorUpdateTime - delta);
    if (settings->clickHoldSeparationStraight > 0 && settings->singleTapStraight) {
        if (input->GetMouseState() == MouseState::Normal) {
            moveStraightToCursorHoldTime = settings->clickHoldSeparationStraight;
        } else if (moveStraightToCursorHoldTime > 0) {
            moveStraightToCursorHoldTime = std::max(0.f, moveStraightToCursorHoldTime - delta);
        }
    } else {
        moveStraightToCursorHoldTime = 0;
    }
}

void PlayerMovement::CancelWalkToHotspot() {
    if (const auto interaction = KickStarter::playerInteraction()) interaction->StopMovingToHotspot();
}

// Runs exactly one handler for the frame. Touch dragging is tested before the locked path, so with
// drag-based touch input DirectControlPlayerPath isn't used.
void PlayerMovement::Control(Player& player) {
    const auto settings = KickStarter::settingsManager();
    const auto input = KickStarter::playerInput();
    const host::Vec2 moveKeys = input->GetMoveKeys();
    switch (settings->movementMethod) {
        case MovementMethod::PointAndClick: PointControlPlayer(player); break;
        case MovementMethod::Direct:
            if (settings->inputMethod == InputMethod::TouchScreen &&
                settings->directTouchScreen == DirectTouchScreen::DragBased) {
                DragPlayer(player, true);
            } else if (player.IsLockedToPath()) {
                DirectControlPlayerPath(player, moveKeys);
            } else {
                DirectControlPlayer(player, false, moveKeys);
            }
            break;
        case MovementMethod::FirstPerson: ControlInFirstPerson(player, moveKeys); break;
        case MovementMethod::Drag: DragPlayer(player, true); break;
        case MovementMethod::StraightToCursor: MoveStraightToCursor(player); break;
        case MovementMethod::None: break;
    }
    // Stored after the handler has run, so that DirectControlPlayer still sees the previous
    // frame's keys. Going from (1, 1) to (0, 1) is ignored for one frame; on the next the stored
    // value is (0, 1) too and the player turns.
    lastFrameMoveKeys = moveKeys;
}

bool PlayerMovement::EngineUIBlocksClick() const {
    const auto settings = KickStarter::settingsManager();
    if (!settings || !settings->engineUIClicksAlwaysBlocks) return false;
    // On a touch screen only the first touch counts, and only in the frame in which it begins, so
    // a finger that later slides over the canvas blocks nothing. The canvas is asked by finger
    // identifier, which is not the same thing as the touch's index.
    if (settings->inputMethod == InputMethod::TouchScreen) {
        const auto input = KickStarter::playerInput();
        return input && input->InputTouchCount() > 0 && input->InputTouchPhase(0) == host::TouchPhase::Began &&
               host::ui::EventSystem::IsFingerOverCanvas(host::Input::GetTouch(0).fingerId);
    }
    const MovementMethod method = settings->movementMethod;
    if (method == MovementMethod::PointAndClick || method == MovementMethod::StraightToCursor ||
        method == MovementMethod::Drag)
        return host::ui::EventSystem::IsPointerOverCanvas();
    return false;
}

// Point and click

bool PlayerMovement::TapMayMovePlayer() const {
    // Every condition must hold for a tap to count as a walk order. The last one also guarantees a
    // cursor object, which PointControlPlayer relies on when it uses the cursor untested.
    const auto input = KickStarter::playerInput();
    const auto menus = KickStarter::playerMenus();
    const auto interaction = KickStarter::playerInteraction();
    const auto player = KickStarter::player();
    const MouseState state = input->GetMouseState();
    if (state != MouseState::SingleClick && state != MouseState::DoubleClick) return false;
    if (!player || player->AllDirectionsLocked()) return false;
    if (menus && (menus->IsInteractionMenuOn() || menus->IsMouseOverMenu())) return false;
    if (interaction && interaction->IsMouseOverHotspot()) return false;
    // The press takes hold of it on the next frame.
    if (input->IsPointerOverGrabbable()) return false;
    return KickStarter::playerCursor() != nullptr;
}

void PlayerMovement::PointControlPlayer(Player& player) {
    const auto input = KickStarter::playerInput();
    const auto settings = KickStarter::settingsManager();
    const auto mainCamera = KickStarter::mainCamera();
    if (input->IsCursorLocked()) return;
    const host::Vec2 tap = input->GetMousePosition();
    if (mainCamera && !mainCamera->IsPointInCamera(tap)) return;

    if (!TapMayMovePlayer()) {
        // Frames without a usable tap come through here, so a player following a path must be left
        // alone. Only movement that has no path behind it is slowed to a stop.
        if (!player.GetPath() && player.charState == CharState::Move) player.StartDecelerating();
        return;
    }
    const auto cursor = KickStarter::playerCursor();
    // With an interaction cursor chosen, the tap is spent on that cursor and never becomes a walk.
    // In the mode that picks the interaction first, it may also reset the cursor.
    if (cursor->GetSelectedCursor() >= 0 && !cursor->IsInWalkMode()) {
        if (settings->interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot &&
            settings->autoCycleWhenInteract)
            cursor->ResetSelectedCursor();
        return;
    }
    const MouseState state = input->GetMouseState();
    if (settings->doubleClickMovement == DoubleClickMovement::RequiredToWalk && state == MouseState::SingleClick)
        return;
    if (input->GetDragState() == DragState::Moveable) return;
    const auto inventory = KickStarter::runtimeInventory();
    if (inventory && inventory->SelectedItem() && !settings->canMoveWhenActive &&
        settings->movementMethod == MovementMethod::PointAndClick && !settings->inventoryDisableLeft)
        return;

    // A double click asks for running only under this setting. ProcessHit can still overrule it
    // through the player's run lock or a short distance.
    const bool run =
        state == MouseState::DoubleClick && settings->doubleClickMovement == DoubleClickMovement::MakesPlayerRun;
    if (settings->interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction) {
        if (const auto menus = KickStarter::playerMenus()) menus->CloseInteractionMenus();
    }

    const bool isEngine2D = SceneSettings::IsEngine2D();
    // In 2D the radial setting goes straight to the closest point of the mesh. The searches below
    // are then reached only if there is no mesh, polygon or camera to work with.
    if (isEngine2D && settings->navMeshSearchDirection == NavMeshSearchDirection::RadiallyOutwardsFromCursor &&
        WalkToNearestPoint2D(tap, run))
        return;

    // The tapped point itself is tried first; the wider search is only for taps that miss the
    // mesh.
    if (isEngine2D ? SearchForNavMesh2D(tap, host::Vec2(0), run) : RaycastNavMesh(tap, run)) return;

    const float screenHeight = static_cast<float>(host::Screen::Height());
    // The range is a fraction of the screen height. The 3D search starts one pixel away from the
    // tap, so a range of one pixel or less would leave it nothing to try.
    if (settings->walkableClickRange > 0 && screenHeight * settings->walkableClickRange > 1) {
        if (isEngine2D) {
            SearchAroundTap2D(tap, run);
        } else {
            SearchAroundTap3D(tap, run);
        }
    }
}

// Considers only the first polygon of the scene's mesh. Once a nearest point is found it returns
// true whatever ProcessHit answers, which ends the caller's search.
bool PlayerMovement::WalkToNearestPoint2D(host::Vec2 tap, bool run) {
    const auto sceneSettings = KickStarter::sceneSettings();
    const auto camera = KickStarter::CameraMain();
    if (!sceneSettings || !sceneSettings->navMesh || !camera) return false;
    const auto& polygons = sceneSettings->navMesh->PolygonCollider2Ds();
    if (polygons.empty() || !polygons[0]) return false;

    host::Vec3 world = ScreenToWorld(*camera, tap);
    world.z = sceneSettings->navMesh->GetObject().Position().z;
    const host::Vec2 nearest = polygons[0]->ClosestPoint(host::Vec2(world));
    ProcessHit(host::Vec3(nearest, 0), &sceneSettings->navMesh->GetObject(), run);
    return true;
}

// Casts one full-length ray for each direction instead of stepping outwards, so the order of the
// list decides which hit wins, not the distance from the tap. When searching downwards, that
// direction goes first and is skipped in the second round.
void PlayerMovement::SearchAroundTap2D(host::Vec2 tap, bool run) {
    const auto settings = KickStarter::settingsManager();
    const std::array<host::Vec2, 8> radial{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    if (settings->navMeshSearchDirection == NavMeshSearchDirection::StraightDownFromCursor) {
        if (SearchForNavMesh2D(tap, {0, -1}, run)) return;
        for (const host::Vec2& direction : radial) {
            if (direction != host::Vec2(0, -1) && SearchForNavMesh2D(tap, direction, run)) return;
        }
        return;
    }
    for (const host::Vec2& direction : radial) {
        if (SearchForNavMesh2D(tap, direction, run)) return;
    }
}

// Steps outwards in hundredths of the screen height. With a height of 1000 and a range of 0.05 the
// limit is 50 and the step 10, so offsets of 1, 11, 21, 31 and 41 pixels are tried. The first
// accepted hit ends the search, so nearer rings win over farther ones.
void PlayerMovement::SearchAroundTap3D(host::Vec2 tap, bool run) {
    const auto settings = KickStarter::settingsManager();
    const float screenHeight = static_cast<float>(host::Screen::Height());
    const float limit = screenHeight * settings->walkableClickRange;
    const float step = screenHeight / 100;
    if (step <= 0) return;
    const bool radial = settings->navMeshSearchDirection == NavMeshSearchDirection::RadiallyOutwardsFromCursor;
    // Unless the search is radial, the whole column below the tap is tried before anything to the
    // side. The rings that follow therefore leave out straight down, which only the radial search
    // still has to add.
    if (!radial) {
        for (float i = 1; i < limit; i += step) {
            if (RaycastNavMesh({tap.x, tap.y - i}, run)) return;
        }
    }
    for (float i = 1; i < limit; i += step) {
        std::vector<host::Vec2> offsets{{0, i}};
        if (radial) offsets.push_back({0, -i});
        for (const host::Vec2& offset : {host::Vec2(-i, 0), host::Vec2(i, 0), host::Vec2(-i, -i), host::Vec2(i, -i),
                                         host::Vec2(-i, i), host::Vec2(i, i)})
            offsets.push_back(offset);
        for (const host::Vec2& offset : offsets) {
            if (RaycastNavMesh(tap + offset, run)) return;
        }
    }
}

bool PlayerMovement::SearchForNavMesh2D(host::Vec2 mousePosition, host::Vec2 direction, bool run) {
    const auto camera = KickStarter::CameraMain();
    const auto settings = KickStarter::settingsManager();
    if (!camera || !settings) return false;
    const host::Vec2 origin(ScreenToWorld(*camera, mousePosition));
    const auto hit = host::Queries2D::Raycast(origin, direction, settings->navMeshRaycastLength, NavMeshLayerMask());
    if (!hit) return false;
    return ProcessHit(host::Vec3(hit.point, 0), &hit.collider->GetObject(), run);
}

bool PlayerMovement::RaycastNavMesh(host::Vec2 mousePosition, bool run) {
    const host::Vec2 size = host::Screen::Size();
    // The searches around a tap near the edge produce points outside the screen, and those are
    // rejected here before any ray is cast.
    if (mousePosition.x < 0 || mousePosition.y < 0 || mousePosition.x > size.x || mousePosition.y > size.y)
        return false;
    if (IsEngine2DNavigation()) return SearchForNavMesh2D(mousePosition, host::Vec2(0), run);
    const auto camera = KickStarter::CameraMain();
    const auto settings = KickStarter::settingsManager();
    if (!camera || !settings) return false;
    const auto hit = host::Physics3D::Raycast(camera->ScreenPointToRay(mousePosition), settings->navMeshRaycastLength,
                                              NavMeshLayerMask());
    if (!hit) return false;
    return ProcessHit(hit.point, &hit.collider->GetObject(), run);
}

// True means the tap is dealt with and the search should stop, not that the player has set off.
// False, as for an object outside the navigation layers, lets the caller go on searching.
bool PlayerMovement::ProcessHit(host::Vec3 hitPoint, const host::Object* hitObject, bool run) {
    const auto settings = KickStarter::settingsManager();
    const auto player = KickStarter::player();
    if (!hitObject || !player || !settings) return false;
    if (!NavMeshLayerMask().Contains(hitObject->Layer())) return false;

    const host::Vec3 position = player->GetObject().Position();
    const float gap = SceneSettings::IsEngine2D() ? glm::distance(host::Vec2(position), host::Vec2(hitPoint))
                                                  : glm::distance(position, hitPoint);
    // A tap at the player's own feet is used up without a walk or a marker. Returning false would
    // send the caller searching around the tap and could move the player somewhere unasked.
    if (gap < Char::DestinationThreshold()) return true;

    // Kept apart because run is overwritten below, while the marker depends on what the tap asked
    // for. A double click too close to run makes the player walk, yet still shows no marker.
    const bool tapAskedToRun = run;
    // The locks come before the distance: with a threshold of 2, a run over a gap of 1.5 is turned
    // into a walk, but a player locked to AlwaysRun still runs it.
    if (player->runningLocked == PlayerMoveLock::AlwaysWalk) {
        run = false;
    } else if (player->runningLocked == PlayerMoveLock::AlwaysRun) {
        run = true;
    } else if (gap < player->runDistanceThreshold) {
        run = false;
    }

    host::Vec3 target = hitPoint;
    // 2D hits arrive with a z of 0, so the player's own depth is put back to keep it on its plane.
    if (SceneSettings::IsEngine2D()) target.z = position.z;
    // Without an engine, as when none could be made, the player walks straight there.
    const auto engine = NavigationManager::ActiveEngine();
    const std::vector<host::Vec3> points =
        engine ? engine->GetPointsArray(position, target, player) : std::vector{target};
    PointMovePlayer(points, run);

    if (!tapAskedToRun) {
        // The contact point and the end of the route can differ when the route stops short of the
        // tap. The route may also be empty, and then there is no end point to mark.
        if (settings->clickMarkerPosition == ClickMarkerPosition::ColliderContactPoint) {
            ShowClick(hitPoint);
        } else if (!points.empty()) {
            ShowClick(points.back());
        }
    }
    return true;
}

// Takes its own copy of the points, so the caller can still read the route's end for the marker.
// The event has to come before the move, as the list is given away to the player there. An empty
// route raises no event and leaves the current movement alone.
void PlayerMovement::PointMovePlayer(std::vector<host::Vec3> pointArray, bool run) {
    if (pointArray.empty()) return;
    EventManager::Call_OnPointAndClick(pointArray, run);
    if (const auto player = KickStarter::player()) player->MoveAlongPoints(std::move(pointArray), run, true);
}

void PlayerMovement::ShowClick(host::Vec3 clickPoint) {
    const auto settings = KickStarter::settingsManager();
    if (!settings || !settings->clickPrefab) return;
    // A marker still showing from an earlier tap is removed first, so that quick taps don't leave
    // several on the screen.
    if (clickPrefabInstance && clickPrefabInstance->IsActive()) {
        if (const auto sceneChanger = KickStarter::sceneChanger()) {
            sceneChanger->ScheduleForDeletion(clickPrefabInstance);
        } else {
            clickPrefabInstance->Destroy();
        }
    }
    clickPrefabInstance = settings->clickPrefab->Instantiate(clickPoint, settings->clickPrefab->Rotation());
}

// Always yields some point: the mesh or collider hit if there is one, else the plain
// screen-to-world position, and the world origin when there is no main camera. A caller can't tell
// from the result whether the mesh was hit.
host::Vec3 PlayerMovement::ClickPoint(host::Vec2 screenPosition, bool onNavMesh) const {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return host::Vec3(0);
    if (IsEngine2DNavigation() || SceneSettings::IsEngine2D()) {
        const host::Vec3 world = ScreenToWorld(*camera, screenPosition);
        if (onNavMesh && host::Queries2D::OverlapPoint(host::Vec2(world), NavMeshLayerMask()))
            return {world.x, world.y, 0};
        return world;
    }
    const host::Ray ray = camera->ScreenPointToRay(screenPosition);
    const auto hit =
        onNavMesh ? host::Physics3D::Raycast(ray, 1000, NavMeshLayerMask()) : host::Physics3D::Raycast(ray, 1000);
    if (hit) return hit.point;
    return ScreenToWorld(*camera, screenPosition);
}

// Direct control

void PlayerMovement::DirectControlPlayer(Player& player, bool isFirstPerson, host::Vec2 moveKeys) {
    const auto settings = KickStarter::settingsManager();
    const auto input = KickStarter::playerInput();
    // Done even when no key is pressed, so direct control never leaves a timed recalculation
    // pending.
    player.CancelPathfindRecalculations();

    if (settings->directMovementType == DirectMovementType::TankControls && !isFirstPerson) {
        // Sideways input turns the player only beyond 0.3 either way, so -0.2 stops the turning.
        // Forward and backward have no such dead zone, and turning and walking can happen in the
        // same frame.
        if (moveKeys.x < -0.3f) {
            player.TankTurnLeft();
        } else if (moveKeys.x > 0.3f) {
            player.TankTurnRight();
        } else {
            player.StopTankTurning();
        }
        if (moveKeys.y > 0) {
            player.isRunning = input->IsPlayerControlledRunning();
            player.charState = CharState::Move;
            player.SetMoveDirectionAsForward();
        } else if (moveKeys.y < 0) {
            player.isRunning = input->IsPlayerControlledRunning();
            player.charState = CharState::Move;
            player.SetMoveDirectionAsBackward();
        } else if (player.charState == CharState::Move && !player.IsMovingToHotspot()) {
            player.StartDecelerating();
        }
        return;
    }

    if (moveKeys == host::Vec2(0)) {
        // Released keys must not stop a walk that the keys didn't start, hence the tests for a
        // hotspot walk and for pathfinding.
        if (player.charState == CharState::Move && !player.IsMovingToHotspot() && !player.IsPathfinding()) {
            if (settings->stopTurningWhenReleaseInput) {
                player.Halt();
            } else {
                player.StartDecelerating();
            }
        }
        return;
    }
    // A frame in which one axis has just let go would turn the player sideways.
    if ((moveKeys.x == 0 && lastFrameMoveKeys.x != 0) || (moveKeys.y == 0 && lastFrameMoveKeys.y != 0)) return;

    const host::Vec3 direction = WorldDirectionOf(moveKeys);
    player.EndPath();
    player.isRunning = input->IsPlayerControlledRunning();
    player.charState = CharState::Move;
    // While the camera lock snap is on, the player keeps moving but its facing and direction stay
    // as they were, so the new push isn't applied yet.
    if (input->cameraLockSnap) return;
    // In first person the push moves the player without turning it, since the aim does the
    // turning. Otherwise the player turns towards the push and walks forward.
    if (isFirstPerson) {
        player.SetMoveDirection(direction, settings->firstPersonMovementSmoothing);
    } else {
        player.SetLookDirection(Char::LookDirectionAlong(direction), settings->directTurnsInstantly);
        player.SetMoveDirectionAsForward();
    }
}

void PlayerMovement::DirectControlPlayerPath(Player& player, host::Vec2 moveKeys) {
    if (moveKeys == host::Vec2(0)) {
        if (player.charState == CharState::Move) player.StartDecelerating();
        return;
    }
    const auto path = player.GetPath();
    if (!path || !path->HasNode(player.GetTargetNode())) return;
    const host::Vec3 wanted = WorldDirectionOf(moveKeys);
    const host::Vec3 along = path->nodes[player.GetTargetNode()] - player.GetObject().Position();
    // A negative product means the push points away from the next node. With the player at x 2,
    // the node at x 5 and a push to the left, it is -3, so a reversal is asked for.
    if (glm::dot(wanted, along) < 0) player.ReverseDirectPathDirection();
    // Worked out afresh rather than reusing the earlier vector, because a reversal can change the
    // target node.
    const host::Vec3 heading = path->nodes[player.GetTargetNode()] - player.GetObject().Position();
    player.isRunning = KickStarter::playerInput()->IsPlayerControlledRunning();
    player.charState = CharState::Move;
    player.SetLookDirection(Char::LookDirectionAlong(heading), false);
    player.SetMoveDirection(SceneSettings::IsEngine2D() ? host::Vec3(heading.x, heading.y, 0) : heading);
}

void PlayerMovement::FirstPersonControlPlayer(Player& player) {
    if (player.freeAimLocked) return;
    const host::Vec2 aim = KickStarter::playerInput()->GetFreeAim();
    // The aim is added to the current heading, so 90 degrees and an aim of 5 give 95. The vertical
    // part is subtracted from the tilt, and it is applied instantly.
    if (aim.x != 0) player.SetRotation(host::ToEuler(player.TransformRotation()).y + aim.x);
    if (aim.y != 0) player.SetTilt(player.GetTilt() - aim.y, true);
}

// Aiming is applied first for every input method; only then does the touch setting choose how
// movement is read.
void PlayerMovement::ControlInFirstPerson(Player& player, host::Vec2 moveKeys) {
    const auto settings = KickStarter::settingsManager();
    FirstPersonControlPlayer(player);
    if (settings->inputMethod != InputMethod::TouchScreen) {
        DirectControlPlayer(player, true, moveKeys);
        return;
    }
    switch (settings->firstPersonTouchScreen) {
        case FirstPersonTouchScreen::TouchControlsTurningOnly: DragPlayerLook(); break;
        case FirstPersonTouchScreen::OneTouchToMoveAndTurn: DragPlayer(player, false); break;
        case FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove:
            if (KickStarter::playerInput()->InputTouchCount() > 1) {
                DragPlayer(player, false);
            } else {
                DragPlayerLook();
            }
            break;
        case FirstPersonTouchScreen::CustomInput: DirectControlPlayer(player, true, moveKeys); break;
    }
}

// Dragging

void PlayerMovement::DragPlayer(Player& player, bool doRotation) {
    const auto input = KickStarter::playerInput();
    if (input->GetDragState() != DragState::Player) {
        // Without a drag that steers the player, only movement that isn't a hotspot walk or
        // pathfinding is slowed down.
        if (player.charState == CharState::Move && !player.IsMovingToHotspot() && !player.IsPathfinding())
            player.StartDecelerating();
        return;
    }
    const host::Vec2 drag = input->GetDragVector();
    // A drag of almost no length has no reliable direction, so the player carries on as it was.
    if (host::SqrLength(drag) < 1e-10f) return;
    // Drag positions run down the screen.
    const host::Vec3 direction = WorldDirectionOf({drag.x, -drag.y});
    player.EndPath();
    player.CancelPathfindRecalculations();
    player.isRunning = input->IsDragMoveSpeedOverWalkThreshold();
    player.charState = CharState::Move;
    // With rotation the player faces the drag and walks forward; without it, as in first person,
    // it moves along the drag and keeps its facing.
    if (doRotation) {
        player.SetLookDirection(Char::LookDirectionAlong(direction), false);
        player.SetMoveDirectionAsForward();
    } else {
        player.SetMoveDirection(direction);
    }
}

void PlayerMovement::DragPlayerLook() {
    const auto input = KickStarter::playerInput();
    const auto menus = KickStarter::playerMenus();
    const auto interaction = KickStarter::playerInteraction();
    if (input->GetMouseState() == MouseState::SingleClick && menus && !menus->IsMouseOverMenu() && interaction &&
        !interaction->IsMouseOverHotspot())
        interaction->DeselectHotspot(false);
}

// Straight to the cursor

std::optional<host::Vec3> PlayerMovement::GetStraightToCursorClickPoint(const Player& player) const {
    const auto input = KickStarter::playerInput();
    const host::Vec3 point = ClickPoint(input->GetMousePosition(), true);
    const host::Vec3 position = player.GetObject().Position();
    const float gap = SceneSettings::IsEngine2D() ? glm::distance(host::Vec2(point), host::Vec2(position))
                                                  : glm::distance(point, position);
    // No point is returned when the cursor is already on the player. This avoids a facing taken
    // from a nearly zero vector, which would make the player jitter.
    if (gap <= Char::DestinationThreshold()) return std::nullopt;
    return SceneSettings::IsEngine2D() ? host::Vec3(point.x, point.y, position.z) : point;
}

void PlayerMovement::MoveStraightToCursor(Player& player) {
    const auto input = KickStarter::playerInput();
    const auto settings = KickStarter::settingsManager();
    if (player.AllDirectionsLocked()) {
        if (player.charState == CharState::Move) player.StartDecelerating();
        return;
    }
    const MouseState state = input->GetMouseState();
    // A tap starts a walk that continues by itself, so the hold flag is cleared; otherwise the
    // next idle frame would take the walk for a released hold and slow it down.
    if (settings->singleTapStraight && (state == MouseState::SingleClick || state == MouseState::DoubleClick)) {
        movingFromHold = false;
        if (settings->singleTapStraightPathfind) {
            PointControlPlayer(player);
            return;
        }
        if (const auto point = GetStraightToCursorClickPoint(player))
            player.MoveToPoint(*point, state == MouseState::DoubleClick);
        return;
    }
    if (state != MouseState::HeldDown || moveStraightToCursorHoldTime > 0) {
        if (state != MouseState::HeldDown) input->ResetDragMovement();
        // Only movement begun by holding is stopped on release. Clearing the flag makes this
        // happen once for each hold.
        if (movingFromHold && player.charState == CharState::Move && !player.IsMovingToHotspot()) {
            player.StartDecelerating();
            movingFromHold = false;
        }
        return;
    }
    const auto point = GetStraightToCursorClickPoint(player);
    if (!point) return;
    movingFromHold = true;
    const host::Vec3 direction = *point - player.GetObject().Position();
    player.EndPath();
    player.isRunning = input->IsDragMoveSpeedOverWalkThreshold();
    player.charState = CharState::Move;
    player.SetLookDirection(Char::LookDirectionAlong(direction), false);
    player.SetMoveDirectionAsForward();
}

// The marker of a tap

void ClickMarker::Describe(host::Type<ClickMarker>& type) {
    type.About("Shows where a tap sent the player, shrinking until it goes.");
    PW_FIELDS(type, lifeTime, endScale);
    type.About("lifeTime", "seconds that it shows before it goes")
        .About("endScale", "the scale that it shrinks or grows to over lifeTime");
}

// Removal is scheduled at the start and doesn't depend on the shrinking. The scale at this moment
// is kept, so a prefab of any size changes smoothly from its own scale.
void ClickMarker::OnStart() {
    GetObject().Destroy(lifeTime);
    startTime = host::Time::Now();
    startScale = GetObject().LocalScale();
}

void ClickMarker::OnPhysicsStep() {
    if (lifeTime <= 0) return;
    // Progress is held between 0 and 1, so the scale never passes endScale. From a scale of 1 to
    // 0, a progress of 0.25 gives 0.75.
    const float progress = host::Clamp01(PWGame::Interpolate(startTime, lifeTime, MoveMethod::EaseIn));
    GetObject().SetLocalScale(host::Lerp(startScale, endScale, progress));
}

}  // namespace PW

namespace PW {

void PlayerMovement::Describe(host::Type<PlayerMovement>& type) {
    type.About("Turns the player's input into the active player's movement, by the settings' movement method.");
}

}  // namespace PW
