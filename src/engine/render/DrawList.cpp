#include "engine/render/DrawList.h"

namespace pundo {

void DrawList::Add(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> addedVertices,
                   std::span<const uint32_t> addedIndices, DrawStyle style) {
    AddIndices(texture, addedIndices, static_cast<uint32_t>(vertices.size()), style);
    vertices.insert(vertices.end(), addedVertices.begin(), addedVertices.end());
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex, 4> corners,
                       DrawStyle style) {
    static constexpr uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    Add(texture, corners, quad, style);
}

void DrawList::Append(const DrawList& other, const glm::mat4& matrix, DrawStyle style) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const DrawVertex& vertex : other.vertices) {
        vertices.push_back({glm::vec3(matrix * glm::vec4(vertex.position, 1)), vertex.uv, vertex.color});
    }
    for (const Batch& batch : other.batches) {
        AddIndices(batch.texture, std::span(other.indices).subspan(batch.firstIndex, batch.indexCount), base, style);
    }
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::AddIndices(const std::shared_ptr<Texture>& texture, std::span<const uint32_t> added, uint32_t base,
                          DrawStyle style) {
    if (added.empty()) return;
    if (batches.empty() || batches.back().texture != texture || batches.back().style != style) {
        batches.push_back({texture, style, static_cast<uint32_t>(indices.size()), 0});
    }
    batches.back().indexCount += static_cast<uint32_t>(added.size());
    for (uint32_t index : added) indices.push_back(base + index);
}

}  // namespace pundo
