#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/input/input.h"
#include "host/input/input_action.h"
#include "host/objects/object.h"

namespace PW {
class GVar;
class PlayerInput;
enum class InputMethod;
}  // namespace PW

/// Feeds the framework from the game's input actions, and keeps it in touch mode: a pointer acts as a finger.
class InputSystemIntegration : public host::Component {
public:
    static void Describe(host::Type<InputSystemIntegration>& type);
    /// Raised whenever a device other than a finger is used, so that a drag can be abandoned.
    static host::Event<void()>& OnControlSchemeChanged();

    bool isUseGamepad = false;  ///< Whether the controller and the pointer are watched.
    std::shared_ptr<host::InputAction> movementAction;
    std::shared_ptr<host::InputAction> holdToRunAction;
    std::shared_ptr<host::InputAction> toggleRunAction;
    std::shared_ptr<host::InputAction> interactionAAction;
    std::shared_ptr<host::InputAction> interactionBAction;
    std::shared_ptr<host::InputAction> toggleCursorAction;
    std::shared_ptr<host::InputAction> menuAction;
    std::shared_ptr<host::InputAction> cursorMovementAction;
    std::string isCursorVisibleGVarName = "Is Cursor Visible";

    void SetInputMethod(PW::InputMethod inputMethod);
    void SetTouchInputMethod();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    void OnControllerUsed();
    void InstallHooks(PW::PlayerInput& input);
    std::vector<host::InputAction*> Actions() const;
    host::InputAction* GetInputAction(std::string_view axisName) const;
    std::span<const host::Control> GetButtonControls(std::string_view axisName) const;

    static host::Vec2 Custom_MousePosition(bool cursorIsLocked);
    static bool Custom_GetMouseButton(int button);
    static bool Custom_GetMouseButtonDown(int button);
    float Custom_GetAxis(std::string_view axisName) const;
    bool Custom_GetButton(std::string_view axisName) const;
    bool Custom_GetButtonDown(std::string_view axisName) const;
    bool Custom_GetButtonUp(std::string_view axisName) const;
    host::Vec2 Custom_GetFreeAim(bool cursorIsLocked) const;
    static int Custom_TouchCount();
    static host::Vec2 Custom_TouchPosition(int index);
    static host::Vec2 Custom_TouchDeltaPosition(int index);
    static host::TouchPhase Custom_TouchPhase(int index);

    host::Vec2 lastMousePosition{0};
    host::Ref<PW::GVar> isCursorVisibleGVar;
    host::Ref<PW::PlayerInput> hooked_;
};
