#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/render/renderer.h"

namespace host {

/// Triangles, clockwise seen from outside.
class Mesh : public Asset {
public:
    /// Each one unit across, about the origin. A `Plane` faces up and a `Quad` faces -z.
    enum class Primitive { None, Box, Sphere, Cylinder, Plane, Quad };

    struct BlendShape {
        static void Describe(Type<BlendShape>& type);

        std::string name;
        std::vector<Vec3> offsets;  ///< Of each vertex, at weight 100.
    };

    static void Describe(Type<Mesh>& type);
    static std::shared_ptr<Mesh> Make(Primitive shape);

    Primitive primitive = Primitive::None;  ///< Makes the three lists below.
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;       ///< Optional.
    std::vector<int> triangles;  ///< Three vertex numbers each.
    std::vector<BlendShape> blendShapes;

    Bounds LocalBounds() const;

private:
    void Prepare();
};

/// Draws a mesh with its first material, shaded by the scene's lights.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    std::shared_ptr<Mesh> mesh;
    std::vector<float> blendShapeWeights;  ///< 0..100, by the mesh's blend shapes.

    int BlendShapeCount() const { return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0; }
    /// A bad index reads as 0, and is not written.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Queue GetQueue() const override { return MaterialAt(0).transparent ? Queue::Blended : Queue::Solid; }
    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera* camera) override;

private:
    std::vector<Vec3> WorldVertices() const;
};

}  // namespace host
