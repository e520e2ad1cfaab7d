#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/anim_options.h"
#include "characters/ik_limb_controller.h"
#include "characters/paths.h"
#include "characters/sprite_direction_data.h"
#include "core/lerp_utils.h"
#include "host/animation/animator.h"
#include "host/objects/layers.h"
#include "host/objects/object.h"
#include "interaction/cursor_icon.h"
#include "speech_sound/lip_sync_shape.h"
#include "speech_sound/translatable.h"

namespace host {
class AudioClip;
class AudioSource;
class Body2D;
class Body3D;
class CapsuleShape3D;
class CharacterController;
class ClipPlayer;
class Collider3D;
class Director;
class SpriteRenderer;
}  // namespace host

namespace PW {

class ActionList;
class AnimEngine;
class CharacterAnimation2DShot;
class FollowSortingMap;
class LipSyncTexture;
class Shapeable;
class Sound;
class Speech;
enum class CharDirection;

enum class CharState { Idle, Custom, Move, Decelerate };
/// What is left to outside code: nothing, the position, or the position and the rotation.
enum class MotionControl { Automatic, JustTurning, Manual };
enum class RootMotionType { None, TwoD, ThreeD };
enum class TalkingAnimation { Standard, CustomFace };
enum class PW_2DFrameFlipping { None, LeftMirrorsRight, RightMirrorsLeft };
enum class AngleSnapping { None, NinetyDegrees, FortyFiveDegrees };
enum class RotateSprite3D { CameraFacingDirection, RelativePositionToCamera, FullCameraRotation };
enum class HeadFacing { None, Hotspot, Manual };
enum class Hand { Left, Right };

/// A face that a character can put on while it speaks.
struct Expression : host::Record {
    static void Describe(host::Type<Expression>& type);

    int ID = 0;
    std::string label = "New expression";
    CursorIconBase portraitIcon;
};

/// What every character has: motion, facing, a path to follow, animation, and a voice and face.
/// The state handler updates it. In a 2D scene its root still turns about y, with z standing for up the screen.
class Char : public host::Component, public ITranslatable, public host::IKListener {
public:
    /// The identifier that clears the expression.
    static constexpr int noExpressionID = 99;

    static void Describe(host::Type<Char>& type);

    // Speeds and turning
    float walkSpeedScale = 2;
    float runSpeedScale = 6;
    float reverseSpeedFactor = 1;
    float turnSpeed = 7;  ///< Below 0 turns at once.
    float acceleration = 6;
    float deceleration = 0;  ///< 0 or less for the same as `acceleration`.
    bool turnBeforeWalking = false;
    float runDistanceThreshold = 1;   ///< Anything nearer is walked to.
    float turningAngleThreshold = 4;  ///< Degrees.
    MotionControl motionControl = MotionControl::Automatic;
    float rootTurningFactor = 0;    ///< The share of turning that root motion does.
    bool antiGlideMode = false;     ///< It moves only when its sprite changes.
    bool retroPathfinding = false;  ///< It goes straight from node to node, at one speed.

    // Physics
    bool ignoreGravity = false;
    bool freezeRigidbodyWhenIdle = false;
    bool useRigidbodyForMovement = true;
    bool useRigidbody2DForMovement = false;
    float simulatedMass = 1;
    bool doWallReduction = false;
    std::string wallLayer = "Default";
    float wallDistance = 0.5f;
    bool wallReductionOnlyParameter = true;  ///< A wall slows the animation, but not the movement.
    host::LayerMask groundCheckLayerMask{1};

