/*
 * Turns the player's drag into a smoothed pan on two independent axes. _Update reads the drag
 * through GetInputVector and passes it to one PanAxis per axis, which carries that axis's velocity
 * and position on from the frame before. The panned position plus the starting offset then shifts
 * the vanishing point of a perspective camera in a 2D scene, or otherwise moves the object away
 * from the position recorded in OnWake.
 */
#include "cameras/game_camera_2d_drag.h"

#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "interaction/player_input.h"

namespace PW {
namespace {

/// The settings of one axis of panning.
struct PanAxis {
    // _Update fills these members by position, so their order must match the braces there.
    RotationLock lock;
    float speed, acceleration, deceleration;
    bool invert;
    float min, max;

    void Step(float input, float& velocity, float& position) const {
        if (lock == RotationLock::Locked) return;
        // A longer drag also gets up to speed sooner. With a speed of 5, a drag of 100 aims for a
        // velocity of 0.5, which shifts the position by 0.005 a frame.
        const float rate = input == 0 ? deceleration : acceleration * std::abs(input);
        velocity = host::Lerp(velocity, speed * input / 1000, rate * host::Time::Delta());

        const float sense = invert ? 1 : -1;
        if (lock == RotationLock::Limited) {
            constexpr float brakingDistance = 5;
            // Only the limit ahead brakes. With 2 units left the velocity is cut to 0.4 of itself,
            // and the cut lasts because the velocity belongs to the caller.
            const float room = velocity * sense > 0 ? max - position : position - min;
            velocity *= host::Clamp01(room / brakingDistance);
        }
        position += sense * velocity / 100;
        if (lock == RotationLock::Limited) position = host::Clamp(position, min, max);
    }
};

}  // namespace

void GameCamera2DDrag::Describe(host::Type<GameCamera2DDrag>& type) {
    type.About("A 2D camera pose that the player pans by dragging.");
    PW_FIELDS(type.Base<_Camera>(), xLock, yLock, xSpeed, ySpeed, xAcceleration, xDeceleration, yAcceleration,
              yDeceleration, invertX, invertY, minX, maxX, minY, maxY, xOffset, yOffset)
        .Operation("SetOriginalPosition", &GameCamera2DDrag::SetOriginalPosition);
    type.About("xLock", "whether dragging pans it across freely, not at all, or within minX and maxX")
        .About("yLock", "whether dragging pans it up and down freely, not at all, or within minY and maxY")
        .About("xSpeed", "how fast a drag pans it across")
        .About("ySpeed", "how fast a drag pans it up and down")
        .About("xAcceleration", "how fast its sideways pan gets up to speed")
        .About("xDeceleration", "how fast its sideways pan slows after the drag")
        .About("yAcceleration", "how fast its upward pan gets up to speed")
        .About("yDeceleration", "how fast its upward pan slows after the drag")
        .About("invertX", "a drag pans it the other way across")
        .About("invertY", "a drag pans it the other way up and down")
        .About("minX", "the least sideways pan, with Limited")
        .About("maxX", "the greatest sideways pan, with Limited")
        .About("minY", "the least upward pan, with Limited")
        .About("maxY", "the greatest upward pan, with Limited")
        .About("xOffset", "its sideways pan at the start")
        .About("yOffset", "its upward pan at the start");
}

void GameCamera2DDrag::OnWake() {
    targetIsPlayer = false;
    isDragControlled = true;
    SetOriginalPosition();
    _is2D = SceneSettings::IsEngine2D();
    _Camera::OnWake();
}

host::Vec2 GameCamera2DDrag::GetInputVector() const {
    const auto stateHandler = KickStarter::stateHandler();
    const auto input = KickStarter::playerInput();
    // A zero drag lets the pan slow down by its deceleration instead of stopping dead.
    if (!IsActive() || !stateHandler || !input || stateHandler->gameState() != GameState::Normal) return {};
    return input->GetDragState() == DragState::_Camera ? input->GetDragVector() : host::Vec2(0);
}

void GameCamera2DDrag::_Update() {
    // A step is a frame rather than a span of time, so in a pause it would coast for ever.
    if (host::Time::Delta() > 0) {
        const host::Vec2 inputMovement = GetInputVector();
        PanAxis{xLock, xSpeed, xAcceleration, xDeceleration, invertX, minX, maxX}.Step(inputMovement.x, deltaX, xPos);
        PanAxis{yLock, ySpeed, yAcceleration, yDeceleration, invertY, minY, maxY}.Step(inputMovement.y, deltaY, yPos);
    }
    // A locked axis leaves its part of the offset alone, so neither its starting offset nor
    // SetPosition shows there.
    if (xLock != RotationLock::Locked) perspectiveOffset.x = xPos + xOffset;
    if (yLock != RotationLock::Locked) perspectiveOffset.y = yPos + yOffset;

    if (const auto camera = Camera(); camera && !camera->orthographic && _is2D) {
        // Resetting first means that the new matrix is worked out from a camera without last
        // frame's shift.
        camera->ResetProjectionMatrix();
        camera->SetProjectionMatrix(PWGame::SetVanishingPoint(*camera, perspectiveOffset));
    } else {
        GetObject().SetPosition(originalPosition + host::Vec3(perspectiveOffset, 0));
    }
}

// Leaves the velocity as it is, so a pan under way goes on from the new place. The view changes at
// the next _Update.
void GameCamera2DDrag::SetPosition(host::Vec2 position) {
    xPos = position.x;
    yPos = position.y;
}

}  // namespace PW
