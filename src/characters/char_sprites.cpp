// The character's animation engine, and how a sprite character faces, mirrors and sounds.
#include <cmath>
#include <limits>

#include "characters/anim_engine.h"
#include "characters/char.h"
#include "characters/follow_sorting_map.h"
#include "core/enums.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "host/animation/animator.h"
#include "host/animation/clip_player.h"
#include "host/audio/audio_source.h"
#include "host/render/camera.h"
#include "host/render/renderer.h"
#include "speech_sound/speech.h"

namespace PW {

namespace {

void ReplaceAll(std::string& text, char from, char to) { std::ranges::replace(text, from, to); }

}  // namespace

// The engine

void Char::ResetAnimationEngine() {
    const std::string wanted = AnimEngine::ClassNameOf(animationEngine, customAnimationClass);
    // The comparison is by class name, not by the enum, so a change from one custom class to
    // another also replaces the engine. An engine of the right class is kept, along with whatever
    // state it holds.
    if (animEngine && animEngine->Class() && animEngine->Class()->name == wanted) return;
    animEngine = AnimEngine::Create(animationEngine, customAnimationClass);
    if (animEngine) animEngine->Declare(*this);
}

std::shared_ptr<AnimEngine> Char::GetAnimEngine() {
    // If no engine could be created the pointer stays null, and each call here tries again.
    // Callers have to test the result.
    if (!animEngine) ResetAnimationEngine();
    return animEngine;
}

void Char::SetAnimEngine(AnimationEngine _animationEngine, const std::string& customClassName) {
    animationEngine = _animationEngine;
    // The class name is stored only for a custom engine; with a built-in one the argument is
    // ignored and the earlier name is kept.
    if (_animationEngine == AnimationEngine::Custom) customAnimationClass = customClassName;
    ResetAnimationEngine();
}

host::Ref<host::Animator> Char::GetAnimator() const {
    if (_animator) return _animator;
    // The search goes from the sprite child to the assigned animator to the character's own
    // object, and the first hit is cached. The flag starts as false and becomes true only if the
    // animator found sits on the character's own object, which an assigned one may also do.
    animatorIsOnRoot = false;
    if (spriteChild) _animator = spriteChild->GetComponent<host::Animator>();
    if (!_animator && customAnimator) {
        _animator = customAnimator;
        animatorIsOnRoot = &customAnimator->GetObject() == &GetObject();
    }
    if (!_animator) {
        _animator = GetComponent<host::Animator>();
        animatorIsOnRoot = _animator != nullptr;
    }
    return _animator;
}

host::Ref<host::ClipPlayer> Char::GetAnimation() const {
    if (!_animation) _animation = GetComponent<host::ClipPlayer>();
    return _animation;
}

void Char::ResetBaseClips() {
    // A clip survives if its name matches the idle, walk or run clip. A base clip that is not
    // assigned protects nothing.
    const auto clean = [&](host::ClipPlayer* player) {
        if (!player) return;
        for (const auto& state : player->States()) {
            const bool isBase = (idleAnim && state->name == idleAnim->Name()) ||
                                (walkAnim && state->name == walkAnim->Name()) ||
                                (runAnim && state->name == runAnim->Name());
            if (!isBase) player->RemoveClip(state->name);
        }
    };
    if (spriteChild) clean(spriteChild->GetComponent<host::ClipPlayer>());
    clean(GetAnimation());
}

void Char::AnimUpdate() {
    if (!animEngine) return;
    const bool speechAnimates = activeSpeech && activeSpeech->IsAnimating();
    // Lip sync and head turning come before the test for an animation shot, so both go on while a
    // timeline shot drives the body.
    if (speechAnimates) ProcessLipSync();
    // Below 0.1 of difference on both axes the head counts as having arrived, and the work is
    // skipped unless the engine asks for it on every update.
    if (animEngine->updateHeadAlways || std::abs(actualHeadAngles.x - targetHeadAngles.x) >= 0.1f ||
        std::abs(actualHeadAngles.y - targetHeadAngles.y) >= 0.1f)
        AnimateHeadTurn();
    if (AnimationControlledByAnimationShot()) return;

    PlayStateAnimation(*animEngine);
    animEngine->PlayVertical();
    if (animEngine->IKEnabled()) {
        leftHandIKController.Update();
        rightHandIKController.Update();
    }
}

void Char::PlayStateAnimation(AnimEngine& engine) {
    // Jumping overrides every state, and the footsteps stop while it lasts.
    if (isJumping) {
        engine.PlayJump();
        StopStandardAudio();
        return;
    }
    switch (charState) {
        case CharState::Idle:
        // A character that is slowing down is already treated as standing, so it may turn on the
        // spot or talk. A negative turnFloat plays the left turn, and zero or more the right one.
        case CharState::Decelerate:
            if (IsTurning()) {
                if (turnFloat < 0) {
                    engine.PlayTurnLeft();
                } else {
                    engine.PlayTurnRight();
                }
            } else {
                PlayStandingAnimation();
            }
            StopStandardAudio();
            break;
        case CharState::Move:
            if (isRunning) {
                engine.PlayRun();
            } else {
                engine.PlayWalk();
            }
            PlayStandardAudio();
            break;
        // No clip is started in this state, so that whatever plays the custom animation is not
        // overridden; only the footsteps are silenced.
        case CharState::Custom: StopStandardAudio(); break;
    }
}

void Char::PlayStandingAnimation() {
    if (!animEngine) return;
    // A custom engine gets PlayTalk whatever the talking setting is. With other engines a
    // non-standard setting leaves the body idle during speech.
    if (isTalking() && (talkingAnimation == TalkingAnimation::Standard || animationEngine == AnimationEngine::Custom)) {
        animEngine->PlayTalk();
    } else {
        animEngine->PlayIdle();
    }
}

// Footsteps of the walk and run clips

void Char::PlayStandardAudio() {
    if (!audioSource) return;
    // A runner without a run sound uses the walk sound, and the event below then reports walking,
    // because it follows the sound chosen and not isRunning.
    const bool running = isRunning && runSound;
    const auto& clip = running ? runSound : walkSound;
    if (!clip) return;
    // The clip does not loop. This method is called on each update while moving, and it starts the
    // clip again once it has ended, which also raises the event for each new start. A clip that is
    // already playing is left to finish, even in the air.
    if (audioSource->clip == clip && audioSource->IsPlaying()) return;
    if (!IsGrounded()) return;
    audioSource->loop = false;
    audioSource->clip = clip;
    audioSource->Play();
    EventManager::Call_OnPlayFootstepSound(this, nullptr, !running, audioSource, clip);
}

void Char::StopStandardAudio() {
    if (!audioSource || !audioSource->IsPlaying() || !audioSource->clip) return;
    // The source is stopped only if it holds one of the two footstep clips, so other sounds played
    // through it are not cut off.
    if (audioSource->clip == walkSound || audioSource->clip == runSound) audioSource->Stop();
}

// Directions

SpriteDirectionData& Char::spriteDirectionData() {
    // The data is built on first use from the two flags as they are then. Later changes to the
    // flags have no effect while the cached copy exists.
    if (!_spriteDirectionData) _spriteDirectionData.emplace(doDirections, doDiagonals);
    return *_spriteDirectionData;
}

void Char::InitSpriteChild() {
    if (!animEngine) ResetAnimationEngine();
    // The engine has to exist first, since UpdateSpriteChild asks whether it is sprite-based, and
    // the preparation must precede the update because it decides flipFrames.
    PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    UpdateSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
}

void Char::PrepareSpriteChild() { PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D()); }

