/*
 * Gives canvas widgets their behaviour: pointer and key events change a widget's state or value,
 * and the widget then updates its graphics and tells its listeners. Selectable holds what the
 * others share, namely the hover and press flags, the tint chosen from them, and the search for
 * the widget a direction key leads to. Selection itself is not stored here but asked of the event
 * system. Toggle, Slider and Dropdown pair a setter that notifies on a real change with a quiet
 * one that stores the value and updates the picture.
 */
#include "host/ui/selectable.h"

#include "host/input/input.h"
#include "host/objects/registry.h"
#include "host/text/strings.h"
#include "host/ui/canvas.h"
#include "host/ui/event_system.h"

namespace host::ui {
namespace {

// OnEnable adds a widget and OnDisable removes it, so FindSelectable does not meet disabled ones.
struct Widgets {
    Registry<Selectable> enabled;
};

constexpr int frontSortingOrder = 30000;

// Asking for the rectangle of an object without one adds it, even from a const method such as
// FindSelectable.
RectTransform& RectOf(const Component& component) { return *component.GetObject().GetOrAddComponent<RectTransform>(); }

// The child takes its parent's layer, so whatever picks objects by layer treats a dropdown's list
// and rows like the dropdown itself.
RectTransform& AddChild(Object& parent, std::string name, Vec2 position, Vec2 size) {
    const auto child = Object::Create(std::move(name));
    child->SetParent(&parent, false);
    child->SetLayer(parent.Layer());
    RectTransform& rect = *child->AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("selected", &ColorBlock::selected)
        .Field("disabled", &ColorBlock::disabled);
    type.About("The tints of a widget's target graphic, by the widget's state.");
    type.About("normal", "the tint when nothing else applies")
        .About("highlighted", "the tint while the pointer is over it")
        .About("pressed", "the tint while it is held down under the pointer")
        .About("selected", "the tint while it is the event system's selection")
        .About("disabled", "the tint while it, or a group above it, is not interactable");
}

void Selectable::Describe(Type<Selectable>& type) {
    type.About("A widget that can be hovered, pressed and selected, and that direction keys lead to and from.");
    type.Field("interactable", &Selectable::interactable)
        .Field("navigable", &Selectable::navigable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Operation("Select", &Selectable::Select)
        .Operation("SetInteractable", [](Selectable& self, bool on) { self.interactable = on; });
    type.About("interactable", "it takes input; a group above it may still turn it off")
        .About("navigable", "pressing it or a direction key selects it")
        .About("targetGraphic", "the graphic tinted by its state; none for the graphic on its own object")
        .About("colors", "the tints by state");
}

// Nothing is cached: turning a group off shows in the next tint, press or key that asks.
bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Over(&GetObject()).interactable; }

bool Selectable::IsSelected() const {
    const auto system = EventSystem::Current();
    return system && system->Selected() == &GetObject();
}

void Selectable::Select() {
    if (const auto system = EventSystem::Current()) system->SetSelected(&GetObject());
}

// Scores each candidate by its distance ahead divided by its squared distance, both between screen
// centres, and takes the highest. For direction (1, 0), a widget at (100, 0) from here scores 100
// / 10000 = 0.01 and one at (100, 100) scores 100 / 20000 = 0.005, so the one straight ahead wins.
// Null when no widget qualifies.
Ref<Selectable> Selectable::FindSelectable(Vec2 direction) const {
    const Vec2 from = RectOf(*this).ScreenCentre();
    Ref<Selectable> best;
    float bestScore = 0;
    for (Selectable* other : PerRun<Widgets>().enabled) {
        if (other == this || !other->navigable || !other->IsInteractable()) continue;
        // Anything behind, beside or less than one unit ahead scores 0. The same test keeps a
        // widget with an identical centre from causing a division by zero.
        const Vec2 way = RectOf(*other).ScreenCentre() - from;
        // Favours what is near and straight ahead.
        const float score = glm::dot(direction, way) < 1 ? 0 : glm::dot(direction, way) / SqrLength(way);
        // As bestScore starts at 0, this also drops the widgets that scored 0. On a tie the one
        // met first stays.
        if (score <= bestScore) continue;
        bestScore = score;
        best = other;
    }
    return best;
}

// The first state that applies wins, so disabled hides the rest and hovering hides the selection.
// Dragging off a held widget brings back its selected or normal tint, and dragging back on shows
// it pressed again.
Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors.disabled;
    if (pressed_ && hovered_) return colors.pressed;
    if (hovered_) return colors.highlighted;
    return IsSelected() ? colors.selected : colors.normal;
}

// Hovering is tracked even while the widget takes no input, so its tint is right if it is turned
// on under the pointer.
void Selectable::OnPointerEnter(const PointerEventData& /*event*/) { hovered_ = true; }
void Selectable::OnPointerExit(const PointerEventData& /*event*/) { hovered_ = false; }

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (!Takes(event)) return;
    pressed_ = true;
    if (navigable) Select();
}

