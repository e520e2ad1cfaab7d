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

// The names passed to About are plain strings that repeat the fields listed in PW_FIELDS, so
// renaming a field means changing its string by hand as well.
void Expression::Describe(host::Type<Expression>& type) {
    type.About("A face that a character can put on while it speaks, chosen by [expression:label] in a line.");
    PW_FIELDS(type, ID, label, portraitIcon);
    type.About("ID", "its identifier")
        .About("label", "its name, by which [expression:...] tokens in lines choose it")
        .About("portraitIcon", "the portrait shown while it is worn");
}

// Registers the class in three passes: first the fields, then the operations that can be called by
// name, then a description for each field. A new setting needs an entry in the first pass and in
// the last; the compiler does not notice when the description is missing or its name is misspelt.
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
    // Registered by hand because the member's name begins with an underscore and the name used
    // outside does not. The description further down uses the outside name too.
    type.Field("spriteDirectionData", &Char::_spriteDirectionData);
    PW_FIELDS(type, walkSound, runSound, audioSource, speechAudioSource, speechLabel, lineID, speechColor,
              speechMenuPlacement, portraitIcon, useExpressions, expressions, mapExpressionsToShapeable,
              expressionGroupID, lipSyncGroupID, lipSyncBlendShapeSpeedFactor, headTurnSpeed, ikHeadTurning,
              headIKTurnFactor, bodyIKTurnFactor, eyesIKTurnFactor);
    // Some operations are wrapped in lambdas, which fix exactly which arguments the operation
    // takes. ClearHeadTurnTarget needs this, since it has two overloads and a bare member pointer
    // would not say which one is meant.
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
    // Several of these texts carry rules about special values, such as a turnSpeed below 0 or a
    // deceleration of 0 or less. Keep them in step with the code that reads the fields.
    type.About("walkSpeedScale", "its walking speed, in scene units a second")
        .About("runSpeedScale", "its running speed, in scene units a second")
        .About("reverseSpeedFactor", "its speed walking backwards, as a part of its walking speed")
        .About("turnSpeed", "how fast it turns; below 0 turns at once")
        .About("acceleration", "how fast it gets up to speed")
        .About("deceleration", "how fast it slows down; 0 or less for the same as acceleration")
        .About("turnBeforeWalking", "it turns to face the way before it sets off")
        .About("runDistanceThreshold", "a destination nearer than this is walked to even when running, in scene units")
        .About("turningAngleThreshold", "the smallest turn, in degrees, that plays a turning animation")
        .About("motionControl", "whether the framework moves and turns it, only turns it, or leaves both to others")
        .About("rootTurningFactor", "the share of its turning that the animation's root motion does")
        .About("antiGlideMode", "it moves only when its sprite changes frame, so that its feet do not slide")
        .About("retroPathfinding", "it goes straight from node to node, at one speed")
        .About("ignoreGravity", "its body is not pulled down")
        .About("freezeRigidbodyWhenIdle", "its body is frozen while it stands still")
        .About("useRigidbodyForMovement", "it is moved through its 3D body, so that it bumps into things")
        .About("useRigidbody2DForMovement", "it is moved through its 2D body, so that it bumps into things")
        .About("simulatedMass", "how heavy it feels without a body")
        .About("doWallReduction", "it slows down as it comes near a wall")
        .About("wallLayer", "the physics layer of the walls it slows for")
        .About("wallDistance", "how near a wall it starts to slow, in scene units")
        .About("wallReductionOnlyParameter", "a wall slows its animation but not its movement")
        .About("groundCheckLayerMask", "the layers that count as ground under it")
        .About("animationEngine", "how it is animated: sprites, a state machine, legacy clips, or a custom class")
        .About("customAnimationClass", "the class of the animation engine, with Custom")
        .About("customAnimator", "the animator to drive; by default the one on it or its sprite child")
        .About("talkingAnimation", "whether talking plays the talk animation or moves a face of its own")
        .About("separateTalkingLayer", "with sprites, the talking frames play on a layer of their own")
        .About("headLayer", "the animator layer of head animations")
        .About("mouthLayer", "the animator layer of mouth animations")
        .About("crossfadeAnims", "its animations blend into one another")
        .About("animCrossfadeSpeed", "seconds of that blend")
        .About("moveSpeedParameter", "the name of the animator parameter that takes its speed")
        .About("talkParameter", "the name of the animator parameter that is true while it talks")
        .About("directionParameter", "the name of the animator parameter that takes the direction it faces")
        .About("angleParameter", "the name of the animator parameter that takes the angle it faces, in degrees")
        .About("verticalMovementParameter",
               "the name of the animator parameter that takes its upward speed; empty for none")
        .About("isGroundedParameter",
               "the name of the animator parameter that is true while it stands on ground; empty for none")
        .About("jumpParameter", "the name of the animator parameter that is set when it jumps; empty for none")
        .About("turnParameter", "the name of the animator parameter that takes how fast it turns; empty for none")
        .About("headYawParameter",
               "the name of the animator parameter that takes how far its head turns sideways; empty for none")
        .About("headPitchParameter",
               "the name of the animator parameter that takes how far its head turns up and down; empty for none")
        .About("expressionParameter",
               "the name of the animator parameter that takes its expression's identifier; empty for none")
        .About("phonemeParameter", "the name of the animator parameter that takes its mouth shape; empty for none")
        .About("idleAnim", "the clip played while it stands, with legacy clips")
        .About("walkAnim", "the clip played while it walks")
        .About("runAnim", "the clip played while it runs")
        .About("talkAnim", "the clip played while it talks")
        .About("turnLeftAnim", "the clip played while it turns left")
        .About("turnRightAnim", "the clip played while it turns right")
        .About("headLookLeftAnim", "the clip that turns its head left")
        .About("headLookRightAnim", "the clip that turns its head right")
        .About("headLookUpAnim", "the clip that turns its head up")
        .About("headLookDownAnim", "the clip that turns its head down")
        .About("upperBodyBone", "the bone of its upper body, for legacy clips")
        .About("leftArmBone", "the bone of its left arm")
        .About("rightArmBone", "the bone of its right arm")
        .About("neckBone", "the bone that its head turns on")
        .About("leftHandBone", "the bone of its left hand, for holding things")
        .About("rightHandBone", "the bone of its right hand, for holding things")
        .About("spriteChild", "the child object that carries its sprite, which turns and scales apart from it")
        .About("idleAnimSprite", "the name of its standing animation, before the direction's letter")
        .About("walkAnimSprite", "the name of its walking animation")
        .About("runAnimSprite", "the name of its running animation")
        .About("talkAnimSprite", "the name of its talking animation")
        .About("doDirections", "its sprite animations have a version for each direction")
        .About("doDiagonals", "they have the four diagonals too")
        .About("spriteDirection", "the direction it faces at the start, as a letter such as D, L, R or U")
        .About("lockDirection", "its sprite keeps the direction it faces now")
        .About("frameFlipping", "whether left frames are right ones mirrored, or right frames left ones")
        .About("flipCustomAnims", "animations played by actions are mirrored as well")
        .About("angleSnapping", "its facing is snapped to steps of 90 or 45 degrees")
        .About("rotateSprite3D", "in 3D, how its sprite chooses its direction against the camera")
        .About("turn2DCharactersIn3DSpace", "a sprite character turns its root in 3D as well")
        .About("lockScale", "its size keeps spriteScale rather than following a sorting map")
        .About("spriteScale", "its size while lockScale is on, 1 for as authored")
        .About("spriteDirectionData", "the directions its sprites have, in place of doDirections and doDiagonals")
        .About("walkSound", "the footstep clip played while it walks")
        .About("runSound", "the footstep clip played while it runs")
        .About("audioSource", "what plays its footsteps; by default its own")
        .About("speechAudioSource", "what plays its voice; by default its speech Sound's")
        .About("speechLabel", "the name shown with its lines; empty for the object's name")
        .About("lineID", "the line of that name among the speech manager's lines, for translation; -1 for none")
        .About("speechColor", "the colour of its subtitles")
        .About("speechMenuPlacement", "an object where its speech menus appear; by default above it")
        .About("portraitIcon", "its portrait, shown in speech menus")
        .About("useExpressions", "it has expressions that speech can change")
        .About("expressions", "its expressions, each with a portrait")
        .About("mapExpressionsToShapeable", "kept for older files; nothing reads it")
        .About("expressionGroupID", "the Shapeable group that holds its expressions")
        .About("lipSyncGroupID", "the Shapeable group that holds its mouth shapes")
        .About("lipSyncBlendShapeSpeedFactor",
               "stretches the blend between mouth shapes on its Shapeable, 1 for the time between them")
        .About("headTurnSpeed", "how fast its head turns")
        .About("ikHeadTurning", "its head turns by inverse kinematics rather than by clips")
        .About("headIKTurnFactor", "how much of a look its head does, from 0 to 1")
        .About("bodyIKTurnFactor", "how much of a look its body does, from 0 to 1")
        .About("eyesIKTurnFactor", "how much of a look its eyes do, from 0 to 1");
}

