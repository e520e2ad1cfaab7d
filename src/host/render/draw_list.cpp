/*
 * Collects a frame's triangles in one vertex array, with batches that each name a run of it and
 * the state and texture to draw it with. Quads and sliced sprites are all reduced to triangles,
 * which join the last batch when state and texture match. Callers set `state` before adding, since
 * it is copied into the batch.
 */
#include "host/render/draw_list.h"

namespace host {

bool DrawList::DrawsAs(const DrawList& other) const {
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        // The same texture object may hold new pixels, so a changed texture counts as a
        // difference.
        return a.state == b.state && a.texture == b.texture && (!a.texture || !a.texture->IsChanged()) &&
               a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount && a.clearsDepth == b.clearsDepth &&
               a.clearColor == b.clearColor;
    };
    const auto sameVertex = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    return std::ranges::equal(batches_, other.batches_, sameBatch) &&
           std::ranges::equal(vertices_, other.vertices_, sameVertex);
}

void DrawList::ClearViewport(std::optional<Color> color) {
    // The batch starts without vertices; untextured triangles added next under the same state join
    // it and are drawn after the clear.
    batches_.push_back({state, nullptr, vertices_.size(), 0, true, color});
}

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices) {
    // Only the last batch is considered, because joining an earlier one would change the drawing
    // order.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().state != state) {
        batches_.push_back({state, texture, vertices_.size(), 0, false, std::nullopt});
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    batches_.back().vertexCount += vertices.size();
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, const Mat4& matrix, Rect rect, Rect uv,
                       Color color) {
    if (color.a <= 0) return;
    const auto corner = [&](Vec2 along) {
        return Vertex{Vec3(matrix * Vec4(rect.Min() + rect.Size() * along, 0, 1)), uv.Min() + uv.Size() * along, color};
    };
    const Vertex least = corner({0, 0});
    const Vertex greatest = corner({1, 1});
    AddTriangles(texture, std::array{least, corner({0, 1}), greatest, least, greatest, corner({1, 0})});
}

void DrawList::AddSliced(const Sprite& sprite, const Mat4& matrix, Rect rect, Vec4 edges, Color color) {
    Vec2 low(edges.x, edges.y);
    Vec2 high(edges.z, edges.w);
    // Edges too large for the rectangle shrink by a common factor per axis: 30 and 30 in a width
    // of 40 become 20 each. The lower bound avoids dividing by zero without edges.
    const Vec2 squeeze = glm::min(Vec2(1), glm::abs(rect.Size()) / glm::max(low + high, Vec2(1e-6f)));
    low *= squeeze;
    high *= squeeze;

    const Rect uv = sprite.UvRect();
    const Vec2 uvPerPixel = uv.Size() / sprite.rect.Size();
    const std::array lines{rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
    // Texture cuts use the sprite's full border, so squeezed edges still show all of it.
    const std::array uvLines{uv.Min(), uv.Min() + Vec2(sprite.border.x, sprite.border.y) * uvPerPixel,
                             uv.Max() - Vec2(sprite.border.z, sprite.border.w) * uvPerPixel, uv.Max()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& cuts) {
                return Rect::FromMinMax({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            };
            // An edge of 0 leaves empty cells, which are skipped.
            if (cell(lines).width != 0 && cell(lines).height != 0) {
                AddQuad(sprite.texture, matrix, cell(lines), cell(uvLines), color);
            }
        }
    }
}

void DrawList::Reset() {
    // `state` is left as it was, so it still applies to what is added next.
    batches_.clear();
    vertices_.clear();
}

}  // namespace host
