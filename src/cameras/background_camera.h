#pragma once

#include "host/objects/object.h"
#include "host/render/camera.h"

namespace PW {

/// The engine camera that draws only the background layer, before the main camera draws the rest.
class BackgroundCamera : public host::Component {
public:
    static void Describe(host::Type<BackgroundCamera>& type);
    /// The scene's one; empty when it has none.
    static host::Ref<BackgroundCamera> Instance();
    /// The number of the settings' background layer; -1, with a warning, when there is none.
    static int BackgroundLayer(const host::Entity* context);

    host::Ref<host::Camera> Camera() const { return GetComponent<host::Camera>(); }
    void UpdateRect();
    void SetCorrectLayer();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace PW
