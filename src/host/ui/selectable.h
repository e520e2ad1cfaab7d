#pragma once

#include <vector>

#include "host/objects/bindings.h"
#include "host/objects/event.h"
#include "host/ui/graphic.h"
#include "host/ui/pointer_events.h"

namespace host::ui {

/// The tints of a widget's target graphic, by state.
struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);

    Color normal;
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

/// A widget that can be hovered, pressed and selected, and that direction keys lead to and from.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectionHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool interactable = true;    ///< The widget's own flag, whatever the groups above it allow.
    bool navigable = true;       ///< Whether pressing it or a direction key selects it.
    Ref<Graphic> targetGraphic;  ///< By default the graphic on its own object.
    ColorBlock colors;

    /// Its own flag, and that of every group above it.
    bool IsInteractable() const;
    bool IsSelected() const;
    void Select();
    /// The widget that a direction key leads to.
    Ref<Selectable> FindSelectable(Vec2 direction) const;
    Color CurrentTint() const;

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnMove(Vec2 direction) override;

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Widgets take the left button only.
    bool Takes(const PointerEventData& event) const { return event.button == PointerButton::Left && IsInteractable(); }

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

/// A widget that acts on a click, and on the submit button while it is selected.
class Clickable : public Selectable, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;

protected:
    virtual void Act() = 0;
};

class Button : public Clickable {
public:
    static void Describe(Type<Button>& type);

    Bindings onClick;
    Event<void()> clicked;

private:
    void Act() override;
};

class Toggle : public Clickable {
public:
    static void Describe(Type<Toggle>& type);

    Ref<Graphic> graphic;  ///< Shown while the toggle is on.
    Bindings onValueChanged;
    Event<void()> valueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void OnWake() override;
    void Act() override { SetIsOn(!isOn_); }

    bool isOn_ = false;
};

enum class SliderDirection { LeftToRight, BottomToTop };

class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;    ///< Stretched over its parent up to the value.
    Ref<RectTransform> handleRect;  ///< Moved along its parent.
    Bindings onValueChanged;
    Event<void()> valueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnMove(Vec2 step) override;

private:
    void OnWake() override;
    int AxisIndex() const { return direction == SliderDirection::LeftToRight ? 0 : 1; }

    float value_ = 0;
};

/// Shows the chosen option, and opens a list of all of them in the look of its own image and caption.
class Dropdown : public Clickable {
public:
    static void Describe(Type<Dropdown>& type);

    std::vector<std::string> options;
    Ref<Text> captionText;
    Bindings onValueChanged;
    Event<void()> valueChanged;

    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsOpen() const { return list_ != nullptr; }
    void Show();
    void Hide();

private:
    void OnWake() override;
    void OnDisable() override;
    void Act() override { Show(); }
    void AddBlocker();
    Button& AddRow(int option, float y);

    int value_ = 0;
    Ref<Object> list_;
};

/// One line of text that takes the typed keys while it is selected.
class InputField : public Selectable {
public:
    static void Describe(Type<InputField>& type);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< Shown while the text is empty.
    int characterLimit = 0;    ///< 0 for none.
    Bindings onSubmit;         ///< Called with the text on Enter.
    Event<void()> submitted;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    void OnSelect() override { Refresh(); }
    void OnDeselect() override { Refresh(); }
    bool OnUpdateSelected() override;

private:
    void OnWake() override;
    void Refresh();

    std::string text_;
};

/// Passes an object's pointer events to authored calls and to listeners.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
public:
    static void Describe(Type<EventTrigger>& type);

    Bindings onPointerEnter;
    Bindings onPointerExit;
    Bindings onPointerDown;
    Bindings onPointerUp;
    Bindings onPointerClick;
    Event<void()> pointerEntered;
    Event<void()> pointerDown;

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& /*event*/) override { onPointerExit.Invoke(); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& /*event*/) override { onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEventData& /*event*/) override { onPointerClick.Invoke(); }
};

}  // namespace host::ui
