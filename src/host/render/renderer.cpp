/*
 * Keeps track of the enabled drawables, tells which cameras see them, and works out the order of
 * the blended ones. A drawable enters a per-run registry when enabled and leaves it when disabled;
 * Drawable::All hands that registry to the drawing code. SortKey::Of then joins a drawable's own
 * layer, order and distance with those of the sorting groups above it. Renderers look up materials
 * through a fallback, so an empty list or a null entry still draws.
 */
#include "host/render/renderer.h"

#include "host/objects/world.h"
#include "host/render/camera.h"
#include "host/render/draw_list.h"

namespace host {
namespace {

void CheckSortingLayer(const std::string& name) {
    // "Default" passes even if the game lists no such layer, because the fields start with it. The
    // check runs after loading; a name that code sets later does not come through here.
    if (name != "Default" && !Layers::HasSortingLayer(name))
        throw ContentError("unknown sorting layer \"" + name + '"');
}

// Greater means nearer, hence the minus: objects 8 and 3 units away give -8 and -3, and the
// farther sorts first. Measured along the view, objects on one plane facing the camera tie,
// however far to the side they are.
float Nearness(const Object& object, const Camera& camera) {
    const Vec3 offset = object.Position() - camera.GetObject().Position();
    const bool alongView = camera.transparencySortMode == TransparencySort::Default
                               ? camera.orthographic
                               : camera.transparencySortMode == TransparencySort::Orthographic;
    const float distance = alongView ? glm::dot(offset, camera.GetObject().Forward()) : glm::length(offset);
    // A NaN is unordered against every number, which would break the strict ordering that a sort
    // requires.
    return std::isnan(distance) ? 0 : -distance;
}

}  // namespace

void Drawable::Describe(Type<Drawable>& type) {
    type.About("Something drawn while it is on: solid things first, then blended ones by layer, order and distance.");
    type.Field("sortingLayer", &Drawable::sortingLayer)
        .Field("sortingOrder", &Drawable::sortingOrder)
        .AfterLoad([](Drawable& drawable) { CheckSortingLayer(drawable.sortingLayer); });
    type.About("sortingLayer", "one of the game's sorting layers; a later layer is drawn in front")
        .About("sortingOrder", "within its layer, the greater is drawn in front; ties go by distance");
}

const Registry<Drawable>& Drawable::All() { return PerRun<Registry<Drawable>>(); }

bool Drawable::IsSeenBy(const Camera& camera) const {
    // The layer is tested first, so bounds are not computed for a camera that leaves the layer
    // out.
    return camera.cullingMask.Contains(GetObject().Layer()) && camera.Sees(WorldBounds());
}

// An override in a subclass must call this one, or the drawable is missing from All and is not
// drawn.
void Drawable::OnEnable() { PerRun<Registry<Drawable>>().Add(this); }

void Drawable::OnDisable() { PerRun<Registry<Drawable>>().Remove(this); }

void Renderer::Describe(Type<Renderer>& type) {
    type.About("A drawable thing with materials.");
    type.Base<Drawable>().Field("materials", &Renderer::materials);
    type.About("materials", "its looks, shared until code changes them; a sprite is tinted by the first's colour");
}

// `owned_` remembers the copies made here. A second call finds them in place and returns the same
// materials; if code has since put another material in a slot, only that slot is copied again.
const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    // Adds a null entry, which MaterialAt turns into the plain material to be copied below.
    if (materials.empty()) materials.emplace_back();
    owned_.resize(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // The null test makes sure that an empty slot is filled and not taken for one already
        // owned.
        if (materials[i] && materials[i].get() == owned_[i]) continue;
        materials[i] = std::make_shared<Material>(MaterialAt(i));
        owned_[i] = materials[i];
    }
    return materials;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    for (const Camera* camera : Camera::All()) {
        // Goes through the virtual IsSeenBy, so a subclass that overrides it changes this answer
        // too.
        if (IsSeenBy(*camera)) return true;
    }
    return false;
}

const Material& Renderer::MaterialAt(std::size_t index) const {
    // Static, so the reference returned for a missing material stays valid; it is shared by all
    // renderers and therefore const.
    static const Material plain;
    return index < materials.size() && materials[index] ? *materials[index] : plain;
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.About("Draws a picture (SVG or PNG, or a frame of a sheet, `file.svg#Frame`) at its object.");
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    type.About("sprite", "the picture; none draws nothing")
        .About("color", "a tint that multiplies the picture's colours, alpha included")
        .About("flipX", "it is drawn mirrored left to right")
        .About("flipY", "it is drawn upside down");
}

Mat4 SpriteRenderer::Placement() const {
    // The flip is applied first, in the object's own space, so it mirrors about the object's
    // origin: a picture from x = -1 to 3 then spans -3 to 1.
    return GetObject().LocalToWorld() * Compose({}, {}, {flipX ? -1 : 1, flipY ? -1 : 1, 1});
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = sprite ? sprite->LocalRect() : Rect();
    // Uses the same placement as Draw, so culling follows a flip.
    return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(Placement());
}

void SpriteRenderer::Draw(DrawList& list, const Camera* /*camera*/) {
    if (sprite)
        list.AddQuad(sprite->texture, Placement(), sprite->LocalRect(), sprite->UvRect(), color * MaterialAt(0).color);
}

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.About("Sorts the pictures below its object together, as one, at its own layer and order.");
    type.Field("sortingLayer", &SortingGroup::sortingLayer)
        .Field("sortingOrder", &SortingGroup::sortingOrder)
        .AfterLoad([](SortingGroup& group) { CheckSortingLayer(group.sortingLayer); });
    type.About("sortingLayer", "the sorting layer at which the whole group is drawn")
        .About("sortingOrder", "within that layer, the greater is drawn in front");
}

// Levels compare from the outermost in. A sprite of order 5 in a group of order 1 stays behind a
// lone sprite of order 2 on the same layer at the same level, because 1 against 2 settles it
// before the 5 is reached.
SortKey SortKey::Of(const Drawable& drawable, const Camera& camera) {
    const Object& own = drawable.GetObject();
    SortKey key{{{Layers::SortingRank(drawable.sortingLayer), drawable.sortingOrder, Nearness(own, camera), nullptr}}};
    // Starts at the drawable's own object, so a group there counts as well. Each group further up
    // goes in front of the levels found so far.
    for (const Object* object = &own; object; object = object->Parent()) {
        const SortingGroup* group = object->GetComponent<SortingGroup>();
        // A disabled group adds no level; its members then sort by the next group out, or by
        // themselves.
        if (!group || !group->IsEnabled()) continue;
        key.levels.insert(key.levels.begin(), {Layers::SortingRank(group->sortingLayer), group->sortingOrder,
                                               Nearness(*object, camera), group});
    }
    return key;
}

}  // namespace host