void Char::PrepareSpriteChild(bool isTopDown, bool isEngine2D) {
    host::Vec3 facing = TransformForward();
    const float length = glm::length(facing);
    // Top-down and 2D scenes measure against these fixed world axes. Other scenes use the camera's
    // axes, and fall back to these if there is no camera.
    host::Vec3 screenForward{0, 0, 1}, screenRight{1, 0, 0};
    if (!isTopDown && !isEngine2D) {
        if (const auto camera = KickStarter::CameraMain()) {
            screenForward = glm::normalize(camera->GetObject().Forward());
            screenRight = glm::normalize(camera->GetObject().Right());
        }
    }
    // A facing of no length keeps the angle that it had.
    if (length >= 0.00001f) {
        facing /= length;
        const float a = glm::dot(screenForward, facing);
        const float b = glm::dot(screenRight, facing);
        float angle;
        // Facing straight across the view is handled apart, since b / a would divide by zero:
        // right is 270 and left is 90.
        if (a == 0) {
            angle = b > 0 ? 270.f : 90.f;
        } else {
            // The arctangent covers only half a circle, so the signs of a and b pick the right
            // half. Facing the viewer (a = -1, b = 0) gives 0, facing away (a = 1, b = 0) gives
            // 180, and facing the viewer and to the right (a = -1, b = 1) gives -45 + 360 = 315.
            angle = glm::degrees(std::atan(b / a));
            if (a > 0) {
                angle += 180;
            } else if (b > 0) {
                angle += 360;
            }
        }
        // Up to 360 degrees this comes to 0.00036, so a rounded 359.9999 becomes 0 and does not
        // jump between the two ends of the circle.
        const float tolerance =
            std::max(1e-6f * std::max(std::abs(angle), 360.f), 8 * std::numeric_limits<float>::denorm_min());
        if (std::abs(angle - 360) < tolerance) angle = 0;
        spriteAngle = angle;
    }

    // Mirroring is switched off for the custom animation, but the suffix in spriteDirection stays
    // swapped. mirroringSuspended_ remembers that, so the flip can be restored later and
    // GetSpriteDirectionToSave can still undo the swap.
    if (charState == CharState::Custom && !flipCustomAnims) {
        if (flipFrames) mirroringSuspended_ = true;
        flipFrames = false;
    } else {
        // A custom animation played unmirrored; a locked direction would not otherwise get its mirroring back.
        if (mirroringSuspended_) {
            flipFrames = true;
            mirroringSuspended_ = false;
        }
        // The suffix must be fresh whenever UpdateFrameFlipping acts on it, as that call rewrites
        // it. With a locked direction both steps are skipped.
        if (!lockDirection) spriteDirection = std::string(spriteDirectionData().GetDirectionalSuffix(spriteAngle));
        UpdateFrameFlipping(false);
    }
    // Snapping comes last, so the suffix above is chosen from the exact angle.
    if (angleSnapping != AngleSnapping::None) spriteAngle = FlattenSpriteAngle(spriteAngle, angleSnapping);
}