    // Animation. A parameter without a name is not set.
    AnimationEngine animationEngine = AnimationEngine::SpritesEngine;
    std::string customAnimationClass;
    host::Ref<host::Animator> customAnimator;
    TalkingAnimation talkingAnimation = TalkingAnimation::Standard;
    bool separateTalkingLayer = false;
    int headLayer = 1;
    int mouthLayer = 2;
    bool crossfadeAnims = false;
    float animCrossfadeSpeed = 0.2f;  ///< Seconds.
    std::string moveSpeedParameter = "Speed";
    std::string talkParameter = "IsTalking";
    std::string directionParameter = "Direction";
    std::string angleParameter = "Angle";
    std::string verticalMovementParameter, isGroundedParameter, jumpParameter, turnParameter;
    std::string headYawParameter, headPitchParameter, expressionParameter, phonemeParameter;
    std::shared_ptr<host::AnimationClip> idleAnim, walkAnim, runAnim, talkAnim, turnLeftAnim, turnRightAnim;
    std::shared_ptr<host::AnimationClip> headLookLeftAnim, headLookRightAnim, headLookUpAnim, headLookDownAnim;
    host::Ref<host::Object> upperBodyBone, leftArmBone, rightArmBone, neckBone, leftHandBone, rightHandBone;

    // Sprites. A state's name is one of these four, "_" and the direction.
    host::Ref<host::Object> spriteChild;
    std::string idleAnimSprite = "idle";
    std::string walkAnimSprite = "walk";
    std::string runAnimSprite = "run";
    std::string talkAnimSprite = "talk";
    bool doDirections = true;  ///< These two apply unless content gives "spriteDirectionData".
    bool doDiagonals = false;
    std::string spriteDirection = "D";  ///< Names the frames that exist, which may be shown mirrored.
    bool lockDirection = false;
    PW_2DFrameFlipping frameFlipping = PW_2DFrameFlipping::None;
    bool flipCustomAnims = false;
    AngleSnapping angleSnapping = AngleSnapping::None;
    RotateSprite3D rotateSprite3D = RotateSprite3D::CameraFacingDirection;
    bool turn2DCharactersIn3DSpace = true;
    bool lockScale = false;
    float spriteScale = 1;

    // Sound, speech and face
    std::shared_ptr<host::AudioClip> walkSound, runSound;
    host::Ref<host::AudioSource> audioSource;  ///< For footsteps; by default the object's own.
    host::Ref<host::AudioSource> speechAudioSource;
    std::string speechLabel;
    int lineID = -1;
    host::Color speechColor;
    host::Ref<host::Object> speechMenuPlacement;
    CursorIconBase portraitIcon;
    bool useExpressions = false;
    std::vector<std::shared_ptr<Expression>> expressions;
    bool mapExpressionsToShapeable = false;
    int expressionGroupID = 0;
    int lipSyncGroupID = 0;
    float lipSyncBlendShapeSpeedFactor = 1;
    float headTurnSpeed = 5;
    bool ikHeadTurning = false;
    float headIKTurnFactor = 1, bodyIKTurnFactor = 0, eyesIKTurnFactor = 1;

    // Running state
    CharState charState = CharState::Idle;
    bool isRunning = false;
    int displayLineID = -1;  ///< That of the name now shown.
    bool isLipSyncing = false;
    bool isUnderTimelineControl = false;
    HeadFacing headFacing = HeadFacing::None;
    host::Ref<host::Object> leftHandHeldObject, rightHandHeldObject;

    virtual bool IsPlayer() const { return false; }
    virtual bool IsActivePlayer() const { return false; }
    virtual bool CanBeDirectControlled() const { return false; }
    virtual void _Update() { BaseUpdate(); }
    void _LateUpdate();
    virtual void _FixedUpdate();

    // Placement and facing

    void Teleport(host::Vec3 position, bool recalculateActivePathFind = false);
    void SetRotation(host::Quat rotation);
    /// Degrees about the up axis.
    void SetRotation(float angle);
    /// In a 2D scene, pass a direction on the screen as (x, 0, y).
    void SetLookDirection(host::Vec3 direction, bool isInstant);
    void Turn(bool isInstant);
    void StopTurning();
    virtual void StopTankTurning() {}
    bool IsTurning() const;
    /// Degrees still to turn; positive to the right.
    float GetAngleDifference() const;
    host::Quat GetTargetRotation() const;
    virtual float GetTurnFloat() const { return turnFloat; }
    float GetScriptTurningFactor() const;
    bool CanPhysicallyRotate() const;
    host::Quat TransformRotation() const;
    host::Vec3 TransformForward() const { return TransformRotation() * host::Axis::forward; }
    host::Vec3 TransformRight() const { return TransformRotation() * host::Axis::right; }
    /// The look direction that faces along a displacement in the world.
    static host::Vec3 LookDirectionAlong(host::Vec3 displacement);

