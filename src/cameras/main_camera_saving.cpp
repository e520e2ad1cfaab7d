// The main camera's share of a player's record.

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/objects/scene.h"
#include "host/objects/time.h"
#include "persistence/player_data.h"
#include "persistence/serializer.h"

namespace PW {
namespace {

// An identifier of 0 stands for no camera here, and CameraWith turns it back into null.
int IdentifierOf(const _Camera* camera) { return camera ? Serializer::GetConstantID(camera) : 0; }
host::Ref<_Camera> CameraWith(int identifier) {
    return identifier != 0 ? ConstantID::GetComponent<_Camera>(identifier) : nullptr;
}

}  // namespace

void MainCamera::SaveData(PlayerData& playerData) {
    playerData.lastNavCamera = IdentifierOf(lastNavCamera);
    playerData.lastNavCamera2 = IdentifierOf(lastNavCamera2);

    // Brings an intensity that ended below 0 back to exactly 0 before it is recorded.
    if (!IsShaking()) StopShaking();
    playerData.shakeIntensity = shakeIntensity;
    // Stores the time left, as the start time means nothing once the clock differs. A shake begun
    // at 10 for 3 seconds and saved at 11 stores 2.
    playerData.shakeDuration = IsShaking() ? shakeStartTime + shakeDuration - host::Time::Now() : 0;
    playerData.shakeEffect = IsShaking() ? static_cast<int>(shakeEffect) : 0;

    // The attached camera's own place is preferred, since the main camera's may be displaced by a
    // shake.
    const host::Object& view = _attachedCamera ? _attachedCamera->GetObject() : GetObject();
    // This only warns, and the record is filled in all the same.
    if (view.GetScene() != GetObject().GetScene() && !view.IsPersistent()) {
        PWDebug::LogWarning(
            fmt::format("Cannot save the active camera '{}' as it is not in the active scene.", view.Name()), &view);
    }
    playerData.gameCamera = IdentifierOf(_attachedCamera);
    const host::Vec3 position = view.Position();
    const host::Vec3 angles = view.EulerAngles();
    playerData.mainCameraLocX = position.x;
    playerData.mainCameraLocY = position.y;
    playerData.mainCameraLocZ = position.z;
    playerData.mainCameraRotX = angles.x;
    playerData.mainCameraRotY = angles.y;
    playerData.mainCameraRotZ = angles.z;

    playerData.isSplitScreen = isSplitScreen;
    if (isSplitScreen) SaveSplitScreen(playerData);
}

void MainCamera::SaveSplitScreen(PlayerData& playerData) const {
    // A record tells an overlay by its rectangle, and keeps the camera's own depth in place of an amount.
    const bool isOverlay = splitOrientation == CameraSplitOrientation::Overlay;
    const host::Rect box = isOverlay ? overlayRect : host::Rect();
    playerData.overlayRectX = box.x;
    playerData.overlayRectY = box.y;
    playerData.overlayRectWidth = box.width;
    playerData.overlayRectHeight = box.height;
    playerData.splitAmountMain = isOverlay ? overlayDepthBackup : splitAmountMain;
    playerData.splitAmountOther = isOverlay ? 0 : splitAmountOther;
    playerData.isTopLeftSplit = !isOverlay && isTopLeftSplit;
    playerData.splitIsVertical = splitOrientation == CameraSplitOrientation::Vertical;
    // For an overlay this is the camera beneath. The one in the box is the attached camera, which
    // SaveData records as gameCamera.
    playerData.splitCameraID = IdentifierOf(splitCamera);
}

void MainCamera::LoadData(const PlayerData& playerData, bool snapCamera) {
    // Comes first, so that the depth and rectangle of a present split are undone before the
    // record's cameras are set.
    RemoveSplitScreen();
    if (playerData.shakeIntensity > 0 && playerData.shakeDuration > 0) {
        // The intensity at the time of saving becomes the start of a new shake over the time that
        // was left. The curve is not part of the record.
        Shake(playerData.shakeIntensity, playerData.shakeDuration,
              static_cast<CameraShakeEffect>(playerData.shakeEffect));
    } else {
        StopShaking();
    }

    const auto settings = KickStarter::settingsManager();
    if (const auto camera = CameraWith(playerData.gameCamera)) {
        if (camera != _attachedCamera) SetGameCamera(camera, 0, {}, nullptr, false, snapCamera);
    } else if (settings && settings->movementMethod == MovementMethod::FirstPerson) {
        SetFirstPerson();
    }

    // The recorded place is used only if no camera is attached that could supply one.
    if (!_attachedCamera) {
        GetObject().SetPosition({playerData.mainCameraLocX, playerData.mainCameraLocY, playerData.mainCameraLocZ});
        GetObject().SetEulerAngles({playerData.mainCameraRotX, playerData.mainCameraRotY, playerData.mainCameraRotZ});
        ResetProjection();
    } else if (snapCamera) {
        // The attached camera is settled first, so that the main camera snaps to its final place.
        _attachedCamera->MoveCameraInstant();
        SnapToAttached();
    }

    // Waits until the camera is attached, because an overlay puts _attachedCamera in its box.
    if (playerData.isSplitScreen) LoadSplitScreen(playerData);
    // Set last, so that the camera changes above cannot leave their mark on these two.
    lastNavCamera = CameraWith(playerData.lastNavCamera);
    lastNavCamera2 = CameraWith(playerData.lastNavCamera2);
}

void MainCamera::LoadSplitScreen(const PlayerData& playerData) {
    const auto other = CameraWith(playerData.splitCameraID);
    // If the partner cannot be found, the game goes on with a single view.
    if (!other) return;
    const host::Rect box{playerData.overlayRectX, playerData.overlayRectY, playerData.overlayRectWidth,
                         playerData.overlayRectHeight};
    if (box.width > 0 || box.height > 0) {
        // The record holds the corner of the box and not its centre, hence the false.
        SetBoxOverlay(other, _attachedCamera, box, false);
        // SetBoxOverlay has just noted the present depth. The recorded one replaces it, so that
        // removing the overlay brings back the depth from before the save.
        overlayDepthBackup = playerData.splitAmountMain;
        return;
    }
    // The fields are set directly, because SetSplitScreen would also set the game camera again,
    // and LoadData has already dealt with that.
    splitCamera = other;
    isSplitScreen = true;
    isTopLeftSplit = playerData.isTopLeftSplit;
    splitOrientation =
        playerData.splitIsVertical ? CameraSplitOrientation::Vertical : CameraSplitOrientation::Horizontal;
    StartSplitScreen(playerData.splitAmountMain, playerData.splitAmountOther);
}

}  // namespace PW
