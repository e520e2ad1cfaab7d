#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/event.h"
#include "host/objects/object.h"
#include "host/render/text_layout.h"
#include "menus/menu_types.h"

namespace host {
class AudioClip;
}

namespace host::ui {
class Button;
class Canvas;
class RectTransform;
}  // namespace host::ui

namespace PW {

class ActionListAsset;
class Menu;
class Speech;
enum class MouseState;
enum class TextEffects;

enum class PW_PositionType2 { Aligned = 0, AbsolutePixels = 1, RelativeToMenuSize = 2 };
enum class ElementOrientation { Horizontal = 0, Vertical = 1, Grid = 2 };

/// One part of a menu, made of one or more slots. Each frame `PreDisplay` works out a slot's
/// content and gives it to the linked canvas; in a menu that draws itself, `Display` then draws it.
class MenuElement : public host::Record {
public:
    static void Describe(host::Type<MenuElement>& type);

    int ID = 0;  ///< Unique in its menu: one that is taken is raised when the menu is loaded.
    std::string title;
    int lineID = -1;  ///< The translation of its text; -1 for none.
    bool isVisible = true;
    bool isClickable = true;
    std::string alternativeInputButton;
    std::shared_ptr<host::AudioClip> hoverSound;
    std::shared_ptr<host::AudioClip> clickSound;
    bool changeCursor = false;
    int cursorID = 0;
    int linkedUiID = 0;  ///< The constant identifier of its object under the canvas.
    int numSlots = 1;

    // Layout and look, in a menu that draws itself
    PW_SizeType sizeType = PW_SizeType::Automatic;
    host::Vec2 slotSize{10, 5};  ///< Percent of the playable area, or pixels.
    float slotSpacing = 0;       ///< In the units of `slotSize`.
    PW_PositionType2 positionType = PW_PositionType2::Aligned;
    host::Vec2 relativePosition{0};  ///< Percent of the menu's size, or pixels.
    ElementOrientation orientation = ElementOrientation::Vertical;
    int gridWidth = 3;
    std::shared_ptr<host::Font> font;
    float fontScaleFactor = 2;  ///< Percent of the playable width, or tens of pixels.
    host::Color fontColor;
    host::Color fontHighlightColor;
    host::TextAnchor anchor = host::TextAnchor::MiddleCenter;
    TextEffects textEffects{};
    float outlineSize = 2;
    float maxAutoWidthFactor = 0.5f;  ///< The widest automatic text, as a fraction of the safe area.
    std::shared_ptr<host::Texture> backgroundTexture;
    bool singleSlotBackgrounds = false;
    std::shared_ptr<host::Texture> highlightTexture;

    host::Rect relativeRect;  ///< Pixels inside the menu.
    host::Vec2 dragOffset{0};

    const std::string& Name() const override { return title; }
    host::Ref<Menu> ParentMenu() const { return parentMenu; }

    /// Runs on a fresh copy, once the described fields are in place.
    virtual void AfterCopy() {}
    virtual void Initialise(Menu& menu);
    virtual void OnMenuTurnOn(Menu& menu);

    // The canvas
    /// Linking again replaces the listeners of the earlier link.
    virtual void LoadEngineUI(Menu& /*menu*/, host::ui::Canvas& /*canvas*/, bool /*addEventListeners*/) {}
    virtual host::Ref<host::Object> GetObjectToSelect(int /*slot*/ = 0) const { return nullptr; }
    virtual host::Ref<host::ui::RectTransform> GetRectTransform(int /*slot*/) const { return nullptr; }
    virtual bool ReferencesObjectOrID(const host::Object* /*object*/, int /*id*/) const { return false; }
    virtual void HideAllUISlots() {}
    virtual void SetUIInteractableState(bool /*state*/) {}
    bool IsSelectedByEventSystem(int slot) const;

    // Clicks. The result says whether the click was handled.
    virtual void ProcessClickUI(Menu& menu, int slot, MouseState mouseState);
    virtual bool ProcessClick(Menu& menu, int slot, MouseState mouseState);
    virtual bool ProcessContinuousClick(Menu& /*menu*/, MouseState /*mouseState*/) { return false; }
    virtual std::shared_ptr<host::AudioClip> GetHoverSound(int /*slot*/) const { return hoverSound; }