// Waking and registering

void Char::_Awake() {
    // The order of the steps in this method matters: the animation engine is set up before
    // anti-glide mode is judged, anti-glide mode is settled before the bodies are found, and the
    // scale is applied only once the original scale and the sorting map are known.
    newRotation = GetObject().Rotation();
    exactDestination.reset();
    FindColliders();

    // A Paths component already on the object is reused, and one is added only when there is none,
    // so waking leaves the character with a path of its own.
    ownPath = GetComponent<Paths>();
    if (!ownPath) ownPath = GetObject().AddComponent<Paths>();

    // This has to be read before UpdateScale runs at the end of this method. UpdateScale
    // multiplies this stored size rather than the current one, so the factor does not pile up: an
    // original size of 2 with a spriteScale of 0.5 gives 1 on every frame, not 1, then 0.5, then
    // 0.25.
    originalScale = GetObject().LocalScale();
    charState = CharState::Idle;
    shapeable = GetComponent<Shapeable>();
    lipSyncTexture = GetComponent<LipSyncTexture>();
    // Fetched before FindAudio, which takes the default speech source from it.
    speechSound = GetComponent<Sound>();

    // The engine comes first because the anti-glide test below, GetRootMotionType and
    // CanPhysicallyRotate all read animEngine.
    ResetAnimationEngine();
    ResetBaseClips();
    GetAnimator();
    GetAnimation();
    // Anti-glide mode survives only with a sprite-based engine and no root motion, since it ties
    // movement to changes of the sprite's frame. Switching it off here also keeps FindBodies from
    // giving up the 2D body for a mode that cannot work, and lets BaseUpdate do the moving.
    if (antiGlideMode && (!animEngine || !animEngine->isSpriteBased || GetRootMotionType() != RootMotionType::None))
        antiGlideMode = false;

    // Runs before InitSpriteChild, so that the child's renderer and sorting map have been looked
    // up by then.
    FindSpriteParts();
    if (spriteChild) InitSpriteChild();
    FindAudio();
    // The bodies are looked up just before the first PhysicsUpdate, so that it already sees which
    // one, if either, the character has.
    FindBodies();
    PhysicsUpdate();

    // Done after FindAudio, so that sources found by default are routed as well as those set by
    // hand. Either may still be null here, and is then skipped.
    if (speechAudioSource) PWGame::AssignMixerGroup(speechAudioSource, SoundType::Speech);
    if (audioSource) PWGame::AssignMixerGroup(audioSource, SoundType::SFX);
    displayLineID = lineID;

    // Needs both a legacy animation component and an idle clip. The clip is added under its own
    // name, which is the name that Play is then given.
    if (const auto animation = GetAnimation(); animation && idleAnim) {
        animation->AddClip(idleAnim, idleAnim->Name());
        animation->Play(idleAnim->Name());
    }
    // The size is applied once while waking, so that the character has its scaled size before its
    // first frame.
    UpdateScale();
    // The head is centred before the idle animation starts. Without an engine, both are skipped.
    if (animEngine) {
        animEngine->TurnHead(host::Vec2(0));
        animEngine->PlayIdle();
    }
}

