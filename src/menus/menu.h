#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/curve.h"
#include "host/objects/object.h"
#include "host/render/text_layout.h"
#include "menus/fade_type.h"
#include "menus/menu_element.h"
#include "menus/menu_types.h"

namespace host {
class Animator;
}

namespace host::ui {
class CanvasGroup;
}

namespace PW {

class Button;
class Hotspot;
class InvInstance;
enum class GameState;

enum class UITransition { None = 0, CanvasGroupFade = 1, CustomAnimation = 2 };
enum class UIPositionType {
    Manual = 0,
    FollowCursor = 1,
    AppearAtCursorAndFreeze = 2,
    OnHotspot = 3,
    AboveSpeakingCharacter = 4,
    AbovePlayer = 5,
};
enum class PW_PositionType {
    Centred = 0,
    Aligned = 1,
    Manual = 2,
    FollowCursor = 3,
    AppearAtCursorAndFreeze = 4,
    OnHotspot = 5,
    AboveSpeakingCharacter = 6,
    AbovePlayer = 7,
};
enum class MenuOrientation { Horizontal = 0, Vertical = 1 };
enum class MenuTransition { Fade = 0, Pan = 1, FadeAndPan = 2, Zoom = 3, None = 4 };
enum class PanDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
enum class PanMovement { Linear = 0, Smooth = 1, CustomCurve = 2 };

/// One on-screen panel and its elements, either drawn by itself or linked to a canvas. The menu
/// manager holds the authored ones; `PlayerMenus` runs copies of them.
class Menu : public host::Record {
public:
    static void Describe(host::Type<Menu>& type);

    int id = 0;
    std::string title;
    bool isLocked = false;     ///< A locked menu is never on.
    bool isDuplicate = false;  ///< A copy made for one line of speech.

    // The canvas, for the engine-UI sources
    MenuSource menuSource = MenuSource::Plotwright;
    host::Ref<host::ui::Canvas> canvas;  ///< The template, for `EngineUiPrefab`.
    int canvasID = 0;                    ///< The constant identifier, for `EngineUiInScene`.
    int rectTransformID = 0;             ///< That of the boundary, a child of the canvas.
    UITransition uiTransitionType = UITransition::None;
    UIPositionType uiPositionType = UIPositionType::Manual;
    bool deleteUIWhenTurnOff = false;
    host::Ref<host::ui::Canvas> runtimeCanvas;
    host::Ref<host::ui::RectTransform> rectTransform;
    host::Ref<host::ui::CanvasGroup> canvasGroup;

    // Size and position, when it draws itself
    PW_SizeType sizeType = PW_SizeType::Automatic;
    host::Vec2 manualSize{0};  ///< Percent of the playable area, or pixels.
    bool autoSizeEveryFrame = false;
    PW_PositionType positionType = PW_PositionType::Centred;
    host::Vec2 manualPosition{50};  ///< Percent of the screen; for a menu that follows something, 50 is no offset.
    host::TextAnchor alignment = host::TextAnchor::MiddleCenter;
    bool positionSmoothing = false;
    bool fitWithinScreen = true;
    MenuOrientation orientation = MenuOrientation::Vertical;
    float spacing = 0.5f;  ///< Percent of the playable width.
    std::shared_ptr<host::Texture> backgroundTexture;

    // Behaviour
    AppearType appearType = AppearType::Manual;
    std::string toggleKey;
    bool ignoreMouseClicks = false;
    bool pauseWhenEnabled = false;
    bool showWhenPaused = false;
    bool canClickInCutscene = false;
    bool enabledOnStart = false;
    std::shared_ptr<ActionListAsset> actionListOnTurnOn;
    std::shared_ptr<ActionListAsset> actionListOnTurnOff;
    bool updateWhenFadeOut = true;
    bool hideDuringSaveScreenshots = true;
    bool autoSelectFirstVisibleElement = false;
    std::string firstSelectedElement;

    // Subtitles
    SpeechMenuType speechMenuType = SpeechMenuType::All;
    SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All;
    std::string limitToCharacters;  ///< Names, separated by ";".
    bool forceSubtitles = false;
    bool moveWithCharacter = true;
    bool oneMenuPerSpeech = false;
    SpeechProximityLimit speechProximityLimit = SpeechProximityLimit::NoLimit;
    float speechProximityDistance = 10;
    std::shared_ptr<Speech> speech;  ///< The line of a per-speech copy.

