/*
 * Gives menu elements their shared behaviour: layout, drawing, clicks, paging and links to canvas
 * widgets. RecalculateSize fixes relativeRect and the scale in pixels, and GetSlotRectRelative
 * derives each slot's place from both, so sizes must be recalculated before slots are drawn or
 * outlined. Clicks from canvas widgets run through a listener into ProcessClickUI and on to the
 * virtual ProcessClick. The drawing helpers all pass their rectangles through ZoomRect, which
 * applies either the menu's zoom or the drag offset. parentMenu is shared state, set when the
 * element is initialised and again when its menu turns on.
 */
#include "menus/menu_element.h"

#include "core/identifiers.h"
#include "core/pw_screen.h"
#include "host/audio/audio_clip.h"
#include "host/objects/fields.h"
#include "host/render/gui.h"
#include "host/text/strings.h"
#include "menus/menu_support.h"
#include "menus/ui_slot.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/translatable.h"

namespace PW {
namespace {

/// Keeps measured text from wrapping again through rounding.
constexpr float autoSizeMargin = 2;

}  // namespace

void MenuElement::Describe(host::Type<MenuElement>& type) {
    type.About("The base of every menu element: one part of a menu, made of one or more slots.");
    // relativeRect, dragOffset, offset and parentMenu are not listed because they are run-time
    // state, worked out again by layout, paging or the menu itself.
    PW_FIELDS(type, ID, title, lineID, isVisible, isClickable, alternativeInputButton, hoverSound, clickSound,
              changeCursor, cursorID, linkedUiID, numSlots, sizeType, slotSize, slotSpacing, positionType,
              relativePosition, orientation, gridWidth, font, fontScaleFactor, fontColor, fontHighlightColor, anchor,
              textEffects, outlineSize, maxAutoWidthFactor, backgroundTexture, singleSlotBackgrounds, highlightTexture);
    // The field names in these calls are plain strings that the compiler does not check, so
    // renaming a field means changing its text here too.
    type.About("title", "the name by which actions and playtest find it in its menu")
        .About("isClickable", "whether it takes taps")
        .About("numSlots", "how many slots it shows, for an element of several")
        .About("sizeType", "Automatic, or AbsolutePixels to use slotSize")
        .About("slotSize", "the size of one slot")
        .About("positionType", "how it is placed in its menu: AbsolutePixels uses relativePosition")
        .About("relativePosition", "where it lies in its menu, from the top left");
    type.About("ID", "its identifier in its menu")
        .About("lineID", "the line of its text among the speech manager's lines, for translation; -1 for none")
        .About("isVisible", "whether it shows")
        .About("alternativeInputButton", "an input that clicks it as a tap would")
        .About("hoverSound", "the clip played when the pointer comes over it")
        .About("clickSound", "the clip played when it is clicked")
        .About("changeCursor", "the cursor takes the icon cursorID while over it")
        .About("cursorID", "the cursor icon shown over it")
        .About("linkedUiID", "the constant identifier of its object on the menu's canvas")
        .About("slotSpacing", "the space between its slots, in the units of slotSize")
        .About("orientation", "whether its slots run across, down, or in a grid")
        .About("gridWidth", "how many slots to a row, with Grid")
        .About("font", "the font of its text")
        .About("fontScaleFactor", "the size of its text, in percent of the playable width")
        .About("fontColor", "the colour of its text")
        .About("fontHighlightColor", "the colour of its text while the pointer is over it")
        .About("anchor", "where its text sits within it")
        .About("textEffects", "an outline or a shadow around its text")
        .About("outlineSize", "the width of that outline or shadow")
        .About("maxAutoWidthFactor", "the widest that automatic text grows, as a part of the safe area")
        .About("backgroundTexture", "the picture behind it")
        .About("singleSlotBackgrounds", "the picture lies behind each slot, not the whole element")
        .About("highlightTexture", "the picture behind it while the pointer is over it");
}

void MenuElement::Initialise(Menu& menu) { parentMenu = &menu; }

// An override has to call this one, as MenuGraphic does, or parentMenu may still name an earlier
// menu.
void MenuElement::OnMenuTurnOn(Menu& menu) { parentMenu = &menu; }

bool MenuElement::IsSelectedByEventSystem(int slot) const {
    return KickStarter::playerMenus()->IsEventSystemSelectingObject(GetObjectToSelect(slot));
}

// The input's click is reset before ProcessClick runs, so overrides already find it cleared. The
// result of ProcessClick is dropped, since a widget event has nobody to report it to.
void MenuElement::ProcessClickUI(Menu& menu, int slot, MouseState mouseState) {
    if (const auto input = KickStarter::playerInput()) input->ResetClick();
    ProcessClick(menu, slot, mouseState);
}

bool MenuElement::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    PlayClickSound();
    EventManager::Call_OnMenuElementClick(&menu, this, slot, static_cast<int>(mouseState));
    return true;
}

