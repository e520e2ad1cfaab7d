#pragma once

#include "host/ui/canvas.h"

namespace PW {

/// Keeps the canvas on its object within the playable part of the screen.
class AutoCorrectUIDimensions : public host::Component {
public:
    static void Describe(host::Type<AutoCorrectUIDimensions>& type);

    host::Ref<host::ui::RectTransform> transformToControl;  ///< By default the boundary of the canvas's menu.
    host::Vec2 minAnchorPoint{0.5f};                        ///< Fractions of the playable area.
    host::Vec2 maxAnchorPoint{0.5f};
    bool updatePosition = true;
    bool updateScale = true;

    /// From fractions of the playable area to fractions of the screen.
    static host::Vec2 ConvertToPlayableSpace(host::Vec2 point);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    host::Routine UpdateAtEndOfFrame();
    void OnUpdatePlayableScreenArea();
    void UpdateAnchors();

    host::Ref<host::ui::CanvasScaler> canvasScaler;
    host::Vec2 originalReferenceResolution{0};
};

}  // namespace PW
