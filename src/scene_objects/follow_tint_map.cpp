/*
 * Tints sprites each late frame by sampling a tint map at each sprite's position. Waking gathers
 * the sprites, and ResetTintMap then picks the map to sample; it runs again when the scene
 * initialises and after a load. SetIntensity with a duration only records a tween, which the late
 * frame advances before it samples. A fadeTime above 0 marks that tween as running, and saving and
 * loading both depend on it.
 */
#include "scene_objects/follow_tint_map.h"
#include "host/objects/fields.h"

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/objects/time.h"
#include "persistence/constant_id.h"
#include "persistence/serializer.h"
#include "persistence/visibility_data.h"
#include "scene_objects/tint_map.h"

namespace PW {

void FollowTintMap::Describe(host::Type<FollowTintMap>& type) {
    type.About("Colours its object's sprite by a tint map, wherever it goes.");
    PW_FIELDS(type, useDefaultTintMap, tintMap, intensity, affectChildren)
        .Operation("ResetTintMap", &FollowTintMap::ResetTintMap)
        .Operation("SetIntensity", [](FollowTintMap& follower, float value) { follower.SetIntensity(value); });
    type.About("useDefaultTintMap", "it follows the scene's tint map, when it has one")
        .About("tintMap", "the tint map that it follows otherwise")
        .About("intensity", "how strongly the map tints it, from 0 to 1")
        .About("affectChildren", "its children's sprites are tinted too");
}

void FollowTintMap::OnWake() {
    // Returning here leaves sprites_ empty, so later resets and late frames have nothing to
    // colour.
    if (const auto settings = KickStarter::settingsManager(); settings && settings->IsInLoadingScene()) return;
    sprites_ = affectChildren ? GetComponentsInChildren<host::SpriteRenderer>(true)
                              : std::vector<host::Ref<host::SpriteRenderer>>{GetComponent<host::SpriteRenderer>()};
    std::erase(sprites_, nullptr);
    targetIntensity = initialIntensity = intensity;
    ResetTintMap();
}

void FollowTintMap::OnEnable() { EventManager::OnInitialiseScene().Subscribe(this, &FollowTintMap::ResetTintMap); }

void FollowTintMap::OnDisable() { EventManager::OnInitialiseScene().Unsubscribe(this, &FollowTintMap::ResetTintMap); }

void FollowTintMap::ResetTintMap() {
    actualTintMap = tintMap;
    if (useDefaultTintMap) {
        // The scene's map wins only if it exists; otherwise the follower's own tintMap stays
        // chosen.
        if (const auto settings = KickStarter::sceneSettings(); settings && settings->tintMap)
            actualTintMap = settings->tintMap;
    }
    if (!actualTintMap) PWDebug::Log(GetObject().Name() + " cannot find Tint Map to follow!", this);
    for (const auto& sprite : sprites_) {
        // Only the alpha survives. Without a map the sprites stay white, since the late frame then
        // returns before colouring them.
        if (sprite) sprite->color = host::Color::White().WithAlpha(sprite->color.a);
    }
}

void FollowTintMap::AdvanceTween() {
    if (fadeTime <= 0) return;
    const float elapsed = host::Time::Now() - fadeStartTime;
    if (elapsed >= fadeTime) {
        intensity = targetIntensity;
        fadeTime = 0;
        return;
    }
    // Going from 1 to 0.2 over 4 seconds, after 1 second this gives 1 + (-0.8 * 0.25) = 0.8.
    intensity = initialIntensity + (targetIntensity - initialIntensity) * host::Clamp01(elapsed / fadeTime);
}

void FollowTintMap::OnLateFrame() {
    // A tween isn't advanced here either, but it is timed by the clock, so it catches up once a
    // map is found.
    if (!actualTintMap) return;
    AdvanceTween();
    for (const auto& sprite : sprites_) {
        if (!sprite) continue;
        const auto position = sprite->GetObject().Position();
        sprite->color = actualTintMap->GetColorData({position.x, position.y}, intensity, sprite->color.a);
    }
}

void FollowTintMap::SetIntensity(float newIntensity, float seconds) {
    targetIntensity = newIntensity;
    if (seconds <= 0) {
        // Ends a tween, which would otherwise overwrite it.
        intensity = newIntensity;
        fadeTime = 0;
        return;
    }
    // Starting from the present value lets a call made during a tween carry on without a jump.
    initialIntensity = intensity;
    fadeStartTime = host::Time::Now();
    fadeTime = seconds;
}

void FollowTintMap::SaveData(VisibilityData& visibilityData) const {
    visibilityData.useDefaultTintMap = useDefaultTintMap;
    // A running tween is saved as its end value, because loading doesn't resume tweens.
    visibilityData.tintIntensity = fadeTime > 0 ? targetIntensity : intensity;
    const bool followsDefault = useDefaultTintMap && KickStarter::sceneSettings() &&
                                KickStarter::sceneSettings()->tintMap &&
                                actualTintMap == KickStarter::sceneSettings()->tintMap;
    // An ID of 0 makes LoadData keep the tintMap it already has.
    visibilityData.tintMapID = followsDefault ? 0 : Serializer::GetConstantID(actualTintMap.Get(), false);
}

void FollowTintMap::LoadData(const VisibilityData& visibilityData) {
    intensity = targetIntensity = visibilityData.tintIntensity;
    useDefaultTintMap = visibilityData.useDefaultTintMap;
    fadeTime = 0;
    if (visibilityData.tintMapID != 0) {
        if (const auto found = ConstantID::GetComponent<TintMap>(visibilityData.tintMapID)) tintMap = found;
    }
    // Comes last because it chooses the map from the fields restored above.
    ResetTintMap();
}

}  // namespace PW