// Remembers the 3D shapes for later queries and works out where the wall ray starts and how far
// forward the body reaches. The first shape found decides, in the order character controller,
// capsule, 2D circle, any other 2D collider. With none of these, both wall ray values keep what
// they had.
void Char::FindColliders() {
    _characterController = GetComponent<host::CharacterController>();
    capsuleCollider = GetComponent<host::CapsuleShape3D>();
    // Kept separately from the two shapes above: IsGrounded uses it to tell whether there is a 3D
    // collider of any kind, even one that gives no height.
    _collider = GetComponent<host::Collider3D>();
    if (_characterController) {
        wallRayOrigin = _characterController->center;
        wallRayForward = _characterController->radius;
    } else if (capsuleCollider) {
        wallRayOrigin = capsuleCollider->center;
        wallRayForward = capsuleCollider->radius;
    } else if (const auto circle = GetComponent<host::CircleShape2D>()) {
        // A 2D offset has no depth, so the origin gets 0 for z.
        wallRayOrigin = host::Vec3(circle->offset, 0);
        wallRayForward = circle->radius;
    } else if (const auto collider2D = GetComponent<host::Collider2D>()) {
        wallRayOrigin = host::Vec3(collider2D->offset, 0);
        // A general 2D collider has no radius, so half the width of its bounds stands in for one:
        // a box 1.2 wide gives 0.6.
        wallRayForward = collider2D->WorldBounds().Size().x / 2;
    }
}

