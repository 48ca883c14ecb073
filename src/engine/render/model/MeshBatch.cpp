#include "engine/render/model/MeshBatch.h"

#include <span>

#include "engine/render/Model.h"

namespace pundo {

namespace {

// Written out by component: this runs for every vertex of every moving model in every frame.
void Move(std::span<MeshVertex> vertices, const Mat4& m) {
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(m)));
    // The shader normalises; this only has to keep the normal within a byte.
    const glm::mat3 n = turn / std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])}) * 0.9f;
    const Vec3 mx(m[0]), my(m[1]), mz(m[2]), at(m[3]), nx = n[0], ny = n[1], nz = n[2];
    for (MeshVertex& vertex : vertices) {
        const float x = vertex.position.x, y = vertex.position.y, z = vertex.position.z;
        vertex.position.x = mx.x * x + my.x * y + mz.x * z + at.x;
        vertex.position.y = mx.y * x + my.y * y + mz.y * z + at.y;
        vertex.position.z = mx.z * x + my.z * y + mz.z * z + at.z;
        const float a = vertex.normal.x, b = vertex.normal.y, c = vertex.normal.z;
        vertex.normal.x = static_cast<int8_t>(static_cast<int>(nx.x * a + ny.x * b + nz.x * c));
        vertex.normal.y = static_cast<int8_t>(static_cast<int>(nx.y * a + ny.y * b + nz.y * c));
        vertex.normal.z = static_cast<int8_t>(static_cast<int>(nx.z * a + ny.z * b + nz.z * c));
    }
}

uint8_t Scaled(uint8_t value, float factor) {
    return static_cast<uint8_t>(Clamp(value * factor, 0, 255));
}

void Repaint(std::span<MeshVertex> vertices, const Material& material) {
    for (MeshVertex& vertex : vertices) {
        if (const auto& color = material.color) {
            vertex.color = {Scaled(vertex.shade, 2 * color->r), Scaled(vertex.shade, 2 * color->g),
                            Scaled(vertex.shade, 2 * color->b), Scaled(vertex.color.a, color->a)};
        }
        if (material.pattern) vertex.pattern = static_cast<uint8_t>(*material.pattern);
        if (material.patternScale != 1) vertex.uv /= material.patternScale;
        if (material.glow) vertex.glow = Scaled(255, *material.glow);
    }
}

void Multiply(std::span<MeshVertex> vertices, Color tint) {
    for (MeshVertex& vertex : vertices) {
        const Rgba8 own = vertex.color;
        vertex.color = {Scaled(own.r, tint.r), Scaled(own.g, tint.g), Scaled(own.b, tint.b), Scaled(own.a, tint.a)};
    }
}

}  // namespace

void MeshBatch::Add(const Model& model, const MeshPart& part) {
    const Mat4 matrix = model.PartMatrix(part);
    const float volume = glm::determinant(glm::mat3(matrix));
    if (!std::isnormal(volume)) return;

    AddUnchanged(part);
    const auto added = std::span(vertices).last(part.vertices.size());
    Move(added, matrix);
    if (volume < 0) std::ranges::reverse(std::span(indices).last(part.indices.size()));
    if (const Material* material = model.FindMaterial(part.slot)) {
        Repaint(added, *material);
        patterned |= material->pattern.has_value();
    }
    if (model.Tint() != kWhite) Multiply(added, model.Tint());
}

void MeshBatch::AddUnchanged(const MeshPart& part) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    indices.insert(indices.end(), part.indices.begin(), part.indices.end());
    for (uint32_t& index : std::span(indices).last(part.indices.size())) index += base;
    patterned |= part.patterned;
}

void MeshBatch::Clear() {
    vertices.clear();
    indices.clear();
    patterned = false;
}

bool IsTranslucent(const Model& model, const MeshPart& part) {
    const Material* material = model.FindMaterial(part.slot);
    return part.translucent || model.Tint().a < 1 || (material && material->color && material->color->a < 1);
}

bool IsPlain(const Model& model, const MeshPart& part) {
    const Material* material = model.FindMaterial(part.slot);
    return !IsTranslucent(model, part) && !(material && material->picture);
}

}  // namespace pundo
