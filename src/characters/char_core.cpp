// The character's life cycle, its frame, and what it finds on its object.
#include <cmath>

#include "characters/anim_engine.h"
#include "characters/char.h"
#include "characters/follow_sorting_map.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "core/enums.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/animation/clip_player.h"
#include "host/audio/audio_source.h"
#include "host/objects/fields.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/queries2d.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/collider3d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/renderer.h"
#include "scene_objects/shapeable.h"
#include "speech_sound/lip_sync_texture.h"
#include "speech_sound/sound.h"

namespace PW {

void Expression::Describe(host::Type<Expression>& type) { PW_FIELDS(type, ID, label, portraitIcon); }

void Char::Describe(host::Type<Char>& type) {
    type.About("What every character has: walking, turning, paths, animation, a voice and a face.");
    PW_FIELDS(type, walkSpeedScale, runSpeedScale, reverseSpeedFactor, turnSpeed, acceleration, deceleration,
              turnBeforeWalking, runDistanceThreshold, turningAngleThreshold, motionControl, rootTurningFactor,
              antiGlideMode, retroPathfinding, ignoreGravity, freezeRigidbodyWhenIdle, useRigidbodyForMovement,
              useRigidbody2DForMovement, simulatedMass, doWallReduction, wallLayer, wallDistance,
              wallReductionOnlyParameter, groundCheckLayerMask);
    PW_FIELDS(type, animationEngine, customAnimationClass, customAnimator, talkingAnimation, separateTalkingLayer,
              headLayer, mouthLayer, crossfadeAnims, animCrossfadeSpeed, moveSpeedParameter, talkParameter,
              directionParameter, angleParameter, verticalMovementParameter, isGroundedParameter, jumpParameter,
              turnParameter, headYawParameter, headPitchParameter, expressionParameter, phonemeParameter);
    PW_FIELDS(type, idleAnim, walkAnim, runAnim, talkAnim, turnLeftAnim, turnRightAnim, headLookLeftAnim,
              headLookRightAnim, headLookUpAnim, headLookDownAnim, upperBodyBone, leftArmBone, rightArmBone, neckBone,
              leftHandBone, rightHandBone);
    PW_FIELDS(type, spriteChild, idleAnimSprite, walkAnimSprite, runAnimSprite, talkAnimSprite, doDirections,
              doDiagonals, spriteDirection, lockDirection, frameFlipping, flipCustomAnims, angleSnapping,
              rotateSprite3D, turn2DCharactersIn3DSpace, lockScale, spriteScale);
    type.Field("spriteDirectionData", &Char::_spriteDirectionData);
    PW_FIELDS(type, walkSound, runSound, audioSource, speechAudioSource, speechLabel, lineID, speechColor,
              speechMenuPlacement, portraitIcon, useExpressions, expressions, mapExpressionsToShapeable,
              expressionGroupID, lipSyncGroupID, lipSyncBlendShapeSpeedFactor, headTurnSpeed, ikHeadTurning,
              headIKTurnFactor, bodyIKTurnFactor, eyesIKTurnFactor);
    type.Operation("Halt", [](Char& character) { character.Halt(); })
        .Operation("EndPath", [](Char& character) { character.EndPath(); })
        .Operation("ResumeLastPath", &Char::ResumeLastPath)
        .Operation("StopTurning", &Char::StopTurning)
        .Operation("StartDecelerating", &Char::StartDecelerating)
        .Operation("ForceIdle", &Char::ForceIdle)
        .Operation("ReverseDirection", &Char::ReverseDirection)
        .Operation("PausePath", [](Char& character, float pauseTime) { character.PausePath(pauseTime); })
        .Operation("SetRotation", [](Char& character, float angle) { character.SetRotation(angle); })
        .Operation("SetExpression", [](Char& character, int ID) { character.SetExpression(ID); })
        .Operation("ClearExpression", &Char::ClearExpression)
        .Operation("ClearHeadTurnTarget",
                   [](Char& character, bool isInstant) { character.ClearHeadTurnTarget(isInstant); })
        .Operation("SnapHeadMovement", &Char::SnapHeadMovement)
        .Operation("ReleaseHeldObjects", &Char::ReleaseHeldObjects)
        .Operation("ReleaseSorting", &Char::ReleaseSorting)
        .Operation("SetSorting", [](Char& character, int order) { character.SetSorting(order); })
        .Operation("SetSpeechVolume", &Char::SetSpeechVolume)
        .Operation("ResetAnimationEngine", &Char::ResetAnimationEngine)
        .Operation("ResetBaseClips", &Char::ResetBaseClips);
}

// Waking and registering

void Char::_Awake() {
    newRotation = GetObject().Rotation();
    exactDestination.reset();
    FindColliders();

    ownPath = GetComponent<Paths>();
    if (!ownPath) ownPath = GetObject().AddComponent<Paths>();

    originalScale = GetObject().LocalScale();
    charState = CharState::Idle;
    shapeable = GetComponent<Shapeable>();
    lipSyncTexture = GetComponent<LipSyncTexture>();
    speechSound = GetComponent<Sound>();

    ResetAnimationEngine();
    ResetBaseClips();
    GetAnimator();
    GetAnimation();
    if (antiGlideMode && (!animEngine || !animEngine->isSpriteBased || GetRootMotionType() != RootMotionType::None))
        antiGlideMode = false;

    FindSpriteParts();
    if (spriteChild) InitSpriteChild();
    FindAudio();
    FindBodies();
    PhysicsUpdate();

    if (speechAudioSource) PWGame::AssignMixerGroup(speechAudioSource, SoundType::Speech);
    if (audioSource) PWGame::AssignMixerGroup(audioSource, SoundType::SFX);
    displayLineID = lineID;

    if (const auto animation = GetAnimation(); animation && idleAnim) {
        animation->AddClip(idleAnim, idleAnim->Name());
        animation->Play(idleAnim->Name());
    }
    UpdateScale();
    if (animEngine) {
        animEngine->TurnHead(host::Vec2(0));
        animEngine->PlayIdle();
    }
}

void Char::FindColliders() {
    _characterController = GetComponent<host::CharacterController>();
    capsuleCollider = GetComponent<host::CapsuleShape3D>();
    _collider = GetComponent<host::Collider3D>();
    if (_characterController) {
        wallRayOrigin = _characterController->center;
        wallRayForward = _characterController->radius;
    } else if (capsuleCollider) {
        wallRayOrigin = capsuleCollider->center;
        wallRayForward = capsuleCollider->radius;
    } else if (const auto circle = GetComponent<host::CircleShape2D>()) {
        wallRayOrigin = host::Vec3(circle->offset, 0);
        wallRayForward = circle->radius;
    } else if (const auto collider2D = GetComponent<host::Collider2D>()) {
        wallRayOrigin = host::Vec3(collider2D->offset, 0);
        wallRayForward = collider2D->WorldBounds().Size().x / 2;
    }
}

void Char::FindSpriteParts() {
    if (spriteChild) {
        _spriteRenderer = spriteChild->GetComponent<host::SpriteRenderer>();
        if (spriteChild->LocalPosition() != host::Vec3(0))
            PWDebug::LogWarning(
                "The sprite child of '" + GetObject().Name() + "' is not positioned at (0,0,0) - is this correct?",
                this);
        followSortingMap = spriteChild->GetComponent<FollowSortingMap>();
    }
    if (!followSortingMap) followSortingMap = GetComponent<FollowSortingMap>();
}

void Char::FindAudio() {
    if (!audioSource) audioSource = GetComponent<host::AudioSource>();
    if (!speechAudioSource && speechSound) speechAudioSource = speechSound->audioSource();
}

void Char::FindBodies() {
    _rigidbody = GetComponent<host::Body3D>();
    if (_rigidbody) return;
    _rigidbody2D = GetComponent<host::Body2D>();
    if (!_rigidbody2D) return;
    originalGravityScale = _rigidbody2D->gravityScale > 0 ? _rigidbody2D->gravityScale : 1;
    if (SceneSettings::GetCameraPerspective() == CameraPerspective::TwoD) {
        if (antiGlideMode) {
            _rigidbody2D->bodyType = host::BodyType2D::Kinematic;
            _rigidbody2D = nullptr;
            PWDebug::LogWarning("The use of character '" + GetObject().Name() +
                                    "'s Rigidbody2D component is disabled as it conflicts with the 'Only move when "
                                    "sprite changes feature.",
                                this);
        }
    } else {
        PWDebug::LogWarning("In order to move a sprite-based character (" + GetObject().Name() +
                                ") in 3D, there must not be a Rigidbody2D component on the base.",
                            this);
    }
}

void Char::OnEnable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
    EventManager::OnManuallyTurnPWOff().Subscribe(this, &Char::OnManuallyTurnPWOff);
    EventManager::OnStartSpeech_Alt().Subscribe(this, &Char::OnStartSpeech);
    EventManager::OnStopSpeech_Alt().Subscribe(this, &Char::OnStopSpeech);
    EventManager::OnInitialiseScene().Subscribe(this, &Char::OnInitialiseScene);
}