// Checks the button but not Takes: a widget turned off while held must still drop its press, or it
// would look pressed when turned on again under the pointer.
void Selectable::OnPointerUp(const PointerEventData& event) {
    if (event.button == PointerButton::Left) pressed_ = false;
}

void Selectable::OnMove(Vec2 direction) {
    if (const auto next = FindSelectable(direction)) next->Select();
}

// Subclasses that override this call it first. An authored target graphic is kept.
void Selectable::OnWake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { PerRun<Widgets>().enabled.Add(this); }

// The flags are cleared so that a widget disabled under the pointer does not come back hovered or
// pressed.
void Selectable::OnDisable() {
    PerRun<Widgets>().enabled.Remove(this);
    hovered_ = pressed_ = false;
}

void Clickable::OnPointerClick(const PointerEventData& event) {
    if (Takes(event)) Act();
}

// A key press carries no pointer button, so only interactability is checked before the shared Act.
void Clickable::OnSubmit() {
    if (IsInteractable()) Act();
}

void Button::Describe(Type<Button>& type) {
    type.About("A button of a canvas, which runs its calls when clicked.");
    type.Base<Selectable>().Field("onClick", &Button::onClick);
    type.About("onClick", "calls made when it is clicked, or submitted by key, while it is interactable");
}

// Authored calls run before the listeners in code; the other widgets keep the same order.
void Button::Act() {
    onClick.Invoke();
    clicked.Raise();
}

void Toggle::Describe(Type<Toggle>& type) {
    type.About("A switch of a canvas, turned on and off by clicks.");
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn);
    type.About("isOn", "whether it is on")
        .About("graphic", "a graphic shown while it is on, such as a tick")
        .About("onValueChanged", "calls made, with the new value, when a click or SetIsOn changes it");
}

// Setting the present value is silent, so a listener that sets the same value again does not start
// a loop.
void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
    valueChanged.Raise();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic) graphic->SetEnabled(on);
}

// The described field is isOn_ itself, so a loaded value has not passed through a setter. This
// matches the graphic to it without notifying.
void Toggle::OnWake() {
    Selectable::OnWake();
    SetIsOnWithoutNotify(isOn_);
}

void Slider::Describe(Type<Slider>& type) {
    type.About("A slider of a canvas, whose value the pointer drags between its least and most.");
    type.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
    type.About("minValue", "the value at the start of its track")
        .About("maxValue", "the value at the end of its track")
        .About("wholeNumbers", "the value is rounded to whole numbers, and a direction key moves it by 1")
        .About("value", "where it is, between minValue and maxValue")
        .About("direction", "which way its value grows along its track")
        .About("fillRect", "a rectangle stretched over its parent from the start up to the value")
        .About("handleRect", "a rectangle moved along its parent, the track that the pointer drags along, to the value")
        .About("onValueChanged", "calls made, with the new value, when a drag, a key or SetValue changes it");
}

// Compares after rounding and clamping: SetValue(15) on a slider from 0 to 10 that already stands
// at 10 notifies nobody.
void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ == before) return;
    onValueChanged.Invoke(value_);
    valueChanged.Raise();
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(wholeNumbers ? Round(value) : value, minValue, maxValue);
    const float fraction = InverseLerp(minValue, maxValue, value_);
    // Sets the anchors along the slider's axis only and leaves the other axis as authored. Anchors
    // are fractions of the parent: for the value 2.5 in 0 to 10, the fill spans 0 to 0.25 and the
    // handle has both anchors at 0.25.
    const auto span = [axis = AxisIndex()](RectTransform* rect, float from, float to) {
        if (!rect) return;
        Vec2 min = rect->AnchorMin();
        Vec2 max = rect->AnchorMax();
        if (min[axis] == from && max[axis] == to) return;
        min[axis] = from;
        max[axis] = to;
        rect->SetAnchors(min, max);
    };
    span(fillRect, 0, fraction);
    span(handleRect, fraction, fraction);
}

// The press counts as the first step of a drag, so the value jumps to the pointer at once. The
// base call goes first, so the slider is selected before listeners hear of a new value.
void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!Takes(event)) return;
    // The track is the parent of the handle, or of the fill without a handle. With neither, or
    // without a parent, the slider's own rectangle serves.
    const auto moving = handleRect ? handleRect : fillRect;
    const auto parent = moving ? moving->GetObject().Parent() : nullptr;
    const RectTransform& track = parent ? *parent->GetOrAddComponent<RectTransform>() : RectOf(*this);

    const auto point = track.ScreenToLocal(event.position, event.pressCamera);
    // Without a point on the track the value stays as it is.
    if (!point) return;
    const Rect area = track.LocalRect();
    const int axis = AxisIndex();
    // On a track from -100 to 100, a pointer at 50 is 0.75 of the way along, which is 15 for
    // values from 0 to 20. SetValue clamps the result.
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.Min()[axis], area.Max()[axis], (*point)[axis])));
}