    // Movement

    void SetMoveDirection(host::Vec3 direction, bool useSmoothing = false);
    void SetMoveDirectionAsForward();
    void SetMoveDirectionAsBackward();
    void StartDecelerating();
    void ForceIdle() { charState = CharState::Idle; }
    /// 1 is walking pace; negative while reversing.
    float GetMoveSpeed(bool reduceNonFacing = false);
    float GetTargetSpeed() const;
    float GetDeceleration() const { return deceleration > 0 ? deceleration : acceleration; }
    host::Vec3 GetMoveDirection() const { return moveDirection; }
    float GetHeightChange() const { return heightChange; }
    MotionControl GetMotionControl() const { return motionControl; }
    RootMotionType GetRootMotionType() const;
    bool IsReversing() const { return isReversing; }
    bool IsJumping() const { return isJumping; }
    bool IsGrounded(bool reportError = false) const;

    // Paths

    void SetPath(Paths* path, PathSpeed speed, int newTargetNode, int newPrevNode);
    void SetPath(Paths* path, PathSpeed speed);
    void SetPath(Paths* path);
    void SetPath(Paths* path, int newTargetNode, int newPrevNode);
    void SetPath(Paths* path, int newTargetNode, int newPrevNode, bool affectY);
    void MoveAlongPoints(std::vector<host::Vec3> points, bool run, bool allowUpdating = true);
    void MoveToPoint(host::Vec3 point, bool run = false, bool usePathfinding = false);
    /// How near a walker must come to count as there: the settings' threshold for an offset of 0.1.
    static float DestinationThreshold();
    /// The navigation engine's points from here to there; just `point` without an engine.
    std::vector<host::Vec3> RouteTo(host::Vec3 point);
    void RecalculateActivePathfind();
    virtual void EndPath() { EndPath(nullptr, true); }
    /// Nothing happens when `optionalPath` is given and another is active.
    void EndPath(Paths* optionalPath, bool stopTurningToo = true);
    void Halt(bool haltTurning = true);
    void ResumeLastPath();
    void SetLastPath(Paths* path, int lastTargetNode, int lastPrevNode);
    void ReverseDirection() { std::swap(targetNode, prevNode); }
    void PausePath(float pauseTime);
    void PausePath(float pauseTime, Cutscene* cutscene);
    void PausePath(float pauseTime, std::shared_ptr<ActionListAsset> asset);
    host::Ref<Paths> GetPath() const { return activePath; }
    /// The path that its routes are written into.
    host::Ref<Paths> GetOwnPath() const { return ownPath; }
    int GetTargetNode() const { return targetNode; }
    int GetPreviousNode() const { return prevNode; }
    host::Ref<Paths> GetLastPath() const { return lastPathActivePath; }
    int GetLastTargetNode() const { return lastPathTargetNode; }
    int GetLastPrevNode() const { return lastPathPrevNode; }
    host::Vec3 GetTargetPosition(bool wantFinalDestination = false) const;
    bool IsPathfinding() const { return activePath && activePath == ownPath; }
    bool IsMovingAlongPath() const { return activePath && !pausePath; }
    bool WillStopAtNextNode() const { return activePath && activePath->WillStopAtNextNode(targetNode); }
    bool IsTurningBeforeWalking();

    // Animation

