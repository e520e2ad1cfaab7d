#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "host/objects/registry.h"
#include "host/render/material.h"

namespace host {

class Camera;
class DrawList;

/// Something that is drawn while it is enabled. Each camera draws the solid things first, then the
/// blended ones by sorting layer, order and distance. Overlays follow all cameras, by their order.
class Drawable : public Component {
public:
    enum class Queue { Solid, Blended, Overlay };

    static void Describe(Type<Drawable>& type);
    static const Registry<Drawable>& All();

    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    virtual Queue GetQueue() const { return Queue::Blended; }
    virtual Bounds WorldBounds() const = 0;
    /// By default: on one of the camera's layers, and in its view.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Adds triangles in world space; an overlay, which gets no camera, in screen pixels with y up.
    /// Not called for a frame that nobody looks at, so it must change nothing that the game can read.
    virtual void Draw(DrawList& list, const Camera* camera) = 0;

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

/// A drawable with materials.
class Renderer : public Drawable {
public:
    static void Describe(Type<Renderer>& type);

    /// As authored, these are shared with other renderers.
    std::vector<std::shared_ptr<Material>> materials;

    /// `materials`, after replacing each with a copy that is this renderer's alone. There is at least one.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();
    Material& OwnMaterial() { return *OwnMaterials().front(); }
    /// Enabled and seen by some camera.
    bool IsVisible() const;

protected:
    /// A plain white material stands in for a missing one.
    const Material& MaterialAt(std::size_t index) const;

private:
    std::vector<Ref<Material>> owned_;
};

class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera* camera) override;

private:
    Mat4 Placement() const;
};

/// Sorts the drawables of its subtree together, as one, at its own layer, order and position.
class SortingGroup : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

/// The place of a drawable in a camera's order of drawing: the greater is in front.
struct SortKey {
    struct Level {
        int layerRank;
        int order;
        float nearness;
        const void* group;  ///< Keeps the members of tied groups together.

        auto operator<=>(const Level&) const = default;
    };

    static SortKey Of(const Drawable& drawable, const Camera& camera);

    std::vector<Level> levels;  ///< From the outermost group to the drawable itself.

    auto operator<=>(const SortKey&) const = default;
};

}  // namespace host
