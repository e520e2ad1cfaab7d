/*
 * Builds and checks triangle meshes, and draws them with blend shapes and light applied on the
 * CPU. `Mesh::Prepare`, run after loading and by `Make`, fills in a ready shape if there are no
 * vertices and then checks the indices that drawing relies on. `MeshRenderer::Draw` blends and
 * moves the vertices into the world, derives normals from the triangles, colours each vertex and
 * hands a flat list of corners to the `DrawList`.
 */
#include "host/render/mesh.h"

#include "host/render/draw_list.h"
#include "host/render/light.h"

namespace host {
namespace {

/// Adds a sheet of cells, shaped by `pointAt` of (0..1, 0..1). It faces whoever sees u go right and v go up.
void AddSheet(Mesh& mesh, int columns, int rows, const std::function<Vec3(Vec2)>& pointAt) {
    // Indices start after the vertices already there, so that several sheets can make up one mesh.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.uvs.push_back(Vec2(column, row) / Vec2(columns, rows));
            mesh.vertices.push_back(pointAt(mesh.uvs.back()));
            // The last row and column only close the cells before them and start none of their
            // own.
            if (row == rows || column == columns) continue;
            const int corner = first + row * (columns + 1) + column;
            const int above = corner + columns + 1;
            // Both triangles run clockwise for the viewer. A sheet of one cell has vertices 0 and
            // 1 below, 2 and 3 above, and gives 0, 2, 3 and 0, 3, 1.
            mesh.triangles.insert(mesh.triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
}

void AddSquare(Mesh& mesh, Vec3 degrees, float distance, int cells) {
    // The square is pushed out along -z before it is turned, so one distance serves every side of
    // a box.
    AddSheet(mesh, cells, cells, [&](Vec2 uv) { return FromEuler(degrees) * Vec3(uv - 0.5f, -distance); });
}

Vec3 OnRing(float turn, float radius, float y) {
    // `turn` counts whole circles: 0 lies on +x and 0.25 on +z. The first and last columns of a
    // sheet meet here as separate vertices, which lets u run from 0 to 1 without jumping back.
    return {radius * std::cos(2 * pi * turn), y, radius * std::sin(2 * pi * turn)};
}

void Build(Mesh& mesh) {
    constexpr int segments = 20;
    switch (mesh.primitive) {
        case Mesh::Primitive::None: break;
        case Mesh::Primitive::Quad: AddSquare(mesh, {0, 0, 0}, 0, 1); break;
        // In cells, because light is worked out at the vertices.
        case Mesh::Primitive::Plane: AddSquare(mesh, {90, 0, 0}, 0, 10); break;
        case Mesh::Primitive::Box:
            // Four sides around the y axis, then top and bottom. Each has its own four corners, 24
            // in all, so normals are not averaged across the edges and the box looks flat-sided.
            for (const Vec3& side : {Vec3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
                AddSquare(mesh, side, 0.5f, 1);
            }
            break;
        case Mesh::Primitive::Sphere:
            // v runs from the bottom pole to the top: at 0 the radius is 0 and y is -0.5, at 0.5
            // the radius is 0.5 and y is 0.
            AddSheet(mesh, segments, segments / 2,
                     [](Vec2 uv) { return OnRing(uv.x, std::sin(pi * uv.y) / 2, -std::cos(pi * uv.y) / 2); });
            break;
        case Mesh::Primitive::Cylinder:
            // Bottom cap from the centre outwards, then the wall, then the top cap inwards. As
            // separate sheets they share no vertices, so the rims stay sharp.
            AddSheet(mesh, segments, 1, [](Vec2 uv) { return OnRing(uv.x, uv.y / 2, -0.5f); });
            AddSheet(mesh, segments, 1, [](Vec2 uv) { return OnRing(uv.x, 0.5f, uv.y - 0.5f); });
            AddSheet(mesh, segments, 1, [](Vec2 uv) { return OnRing(uv.x, (1 - uv.y) / 2, 0.5f); });
            break;
    }
}

}  // namespace

void Mesh::BlendShape::Describe(Type<BlendShape>& type) {
    type.About("A named change of a mesh's shape that a renderer's weight blends in.");
    type.Field("name", &BlendShape::name).Field("offsets", &BlendShape::offsets);
    type.About("name", "what actions and code name it by")
        .About("offsets", "how far each vertex moves, in scene units, at weight 100");
}

void Mesh::Describe(Type<Mesh>& type) {
    type.About("Triangles for a mesh renderer or collider, clockwise seen from outside.");
    type.Field("primitive", &Mesh::primitive)
        .Field("vertices", &Mesh::vertices)
        .Field("uvs", &Mesh::uvs)
        .Field("triangles", &Mesh::triangles)
        .Field("blendShapes", &Mesh::blendShapes)
        .AfterLoad(&Mesh::Prepare);
    type.About("primitive", "a ready shape one unit across, used when vertices is empty; Plane faces up, Quad -z")
        .About("vertices", "the corners, in the object's space")
        .About("uvs", "a texture coordinate for each vertex, if any")
        .About("triangles", "three numbers of vertices for each triangle, from 0")
        .About("blendShapes", "the changes of shape that a renderer can blend in");
}

std::shared_ptr<Mesh> Mesh::Make(Primitive shape) {
    auto mesh = std::make_shared<Mesh>();
    mesh->primitive = shape;
    mesh->Prepare();
    return mesh;
}

void Mesh::Prepare() {
    // Has to come before the check, so that a built shape's indices are tested against its own
    // vertices. Listed vertices win over `primitive`.
    if (vertices.empty()) Build(*this);
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
        throw ContentError("each triangle needs three numbers of vertices that exist");
    }
}

Bounds Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    // Starts at a vertex rather than at zero, so a mesh that lies away from the origin does not
    // get bounds stretched back to it.
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices) bounds.Encapsulate(vertex);
    return bounds;
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.About("Draws a mesh with its first material, shaded by the scene's lights.");
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("blendShapeWeights", &MeshRenderer::blendShapeWeights)
        .AfterLoad([](MeshRenderer& renderer) { renderer.blendShapeWeights.resize(renderer.BlendShapeCount()); });
    type.About("mesh", "the triangles that it draws")
        .About("blendShapeWeights", "how far each of the mesh's blend shapes is blended in, 0 to 100, in order");
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    // The mesh may have been swapped since loading, so the list is fitted to its present shapes
    // before the write; new weights start at 0.
    blendShapeWeights.resize(BlendShapeCount());
    blendShapeWeights[index] = weight;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetObject().LocalToWorld());
}

