/*
 * Collects textured triangles into one vertex and one index array, cut into batches that each have
 * one texture and style. DrawList joins new indices only to its last batch. SharedBatches joins
 * across the order: Append moves the vertices into the list at once but holds the indices back as
 * grouped pieces, and Finish writes them group by group. The pieces point into the appended lists,
 * so those must stay alive and unchanged until Finish.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Math.h"

namespace pundo {

void DrawList::Add(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> addedVertices,
                   std::span<const uint32_t> addedIndices, DrawStyle style) {
    // Taken before the vertices go in, as the added indices count from 0. After 4 vertices a
    // quad's indices become 4, 5, 6, 4, 6, 7 and its vertex range 4 to 8, the end not included.
    const auto base = static_cast<uint32_t>(vertices.size());
    AddIndices(texture, addedIndices, base, style, {base, base + static_cast<uint32_t>(addedVertices.size())});
    vertices.insert(vertices.end(), addedVertices.begin(), addedVertices.end());
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex, 4> corners,
                       DrawStyle style) {
    // The corners have to go round the quad in order, as both triangles share the side from 0 to
    // 2.
    static constexpr uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    Add(texture, corners, quad, style);
}

// Each batch keeps its texture, but the given style replaces its own. The other list must not be
// this one, because growing the vertices can move the memory being read.
void DrawList::Append(const DrawList& other, const glm::mat4& matrix, DrawStyle style) {
    const uint32_t base = AddMovedVertices(other.vertices, matrix);
    for (const Batch& batch : other.batches) {
        AddIndices(batch.texture, std::span(other.indices).subspan(batch.firstIndex, batch.indexCount), base, style,
                   glm::uvec2(batch.firstVertex, batch.vertexEnd) + base);
    }
}

uint32_t DrawList::AddMovedVertices(std::span<const DrawVertex> added, const glm::mat4& matrix) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.reserve(vertices.size() + added.size());
    for (const DrawVertex& vertex : added) {
        vertices.push_back({glm::vec3(matrix * glm::vec4(vertex.position, 1)), vertex.uv, vertex.color});
    }
    return base;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::AddIndices(const std::shared_ptr<Texture>& texture, std::span<const uint32_t> added, uint32_t base,
                          DrawStyle style, glm::uvec2 vertexRange) {
    if (added.empty()) return;
    // Only the last batch may grow. Joining an earlier one would draw the new triangles before
    // those in between and could change what covers what.
    if (batches.empty() || batches.back().texture != texture || batches.back().style != style) {
        batches.push_back({texture, style, static_cast<uint32_t>(indices.size()), 0});
    }
    batches.back().indexCount += static_cast<uint32_t>(added.size());
    // The range widens to hold all the vertices the batch uses, and can take in others that lie
    // between them.
    batches.back().firstVertex = std::min(batches.back().firstVertex, vertexRange.x);
    batches.back().vertexEnd = std::max(batches.back().vertexEnd, vertexRange.y);
    for (uint32_t index : added) indices.push_back(base + index);
}

void SharedBatches::Append(const DrawList& other, const glm::mat4& matrix, DrawStyle style) {
    if (other.Empty()) return;
    const uint32_t base = list.AddMovedVertices(other.Vertices(), matrix);
    for (const DrawList::Batch& batch : other.Batches()) {
        const std::span<const uint32_t> indices =
            std::span(other.Indices()).subspan(batch.firstIndex, batch.indexCount);
        const Piece piece{&batch, indices, base, style, ReachOf(other, batch, matrix)};
        // It may join the last group of its kind when it can be drawn before all that came after that.
        auto joined = groups.rbegin();
        // Searches from the newest group back. With groups of textures A and then B, a new A piece
        // joins the first group only if it overlaps nothing in B, since it will then be drawn
        // before B. Overlap within its own group does no harm, as it goes to that group's end.
        for (; joined != groups.rend(); ++joined) {
            const Piece& first = joined->pieces.front();
            if (first.batch->texture == batch.texture && first.style == style) break;
            if (Overlaps(*joined, piece.reach)) {
                joined = groups.rend();
                break;
            }
        }
        // Reached with no match or with an overlap in the way; a new group at the end keeps the
        // piece on top.
        if (joined == groups.rend()) {
            groups.push_back({{piece}});
        } else {
            joined->pieces.push_back(piece);
        }
    }
}

// The pieces of a group follow one another with equal texture and style, so AddIndices merges them
// into one batch. Their vertices are in the list already and only the indices are added.
void SharedBatches::Finish() {
    for (const Group& group : groups) {
        for (const Piece& piece : group.pieces) {
            list.AddIndices(piece.batch->texture, piece.indices, piece.base, piece.style,
                            glm::uvec2(piece.batch->firstVertex, piece.batch->vertexEnd) + piece.base);
        }
    }
    groups.clear();
}

// The box that the corners of the batch's box fall in, in the clip space's x and y, a little larger; all of the screen
// when one lies behind the eye.
glm::vec4 SharedBatches::ReachOf(const DrawList& other, const DrawList::Batch& batch, const glm::mat4& matrix) const {
    constexpr float kMargin = 0.01f;  // of half the screen, for the rounding of the pixels along the edges
    constexpr glm::vec4 kEverywhere(-kInfinity, -kInfinity, kInfinity, kInfinity);
    Vec3 low(kInfinity);
    Vec3 high(-kInfinity);
    for (const DrawVertex& vertex :
         std::span(other.Vertices()).subspan(batch.firstVertex, batch.vertexEnd - batch.firstVertex)) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The batch is boxed in its own space first, so only 8 corners need projecting and not each
    // vertex.
    const glm::mat4 toScreen = toClip * matrix;
    glm::vec2 least(kInfinity);
    glm::vec2 most(-kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the sides: corner 5 is binary 101, which takes high x, low y
        // and high z.
        const Vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        const glm::vec4 clip = toScreen * glm::vec4(point, 1);
        const glm::vec2 seen = glm::vec2(clip) / clip.w;
        // Written as a negated test so that a w that is not a number is caught too. Reaching
        // everywhere is the careful answer, as it only keeps pieces from being joined.
        if (!(clip.w > 1e-5f) || std::isnan(seen.x) || std::isnan(seen.y)) return kEverywhere;
        least = glm::min(least, seen);
        most = glm::max(most, seen);
    }
    return {least - kMargin, most + kMargin};
}

// Boxes that merely share an edge do not overlap, but both carry the margin, so pieces less than
// 0.02 apart in clip space already count as overlapping.
bool SharedBatches::Overlaps(const Group& group, const glm::vec4& reach) const {
    return std::ranges::any_of(group.pieces, [&](const Piece& piece) {
        return piece.reach.x < reach.z && reach.x < piece.reach.z && piece.reach.y < reach.w && reach.y < piece.reach.w;
    });
}

}  // namespace pundo