    std::shared_ptr<AnimEngine> GetAnimEngine();
    void SetAnimEngine(AnimationEngine _animationEngine, const std::string& customClassName = "");
    void ResetAnimationEngine();
    host::Ref<host::Animator> GetAnimator() const;
    void ResetAnimator() { _animator = nullptr; }
    host::Ref<host::ClipPlayer> GetAnimation() const;
    host::Ref<Shapeable> GetShapeable() const { return shapeable; }
    void ResetBaseClips();
    bool AnimationControlledByAnimationShot() const { return activeCharacterAnimation2DShot.GetEntity() != nullptr; }
    /// Plays the talking animation if speech calls for it, else the idle one.
    void PlayStandingAnimation();
    void PlayStandardAudio();
    void StopStandardAudio();

    // Sprites

    SpriteDirectionData& spriteDirectionData();
    void InitSpriteChild();
    void PrepareSpriteChild(bool isTopDown, bool isEngine2D);
    void UpdateSpriteChild(bool isTopDown, bool isEngine2D);
    /// 0 faces down the screen, 90 left, 180 up and 270 right.
    float GetSpriteAngle() const { return spriteAngle; }
    std::string GetSpriteDirection(bool ignoreFrameFlipping = false) const;
    std::string GetSpriteDirectionSuffix(bool ignoreFrameFlipping = false) const;
    int GetSpriteDirectionInt(bool ignoreFrameFlipping = false) const;
    std::string GetSpriteDirectionToSave() const;
    /// Also locks it.
    void SetSpriteDirection(CharDirection direction);
    void UpdateFrameFlipping(bool ignoreLockDirectionOption = false);
    /// Swaps a suffix for its mirror image if `frameFlipping` says so, and says whether it did.
    bool MirrorSuffix(std::string& suffix) const;
    static float FlattenSpriteAngle(float angle, AngleSnapping _angleSnapping);
    void SetSorting(int order);
    void SetSorting(const std::string& layer);
    void ReleaseSorting();

    // Head and hands

    virtual void SetHeadTurnTarget(host::Object* _headTurnTarget, host::Vec3 _headTurnTargetOffset, bool isInstant,
                                   HeadFacing _headFacing = HeadFacing::Manual);
    /// Only if the head is turned for that reason.
    void ClearHeadTurnTarget(bool isInstant, HeadFacing _headFacing);
    void ClearHeadTurnTarget(bool isInstant);
    /// The point that the head turns to.
    host::Vec3 GetHeadTurnTarget() const;
    void SnapHeadMovement();
    bool IsMovingHead() const;
    void SetTimelineHeadTurnOverride(host::Object* target, host::Vec3 offset, float weight);
    void ReleaseTimelineHeadTurnOverride();
    void OnAnimatorIK(int layerIndex) override;
    IKLimbController& LeftHandIKController() { return leftHandIKController; }
    IKLimbController& RightHandIKController() { return rightHandIKController; }
    bool HoldObject(host::Object* objectToHold, Hand hand);
    /// Lets go of both, where they are.
    void ReleaseHeldObjects();

    // Speech and face

    /// The speech label, or else the object's name, in that language.
    std::string GetName(int languageNumber = 0) const;
    void SetName(std::string newName, int newLineID);
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int /*index*/) const override { return lineID; }
    host::Ref<Speech> ActiveSpeech() const { return activeSpeech; }
    /// Whether it speaks a line that animates it.
    bool isTalking() const;
    void StartLipSync(const std::vector<LipSyncShape>& shapes);
    int GetLipSyncFrame() const;
    float GetLipSyncNormalised() const;
    bool LipSyncGameObject() const;
    /// -1 for an unknown name.
    int GetExpressionID(std::string_view name) const;
    void SetExpression(int ID);
    void SetExpression(const std::string& name);
    void ClearExpression();
    host::Ref<Expression> CurrentExpression() const { return currentExpression; }
    CursorIconBase& GetPortrait();
    std::shared_ptr<host::Sprite> GetPortraitSprite();
    host::Vec3 GetSpeechWorldPosition() const;
    /// In the main camera's viewport, with y up.
    host::Vec2 GetSpeechScreenPosition() const;
    void SetSpeechVolume(float volume);