    // Content
    virtual bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool visible);
    void AutoSetVisibility() { SetIsVisible(numSlots != 0); }
    std::string GetVisibilitySaveData() const;
    virtual void SetSpeech(const std::shared_ptr<Speech>& /*speech*/) {}
    virtual void ClearSpeech() {}
    virtual std::string GetLabel(int /*slot*/, int /*language*/) const { return {}; }
    virtual std::string GetHotspotLabelOverride(int /*slot*/, int /*language*/) const { return {}; }
    virtual void PreDisplay(int /*slot*/, int /*language*/, bool /*isActive*/) {}
    virtual void Display(const host::TextStyle& style, int slot, float zoom, bool isActive);
    void DrawOutline(bool isSelected, const Menu& menu) const;

    // Paging
    virtual int MaxSlotsForOffset() { return 0; }
    virtual void Shift(PW_ShiftInventory shiftType, int amount);
    virtual bool CanBeShifted(PW_ShiftInventory /*shiftType*/) const { return false; }
    int GetOffset() const { return offset; }
    void SetOffset(int value);

    // Size and place, in pixels inside the menu
    virtual void RecalculateSize(MenuSource source);
    int GetFontSize() const;
    host::Rect GetSlotRectRelative(int slot) const;
    host::Vec2 GetSizeFromCorner() const { return relativeRect.Max(); }
    /// In screen pixels; none for an element that cannot be clicked.
    std::vector<host::Vec2> GetSlotCentres(const Menu& menu) const;
    void SetAbsoluteSize(host::Vec2 pixels);
    void SetPosition(host::Vec2 position);
    void SetRelativePosition(host::Vec2 scale) { SetPosition(relativePosition * scale); }
    void ResetDragOffset() { dragOffset = {}; }
    void UpdateID(const std::vector<int>& idArray);

protected:
    /// Sets `slotSize` from the content.
    virtual void AutoSize() {}
    void AutoSizeText(std::string_view text);
    void AutoSizeTexture(const host::Texture* texture);
    /// The text's size, or the background's while there is no text.
    void AutoSizeLabel(std::string_view text);
    host::TextStyle MeasuringStyle() const;
    /// Pixels to each unit of `slotSize`.
    host::Vec2 SizeScale() const;

    host::Rect ZoomRect(host::Rect rect, float zoom) const;
    /// Draws wrapped text with the element's anchor and effects, over the style's background.
    void DrawText(host::TextStyle style, host::Rect rect, const std::string& text, float zoom) const;
    /// The same without the background, for text that lies over a picture.
    void DrawBareText(host::TextStyle style, host::Rect rect, const std::string& text, float zoom) const;
    void DrawTexture(host::Rect rect, const std::shared_ptr<host::Texture>& texture, float zoom) const;

    void ShiftOffset(PW_ShiftInventory shiftType, int maxSlots, int arraySize, int amount);
    void LimitOffset();

    static std::string TranslateLabel(const std::string& text, int line, int language);
    void PlayClickSound() const;

    /// Makes the button call `ProcessClickUI`, with the input's mouse state if `liveState`, else a single click.
    void CreateUIEvent(host::ui::Button& button, Menu& menu, UIPointerState pointerState, int slot, bool liveState);
    /// The same for a widget that reports a new value.
    void ListenTo(host::Event<void()>& valueChanged, Menu& menu);
    void CreateHoverSoundHandler(host::Object& object, Menu& menu, int slot);
    /// The `T` on the object that `linkedUiID` names, or none after a warning.
    template <class T>
    host::Ref<T> LinkUIElement(host::ui::Canvas& canvas) const {
        const auto object = FindLinkedObject(canvas);
        const auto component = object ? object->template GetComponent<T>() : nullptr;
        if (!component) WarnUnlinked();
        return component;
    }

    host::Ref<Menu> parentMenu;
    int offset = 0;  ///< The entry that slot 0 shows.

private:
    host::Ref<host::Object> FindLinkedObject(host::ui::Canvas& canvas) const;
    void WarnUnlinked() const;
    std::function<void()> ClickListener(Menu& menu, int slot, bool liveState);

    host::Vec2 laidOutScale_{1};  ///< `SizeScale` as of the last recalculation.
};

}  // namespace PW