// A key along the slider's axis changes the value, while one across it moves the selection. A
// slider that takes no input passes both on, so the selection cannot get stuck on it. Without
// whole numbers a step is a tenth of the range, such as 0.5 for 0 to 5.
void Slider::OnMove(Vec2 step) {
    const float along = step[AxisIndex()];
    if (along == 0 || !IsInteractable()) {
        Selectable::OnMove(step);
        return;
    }
    SetValue(value_ + along * (wholeNumbers ? 1 : (maxValue - minValue) / 10));
}

void Slider::OnWake() {
    Selectable::OnWake();
    SetValueWithoutNotify(value_);
}

void Dropdown::Describe(Type<Dropdown>& type) {
    type.About("Shows the chosen option, and opens a list of all of them when clicked.");
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("captionText", &Dropdown::captionText)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Operation("SetValue", &Dropdown::SetValue)
        .Operation("Show", &Dropdown::Show)
        .Operation("Hide", &Dropdown::Hide);
    type.About("options", "the texts of the options, in order")
        .About("value", "the chosen option, by its place from 0")
        .About("captionText", "the text that shows the chosen option; the list copies its font, size and colour")
        .About("onValueChanged", "calls made, with the chosen option's place, when a choice or SetValue changes it");
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    if (value_ == before) return;
    onValueChanged.Invoke(value_);
    valueChanged.Raise();
}

// With three options, -1 becomes 0 and 7 becomes 2. Without options there is nothing to clamp to,
// so both the value and the caption are left alone.
void Dropdown::SetValueWithoutNotify(int value) {
    if (options.empty()) return;
    value_ = Clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (captionText) captionText->text = options[value_];
}

// Builds the list anew at each opening, so it shows the options as they are then. It does nothing
// when a list is open, there are no options, or the dropdown is not active and enabled.
void Dropdown::Show() {
    if (list_ || options.empty() || !IsActiveAndEnabled()) return;
    const RectTransform& own = RectOf(*this);
    list_ = &AddChild(GetObject(), "Dropdown List", {}, own.Size()).GetObject();
    const auto canvas = list_->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = frontSortingOrder;
    AddBlocker();

    // The list hangs below, unless it would run off the screen there.
    const int count = static_cast<int>(options.size());
    const float height = own.Size().y;
    // Rows are one dropdown height apart, so the last row's centre is at -count heights and its
    // lower edge half a height further. Three options of height 30 reach down to -105.
    const Vec3 bottom = list_->TransformPoint({0, -height * (static_cast<float>(count) + 0.5f), 0});
    const bool fitsBelow = RectTransform::WorldToScreen(bottom, canvas->EventCamera()).y >= 0;
    for (int option = 0; option < count; ++option) {
        // Either way the options read from top to bottom: three rows of height 30 sit at -30, -60
        // and -90 below, or at 90, 60 and 30 above.
        Button& row = AddRow(option, height * static_cast<float>(fitsBelow ? -1 - option : count - option));
        // Selecting the chosen row lets direction keys start from it.
        if (option == value_) row.Select();
    }
}

// The selection was on a row that is now gone, so the dropdown takes it back.
void Dropdown::Hide() {
    if (!list_) return;
    list_->DestroyNow();
    Select();
}

// A huge clear image around the list that takes clicks outside the rows and closes it. It is not
// navigable, so pressing it selects nothing and direction keys skip it. It must lie behind the
// rows, or it would take their clicks.
void Dropdown::AddBlocker() {
    Object& blocker = AddChild(*list_, "Blocker", {}, Vec2(1e6f)).GetObject();
    blocker.AddComponent<Image>()->color = Color::Clear();
    const auto button = blocker.AddComponent<Button>();
    button->navigable = false;
    button->clicked.Subscribe(this, &Dropdown::Hide);
}