void MenuElement::PlayClickSound() const { menu_support::PlayInterfaceSound(clickSound); }

// The event is raised only on a real change, so setting the same value each frame, as
// AutoSetVisibility may, stays silent.
void MenuElement::SetIsVisible(bool visible) {
    if (std::exchange(isVisible, visible) != visible) EventManager::Call_OnMenuElementChangeVisibility(this);
}

// The closing plus sign ends the entry, so the entries of several elements can be joined into one
// string. ID 3 gives "3=", the flag as text, then "+".
std::string MenuElement::GetVisibilitySaveData() const { return fmt::format("{}={}+", ID, host::ToText(isVisible)); }

std::string MenuElement::TranslateLabel(const std::string& text, int line, int language) {
    const auto languages = language > 0 && line >= 0 ? KickStarter::runtimeLanguages() : nullptr;
    if (!languages) return text;
    const std::string translation = languages->GetTranslation(text, line, language, PW_TextType::MenuElement);
    return translation.empty() ? text : translation;
}

void MenuElement::Display(const host::TextStyle& /*style*/, int slot, float zoom, bool /*isActive*/) {
    if (!backgroundTexture) return;
    // Display runs once per slot. A background for the whole element is therefore tied to slot 0,
    // or it would be painted again over the slots already drawn.
    if (singleSlotBackgrounds) {
        DrawTexture(GetSlotRectRelative(slot), backgroundTexture, zoom);
    } else if (slot == 0) {
        DrawTexture(relativeRect, backgroundTexture, zoom);
    }
}

void MenuElement::DrawOutline(bool isSelected, const Menu& menu) const {
    // Red marks the selected element, yellow the others.
    const host::Color color = isSelected ? host::Color{1, 0, 0, 1} : host::Color{1, 1, 0, 1};
    for (int slot = 0; slot < numSlots; ++slot) {
        menu_support::DrawBox(menu.GetRectAbsolute(GetSlotRectRelative(slot)), color);
    }
}

host::Rect MenuElement::ZoomRect(host::Rect rect, float zoom) const {
    // A zoomed rectangle scales its corner as well as its size, so elements close up towards the
    // menu's origin together. The drag offset counts only at full size: at zoom 0.5 a rectangle at
    // 100, 40 lands at 50, 20 whatever the offset.
    if (!host::Approximately(zoom, 1)) return {rect.x * zoom, rect.y * zoom, rect.width * zoom, rect.height * zoom};
    return {rect.x + dragOffset.x, rect.y + dragOffset.y, rect.width, rect.height};
}

void MenuElement::DrawText(host::TextStyle style, host::Rect rect, const std::string& text, float zoom) const {
    style.wordWrap = true;
    style.alignment = anchor;
    // Text shrinks with the menu but does not grow beyond its normal size. The floor of 1 keeps
    // the font size from reaching zero when the zoom is close to nothing.
    if (zoom < 1) style.fontSize = std::max(host::ToInt(static_cast<float>(style.fontSize) * zoom), 1);
    rect = ZoomRect(rect, zoom);
    if (textEffects == TextEffects::None) {
        host::Gui::Label(rect, text, style);
    } else {
        PWGame::DrawTextEffect(rect, text, style, host::Color::Black(), style.color, outlineSize, textEffects);
    }
}

void MenuElement::DrawBareText(host::TextStyle style, host::Rect rect, const std::string& text, float zoom) const {
    style.background = nullptr;
    if (!text.empty()) DrawText(std::move(style), rect, text, zoom);
}

void MenuElement::DrawTexture(host::Rect rect, const std::shared_ptr<host::Texture>& texture, float zoom) const {
    if (texture) host::Gui::DrawTexture(ZoomRect(rect, zoom), texture);
}

// Elements that can page override this; the base has no entries to move through, so it only warns.
void MenuElement::Shift(PW_ShiftInventory /*shiftType*/, int /*amount*/) {
    PWDebug::LogWarning(fmt::format("The MenuElement '{} cannot be 'Shifted'", title));
}