// A sorting map on the sprite child takes precedence over one on the character itself. The lookup
// on the character runs only while no map has been found, which also covers characters without a
// sprite child.
void Char::FindSpriteParts() {
    if (spriteChild) {
        _spriteRenderer = spriteChild->GetComponent<host::SpriteRenderer>();
        // An offset child is only reported, not moved back, as it may have been placed that way on
        // purpose.
        if (spriteChild->LocalPosition() != host::Vec3(0))
            PWDebug::LogWarning(
                "The sprite child of '" + GetObject().Name() + "' is not positioned at (0,0,0) - is this correct?",
                this);
        followSortingMap = spriteChild->GetComponent<FollowSortingMap>();
    }
    if (!followSortingMap) followSortingMap = GetComponent<FollowSortingMap>();
}

// Fills in only what is still empty, so sources set by hand are kept. Without a speech Sound, the
// speech source can stay null, and callers have to check for that.
void Char::FindAudio() {
    if (!audioSource) audioSource = GetComponent<host::AudioSource>();
    if (!speechAudioSource && speechSound) speechAudioSource = speechSound->audioSource();
}

// Finds at most one body to work with. A 3D body wins, and the search then ends before a 2D one is
// looked up.
void Char::FindBodies() {
    _rigidbody = GetComponent<host::Body3D>();
    if (_rigidbody) return;
    _rigidbody2D = GetComponent<host::Body2D>();
    if (!_rigidbody2D) return;
    // The stored value is above zero whatever the body has: a scale of 2.5 is kept, while 0 or a
    // negative scale is stored as 1. Restoring it therefore gives the body weight again.
    originalGravityScale = _rigidbody2D->gravityScale > 0 ? _rigidbody2D->gravityScale : 1;
    if (SceneSettings::GetCameraPerspective() == CameraPerspective::TwoD) {
        // Anti-glide mode moves the character by itself, so the body is made kinematic, which
        // stops gravity and forces from moving it, and the reference is dropped. From then on the
        // character counts as having no 2D body, and IsGrounded answers true for it in a 2D
        // engine.
        if (antiGlideMode) {
            _rigidbody2D->bodyType = host::BodyType2D::Kinematic;
            _rigidbody2D = nullptr;
            PWDebug::LogWarning("The use of character '" + GetObject().Name() +
                                    "'s Rigidbody2D component is disabled as it conflicts with the 'Only move when "
                                    "sprite changes feature.",
                                this);
        }
    } else {
        // Here the body stays in use and only a warning is given.
        PWDebug::LogWarning("In order to move a sprite-based character (" + GetObject().Name() +
                                ") in 3D, there must not be a Rigidbody2D component on the base.",
                            this);
    }
}

// Each subscription here has its counterpart in OnDisable. An event added to one list must be
// added to the other, or the character would go on being called while it is disabled.
void Char::OnEnable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
    EventManager::OnManuallyTurnPWOff().Subscribe(this, &Char::OnManuallyTurnPWOff);
    EventManager::OnStartSpeech_Alt().Subscribe(this, &Char::OnStartSpeech);
    EventManager::OnStopSpeech_Alt().Subscribe(this, &Char::OnStopSpeech);
    EventManager::OnInitialiseScene().Subscribe(this, &Char::OnInitialiseScene);
}

