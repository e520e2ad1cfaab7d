#pragma once

#include <memory>
#include <string>

#include "host/animation/animator.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"

namespace PW {

/// Shows the cursor as an image on the canvas of its object.
class EngineUICursor : public host::Component {
public:
    static void Describe(host::Type<EngineUICursor>& type);

    std::shared_ptr<host::Texture> emptyTexture;  ///< Shown while there is no cursor.
    host::Ref<host::ui::RawImage> rawImageToControl;
    bool updateImageNativeSize = true;
    host::Ref<host::ui::RectTransform> rectTransformToPosition;
    host::Ref<host::Animator> _animator;  ///< Optional, as is each of its parameters.
    std::string cursorIDIntParameter = "CursorID";
    std::string inventoryIDIntParameter = "InventoryID";
    std::string cursorVisibleBoolParameter = "CursorIsVisible";
    std::string clickTriggerParameter = "Click";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void OnSetHardwareCursor(const std::shared_ptr<host::Texture>& texture, host::Vec2 clickOffset);

    host::Ref<host::ui::CanvasScaler> rootCanvasScaler;
};

}  // namespace PW
