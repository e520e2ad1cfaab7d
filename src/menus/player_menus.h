/*
 * Keeps the menus in three lists, `menus`, `dupSpeechMenus` and `customMenus`, and takes them
 * through input, update and drawing. ForEachMenu walks the lists in that order and
 * OfferInInputOrder walks them exactly backwards, so the menu drawn last, on top, gets the first
 * chance at input. An update gathers what the pointer is over in `found_`, while the public
 * getters answer from `published_`. The lists share ownership of the menus and may change while
 * they are walked, so both of those helpers hold on to the menu they are visiting.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/object.h"
#include "host/render/text_layout.h"
#include "menus/menu.h"

namespace host::ui {
class EventSystem;
}

namespace PW {

class Action;
class InvItem;
class ItemSlotsElement;
class MenuCrafting;
class MenuInput;
class MenuInventoryBox;
class MenuManager;
class SubScene;
struct MainData;

/// Owns the running menus: decides which are shown, gives them input before the scene gets it,
/// draws those that have no canvas, and saves their state.
class PlayerMenus : public host::Component {
public:
    using MenuList = std::vector<std::shared_ptr<Menu>>;

    static void Describe(host::Type<PlayerMenus>& type);

    // Start-up and scenes
    void OnInitPersistentEngine() { RebuildMenus(); }
    /// Null means the game's own menu manager.
    void RebuildMenus(MenuManager* menuManager = nullptr);
    void ShowEnabledOnStartMenus();
    void CreateEventSystem();
    host::Ref<host::ui::EventSystem> EventSystem() const { return eventSystem; }
    bool AreAnyMenusUI() const;
    void ClearParents();
    void RecalculateAll();
    /// The least screen, in pixels, on which every menu that is sized in pixels fits whole with its
    /// elements, once the settings' aspect ratio has taken its bars off. Menus sized in parts of the
    /// screen fit any screen.
    static glm::ivec2 LeastScreenSize();
    host::Routine RecalcWebMenus();
    virtual void PreScreenshotBackup();
    virtual void PostScreenshotBackup();

    // The frame
    void CheckForInput();
    void UpdateAllMenus();
    void UpdateLoadingMenus();
    void DrawMenus();
    void DrawLoadingMenus();

    // What the last whole frame found
    bool IsMouseOverMenu() const { return published_.mouseOverMenu; }
    bool IsMouseOverInteractionMenu() const { return published_.mouseOverInteractionMenu; }
    bool IsMouseOverInventory() const { return published_.mouseOverInventory; }
    bool CanKeyboardControl() const { return published_.canKeyboardControl; }
    host::Ref<Menu> MouseOverMenu() const { return mouseOverMenu; }
    host::Ref<MenuElement> MouseOverElement() const { return mouseOverElement; }
    int MouseOverElementSlot() const { return mouseOverElementSlot; }
    /// The cursor that the element under the pointer asks for, or -1.
    virtual int GetElementOverCursorID() const { return elementOverCursorID; }
    // An empty label keeps the OnHotspot menus off: ApplyHotspotRule goes by this text, not by the
    // hotspot, when it decides whether they show.
    std::string GetHotspotLabel() const;
    float PauseTextureAlpha() const { return pauseAlpha; }

    // Look-ups. Names may hold text tokens.
    static MenuList GetMenus(bool includeDuplicatesAndCustom = false);
    static std::shared_ptr<Menu> GetMenuWithName(std::string_view menuName);
    static std::shared_ptr<MenuElement> GetElementWithName(std::string_view menuName, std::string_view elementName);
    std::shared_ptr<Menu> GetMenuWithCanvas(const host::ui::Canvas* canvas) const;
    std::shared_ptr<Menu> GetMenuWithElement(const MenuElement* element) const;

    // Clicks
    bool CheckForInput(Menu& menu);
    /// Whether the pointer is over the menu.
    bool CheckClicks(Menu& menu);
    /// Whether the element got a click.
    bool CheckClick(Menu* menu, MenuElement* element, int slot, MouseState mouseState);
    static bool CheckContinuousClick(Menu& menu, MenuElement& element, int slot, MouseState mouseState);
    /// `elementIndex` counts in the menu's `elements`.
    static bool SlotIsInteractive(const Menu& menu, int elementIndex, int slot, GameState gameState);
    static bool CanElementBeDroppedOnto(const MenuElement* element);
    static void SimulateClick(std::string_view menuName, std::string_view elementName, int slot = 0);
    static void SimulateClick(std::string_view menuName, MenuElement* element, int slot = 0);

    // One menu
    void UpdateMenu(Menu& menu, int language = 0, bool justPosition = false, bool updateElements = true);
    void UpdateElements(Menu& menu, int language);
    /// A point of zero stands for the pointer.
    void UpdateMenuPosition(Menu& menu, host::Vec2 invertedMouse, bool force = false);
    static bool MoveMenuToHotspot(Menu& menu, Hotspot* hotspot);
    static bool MoveUIMenuToHotspot(Menu& menu, Hotspot* hotspot);
    void RequestRepositionUpdate(Menu& menu, host::Vec2 screenPosition);
    void DrawMenu(Menu& menu);
    void OnTurnOffMenu(const Menu& menu);

    // Crossfades and pausing
    void CrossFade(Menu& menuTo);
    void CheckCrossfade(const Menu& menu);
    void UpdatePauseMenusRecord();
    bool ArePauseMenusOn(const Menu* excludingMenu = nullptr) const;
    /// Whether a pause menu is on that is not on its way out.
    bool ArePauseMenusStaying() const;
    /// Whether the key that toggles a pausing menu is held.
    bool IsPauseKeyHeld() const;
    void ForceOffAllMenus(bool onlyPausing = false);
    void UpdatePauseBackground(bool fadeIn);

    // Interaction menus
    void SetInteractionMenus(bool turnOn, Hotspot* hotspot = nullptr, InvInstance* invInstance = nullptr);
    // The three overloads differ only in pointer type, so a bare nullptr is ambiguous and does not
    // compile.
    void EnableInteractionMenus(Hotspot* hotspot) { SetInteractionMenus(true, hotspot); }
    void EnableInteractionMenus(InvInstance* invInstance) { SetInteractionMenus(true, nullptr, invInstance); }
    void EnableInteractionMenus(InvItem* invItem);
    void CloseInteractionMenus() { SetInteractionMenus(false); }
    void DisableHotspotMenus();
    /// As of the start of the last update; `AreInteractionMenusOn` looks now.
    bool IsInteractionMenuOn() const { return interactionMenuIsOn; }
    bool AreInteractionMenusOn() const;
    bool IsCyclingInteractionMenu() const;
    // Needs both flags. ApplyInteractionRule sets interactionMenuPauses while a menu is up and
    // does not clear it on closing, so by itself it can still describe a menu that has gone.
    bool IsPausingInteractionMenuOn() const { return interactionMenuIsOn && interactionMenuPauses; }
    static bool ShouldCloseInteractionMenu();

    // Subtitles
    void AssignSpeechToMenu(Speech& speech);
    void RemoveSpeechFromMenu(const Speech& speech);
    MenuList GetMenusAssignedToSpeech(const Speech* speech) const;
    void ForceOffSubtitles(SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All);
    static void ForceOffSubtitles(Menu& menu, SpeechMenuLimit speechMenuLimit);

    // The event system's selection
    bool IsEventSystemSelectingObject(const host::Object* object) const;
    bool IsEventSystemSelectingObject() const;
    bool DeselectEventSystemMenu(const Menu& menu);
    void FindFirstSelectedElement(const Menu* menuToIgnore = nullptr);
    void SelectUIElement(host::Object* object);
    void CycleMouseOverUIs();
    void MakeUIInteractive();
    void MakeUINonInteractive();

    // Input boxes
    virtual void SelectInputBox(MenuInput& input);
    virtual void DeselectInputBox();
    void DeselectInputBox(const MenuElement* element);

    // Menus made by code
    void RegisterCustomMenu(const std::shared_ptr<Menu>& menu, bool deleteWhenTurnOff = false);
    void UnregisterCustomMenu(const Menu& menu, bool showError = true);
    // Hands out a copy, so the caller may register or unregister menus while going through it, and
    // the menus in it live at least as long as the copy.
    MenuList GetRegisteredCustomMenus() const { return customMenus; }
    void DestroyCustomMenus();

    static void ResetInventoryBoxes();
    static void CreateRecipe();

    // Saving
    static bool IsSavingLocked(const Action* actionToIgnore = nullptr, bool showDebug = false);
    void SetManualSaveLock(bool locked) { lockSave = locked; }
    bool IsManualSaveLocked() const { return lockSave; }
    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);
    std::string CreateMenuLockData() const;
    std::string CreateMenuVisibilityData() const;
    std::string CreateMenuElementVisibilityData() const;
    std::string CreateMenuJournalData() const;
    void AssignMenuLocks(std::string_view data);
    void AssignMenuVisibility(std::string_view data);
    void AssignMenuElementVisibility(std::string_view data);
    void AssignMenuJournals(std::string_view data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppQuit() override;

private:
    // The appear rules raise these flags and do not lower them: a menu that lacks the pointer
    // leaves them as an earlier menu set them. A pass therefore has to start from a fresh value,
    // all false, or a flag raised once would stay up.
    struct Findings {
        bool mouseOverMenu = false;
        bool mouseOverInteractionMenu = false;
        bool mouseOverInventory = false;
        bool canKeyboardControl = false;
    };
    // Goes by value into SwapInteractionMenu, so the routine works on its own copy and not on a
    // caller's local. The shared pointer keeps the item instance alive for as long as that copy
    // exists.
    struct InteractionMenuData {
        host::Ref<Menu> menuFor;
        host::Ref<Hotspot> hotspotFor;
        std::shared_ptr<InvInstance> itemFor;
    };

    /// Walks a list that `visit` may change, holding each menu meanwhile.
    template <class Visit>
    static void ForEach(const MenuList& list, Visit visit) {
        // Goes by index and reads the size anew at each step, since a push or an erase in `visit`
        // can invalidate iterators. A menu added at the end during the walk is visited in the same
        // walk.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::size_t before = list.size();
            // The temporary shared_ptr lives until the call has returned, so a menu that takes
            // itself out of the list is not destroyed while its own code may still be running.
            visit(*std::shared_ptr(list[i]));
            // After a removal the next menu has moved into this place, so the index steps back to
            // meet it. With A, B, C and B removing itself at i = 1, the size drops from 3 to 2, i
            // goes to 0, and ++i gives 1, which is now C. At i = 0 the unsigned index wraps round
            // and ++i brings it back to 0.
            if (list.size() < before) --i;
        }
    }
    template <class Visit>
    void ForEachMenu(Visit visit) const {
        // Drawing relies on this back-to-front order: what comes later is painted over what came
        // before. If it changes, OfferInInputOrder has to change with it.
        for (const MenuList* list : {&menus, &dupSpeechMenus, &customMenus}) ForEach(*list, visit);
    }
    template <class Test>
    bool AnyMenu(Test test) const {
        // Unlike ForEachMenu this goes by iterators and holds no menu, so `test` must not add or
        // remove any. The search stops at the first menu that passes, so `test` cannot count on
        // seeing them all.
        const auto passes = [&](const auto& menu) { return test(*menu); };
        return std::ranges::any_of(menus, passes) || std::ranges::any_of(dupSpeechMenus, passes) ||
               std::ranges::any_of(customMenus, passes);
    }
    /// Front to back, until `takes` says yes.
    template <class Takes>
    void OfferInInputOrder(Takes takes) {
        for (const MenuList* list : {&customMenus, &dupSpeechMenus, &menus}) {
            // The comparison uses the value before the decrement, so a list of three gives 2, 1, 0
            // and an empty list gives no step at all.
            for (std::size_t i = list->size(); i-- > 0;) {
                // An earlier call may have shortened the list, so the index is checked again. If
                // the call at 2 removes two of three menus, i = 1 is past the end and is skipped,
                // and 0 follows. A yes returns from the whole function, so the remaining lists are
                // not offered either.
                if (i < list->size() && takes(*std::shared_ptr((*list)[i]))) return;
            }
        }
    }

    void OnInitialiseScene();
    void OnAddSubScene(SubScene* subScene);
    void OnEnterGameState(GameState gameState);
    void OnExitGameState(GameState gameState);
    void OnMouseOverMenu(Menu* menu, MenuElement* element, int slot);
    void AddMenu(const Menu& authored);
    bool ComplainIfNotBuilt(std::string_view message) const;

    // player_menus_input.cpp
    bool ClickSlot(Menu& menu, MenuElement& element, int slot);
    bool DropOnSlot(Menu& menu, MenuElement& element, int slot);
    static void Click(Menu& menu, MenuElement& element, int slot, MouseState mouseState);
    bool TakePress(const std::string& button, const host::Entity& taker);
    void CheckForDirectNav();
    void CheckForDirectNav(Menu& menu, GameState gameState);
    host::Routine SelectNextFrame(host::Ref<host::Object> object);
    // The list comes by value, which gives the routine its own share in the menus it flashes.
    host::Routine FlashCanvases(MenuList flashed);

    // player_menus_update.cpp
    void UpdateSpeechCopies(int language);
    void AnnounceMouseOver();
    void UpdateAllMenusAgain();
    void UpdateShortcuts(Menu& menu, MenuElement& element, bool isInteractive);
    void SetMouseOver(Menu& menu, MenuElement* element, int slot);
    void OverrideHotspotLabel(Menu& menu, MenuElement& element, int slot, int language);
    void HoverSlot(Menu& menu, MenuElement& element, int slot, GameState gameState);
    void HoverInventoryBox(Menu& menu, MenuInventoryBox& box, int slot, GameState gameState);
    void HoverCrafting(Menu& menu, MenuCrafting& crafting, int slot, GameState gameState);

    // player_menus_appear.cpp
    void ApplyAppearRule(Menu& menu, GameState gameState);
    void Mark(const Menu& menu);
    void ApplyGameStateRule(Menu& menu, GameState gameState);
    void ApplyViewerRule(Menu& menu, bool hasSomethingToShow);
    void ApplyConversationRule(Menu& menu, GameState gameState);
    void ApplyMouseOverRule(Menu& menu, GameState gameState);
    void ApplyInputKeyRule(Menu& menu, GameState gameState);
    void ApplyHotspotRule(Menu& menu, GameState gameState);
    static void ApplySpeechRule(Menu& menu, GameState gameState);
    void ApplyInteractionRule(Menu& menu, GameState gameState);
    bool ShouldCloseOnLeaving(const Menu& menu) const;
    static bool SubtitlesApply(const Menu& menu, const Speech& speech);

    // player_menus_switching.cpp
    host::Routine SwapInteractionMenu(InteractionMenuData data);

    // player_menus_position.cpp
    void PositionOwnDrawn(Menu& menu, host::Vec2 point);
    void PositionCanvas(Menu& menu, host::Vec2 point, bool force);
    host::Ref<Hotspot> HotspotToFollow(const Menu& menu) const;
    void CentreOnItemSlot(Menu& menu) const;
    host::Routine Reposition(host::Ref<Menu> menu, host::Vec2 screenPosition);

    // player_menus_drawing.cpp
    void SetStyles(const MenuElement& element);
    void DrawPauseTexture() const;
    void PassKeysToInputBox();
    bool CanHighlight(const Menu& menu, const MenuElement& element) const;

    MenuList menus;
    MenuList dupSpeechMenus;
    MenuList customMenus;
    bool built_ = false;
    host::Ref<host::ui::EventSystem> eventSystem;

    // Work in progress: Mark and ApplyInteractionRule write here as they reach their menus, so in
    // the middle of a pass it covers just the menus already seen.
    Findings found_;
    // Read by the public getters. Keeping it apart from `found_` spares callers a half-finished
    // answer when they ask during a pass.
    Findings published_;
    // While this is set, CanHighlight lets no element light up outside the OnInteraction menus.
    bool interactionMenuIsOn = false;
    bool interactionMenuPauses = false;
    bool areAnyPauseMenusOn = false;
    bool lockSave = false;
    // Opacity of `pauseTexture`; at 0 or below DrawPauseTexture draws nothing.
    float pauseAlpha = 0;
    std::shared_ptr<host::Texture> pauseTexture;

    int menuIdentifier = -1;
    int lastMenuIdentifier = -1;
    int elementIdentifier = -1;
    int lastElementIdentifier = -1;
    host::Ref<Menu> mouseOverMenu;
    host::Ref<MenuElement> mouseOverElement;
    int mouseOverElementSlot = 0;
    // Set while drawing, not while updating: DrawMenus puts it back to -1 and highlighted slots
    // then write theirs. Code that runs before the drawing sees the previous frame's answer.
    int elementOverCursorID = -1;
    std::string hotspotLabelOverride;

    host::Ref<MenuInput> selectedInputBox;
    std::string selectedInputBoxMenuName;

    host::Ref<ItemSlotsElement> activeItemElement_;  ///< The inventory box or crafting element last hovered over.
    host::Ref<Menu> activeInventoryBoxMenu;
    std::shared_ptr<InvInstance> oldHoverInstance;

    host::Ref<Menu> crossFadeTo;
    host::Ref<Menu> crossFadeFrom;
    // Under the CursorLeavesMenu setting ShouldCloseOnLeaving spares the menu named here, as the
    // pointer need not be over it while it is being moved.
    host::Ref<Menu> repositionMenu;
    std::vector<host::RoutineHandle> swaps_;

    std::int64_t pressFrame_ = -1;
    std::vector<const host::Entity*> pressTakers_;  ///< Those who have acted on a press in `pressFrame_`.

    // Scratch for drawing. SetStyles refills both styles before an element's slots are displayed,
    // so between elements they hold no more than the look of the last one.
    host::TextStyle normalStyle;
    host::TextStyle highlightedStyle;
};

}  // namespace PW