void Char::OnStart() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
}

void Char::OnDisable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Unregister(this);
    EventManager::OnManuallyTurnPWOff().UnsubscribeAll(this);
    EventManager::OnStartSpeech_Alt().UnsubscribeAll(this);
    EventManager::OnStopSpeech_Alt().UnsubscribeAll(this);
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
}

void Char::OnInitialiseScene() {
    lipSyncShapes.clear();
    ReleaseSorting();
}

// The frame

void Char::BaseUpdate() {
    CalculateHeadTurn();
    UpdateWallReductionFactor();

    const float height = Position().y;
    heightChange = height - prevHeight;
    prevHeight = height;

    if (spriteChild) PrepareSpriteChild();
    AnimUpdate();
    SpeedUpdate();
    PathUpdate();
    PhysicsUpdate();
    if (!antiGlideMode) MoveUpdate();
}

void Char::_LateUpdate() {
    if (antiGlideMode) {
        MoveUpdate();
        if (spriteChild) PrepareSpriteChild();
    }
    if (spriteChild) UpdateSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    UpdateScale();
}

void Char::_FixedUpdate() {
    MoveRigidbody();
    DoTurn(true);
}

void Char::UpdateScale() {
    if (followSortingMap && !lockScale) {
        // 0 means that the map leaves the size alone.
        if (const float local = followSortingMap->GetLocalScale(); local > 0) spriteScale = local;
    }
    if (spriteScale > 0) GetObject().SetLocalScale(originalScale * spriteScale);
    if (lockScale) {
        sortingMapScale = spriteScale;
    } else {
        sortingMapScale = followSortingMap ? followSortingMap->GetLocalSpeed() : 1.f;
    }
}