void Char::UpdateSpriteChild(bool isTopDown, bool isEngine2D) {
    if (!spriteChild) return;
    if (frameFlipping != PW_2DFrameFlipping::None) {
        host::Vec3 scale = spriteChild->LocalScale();
        // Taking the absolute value first makes repeated calls harmless: the sign depends on
        // flipFrames alone and does not toggle.
        scale.x = flipFrames ? -std::abs(scale.x) : std::abs(scale.x);
        spriteChild->SetLocalScale(scale);
    }
    if (isTopDown) {
        if (animEngine && !animEngine->isSpriteBased) {
            // A child that is not sprite-based follows the character's own rotation and is then
            // tipped by 90 degrees about the character's position. A sprite is laid flat and keeps
            // only its local z angle.
            spriteChild->SetRotation(TransformRotation());
            spriteChild->RotateAround(Position(), host::Axis::right, 90);
        } else {
            spriteChild->SetEulerAngles({90, 0, spriteChild->LocalEulerAngles().z});
        }
    } else if (isEngine2D) {
        spriteChild->SetEulerAngles({0, 0, spriteChild->LocalEulerAngles().z});
    } else {
        OrientSpriteChildIn3D();
    }
}

void Char::OrientSpriteChildIn3D() {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return;
    const host::Object& cameraObject = camera->GetObject();
    switch (rotateSprite3D) {
        case RotateSprite3D::CameraFacingDirection: {
            // Only the turn about the vertical axis is taken from the camera, so the sprite stays
            // upright when the camera tilts.
            const host::Vec3 own = spriteChild->EulerAngles();
            spriteChild->SetEulerAngles({own.x, cameraObject.EulerAngles().y, own.z});
            break;
        }
        case RotateSprite3D::RelativePositionToCamera: {
            // The direction runs from the camera to the character, so the sprite's angle depends
            // on where it stands in view and not on where the camera points.
            const host::Vec3 direction = host::Normalized(Position() - cameraObject.Position());
            spriteChild->SetRotation(host::LookRotation(direction));
            break;
        }
        case RotateSprite3D::FullCameraRotation: spriteChild->SetEulerAngles(cameraObject.EulerAngles()); break;
    }
}

void Char::UpdateFrameFlipping(bool ignoreLockDirectionOption) {
    if (lockDirection && !ignoreLockDirectionOption) return;
    // MirrorSuffix changes spriteDirection in place, so a second call on the same suffix would
    // find nothing left to swap and would clear flipFrames.
    flipFrames = MirrorSuffix(spriteDirection);
}

bool Char::MirrorSuffix(std::string& suffix) const {
    if (const_cast<Char*>(this)->spriteDirectionData().SpriteDirections().empty()) return false;
    // With left mirroring right, "DL" becomes "DR" and the result is true: the right-hand frames
    // are played with the sprite flipped. "D" and "U" have no side and are never mirrored.
    if (frameFlipping == PW_2DFrameFlipping::LeftMirrorsRight && suffix.find('L') != std::string::npos) {
        ReplaceAll(suffix, 'L', 'R');
        return true;
    }
    if (frameFlipping == PW_2DFrameFlipping::RightMirrorsLeft && suffix.find('R') != std::string::npos) {
        ReplaceAll(suffix, 'R', 'L');
        return true;
    }
    return false;
}

