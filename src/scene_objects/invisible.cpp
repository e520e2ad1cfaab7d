/*
 * Switches off renderers once, on waking: its own, or those gathered from its children as well.
 * Nothing here switches them on again.
 */
#include "scene_objects/invisible.h"
#include "host/objects/fields.h"

#include "host/render/renderer.h"

namespace PW {

void Invisible::Describe(host::Type<Invisible>& type) {
    type.About("Hides the pictures of its object, or of chosen children, when the scene starts.");
    PW_FIELDS(type, affectOwnGameObject, childrenToAffect);
    type.About("affectOwnGameObject", "its own object's picture is hidden too; off leaves it shown")
        .About("childrenToAffect",
               "whose pictures it hides: its own only, its active children's too, or all children's");
}

void Invisible::OnWake() {
    const auto own = GetComponent<host::Renderer>();
    std::vector<host::Ref<host::Renderer>> renderers;
    if (childrenToAffect == ChildrenToAffect::None) {
        // `own` may be null here; the loop below skips null entries.
        renderers.push_back(own);
    } else {
        renderers = GetComponentsInChildren<host::Renderer>(childrenToAffect == ChildrenToAffect::All);
    }
    for (const auto& renderer : renderers) {
        // The gathered list may hold this object's own renderer too, so it is compared with `own`
        // and kept visible when `affectOwnGameObject` is off.
        if (renderer && (renderer != own || affectOwnGameObject)) renderer->SetEnabled(false);
    }
}

}  // namespace PW
