/*
 * Tracks whether the active player is inside a trigger region, for both 2D and 3D colliders.
 * Trigger events pass through `Enter` and `Leave`, which keep `playersPresent`, and
 * `PlayerIsPresent` looks the current player up there.
 */
#include "scene_objects/interactive_boundary.h"

#include "characters/player.h"
#include "core/kick_starter.h"

namespace PW {

namespace {

host::Object* ActivePlayerObject() {
    const auto player = KickStarter::player();
    return player ? &player->GetObject() : nullptr;
}

}  // namespace

void InteractiveBoundary::Describe(host::Type<InteractiveBoundary>& type) {
    type.About("A region that the player must be in to use the hotspots and draggables that name it.");
    type.Field("forcePresence", &InteractiveBoundary::forcePresence)
        .Operation("SetForcePresence", &InteractiveBoundary::SetForcePresence);
    type.About("forcePresence", "the player counts as inside it wherever the player is");
}

bool InteractiveBoundary::PlayerIsPresent() const {
    if (forcePresence) return true;
    const auto* player = ActivePlayerObject();
    // The lookup uses whoever is the player now, so a change of player changes the answer without
    // a trigger event.
    return player && playersPresent.Contains(player);
}

// The player's collider may sit on a child of its object.
void InteractiveBoundary::Enter(host::Object& other) {
    if (auto* player = ActivePlayerObject(); player && other.IsChildOf(player)) playersPresent.Add(player);
}

void InteractiveBoundary::Leave(host::Object& other) {
    // Removes the player's own object, not the collider's, because that is what `Enter` stored.
    if (auto* player = ActivePlayerObject(); player && other.IsChildOf(player)) playersPresent.Remove(player);
}

}  // namespace PW