    // Transition
    MenuTransition transitionType = MenuTransition::None;
    PanDirection panDirection = PanDirection::Up;
    PanMovement panMovement = PanMovement::Linear;
    host::Curve timeCurve = host::Curve::Linear(0, 0, 1, 1);
    float panDistance = 0.5f;  ///< A fraction of the playable area.
    float fadeSpeed = 0;       ///< Real seconds; 0 for at once.
    host::TextAnchor zoomAnchor = host::TextAnchor::MiddleCenter;
    bool zoomElements = false;

    std::vector<std::shared_ptr<MenuElement>> elements;
    std::vector<std::shared_ptr<MenuElement>> visibleElements;
    host::Ref<MenuElement> selected_element;
    int selected_slot = 0;

    const std::string& Name() const override { return title; }
    int ID() const { return id; }
    int NumElements() const { return static_cast<int>(elements.size()); }
    host::Ref<host::ui::Canvas> PrefabCanvas() const { return canvas; }
    host::Ref<host::ui::Canvas> RuntimeCanvas() const { return runtimeCanvas; }
    host::Ref<Hotspot> TargetHotspot() const { return forHotspot; }
    const std::shared_ptr<InvInstance>& TargetInvInstance() const { return forInvInstance; }
    bool HasMoved() const { return hasMoved; }

    // Making and copying
    /// Gives a menu made in code an identifier that is not in `idArray`, and a title.
    void Declare(const std::vector<int>& idArray);
    /// Takes the authored fields of `source`, and copies of its elements.
    void Copy(const Menu& source);
    /// A copy that is ready to be registered as a custom menu.
    void CreateDuplicate(const Menu& source);
    void DuplicateInGame(const Menu& other);
    void Initalise();
    void AfterSceneChange();

    // Turning on and off
    bool TurnOn(bool doFade = true);
    bool TurnOff(bool doFade = true);
    void ForceOff(bool ignoreActionList = false);
    void EnableOnStart();
    void HandleTransition();
    void UpdateTransition();

    bool IsOn() const { return !isLocked && isEnabled && !isFading; }
    bool IsOff() const { return isLocked || !isEnabled; }
    bool IsEnabled() const { return isEnabled && (!isLocked || IsFadingOut()); }
    bool IsVisible() const { return transitionProgress >= 1 && isEnabled; }
    bool IsFading() const { return isFading; }
    bool IsFadingIn() const { return isFading && fadeType == FadeType::fadeIn; }
    bool IsFadingOut() const { return isFading && fadeType == FadeType::fadeOut; }
    bool HasTransition() const;
    /// 0 when fully shown, 1 when fully hidden.
    float GetFadeProgress() const;
    float GetZoom() const;

    // Rules
    GameState GetGameStateWhenTurnedOn() const { return gameStateWhenTurnedOn; }
    bool IsClickable() const;
    bool CanCurrentlyKeyboardControl(GameState gameState) const;
    bool IsBlocking() const { return pauseWhenEnabled && CanPause(); }
    bool CanPause() const;
    bool ShowClickInCutscenesOption() const;
    bool CanClickInCutscenes() const { return canClickInCutscene && ShowClickInCutscenesOption(); }
    bool IsManualControlled() const;
    static bool IsInGameplay(GameState gameState);
    bool CanDoSmoothing(bool forGUI = false) const;
    bool GetsDuplicated() const;
    bool ShouldTurnOffWhenLoading() const;

    // Layout. Rectangles and points are screen pixels with y down.
    void Recalculate();
    void AutoResize(const MenuElement* elementToSkip = nullptr);
    void ResetVisibleElements();
    void PositionElements();
    /// A menu that draws itself takes fractions of the screen; a canvas takes pixels with y up.
    void SetCentre(host::Vec2 position, bool useAspectRatio = false);
    void SetCentre3D(host::Vec3 position);
    void Align(host::TextAnchor anchor);
    /// In fractions of the playable area.
    void SetManualSize(host::Vec2 size);
    void FitMenuInsideScreen();
    host::Rect GetRect() const { return rect; }
    host::Vec2 GetCentre() const { return rect.Centre(); }
    host::Rect GetRectAbsolute(host::Rect relative) const;
    bool IsPointInside(host::Vec2 point) const;
    bool IsPointerOverSlot(const MenuElement& element, int slot, host::Vec2 point) const;
    host::Vec2 GetSlotCentre(const MenuElement& element, int slot) const;
    void SetDragOffset(host::Vec2 pos, host::Rect dragRect);
    host::Vec2 GetDragStart() const { return dragOffset; }

