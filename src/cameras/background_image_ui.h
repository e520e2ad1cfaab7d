#pragma once

#include <memory>

#include "host/objects/object.h"

namespace host {
class Texture;
}
namespace host::ui {
class Canvas;
class RawImage;
}  // namespace host::ui

namespace PW {

/// The one canvas on which backgrounds are shown.
class BackgroundImageUI : public host::Component {
public:
    static void Describe(host::Type<BackgroundImageUI>& type);
    /// Made from the resource "BackgroundImageUI", or from scratch, when the scene has none.
    static host::Ref<BackgroundImageUI> Instance();

    host::Ref<host::ui::Canvas> canvas;
    host::Ref<host::ui::RawImage> rawImage;
    std::shared_ptr<host::Texture> emptyTexture;

    void SetTexture(const std::shared_ptr<host::Texture>& texture);
    /// Only if that texture is the one shown; null clears any.
    void ClearTexture(const std::shared_ptr<host::Texture>& texture);
    void SetShakeIntensity(float intensity);

protected:
    void OnStart() override { CorrectLayer(); }

private:
    void CorrectLayer();
    void AssignCamera();
};

}  // namespace PW
