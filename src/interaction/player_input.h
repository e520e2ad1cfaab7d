#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "core/lerp_utils.h"
#include "host/input/input.h"
#include "host/math/curve.h"
#include "host/objects/object.h"
#include "host/objects/time.h"
#include "interaction/input_states.h"

namespace PW {

class ArrowPrompt;
class Container;
class Conversation;
class DragBase;
class HeldObjectData;
class Menu;
class MenuDrag;
class Player;
struct MainData;

using InputButtonDelegate = std::function<bool(std::string_view button)>;
using InputAxisDelegate = std::function<float(std::string_view axis)>;
using InputMouseButtonDelegate = std::function<bool(int button)>;
using InputMouseDelegate = std::function<host::Vec2(bool cursorIsLocked)>;
using InputTouchDelegate = std::function<host::Vec2(int index)>;
using InputTouchPhaseDelegate = std::function<host::TouchPhase(int index)>;
using _InputTouchCountDelegate = std::function<int()>;

/// Turns pointer, touch and controller input into one pointer position, mouse state and drag state a frame.
/// Pointer positions are pixels with y up; drag positions have y down.
class PlayerInput : public host::Component {
public:
    static void Describe(host::Type<PlayerInput>& type);

    float directMovementResponsiveness = 50;
    float timeScale = 1;       ///< What gameplay runs at while it is not paused.
    std::string skipMovieKey;  ///< Cleared when it is pressed.
    /// Both click timers run down at four times real time.
    float clickDelay = 0.3f;
    float doubleClickDelay = 1;
    std::string dragOverrideInput;  ///< A button that replaces the primary one for holds.
    float directMenuThreshold = 0.05f;
    float cursorMoveSpeed = 4;
    float touchThreshold = 0.2f;  ///< Seconds: the longest touch that is still a tap of the drag cursor.
    bool cameraLockSnap = false;  ///< Direct movement keeps its heading across a camera cut.
    ForceGameplayCursor forceGameplayCursor = ForceGameplayCursor::None;

    host::Vec2 mousePosition{0};
    host::Ref<Conversation> activeConversation;
    host::Ref<ArrowPrompt> activeArrows;
    host::Ref<Container> activeContainer;

    // A hook that is set replaces the matching read of the host's devices. A simulated button or axis
    // counts either way.
    InputButtonDelegate InputGetButtonDownDelegate;
    InputButtonDelegate InputGetButtonUpDelegate;
    InputButtonDelegate InputGetButtonDelegate;
    InputAxisDelegate InputGetAxisDelegate;
    InputMouseButtonDelegate InputGetMouseButtonDelegate;
    InputMouseButtonDelegate InputGetMouseButtonDownDelegate;
    InputMouseDelegate InputMousePositionDelegate;
    InputTouchDelegate InputTouchPositionDelegate;
    InputTouchDelegate InputTouchDeltaPositionDelegate;
    InputTouchPhaseDelegate InputGetTouchPhaseDelegate;
    InputMouseDelegate InputGetFreeAimDelegate;
    _InputTouchCountDelegate InputTouchCountDelegate;

    // Steps of the frame

    void OnInitGameEngine();
    void UpdateInput();
    void UpdateDirectInput(bool isInGameplay);
    void DetectConversationInputs();
    void DetectConversationNumerics();
    void DrawDragLine() const;
    void DrawStatus() const;
    void _FixedUpdate();

    // Raw reads

    bool InputGetButtonDown(std::string_view axis, bool showError = false) const;
    bool InputGetButtonUp(std::string_view axis) const;
    bool InputGetButton(std::string_view axis) const;
    float InputGetAxis(std::string_view axis) const;
    float InputGetAxisRaw(std::string_view axis) const;
    bool InputGetMouseButton(int button) const;
    bool InputGetMouseButtonDown(int button) const;
    int InputTouchCount() const;
    host::TouchPhase InputTouchPhase(int index) const;
    host::Vec2 InputTouchPosition(int index) const;
    host::Vec2 InputTouchDeltaPosition(int index) const;
    host::Vec2 InputMousePosition(bool isLocked) const;
    host::Vec2 InputGetFreeAim(bool isLocked, float scaleFactor = 1) const;
    bool InputAnyKey() const;

    // The pointer