    // Timelines

    void OnEnterTimeline(host::Director* director, int trackIndex);
    void OnExitTimeline(host::Director* director, int trackIndex);
    void SetAnimationShotOverride(const CharacterAnimation2DShot& shot);
    /// Only if that shot is the one in charge.
    void ReleaseAnimationShotOverride(const CharacterAnimation2DShot& shot);

protected:
    static constexpr float farAway = std::numeric_limits<float>::infinity();

    void _Awake();
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void BaseUpdate();
    virtual void Accelerate();
    /// Whether the last node is ahead and is to be braked onto exactly.
    bool IsApproachingExactDestination() const { return AccurateDestination() && WillStopAtNextNode(); }
    void ApproachSpeed(float speed, float rate) { moveSpeed = moveSpeedLerp.Update(moveSpeed, speed, rate); }
    /// Holds a walker back while it turns before walking, and says whether it does.
    bool WaitToTurnBeforeWalking();
    /// Whether the user steers it along its path.
    virtual bool IsSteeredAlongPath() const { return false; }
    void UpdateScale();
    host::Vec3 Position() const { return GetObject().Position(); }
    /// The point at the character's own height, or in 2D its own depth.
    host::Vec3 GetSmartPosition(host::Vec3 point) const;

    float moveSpeed = 0;
    host::Vec3 moveDirection{0};
    bool isJumping = false;
    float turnFloat = 0;
    float simulatedVerticalSpeed = 0;
    host::Ref<host::Body3D> _rigidbody;
    host::Ref<host::Collider3D> _collider;
    host::Ref<host::CharacterController> _characterController;
    host::Ref<FollowSortingMap> followSortingMap;

    host::Ref<Paths> ownPath;
    host::Ref<Paths> activePath;
    int targetNode = 0;
    int prevNode = 0;
    bool pausePath = false;
    PW_PathType lockedPathType = PW_PathType::ForwardOnly;
    float pathfindUpdateTime = 0;  ///< Until the route is found anew; 0 or less for never.

    host::Ref<host::Object> headTurnTarget;
    host::Vec3 headTurnTargetOffset{0};

private:
    void FindColliders();
    void FindSpriteParts();
    void FindAudio();
    void FindBodies();
    void OnManuallyTurnPWOff() { EndPath(); }
    void OnInitialiseScene();

    void SpeedUpdate();
    void Decelerate();
    bool AccurateDestination() const;
    float BrakeDistance() const;
    /// The share of full speed that suits the distance left. A runner drops to a walk once it has to brake.
    float BrakeFactor(float distance);
    void AccurateAcc(float targetSpeed);
    float RunRatio() const;
    void StopAtOnce();
    void MoveUpdate();
    void Move();
    host::Vec3 CalculateVelocity();
    bool SpriteHasChanged();
    void MoveTowardsNode(float deltaTime);
    void MoveController(host::Vec3 velocity, float deltaTime);
    float GetNonFacingReductionFactor() const;
    void UpdateWallReductionFactor();
    bool IsRetroOnPath() const { return retroPathfinding && IsMovingAlongPath(); }
    bool DoRigidbodyMovement() const;
    bool DoRigidbodyMovement2D() const;
    void PhysicsUpdate();
    void MoveRigidbody();
    host::Vec3 CalcForce(host::Vec3 bodyVelocity, float mass) const;
    void FreezeBodies();
    /// That of its controller or capsule, scaled; nothing without either.
    std::optional<float> ColliderHeight() const;

    void SnapTurn();
    void DoTurn(bool fromFixedUpdate);
    void SetTransformRotation(host::Quat rotation);

