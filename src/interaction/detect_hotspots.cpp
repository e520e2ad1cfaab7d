/*
 * Keeps the hotspots that overlap the detector's region and answers which one counts as selected.
 * Trigger callbacks feed Detect and Lose, whose changes end in OnListChanged: listeners may alter
 * the list, nulls are dropped and the nearest is found again. GetSelected then takes either that
 * nearest hotspot or the one at the cycling index, as the settings say. Detect compares against
 * layers that OnStart looks up first.
 */
#include "interaction/detect_hotspots.h"

#include <fmt/format.h>

#include "characters/player.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/pw_debug.h"
#include "interaction/highlight.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"

namespace PW {

void DetectHotspots::Describe(host::Type<DetectHotspots>& type) {
    type.About("A trigger region on the player that finds the hotspots within its reach.");
    type.Operation("HighlightAll", &DetectHotspots::HighlightAll)
        .Operation("CycleHotspots", &DetectHotspots::CycleHotspots);
}

void DetectHotspots::OnEnable() {
    EventManager::OnInitialiseScene().Subscribe(this, &DetectHotspots::OnInitialiseScene);
    EventManager::OnUnregisterHotspot().Subscribe(this, &DetectHotspots::ForceRemoveHotspot);
}

void DetectHotspots::OnDisable() {
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
    EventManager::OnUnregisterHotspot().UnsubscribeAll(this);
}

void DetectHotspots::OnStart() {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    hotspotLayerInt = host::Layers::Find(settings->hotspotLayer);
    distantHotspotLayerInt = host::Layers::Find(settings->distantHotspotLayer);
    if (GetObject().Layer() != hotspotLayerInt) return;
    PWDebug::LogWarning(fmt::format("The HotspotDetector's layer, {}, is the same used by Hotspots, and will prevent "
                                    "Hotspots from being properly detected. It should be moved to the Ignore Raycast "
                                    "layer.",
                                    settings->hotspotLayer),
                        this);
}

void DetectHotspots::OnInitialiseScene() {
    // Drops what was gathered before the scene was initialised; later stay callbacks fill the list
    // afresh.
    hotspots.clear();
    nearestHotspot = nullptr;
    selected = 0;
}

bool DetectHotspots::BelongsToActivePlayer() const {
    const auto player = KickStarter::player();
    return player && player->hotspotDetector == this;
}

// Runs on stay and not just on entry, so a hotspot that is switched on or comes within its
// boundary while already overlapping is still picked up.
void DetectHotspots::Detect(host::Object& other) {
    const auto hotspot = other.GetComponent<Hotspot>();
    if (!hotspot || !IsActiveAndEnabled()) return;
    const bool isOn = other.Layer() == hotspotLayerInt || other.Layer() == distantHotspotLayerInt;
    // One that is switched off while within reach never leaves the region.
    if (!isOn || !hotspot->IsActiveAndEnabled() || !hotspot->PlayerIsWithinBoundary())
        return ForceRemoveHotspot(hotspot);
    // Stay callbacks repeat, so the check prevents duplicates, while the refresh below still runs
    // each time because the nearest one changes as the player moves.
    if (!IsHotspotInTrigger(hotspot)) hotspots.push_back(hotspot);
    OnListChanged();
}

void DetectHotspots::Lose(host::Object& other) { ForceRemoveHotspot(other.GetComponent<Hotspot>()); }

void DetectHotspots::ForceRemoveHotspot(Hotspot* hotspot) {
    // std::erase returns the number removed, so a hotspot that was not listed ends here without
    // another collection event.
    if (!hotspot || std::erase(hotspots, hotspot) == 0) return;
    if (highlightedAll_ && hotspot->highlight) {
        hotspot->highlight->HighlightOff();
    }
    OnListChanged();
}

void DetectHotspots::OnListChanged() {
    hotspots = EventManager::Call_OnModifyHotspotDetectorCollection(this, hotspots);
    // Nulls must go before FindNearest, which dereferences each entry.
    std::erase(hotspots, nullptr);
    FindNearest();
}

void DetectHotspots::FindNearest() {
    const auto nearest = std::ranges::min_element(hotspots, {}, [&](const host::Ref<Hotspot>& hotspot) {
        // Squared distances sort the same way as distances and need no square root; on a tie the
        // earlier entry wins.
        return host::SqrLength(hotspot->GetObject().Position() - GetObject().Position());
    });
    nearestHotspot = nearest == hotspots.end() ? nullptr : *nearest;
}

host::Ref<Hotspot> DetectHotspots::GetSelected() {
    if (IsHotspotInTrigger(nullptr)) OnListChanged();
    if (hotspots.empty()) return nullptr;
    // The list may have shrunk since the last cycling: an index of 4 with three hotspots left
    // becomes 2.
    selected = host::Clamp(selected, 0, static_cast<int>(hotspots.size()) - 1);
    const bool cycles = Hub::Settings().hotspotsInVicinity == HotspotsInVicinity::CycleMultiple;
    const auto chosen = cycles ? hotspots[selected] : nearestHotspot;
    return chosen && chosen->IsOn() ? chosen : nullptr;
}

bool DetectHotspots::IsHotspotInTrigger(const Hotspot* hotspot) const {
    return std::ranges::any_of(hotspots, [&](const host::Ref<Hotspot>& listed) { return listed.Get() == hotspot; });
}

void DetectHotspots::HighlightAll() {
    highlightedAll_ = true;
    // Loops over a copy, so calls made by a highlight as it lights up can change the detector's
    // list.
    for (const auto& hotspot : GetAllDetectedHotspots()) {
        if (hotspot && hotspot->highlight && hotspot->highlight->highlightWhenSelected)
            hotspot->highlight->HighlightOn();
    }
}

void DetectHotspots::CycleHotspots(bool goRight) {
    const int count = static_cast<int>(hotspots.size());
    // Going left adds count - 1 so that the sum never turns negative: with three hotspots, left
    // from 0 gives (0 + 2) % 3 = 2.
    if (count > 0) selected = (std::min(selected, count - 1) + (goRight ? 1 : count - 1)) % count;
}

void DetectHotspots::_Update() {
    const auto input = KickStarter::playerInput();
    if (!input || !BelongsToActivePlayer() || !Hub::State().IsInGameplay()) return;
    const float axis = input->InputGetAxis("CycleHotspots");
    const bool isAtRest = std::abs(axis) <= 0.1f;
    // Counts only the frame on which the axis leaves rest. Readings of 0, 0.6 and 0.8 cycle once,
    // and the axis must come back to within 0.1 of zero before it can cycle again.
    const bool hasSwung = std::exchange(axisAtRest_, isAtRest) && !isAtRest;
    if (input->InputGetButtonDown("CycleHotspotsRight") || (hasSwung && axis > 0)) {
        CycleHotspots(true);
    } else if (input->InputGetButtonDown("CycleHotspotsLeft") || hasSwung) {
        CycleHotspots(false);
    }
}

}  // namespace PW