// OnEnable skips registering when there is no state handler yet, and this second attempt covers
// that case. When the handler was there from the beginning, Register is called twice for the same
// character.
void Char::OnStart() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
}

// Undoes OnEnable. The state handler is checked first, because it may already be gone when a scene
// is torn down.
void Char::OnDisable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Unregister(this);
    EventManager::OnManuallyTurnPWOff().UnsubscribeAll(this);
    EventManager::OnStartSpeech_Alt().UnsubscribeAll(this);
    EventManager::OnStopSpeech_Alt().UnsubscribeAll(this);
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
}

// Drops the mouth shapes queued for lip sync and any sorting that was set, so that neither carries
// over into the newly initialised scene.
void Char::OnInitialiseScene() {
    lipSyncShapes.clear();
    ReleaseSorting();
}

// The frame

void Char::BaseUpdate() {
    // The head's target and the wall factor are worked out first, so that the animation and speed
    // steps below use this frame's values.
    CalculateHeadTurn();
    UpdateWallReductionFactor();

    // The height gained or lost since the last frame, so a rise from 1.0 to 1.2 gives 0.2. It is
    // taken before this frame's own movement, and so reports the movement made since the previous
    // call. Teleport sets prevHeight itself to keep jumps out of it.
    const float height = Position().y;
    heightChange = height - prevHeight;
    prevHeight = height;

    // The sprite child is prepared before AnimUpdate so that the animation works with its current
    // state.
    if (spriteChild) PrepareSpriteChild();
    AnimUpdate();
    SpeedUpdate();
    PathUpdate();
    PhysicsUpdate();
    // In anti-glide mode the move waits for _LateUpdate. The two conditions are opposites, so the
    // character moves in one place or the other, not in both.
    if (!antiGlideMode) MoveUpdate();
}

void Char::_LateUpdate() {
    // Anti-glide movement depends on whether the sprite has changed frame, so it comes after the
    // regular update. The sprite child was prepared in BaseUpdate, before this move, and is
    // therefore prepared again.
    if (antiGlideMode) {
        MoveUpdate();
        if (spriteChild) PrepareSpriteChild();
    }
    // The child is updated only after the movement of either mode, so that it follows where the
    // character has ended up this frame.
    if (spriteChild) UpdateSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    UpdateScale();
}

// Movement through a physics body belongs in the fixed step, which keeps pace with the simulation
// rather than with the frame rate.
void Char::_FixedUpdate() {
    MoveRigidbody();
    DoTurn(true);
}

// Sets both the visible size and sortingMapScale. With the scale unlocked, a sorting map may
// overwrite spriteScale, and the last value stays in force when the map gives none.
void Char::UpdateScale() {
    if (followSortingMap && !lockScale) {
        // 0 means that the map leaves the size alone.
        if (const float local = followSortingMap->GetLocalScale(); local > 0) spriteScale = local;
    }
    // A spriteScale of 0 or less leaves the object's size as it is, so the character cannot be
    // shrunk to nothing or mirrored by it. An original scale of (2, 2, 1) with 0.5 becomes (1, 1,
    // 0.5).
    if (spriteScale > 0) GetObject().SetLocalScale(originalScale * spriteScale);
    // A locked character uses its fixed size as this factor too. Otherwise the factor is the map's
    // speed, which is a separate value from the map's size, or 1 without a map.
    if (lockScale) {
        sortingMapScale = spriteScale;
    } else {
        sortingMapScale = followSortingMap ? followSortingMap->GetLocalSpeed() : 1.f;
    }
}

// Placement

