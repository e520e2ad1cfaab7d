#pragma once

#include <memory>

#include "actionlists/action_list.h"
#include "host/render/texture.h"

namespace PW {

class ActionListAsset;

enum class ArrowPromptType { KeyOnly, ClickOnly, KeyAndClick };
enum class PW_Direction { None, Up, Down, Left, Right };

/// One direction of an arrow prompt.
struct Arrow {
    static void Describe(host::Type<Arrow>& type);

    bool isPresent = false;
    host::Ref<Cutscene> linkedCutscene;
    std::shared_ptr<ActionListAsset> linkedActionList;
    std::shared_ptr<host::Texture> texture;
    host::Rect rect;  ///< Where it was last drawn, with y down.

    void Run(ActionListSource source) const;
};

/// Up to four arrows on the screen, each of which runs a list when it is chosen.
class ArrowPrompt : public host::Component {
public:
    static void Describe(host::Type<ArrowPrompt>& type);

    ActionListSource source = ActionListSource::InScene;
    ArrowPromptType arrowPromptType = ArrowPromptType::KeyAndClick;
    Arrow upArrow, downArrow, leftArrow, rightArrow;
    bool disableHotspots = true;
    float positionFactor = 1;  ///< Scales the arrows' distance from the edges of the screen.
    float scaleFactor = 1;

    void TurnOn();
    void TurnOff();
    /// Stops taking input, but goes on being drawn.
    void Disable();
    void DoUp() { Choose(PW_Direction::Up); }
    void DoDown() { Choose(PW_Direction::Down); }
    void DoLeft() { Choose(PW_Direction::Left); }
    void DoRight() { Choose(PW_Direction::Right); }
    /// Chooses the arrow at a point with y down, if there is one.
    void ClickAt(host::Vec2 point);
    void DrawArrows();

    float LargeSize() const { return 2 * SmallSize(); }
    float SmallSize() const { return arrowSize * scaleFactor; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    static constexpr float restingSize = 0.05f;

    Arrow& ArrowFor(PW_Direction direction);
    host::Rect RectFor(PW_Direction direction, float size) const;
    void Choose(PW_Direction direction);
    host::Routine FadeIn();
    host::Routine FadeOut();

    bool isOn = false;
    PW_Direction directionToAnimate = PW_Direction::None;
    float alpha = 0;
    float arrowSize = restingSize;
    host::RoutineHandle fade_;
};

}  // namespace PW