    /// With `forScene`, a game that acts on the release of a tap sees the click then.
    MouseState GetMouseState(bool forScene = true) const;
    host::Vec2 GetMousePosition() const { return mousePosition; }
    host::Vec2 GetInvertedMouse() const;
    bool IsMouseOnScreen() const { return mouseIsOnScreen; }
    bool IsCursorReadable() const;
    bool CanClick() const { return clickTime <= 0; }
    bool CanDoubleClick() const { return doubleClickTime > 0 && clickTime <= 0; }
    bool ClickedRecently(bool checkForDouble = false) const;
    bool LastClickWasDouble() const { return lastClickWasDouble; }
    bool HasUnclickedSinceClick() const { return hasUnclickedSinceClick; }
    void ResetClick();
    void ResetDoubleClick() { doubleClickTime = doubleClickDelay; }
    /// Consumes this frame's click.
    void ResetMouseClick();
    void SetSimulatedCursorPosition(host::Vec2 position);
    /// Where the controller's cursor stands, which the pointer leaves while the cursor is locked.
    host::Vec2 ControllerCursor() const { return controllerCursor; }

    // The cursor lock and free aim

    bool IsCursorLocked() const { return cursorIsLocked; }
    void InitialiseCursorLock(MovementMethod movementMethod);
    void ToggleCursor();
    bool GetInGameCursorState() const { return toggleCursorOn; }
    void SetInGameCursorState(bool isLocked);
    virtual host::Vec2 LockedCursorPosition() const;
    void OverrideLockedCursorPosition(host::Vec2 position) { lockedCursorPositionOverride = position; }
    void ReleaseLockedCursorPositionOverride() { lockedCursorPositionOverride.reset(); }
    host::Vec2 GetFreeAim() const;
    void ClearFreeAimInput() { freeAim = {0, 0}; }

    // Direct control

    host::Vec2 GetMoveKeys() const { return moveKeys; }
    bool IsPlayerControlledRunning() const { return playerIsControlledRunning; }
    bool CanDirectControlPlayer() const;
    virtual void FlashHotspots();
    virtual void InputControlMenu(Menu* menu);
    bool CanKeyboardControlMenusDuringGameplay() const { return canKeyboardControlMenusDuringGameplay; }
    void SetCanKeyboardControlMenusDuringGameplay(bool value);

    // Simulated input, which lasts a tenth of a second

    void SimulateInputButton(std::string_view button);
    void SimulateInputAxis(std::string_view axis, float value);
    void SimulateInput(SimulateInputType type, std::string_view name, float value);
    void StopSimulatingInput() { menuButtonInput.clear(); }

    // Time

    float GetDeltaTime() const;
    void SetTimeScale(float scale);
    void SetTimeCurve(host::Curve curve);
    bool HasTimeCurve() const { return !timeCurve.keys.empty(); }

    // Conversations and arrow prompts

    bool IsInConversation(bool alsoPendingOption = false) const;
    void EndConversation();
    host::Ref<Conversation> PendingOptionConversation() const { return pendingOptionConversation; }
    void SetPendingOptionConversation(Conversation* conversation);
    void RemoveActiveArrows();
    bool ActiveArrowsDisablingHotspots() const;

    // Dragging

    DragState GetDragState() const { return dragState; }
    /// The offset from where the hold began; for a camera drag, the pointer's velocity.
    host::Vec2 GetDragVector() const;
    bool IsDragMoveSpeedOverWalkThreshold() const;
    void ResetDragMovement() { dragSpeed = 0; }
    void SetActiveDragElement(MenuDrag* element);
    void EnforcePreInventoryDragState();
    /// Called when an item is selected. Only a press that begins from then on may drop it.
    void OnItemSelected() { selectionFrame = host::Time::FrameCount(); }
    bool HasPressedSinceSelection() const { return pressFrame >= selectionFrame; }

    bool IsDragObjectHeld() const { return !heldObjectDatas.empty(); }
    bool IsDragObjectHeld(const DragBase* dragBase) const;
    std::shared_ptr<HeldObjectData> GetHeldObjectData(const DragBase* dragBase) const;
    std::vector<std::shared_ptr<HeldObjectData>> GetHeldObjectData() const { return heldObjectDatas; }
    host::Vec3 GetDragForce(const DragBase* dragBase) const;
    float GetDragMovementSlowDown() const;
    /// Whether a press here would take hold of a draggable, rather than be a tap on what lies behind it.
    bool IsPointerOverGrabbable() const;
    /// Lets go of every held object.
    void LetGo();