std::string Char::GetSpriteDirectionSuffix(bool ignoreFrameFlipping) const {
    std::string suffix = spriteDirection;
    // This undoes the swap made by MirrorSuffix, giving the side that the character really faces
    // instead of the side whose frames are in use.
    if (ignoreFrameFlipping && flipFrames) {
        if (suffix.find('L') != std::string::npos) {
            ReplaceAll(suffix, 'L', 'R');
        } else {
            ReplaceAll(suffix, 'R', 'L');
        }
    }
    return suffix;
}

std::string Char::GetSpriteDirection(bool ignoreFrameFlipping) const {
    return "_" + GetSpriteDirectionSuffix(ignoreFrameFlipping);
}

int Char::GetSpriteDirectionInt(bool ignoreFrameFlipping) const {
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    // The position in this list is the number returned, so the order must not change. An unknown
    // suffix gives 0, the same as "D".
    static constexpr std::array<std::string_view, 8> numbered{"D", "L", "R", "U", "DL", "DR", "UL", "UR"};
    const auto found = std::ranges::find(numbered, suffix);
    return found == numbered.end() ? 0 : static_cast<int>(found - numbered.begin());
}

std::string Char::GetSpriteDirectionToSave() const {
    std::string suffix = spriteDirection;
    // A locked direction is saved as it was before mirroring: with left mirroring right, a flipped
    // "UR" is saved as "UL". The suspended case counts too, because flipFrames is then false
    // although the suffix is still swapped.
    if (lockDirection && (flipFrames || mirroringSuspended_)) {
        if (frameFlipping == PW_2DFrameFlipping::LeftMirrorsRight) ReplaceAll(suffix, 'R', 'L');
        if (frameFlipping == PW_2DFrameFlipping::RightMirrorsLeft) ReplaceAll(suffix, 'L', 'R');
    }
    return suffix;
}

void Char::SetSpriteDirection(CharDirection direction) {
    lockDirection = true;
    switch (direction) {
        case CharDirection::Up: spriteDirection = "U"; break;
        case CharDirection::Down: spriteDirection = "D"; break;
        case CharDirection::Left: spriteDirection = "L"; break;
        case CharDirection::Right: spriteDirection = "R"; break;
        case CharDirection::UpLeft: spriteDirection = "UL"; break;
        case CharDirection::DownLeft: spriteDirection = "DL"; break;
        case CharDirection::UpRight: spriteDirection = "UR"; break;
        case CharDirection::DownRight: spriteDirection = "DR"; break;
    }
    // The suffix is new, so there is no earlier flip to restore. The lock set above would make
    // UpdateFrameFlipping return early, hence the true.
    mirroringSuspended_ = false;
    UpdateFrameFlipping(true);
}

float Char::FlattenSpriteAngle(float angle, AngleSnapping _angleSnapping) {
    if (_angleSnapping == AngleSnapping::NinetyDegrees) {
        // The limits run from high to low, and the first one exceeded decides: 100 passes 45 and
        // gives 90, while 350 passes 315 and gives 360, not 0. A value exactly on a limit falls to
        // the lower step, so 45 gives 0.
        for (const float limit : {315.f, 225.f, 135.f, 45.f}) {
            if (angle > limit) return limit + 45;
        }
        return 0;
    }
    if (_angleSnapping == AngleSnapping::FortyFiveDegrees) {
        for (const float limit : {337.5f, 292.5f, 247.5f, 202.5f, 157.5f, 112.5f, 67.5f, 22.5f}) {
            if (angle > limit) return limit + 22.5f;
        }
        return 0;
    }
    return angle;
}

// Sorting

void Char::SetSorting(int order) {
    // With a sorting map the order is locked there; otherwise it is written straight to the first
    // renderer found.
    if (followSortingMap) {
        followSortingMap->LockSortingOrder(order);
    } else if (const auto renderer = GetComponentInChildren<host::Renderer>()) {
        renderer->sortingOrder = order;
    }
}

void Char::SetSorting(const std::string& layer) {
    if (followSortingMap) {
        followSortingMap->LockSortingLayer(layer);
    } else if (const auto renderer = GetComponentInChildren<host::Renderer>()) {
        renderer->sortingLayer = layer;
    }
}

void Char::ReleaseSorting() {
    // Only the lock on the map is lifted. Values written directly to a renderer stay as they are.
    if (followSortingMap) followSortingMap->lockSorting = false;
}

}  // namespace PW