std::vector<Vec3> MeshRenderer::WorldVertices() const {
    // Needs a mesh; `Draw` checks for one first.
    std::vector<Vec3> points = mesh->vertices;
    for (int shape = 0; shape < BlendShapeCount(); ++shape) {
        const auto& offsets = mesh->blendShapes[shape].offsets;
        // An offset list may be shorter or longer than the vertices: those without an offset stay
        // put and extra offsets are ignored. An offset of 2 at weight 25 moves a point by 0.5.
        for (std::size_t i = 0; i < std::min(points.size(), offsets.size()); ++i) {
            points[i] += offsets[i] * GetBlendShapeWeight(shape) / 100.f;
        }
    }
    for (Vec3& point : points) point = GetObject().TransformPoint(point);
    return points;
}

void MeshRenderer::Draw(DrawList& list, const Camera* /*camera*/) {
    if (!mesh) return;
    const std::vector<Vec3> points = WorldVertices();
    std::vector<Vec3> normals(points.size());
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        const auto corners = std::span(mesh->triangles).subspan(i, 3);
        // The cross product points outwards for clockwise corners: (0, 0, 0), (0, 1, 0), (1, 1, 0)
        // give (0, 0, -1), towards a viewer on -z. Its length is twice the triangle's area, so
        // larger triangles count for more in a shared vertex's normal. Working from world points
        // takes in blend shapes and scale.
        const Vec3 face = glm::cross(points[corners[1]] - points[corners[0]], points[corners[2]] - points[corners[0]]);
        for (const int corner : corners) normals[corner] += face;
    }

    const Material& material = MaterialAt(0);
    std::vector<Vertex> shaded;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Missing texture coordinates read as (0, 0), since `uvs` is optional and may be short.
        const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0);
        // Scaled up first, so that the normals of tiny triangles do not read as zero.
        const Color light = material.lit ? Light::At(points[i], Normalized(normals[i] * 1e6f)) : Color::White();
        shaded.push_back({points[i], uv * material.textureScale + material.textureOffset, material.color * light});
    }
    std::vector<Vertex> vertices;
    // Light is worked out once per vertex and then copied to each corner that uses it: a box
    // shades 24 vertices and sends 36.
    for (const int index : mesh->triangles) vertices.push_back(shaded[index]);
    list.AddTriangles(material.mainTexture, vertices);
}

}  // namespace host