// Next stops where the last page is full, and other shifts go back by `amount`, not below 0. With
// 10 entries, 4 slots and offset 5, a shift of 3 gives min(8, 6) = 6; going back 3 from 2 gives 0.
// When all entries fit, the upper bound is negative and becomes 0.
void MenuElement::ShiftOffset(PW_ShiftInventory shiftType, int maxSlots, int arraySize, int amount) {
    const int wanted =
        shiftType == PW_ShiftInventory::ShiftNext ? std::min(offset + amount, arraySize - maxSlots) : offset - amount;
    // Nothing is raised when the offset was already at its end, so listeners hear only of shifts
    // that moved something.
    if (std::exchange(offset, std::max(wanted, 0)) == std::max(wanted, 0)) return;
    EventManager::Call_OnMenuElementShift(this, shiftType);
    if (parentMenu) parentMenu->ResetVisibleElements();
}

void MenuElement::LimitOffset() {
    // The lower bound is applied last because the upper one can be negative, when there are fewer
    // entries than slots. MaxSlotsForOffset is 0 in the base, so an element that does not override
    // it always ends at offset 0.
    if (offset > 0) offset = std::min(offset, MaxSlotsForOffset() - numSlots);
    offset = std::max(offset, 0);
}

void MenuElement::SetOffset(int value) {
    offset = value;
    LimitOffset();
}

// Sizes only menus that draw themselves; for other sources even the drag offset is left alone.
// AutoSize has to come first because it rewrites slotSize, on which everything below depends.
void MenuElement::RecalculateSize(MenuSource source) {
    if (source != MenuSource::Plotwright) return;
    dragOffset = {};
    if (sizeType == PW_SizeType::Automatic) AutoSize();
    laidOutScale_ = SizeScale();

    const int count = std::max(numSlots, 0);
    const int columns = std::max(gridWidth, 1);
    const auto length = [this](int cells, float cell) {
        // There is one gap fewer than there are cells, and none for zero cells: three cells of 10
        // with spacing 1 take 32.
        return cell * static_cast<float>(cells) + slotSpacing * static_cast<float>(std::max(cells - 1, 0));
    };
    host::Vec2 size = slotSize;
    if (orientation == ElementOrientation::Horizontal) {
        size.x = length(count, slotSize.x);
    } else if (orientation == ElementOrientation::Vertical) {
        size.y = length(count, slotSize.y);
    } else if (count < columns) {
        size.x = (slotSize.x + slotSpacing) * static_cast<float>(count);
    } else {
        // The division rounds up to count a partly filled last row. Seven slots in three columns
        // need (7 + 2) / 3 = 3 rows; slots of 10 by 5 with spacing 1 then measure 32 by 17, which
        // is 320 by 85 pixels in a playable area of 1000 by 500.
        size = {length(columns, slotSize.x), length((count + columns - 1) / columns, slotSize.y)};
    }
    relativeRect.width = size.x * laidOutScale_.x;
    relativeRect.height = size.y * laidOutScale_.y;
}

host::Vec2 MenuElement::SizeScale() const {
    return sizeType == PW_SizeType::AbsolutePixels ? host::Vec2(1) : menu_support::PlayableSize() / 100.f;
}

// Unlike slot sizes, both axes of the text follow the playable width alone. A factor of 2 gives 40
// in an area 2000 pixels wide, or 20 with absolute sizes.
int MenuElement::GetFontSize() const {
    if (sizeType == PW_SizeType::AbsolutePixels) return host::ToInt(fontScaleFactor * 10);
    return host::ToInt(menu_support::PlayableSize().x * fontScaleFactor / 100);
}

host::Rect MenuElement::GetSlotRectRelative(int slot) const {
    slot = std::min(slot, numSlots);
    // A gridWidth of zero or less counts as one column, which keeps the division below from
    // dividing by zero. With three columns, slot 4 lies in column 1 of row 1.
    const int columns = std::max(gridWidth, 1);
    host::Vec2 cell(slot % columns, slot / columns);
    if (orientation == ElementOrientation::Horizontal) cell = {slot, 0};
    if (orientation == ElementOrientation::Vertical) cell = {0, slot};

    // Uses the scale kept by the last recalculation, not the current one, so that slots keep
    // matching relativeRect if the playable area has changed in between.
    const host::Vec2 corner = relativeRect.Min() + cell * (slotSize + slotSpacing) * laidOutScale_;
    return {corner.x, corner.y, slotSize.x * laidOutScale_.x, slotSize.y * laidOutScale_.y};
}

std::vector<host::Vec2> MenuElement::GetSlotCentres(const Menu& menu) const {
    std::vector<host::Vec2> centres;
    for (int slot = 0; isClickable && slot < numSlots; ++slot) centres.push_back(menu.GetSlotCentre(*this, slot));
    return centres;
}

