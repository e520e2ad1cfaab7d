#pragma once

#include <vector>

#include "host/render/renderer.h"

namespace host {
class VideoPlayer;
}

namespace PW {

class _Camera;

/// Shows its object only while one of the listed game cameras is active.
class LimitVisibility : public host::Component {
public:
    static void Describe(host::Type<LimitVisibility>& type);

    host::Ref<_Camera> limitToCamera;  ///< Of old data; moved into `limitToCameras`.
    std::vector<host::Ref<_Camera>> limitToCameras;
    bool affectChildren = false;
    bool negateEffect = false;
    bool isLockedOff = false;  ///< Hidden whatever the camera.

    void Upgrade();
    void _Update();
    void SetVisibility(bool state);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    bool IsListed(const _Camera* camera) const;

    bool isVisible = true;
    std::vector<host::Ref<host::Renderer>> renderers_;
    host::Ref<host::VideoPlayer> videoPlayer;
};

}  // namespace PW
