#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/math/math.h"
#include "host/render/texture.h"

namespace host {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};  ///< (0, 0) is the texture's bottom left.
    Color color;
};

/// The textured triangles of one frame, batched by state, in the order of drawing.
class DrawList {
public:
    enum class Depth { Ignore, Test, TestAndWrite };

    /// Applies to whatever is added next. Rectangles are screen pixels, y up.
    struct State {
        Mat4 viewProjection{1};
        Rect viewport;
        std::optional<Rect> clip;
        Depth depth = Depth::Ignore;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::shared_ptr<const Texture> texture;  ///< Null for plain white.
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        bool clearsDepth = false;  ///< The viewport is cleared before the batch is drawn.
        std::optional<Color> clearColor;
    };

    static constexpr Rect wholeTexture{0, 0, 1, 1};

    State state;

    /// Clears the viewport's depth, and its colour when one is given.
    void ClearViewport(std::optional<Color> color);
    /// Three vertices a triangle. Both faces are drawn.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices);
    /// `rect` lies in the z = 0 plane of `matrix`, and its least corner shows the least corner of `uv`.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const Mat4& matrix, Rect rect, Rect uv, Color color);
    /// A quad whose edges keep their size: `edges` (left, bottom, right, top) in the units of `rect`.
    void AddSliced(const Sprite& sprite, const Mat4& matrix, Rect rect, Vec4 edges, Color color);

    /// Whether drawing it would give the pixels that drawing `other` gave.
    bool DrawsAs(const DrawList& other) const;
    /// Empties the list, keeping its memory.
    void Reset();
    const std::vector<Batch>& Batches() const { return batches_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }

private:
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
};

}  // namespace host