// The inverse of SizeScale for automatic sizes: it stores a percentage, so it suits only elements
// that are not sized in absolute pixels.
void MenuElement::SetAbsoluteSize(host::Vec2 pixels) { slotSize = pixels * 100.f / menu_support::PlayableSize(); }

void MenuElement::SetPosition(host::Vec2 position) {
    relativeRect.x = position.x;
    relativeRect.y = position.y;
}

void MenuElement::UpdateID(const std::vector<int>& idArray) { ID = SmallestUnusedID(idArray, ID); }

// Font, size and wrapping have to agree with the style the text is drawn in, or the measured size
// will not fit it.
host::TextStyle MenuElement::MeasuringStyle() const {
    host::TextStyle style;
    style.font = font;
    style.fontSize = GetFontSize();
    style.wordWrap = true;
    return style;
}

void MenuElement::AutoSizeText(std::string_view text) {
    const host::TextStyle style = MeasuringStyle();
    host::Vec2 size = host::MeasureText(text, style);
    const float widest = PWScreen::safeArea().width * maxAutoWidthFactor;
    // Text that is too wide is measured again at the limit to find its wrapped height. In a
    // playable and safe area 2000 by 1000 with factor 0.5, text 1400 wide is held to 1000; if it
    // then stands 60 high, slotSize becomes 50.1 by 6, margin included.
    if (size.x > widest) size = {widest, host::MeasureTextHeight(text, style, widest)};
    if (!text.empty()) size.x += autoSizeMargin;
    SetAbsoluteSize(size);
}

void MenuElement::AutoSizeTexture(const host::Texture* texture) {
    if (texture) {
        SetAbsoluteSize({texture->Width(), texture->Height()});
    } else {
        // Without a picture the element takes the measured size of empty text, with no margin
        // added.
        AutoSizeText("");
    }
}

void MenuElement::AutoSizeLabel(std::string_view text) {
    if (text.empty()) {
        AutoSizeTexture(backgroundTexture.get());
    } else {
        AutoSizeText(text);
    }
}

std::function<void()> MenuElement::ClickListener(Menu& menu, int slot, bool liveState) {
    // The menu is looked up when the event fires and held during the call, because handling a
    // click may close it. Without a menu or player input the event is ignored. The element is
    // captured as a bare pointer, so the listener must not run after it is gone.
    return [this, menuRef = host::Ref(&menu), slot, liveState] {
        const auto held = host::Share(menuRef.Get());
        const auto input = KickStarter::playerInput();
        if (held && input)
            ProcessClickUI(*held, slot, liveState ? input->GetMouseState(true) : MouseState::SingleClick);
    };
}

void MenuElement::CreateUIEvent(host::ui::Button& button, Menu& menu, UIPointerState pointerState, int slot,
                                bool liveState) {
    // All three events are cleared, not just the one about to be used, since an earlier link may
    // have used another pointer state. An element thus has at most one such listener on a button.
    button.clicked.UnsubscribeAll(this);
    // Looks for a trigger without adding one, so buttons that react to plain clicks do not gain a
    // needless component.
    if (const auto trigger = button.GetComponent<host::ui::EventTrigger>()) {
        trigger->pointerDown.UnsubscribeAll(this);
        trigger->pointerEntered.UnsubscribeAll(this);
    }

    auto listener = ClickListener(menu, slot, liveState);
    if (pointerState == UIPointerState::PointerClick) {
        button.clicked.Subscribe(this, std::move(listener));
        return;
    }
    const auto trigger = button.GetObject().GetOrAddComponent<host::ui::EventTrigger>();
    auto& event = pointerState == UIPointerState::PointerDown ? trigger->pointerDown : trigger->pointerEntered;
    event.Subscribe(this, std::move(listener));
}

void MenuElement::ListenTo(host::Event<void()>& valueChanged, Menu& menu) {
    valueChanged.UnsubscribeAll(this);
    // The widget stands for the whole element, hence slot 0.
    valueChanged.Subscribe(this, ClickListener(menu, 0, true));
}

void MenuElement::CreateHoverSoundHandler(host::Object& object, Menu& menu, int slot) {
    object.GetOrAddComponent<UISlotClick>()->Setup(&menu, this, slot);
}

host::Ref<host::Object> MenuElement::FindLinkedObject(host::ui::Canvas& canvas) const {
    return menu_support::FindByConstantID(canvas.GetObject(), linkedUiID);
}

void MenuElement::WarnUnlinked() const { PWDebug::LogWarning("Cannot find linked UI Element for " + title); }

}  // namespace PW