Button& Dropdown::AddRow(int option, float y) {
    const Vec2 size = RectOf(*this).Size();
    Object& row = AddChild(*list_, options[option], {0, y}, size).GetObject();
    const auto image = row.AddComponent<Image>();
    // A target graphic that is not an Image has no sprite to copy, and the row keeps a plain
    // image.
    if (const auto model = targetGraphic.As<Image>()) {
        image->sprite = model->sprite;
        image->borderScale = model->borderScale;
        image->color = model->color;
    }

    const Vec2 textSize = captionText ? captionText->GetRectTransform().Size() : size;
    const auto text = AddChild(row, "Label", {}, textSize).GetObject().AddComponent<Text>();
    text->text = options[option];
    text->color = captionText ? captionText->color : Color::Black();
    if (captionText) {
        text->font = captionText->font;
        text->fontSize = captionText->fontSize;
        text->alignment = captionText->alignment;
    }

    Button& button = *row.AddComponent<Button>();
    button.colors = colors;
    // The list closes and the dropdown is selected again before the value changes, so listeners
    // run after both.
    button.clicked.Subscribe(this, [this, option] {
        Hide();
        SetValue(option);
    });
    return button;
}

void Dropdown::OnWake() {
    Selectable::OnWake();
    SetValueWithoutNotify(value_);
}

// Clears list_ at once, so IsOpen is false whenever Destroy takes effect. Unlike Hide, it does not
// select the dropdown, which is going away.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    if (list_) std::exchange(list_, nullptr)->Destroy();
}

void InputField::Describe(Type<InputField>& type) {
    type.About("One line of text that takes the typed keys while it is selected.");
    type.Base<Selectable>()
        .Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onSubmit", &InputField::onSubmit)
        .Operation("SetText", &InputField::SetText);
    type.About("text", "what has been typed")
        .About("textComponent", "the text that shows it, with a bar while the field is selected")
        .About("placeholder", "a graphic shown while it is empty and not selected")
        .About("characterLimit", "the most characters that it takes; 0 for no limit")
        .About("onSubmit", "calls made with the text when Enter is pressed");
}

// The limit counts characters, not bytes, and cuts off the end. Setting the text calls neither
// onSubmit nor submitted.
void InputField::SetText(std::string text) {
    text_ = characterLimit > 0 ? Substring(text, 0, characterLimit) : std::move(text);
    Refresh();
}

// Applies the key presses in the order they came, so a letter and a Backspace in one frame cancel
// out. The result says whether the field used the keys, which keeps them from navigating as well.
bool InputField::OnUpdateSelected() {
    if (!IsInteractable()) return false;
    bool used = false;
    for (const KeyPress& press : Input::KeyPresses()) {
        if (press.key == Control::Backspace) {
            // Removes one whole character, however many bytes it has; on empty text the count
            // stays at 0.
            SetText(Substring(text_, 0, std::max(CharacterCount(text_) - 1, 0)));
        } else if (press.key == Control::Return || press.key == Control::KeypadEnter) {
            // Enter leaves the text and the selection as they are; clearing them is up to the
            // listeners.
            onSubmit.Invoke(text_);
            submitted.Raise();
        } else if (press.character >= U' ' && press.character != U'\x7f') {
            // Control characters, including delete, do not get here. At the limit SetText cuts the
            // new character off again.
            SetText(text_ + EncodeUtf8({&press.character, 1}));
        } else {
            continue;
        }
        used = true;
    }
    // A letter may be bound to a direction too, and would navigate for as long as it is held.
    for (auto key = Control::A; key <= Control::Z; key = static_cast<Control>(static_cast<int>(key) + 1)) {
        // The loop needs A to Z to be consecutive values of Control.
        used |= Input::IsHeld(key);
    }
    return used;
}

void InputField::OnWake() {
    Selectable::OnWake();
    // Typed markup must show as the letters it is made of.
    if (textComponent) textComponent->richText = false;
    Refresh();
}

// Reads the selection from the event system, so OnSelect and OnDeselect give the right picture
// only if that selection has changed before they are called.
void InputField::Refresh() {
    if (textComponent) textComponent->text = IsSelected() ? text_ + "|" : text_;
    if (placeholder) placeholder->SetEnabled(text_.empty() && !IsSelected());
}

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.About("Runs authored calls on its object's pointer events.");
    type.Field("onPointerEnter", &EventTrigger::onPointerEnter)
        .Field("onPointerExit", &EventTrigger::onPointerExit)
        .Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick);
    type.About("onPointerEnter", "calls made when the pointer comes over its object")
        .About("onPointerExit", "calls made when the pointer leaves its object")
        .About("onPointerDown", "calls made when the left button or a finger goes down on its object")
        .About("onPointerUp", "calls made when the button or finger that went down on it comes up")
        .About("onPointerClick", "calls made when it is pressed and let go over it");
}

void EventTrigger::OnPointerEnter(const PointerEventData& /*event*/) {
    onPointerEnter.Invoke();
    pointerEntered.Raise();
}

void EventTrigger::OnPointerDown(const PointerEventData& event) {
    // Other buttons reach neither the authored calls nor the listeners.
    if (event.button != PointerButton::Left) return;
    onPointerDown.Invoke();
    pointerDown.Raise();
}

}  // namespace host::ui