// Placement

void Char::Teleport(host::Vec3 position, bool recalculateActivePathFind) {
    if (_characterController) {
        const bool wasEnabled = _characterController->IsEnabled();
        _characterController->SetEnabled(false);
        GetObject().SetPosition(position);
        _characterController->SetEnabled(wasEnabled);
    } else {
        GetObject().SetPosition(position);
    }
    if (recalculateActivePathFind) RecalculateActivePathfind();
    prevHeight = position.y;
    GetObject().SendMessage("OnTeleport");
}

host::Vec3 Char::GetSmartPosition(host::Vec3 point) const {
    const host::Vec3 own = Position();
    if (SceneSettings::IsEngine2D()) return {point.x, point.y, own.z};
    return {point.x, own.y, point.z};
}

// Queries that depend on what the character is made of

bool Char::IsGrounded(bool reportError) const {
    if (_characterController) return _characterController->IsGrounded();
    if (SceneSettings::IsEngine2D()) {
        // A 2D character stands on the floor of the picture unless a body gives it weight.
        if (!_rigidbody2D || ignoreGravity || _rigidbody2D->gravityScale == 0) return true;
        const host::Vec2 origin(Position());
        return host::Queries2D::Raycast(origin, {0, -1}, 0.1f, groundCheckLayerMask).collider != nullptr;
    }
    if (!_collider && !_rigidbody) {
        if (reportError)
            PWDebug::LogWarning(GetObject().Name() + " has no Collider component, so cannot tell if it is grounded",
                                this);
        return true;
    }
    const float height = ColliderHeight().value_or(0.f);
    const host::Ray ray{Position() + host::Axis::up * 0.1f, -host::Axis::up};
    return static_cast<bool>(host::Physics3D::Raycast(ray, 0.2f + height * 0.01f, groundCheckLayerMask));
}

std::optional<float> Char::ColliderHeight() const {
    const float scale = GetObject().LossyScale().y;
    if (_characterController) return _characterController->height * scale;
    if (capsuleCollider) return capsuleCollider->height * scale;
    return std::nullopt;
}

bool Char::CanPhysicallyRotate() const {
    const auto engine = animEngine;
    return !(engine && engine->isSpriteBased && !turn2DCharactersIn3DSpace);
}

RootMotionType Char::GetRootMotionType() const {
    const auto animator = GetAnimator();
    if (!animator || !animator->applyRootMotion) return RootMotionType::None;
    return animEngine && animEngine->isSpriteBased ? RootMotionType::TwoD : RootMotionType::ThreeD;
}

host::Quat Char::TransformRotation() const {
    if (CanPhysicallyRotate() || !actualRotation) return GetObject().Rotation();
    return *actualRotation;
}

}  // namespace PW