    void PathUpdate();
    bool IsPauseOver() const;
    void SteerTowards(host::Vec3 direction);
    float ArrivalThreshold() const;
    void ReachNode();
    void SetNextNodes(bool justResumedPath = false);
    bool CanTurnBeforeMoving() const;
    void TurnBeforeWalking();
    void PauseForList(float pauseTime, std::function<host::Ref<ActionList>()> runList);
    host::Routine RunNodeListLater(float pauseTime, std::function<host::Ref<ActionList>()> runList);

    void AnimUpdate();
    void PlayStateAnimation(AnimEngine& engine);
    void PrepareSpriteChild();
    void OrientSpriteChildIn3D();

    void CalculateHeadTurn();
    host::Vec2 AnglesToHeadTarget() const;
    void AnimateHeadTurn();
    host::Vec3 HeadPosition() const;
    host::Vec3 CalculateIKHeadTurnPosition() const;
    void OnStartSpeech(Speech* speech);
    void OnStopSpeech(Speech* speech);
    void ProcessLipSync();
    void ShowExpression(Expression* expression);

    host::Vec3 lookDirection{0};
    host::Vec3 newVel{0};
    host::Quat newRotation;
    std::optional<host::Quat> actualRotation;  ///< Empty until it has first been turned.
    bool isReversing = false;
    bool isTurningBeforeWalking = false;
    std::optional<host::Vec3> exactDestination;
    float lastDist = farAway;
    bool isExactLerping = false;
    float prevHeight = 0, heightChange = 0;
    float nonFacingFactor = 1;
    float sortingMapScale = 1;
    float wallReductionFactor = 1;
    host::Vec3 wallRayOrigin{0};
    float wallRayForward = 0;
    float originalGravityScale = 1;
    host::Ref<host::Body2D> _rigidbody2D;
    host::Ref<host::CapsuleShape3D> capsuleCollider;
    LerpUtils::FloatLerp turnFloatLerp, newAngleLerp, newAngleLinearLerp{true}, moveSpeedLerp;
    LerpUtils::FloatLerp nonFacingFactorLerp, wallReductionLerp, headTurnWeightLerp;
    LerpUtils::Vector3Lerp exactPositionLerp;

    float pausePathTime = 0;
    host::Ref<ActionList> nodeActionList;
    host::RoutineHandle nodeListRoutine_;
    int pathVersion_ = 0;  ///< Changes whenever the path is set or dropped, as a listener may do in mid-step.
    host::Ref<Paths> lastPathActivePath;
    int lastPathTargetNode = 0;
    int lastPathPrevNode = 0;

    std::shared_ptr<AnimEngine> animEngine;
    mutable host::Ref<host::Animator> _animator;
    mutable bool animatorIsOnRoot = false;
    mutable host::Ref<host::ClipPlayer> _animation;
    host::Ref<host::SpriteRenderer> _spriteRenderer;
    std::optional<SpriteDirectionData> _spriteDirectionData;
    float spriteAngle = 0;
    bool flipFrames = false;
    bool mirroringSuspended_ = false;  ///< A custom animation is playing unmirrored, though `flipFrames` is set.
    host::Vec3 originalScale{1};
    std::string currentSpriteName;
    host::Ref<const CharacterAnimation2DShot> activeCharacterAnimation2DShot;

    host::Vec2 targetHeadAngles{0}, actualHeadAngles{0};
    float headTurnWeight = 0;
    LerpUtils::Vector2Lerp targetHeadAnglesLerp, actualHeadAnglesLerp;
    host::Ref<host::Object> timelineHeadTurnTarget;
    host::Vec3 timelineHeadTurnTargetOffset{0};
    float timelineHeadTurnWeight = 0;
    bool timelineHeadTurnOverride = false;
    IKLimbController leftHandIKController, rightHandIKController;

    host::Ref<Speech> activeSpeech;
    host::Ref<Sound> speechSound;
    host::Ref<Shapeable> shapeable;
    host::Ref<LipSyncTexture> lipSyncTexture;
    std::deque<LipSyncShape> lipSyncShapes;
    host::Ref<Expression> currentExpression;
};

}  // namespace PW
