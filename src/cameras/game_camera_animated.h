#pragma once

#include <memory>

#include "cameras/camera.h"

namespace host {
class AnimationClip;
class ClipPlayer;
}  // namespace host

namespace PW {

class Paths;

enum class AnimatedCameraType { PlayWhenActive, SyncWithTargetMovement };

/// A camera moved by a clip, which either plays or keeps step with the target's progress along a path.
class GameCameraAnimated : public CursorInfluenceCamera {
public:
    static void Describe(host::Type<GameCameraAnimated>& type);

    std::shared_ptr<host::AnimationClip> clip;
    bool loopClip = false;
    bool playOnStart = false;
    AnimatedCameraType animatedCameraType = AnimatedCameraType::PlayWhenActive;
    host::Ref<Paths> pathToFollow;

    void _Update() override { MoveCamera(); }
    void MoveCameraInstant() override { MoveCamera(); }
    void PlayClip();
    bool IsPlaying() const;
    /// How far along the path the target is, from 0 to 1.
    float GetProgress() const;
    host::Ref<host::ClipPlayer> Animation() const;

protected:
    void OnStart() override;

private:
    void MoveCamera();
    host::Vec3 GetNearestPointOnSegment(host::Vec3 a, host::Vec3 b) const;

    float pathLength = 0;
};

}  // namespace PW