    // Saved games

    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);
    void OnLoad();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual host::Vec2 GetSmoothFreeAim(host::Vec2 target);

private:
    void UpdateTimeCurve();
    void UpdateClickTimers();
    bool DetectMovieSkip();
    void DecodeInput(bool skippedMovie);
    void UpdateMouseInput();
    void UpdateControllerInput();
    void UpdateTouchInput();
    void UpdateTouchPosition(int touchCount);
    void UpdateTouchState(int touchCount);
    void UpdateTouchFreeAim();
    bool WantsCursorLock(bool freeInConversations) const;
    /// False when none of the buttons is in use.
    bool DecodeButtons(bool withPointerButtons);
    void BeginClick();
    void EndClick();
    void SetDoubleClickState();
    void DetectCursorInputs();
    bool DetectDefaultInventoryInteraction();
    void DetectInteractionCycling();
    void FinishPointerUpdate();
    float ReadAxis(std::string_view axis, float (*read)(std::string_view)) const;
    bool IsSimulating(std::string_view name) const { return menuButtonInput == name; }
    host::Routine StopSimulatingLater();

    int ConversationKeyOffset() const;
    void UpdateArrowInput(ArrowPrompt& prompt);
    void UpdateMoveKeys();
    /// The direction that the user asks for, and whether at a run.
    std::pair<host::Vec2, bool> ReadMovement(Player& player) const;
    host::Vec2 CreateMoveKeys(float horizontal, float vertical);

    void SetDragState();
    void SetDragStateTouchScreen();
    DragState ChooseDragState() const;
    std::optional<DragState> ChooseDragOfHeldThing() const;
    DragState ChooseCameraDrag() const;
    DragState ChoosePlayerDrag() const;
    void UpdateDrag();
    void AttemptGrab();
    /// The draggable that a press at the pointer would take, and where.
    std::pair<host::Ref<DragBase>, host::Vec3> FindGrabbable() const;
    void UpdateDragLine();
    void OnGrabMoveable(DragBase* dragBase);
    void OnDropMoveable(DragBase* dragBase);
    void RefreshHeldObjects();

    host::Curve timeCurve;
    float changeTimeStart = 0;

    MouseState mouseState = MouseState::Normal;
    float clickTime = 0;
    float doubleClickTime = 0;
    bool hasUnclickedSinceClick = false;
    bool lastClickWasDouble = false;
    float lastclickTime = 0;
    bool resetMouseClickThisFrame = false;
    std::int64_t pressFrame = -1;      ///< When the pointer or a finger last went down.
    std::int64_t selectionFrame = -1;  ///< When an item was last selected.
    float touchTime = 0;               ///< -1 marks a short touch that has just ended.
    host::Vec2 controllerCursor{0};
    bool mouseIsOnScreen = true;
    bool canCycleInteractionInput = true;

    SimulateInputType menuInput = SimulateInputType::Button;
    std::string menuButtonInput;
    float menuButtonValue = 0;
    host::RoutineHandle simulation_;

    host::Vec2 moveKeys{0};
    bool playerIsControlledRunning = false;
    bool canKeyboardControlMenusDuringGameplay = false;
    bool scrollingLocked = false;  ///< The menu axes have not come back to rest since the last step.
    LerpUtils::Vector2Lerp directMoveLerp;

    host::Vec2 freeAim{0};
    LerpUtils::Vector2Lerp freeAimLerp;
    bool toggleCursorOn = false;
    bool cursorIsLocked = false;
    std::optional<host::Vec2> lockedCursorPositionOverride;

    DragState dragState = DragState::None;
    host::Vec2 dragStartPosition{0};
    host::Vec2 dragEndPosition{0};
    host::Vec2 dragVector{0};
    float dragSpeed = 0;
    host::Vec2 deltaDragMouse{0};  ///< Pixels a second.
    host::Vec2 lastMousePosition{0};
    host::Vec2 unconstrainedMousePosition{0};
    bool resetMouseDelta = false;
    host::Vec3 lastCameraPosition{0};
    host::Ref<MenuDrag> activeDragElement;
    bool canDragMoveable = false;
    std::vector<std::shared_ptr<HeldObjectData>> heldObjectDatas;
    bool pickUpIsHeld = false;
    bool draggableIsHeld = false;

    host::Ref<Conversation> pendingOptionConversation;
};

}  // namespace PW
