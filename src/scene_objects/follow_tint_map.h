#pragma once

#include <vector>

#include "host/render/renderer.h"

namespace PW {

class TintMap;
struct VisibilityData;

/// Colours its object's sprite by a tint map, wherever it goes.
class FollowTintMap : public host::Component {
public:
    static void Describe(host::Type<FollowTintMap>& type);

    bool useDefaultTintMap = true;  ///< The scene's, when it has one.
    host::Ref<TintMap> tintMap;
    float intensity = 1;
    bool affectChildren = false;

    void ResetTintMap();
    void SetIntensity(float newIntensity, float seconds = 0);
    void SaveData(VisibilityData& visibilityData) const;
    void LoadData(const VisibilityData& visibilityData);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    void AdvanceTween();

    host::Ref<TintMap> actualTintMap;
    std::vector<host::Ref<host::SpriteRenderer>> sprites_;
    float targetIntensity = 1;
    float initialIntensity = 1;
    float fadeStartTime = 0;
    float fadeTime = 0;  ///< Above 0 while the intensity is changing.
};

}  // namespace PW
