/*
 * Keeps a per-run list of parallax layers, which controllers join at their start and leave when
 * destroyed. SetTransform walks that whole list, so a call on one controller also sets the targets
 * of layers registered by others. The offset setters touch only the controller's own layer.
 */
#include "services/glue/parallax_controller.h"

#include <fmt/format.h>

#include "cameras/parallax_2d.h"
#include "host/objects/fields.h"
#include "host/objects/world.h"
#include "host/text/log.h"

void ParallaxController::Describe(host::Type<ParallaxController>& type) {
    type.About("Aims the parallax layer on its object at the player on some screens, and offsets it.");
    PW_FIELDS(type, parallax, sceneNumber, sceneArray);
    type.About("parallax", "the layer; at its start it becomes the one on this object, whatever is set here")
        .About("sceneNumber",
               "the screen where its layer follows the player; SetTransform(true) here means it is shown")
        .About("sceneArray", "further screens on which its layer follows the player");
    type.Operation("SetXOffset", &ParallaxController::SetXOffset)
        .Operation("SetYOffset", &ParallaxController::SetYOffset)
        .Operation("SetTransform", &ParallaxController::SetTransform);
}

std::vector<ParallaxStruct>& ParallaxController::parallaxes() { return host::PerRun<std::vector<ParallaxStruct>>(); }

void ParallaxController::OnStart() {
    parallax = GetComponent<PW::Parallax2D>();
    if (!parallax) host::Log::Error(fmt::format("Parallax not found. {}", ToString()), this);
    // The entry holds its own copy of the screens, so a later change to sceneArray does not reach
    // it. A controller without a layer is listed too, and SetTransform passes over it.
    parallaxes().push_back({sceneNumber, sceneArray, parallax, this});
}

void ParallaxController::OnDestroy() {
    std::erase_if(parallaxes(), [this](const ParallaxStruct& entry) { return entry.owner.Get() == this; });
}

void ParallaxController::SetXOffset(float xOffset) {
    if (parallax) parallax->xOffset = xOffset;
}

void ParallaxController::SetYOffset(float yOffset) {
    if (parallax) parallax->yOffset = yOffset;
}

void ParallaxController::SetTransform(bool inScene) {
    // Every registered layer is given its target here, so none keeps an earlier one.
    const auto player = host::Object::Find("Player");
    for (const ParallaxStruct& entry : parallaxes()) {
        if (!entry.parallax) continue;
        // With sceneNumber 3 and inScene true, an entry for scene 1 with sceneArray {3, 5} matches
        // through its array. With inScene false nothing matches, so every listed layer loses its
        // target, whatever its screens.
        const auto follows = [&](int screen) { return inScene && screen == sceneNumber; };
        const bool onScreen = follows(entry.scene) || std::ranges::any_of(entry.sceneArray, follows);
        entry.parallax->transformToReactTo = onScreen ? player : nullptr;
    }
}