    // The canvas
    bool IsEngineUI() const { return menuSource != MenuSource::Plotwright; }
    void LoadEngineUI(bool addEventListeners = true);
    void LocateLocalCanvas();
    void EnableUI();
    void DisableUI();
    void ClearParent();
    void SetUIInteractableState(bool state);
    void MakeUIInteractive() { SetUIInteractableState(true); }
    void MakeUINonInteractive();
    void InitUIElements();
    void SetAnimState();
    void PreScreenshotBackup();
    void PostScreenshotBackup();

    // Drawing
    void StartDisplay() const;
    void EndDisplay() const;
    /// Outlines the menu and its visible elements, as an aid to laying them out.
    void DrawOutline(const MenuElement* selected) const;

    // Elements and selection
    std::shared_ptr<MenuElement> GetElementWithName(std::string_view elementName) const;
    std::shared_ptr<MenuElement> GetElementWithGameObject(const host::Object* object) const;
    std::shared_ptr<MenuElement> GetFirstVisibleElement() const;
    bool Holds(const MenuElement* element) const;
    template <class Kind>
    bool HoldsKind() const {
        return std::ranges::any_of(elements, [](const auto& element) { return dynamic_cast<Kind*>(element.get()); });
    }
    template <class Kind>
    std::vector<std::shared_ptr<Kind>> ElementsOfKind() const {
        std::vector<std::shared_ptr<Kind>> found;
        for (const auto& element : elements) {
            if (auto match = std::dynamic_pointer_cast<Kind>(element)) found.push_back(std::move(match));
        }
        return found;
    }
    void Select(std::string_view elementName, int slot = 0);
    void Select(MenuElement& element, int slot = 0);
    void AutoSelect();
    /// Moves the selection by keys; `inputDirection` has y up. False when that is no direction.
    bool GetNextSlot(host::Vec2 inputDirection, bool scrollingLocked);
    void GetNearestSlot(const MenuElement& element, int slot);
    host::Ref<host::Object> GetObjectToSelect() const;
    bool IsElementSelectedByEventSystem(int elementIndex, int slot) const;

    // What it shows
    void SetHotspot(Hotspot* hotspot, std::shared_ptr<InvInstance> invInstance);
    void SetSpeech(std::shared_ptr<Speech> newSpeech);
    void ClearSpeechText();
    void MatchInteractions(Hotspot& hotspot, bool includeInventory);
    void MatchInteractions(InvInstance& invInstance, bool includeInventory);
    void MatchLookInteraction();
    void MatchUseInteraction(const Button& button);
    void HideInteractions();
    void RefreshDialogueOptions();

private:
    void Open(bool useFade);
    void FreezeAtCursor();
    void ChangeGameState() const;
    void EndTransitionOn();
    void EndTransitionOff();
    void Close();
    void HideCanvas();
    void RefreshVisibleElements(const MenuElement* elementToSkip);
    void FitAroundElements();
    void MoveCornerTo(host::Vec2 corner);
    void CentreCanvas(host::Vec2 position, bool useAspectRatio);
    host::Vec2 KeepCanvasOnScreen(host::Vec2 position) const;
    void LinkCanvasParts();
    bool CanvasRectContains(const host::ui::RectTransform* area, host::Vec2 point) const;
    void SelectInDirection(host::Vec2 direction);
    void MatchInventoryBoxes(bool includeInventory);

    host::Ref<host::Animator> canvasAnimator;
    bool hasMoved = false;
    bool canDoSmoothing = false;

    host::Rect rect;
    host::Vec2 dragOffset{0};
    host::Ref<Hotspot> forHotspot;
    std::shared_ptr<InvInstance> forInvInstance;

    bool isEnabled = false;
    bool isForcingOff_ = false;
    bool isDisabledForScreenshot = false;
    GameState gameStateWhenTurnedOn{};
    float transitionProgress = 0;  ///< 1 when fully on.
    float fadeStartTime = 0;
    bool isFading = false;
    FadeType fadeType = FadeType::fadeIn;
    host::Vec2 panOffset{0};
    float zoomAmount = 1;
};

}  // namespace PW