void Char::Teleport(host::Vec3 position, bool recalculateActivePathFind) {
    // The character controller is switched off while the position is set, so that it cannot
    // interfere with the jump. Its earlier state is put back afterwards, so a controller that was
    // already disabled stays disabled.
    if (_characterController) {
        const bool wasEnabled = _characterController->IsEnabled();
        _characterController->SetEnabled(false);
        GetObject().SetPosition(position);
        _characterController->SetEnabled(wasEnabled);
    } else {
        GetObject().SetPosition(position);
    }
    // The path is recalculated only after the position is set, so that it starts from the new
    // place.
    if (recalculateActivePathFind) RecalculateActivePathfind();
    // Without this, the next BaseUpdate would take the jump for vertical movement: going from
    // height 0 to 10 would give a heightChange of 10 in a single frame.
    prevHeight = position.y;
    // Sent last, so that whoever receives it finds the new position already in place.
    GetObject().SendMessage("OnTeleport");
}

// Moves a point onto the character's own plane: depth is kept in a 2D engine and height otherwise.
// For a character at (0, 1, 5) and a point at (3, 4, 0), the result is (3, 4, 5) in 2D and (3, 1,
// 0) in 3D.
host::Vec3 Char::GetSmartPosition(host::Vec3 point) const {
    const host::Vec3 own = Position();
    if (SceneSettings::IsEngine2D()) return {point.x, point.y, own.z};
    return {point.x, own.y, point.z};
}

// Queries that depend on what the character is made of

bool Char::IsGrounded(bool reportError) const {
    // A character controller keeps track of its own contact with the ground, so its answer is used
    // before any ray is cast.
    if (_characterController) return _characterController->IsGrounded();
    if (SceneSettings::IsEngine2D()) {
        // A 2D character stands on the floor of the picture unless a body gives it weight.
        if (!_rigidbody2D || ignoreGravity || _rigidbody2D->gravityScale == 0) return true;
        // Looks 0.1 units straight down from the character's position, so in 2D the position is
        // expected to be at its feet.
        const host::Vec2 origin(Position());
        return host::Queries2D::Raycast(origin, {0, -1}, 0.1f, groundCheckLayerMask).collider != nullptr;
    }
    // With nothing to test against, the character counts as grounded, so that it is not treated as
    // falling for ever. The warning comes only when the caller asks for it.
    if (!_collider && !_rigidbody) {
        if (reportError)
            PWDebug::LogWarning(GetObject().Name() + " has no Collider component, so cannot tell if it is grounded",
                                this);
        return true;
    }
    // The ray starts 0.1 above the position so that it does not begin inside the floor. Its length
    // grows a little with the collider: a height of 2 gives 0.22, which reaches 0.12 below the
    // position. A collider without a known height counts as 0 and gives 0.2.
    const float height = ColliderHeight().value_or(0.f);
    const host::Ray ray{Position() + host::Axis::up * 0.1f, -host::Axis::up};
    return static_cast<bool>(host::Physics3D::Raycast(ray, 0.2f + height * 0.01f, groundCheckLayerMask));
}

// The height in world units, so a collider 2 high on an object scaled by 1.5 gives 3. Only a
// character controller or a capsule has a height here. For anything else the result is empty, and
// the caller chooses a substitute.
std::optional<float> Char::ColliderHeight() const {
    const float scale = GetObject().LossyScale().y;
    if (_characterController) return _characterController->height * scale;
    if (capsuleCollider) return capsuleCollider->height * scale;
    return std::nullopt;
}

// False only for a sprite-based engine whose characters do not turn in 3D. Such a character keeps
// its root still and holds its facing in actualRotation, which TransformRotation reads. Without an
// engine the answer is true.
bool Char::CanPhysicallyRotate() const {
    const auto engine = animEngine;
    return !(engine && engine->isSpriteBased && !turn2DCharactersIn3DSpace);
}

// Without an animator, or with root motion switched off on it, the result is None whatever the
// engine is. Otherwise the engine's kind decides, and a missing engine counts as 3D.
RootMotionType Char::GetRootMotionType() const {
    const auto animator = GetAnimator();
    if (!animator || !animator->applyRootMotion) return RootMotionType::None;
    return animEngine && animEngine->isSpriteBased ? RootMotionType::TwoD : RootMotionType::ThreeD;
}

// The direction the character faces, which need not be the object's rotation. When the root cannot
// turn, actualRotation holds the facing; until that has been set, the object's rotation is used.
host::Quat Char::TransformRotation() const {
    if (CanPhysicallyRotate() || !actualRotation) return GetObject().Rotation();
    return *actualRotation;
}

}  // namespace PW
