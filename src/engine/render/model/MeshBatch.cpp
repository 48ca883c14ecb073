#include "engine/render/model/MeshBatch.h"

#include <span>

#include "engine/render/Model.h"

namespace pundo {

namespace {

// A part's matrix, applied to its vertices' positions and normals. Written out by component: this runs for every
// vertex of every moving model in every frame.
class Mover {
public:
    explicit Mover(const Mat4& m) : mx(m[0]), my(m[1]), mz(m[2]), at(m[3]) {
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(m)));
        // The shader normalises; this only has to keep the normal within a byte.
        const glm::mat3 n = turn / std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])}) * 0.9f;
        nx = n[0], ny = n[1], nz = n[2];
    }

    void Move(MeshVertex& vertex) const {
        const float x = vertex.position.x, y = vertex.position.y, z = vertex.position.z;
        vertex.position.x = mx.x * x + my.x * y + mz.x * z + at.x;
        vertex.position.y = mx.y * x + my.y * y + mz.y * z + at.y;
        vertex.position.z = mx.z * x + my.z * y + mz.z * z + at.z;
        const float a = vertex.normal.x, b = vertex.normal.y, c = vertex.normal.z;
        vertex.normal.x = static_cast<int8_t>(static_cast<int>(nx.x * a + ny.x * b + nz.x * c));
        vertex.normal.y = static_cast<int8_t>(static_cast<int>(nx.y * a + ny.y * b + nz.y * c));
        vertex.normal.z = static_cast<int8_t>(static_cast<int>(nx.z * a + ny.z * b + nz.z * c));
    }

private:
    Vec3 mx, my, mz, at, nx, ny, nz;
};

uint8_t Scaled(uint8_t value, float factor) {
    return static_cast<uint8_t>(Clamp(value * factor, 0, 255));
}

void Repaint(MeshVertex& vertex, const Material& material) {
    if (const auto& color = material.color) {
        vertex.color = {Scaled(vertex.shade, 2 * color->r), Scaled(vertex.shade, 2 * color->g),
                        Scaled(vertex.shade, 2 * color->b), Scaled(vertex.color.a, color->a)};
    }
    if (material.pattern) vertex.pattern = static_cast<uint8_t>(*material.pattern);
    if (material.patternScale != 1) vertex.uv /= material.patternScale;
    if (material.glow) vertex.glow = Scaled(255, *material.glow);
}

void Multiply(MeshVertex& vertex, Color tint) {
    const Rgba8 own = vertex.color;
    vertex.color = {Scaled(own.r, tint.r), Scaled(own.g, tint.g), Scaled(own.b, tint.b), Scaled(own.a, tint.a)};
}

// Of the indices from `first` on, which count from `base` into `corners`, those of the faces that plainly turn their
// backs on the eye are left out.
void LeaveOutTurnedFaces(std::vector<uint32_t>& indices, size_t first, std::span<const MeshVertex> corners,
                         uint32_t base, Vec3 eye) {
    // The sine of the least angle by which a face must turn past edge on to be left out.
    constexpr float kPastEdgeOn = 0.02f;
    size_t kept = first;
    for (size_t at = first; at + 2 < indices.size(); at += 3) {
        const uint32_t a = indices[at], b = indices[at + 1], c = indices[at + 2];
        const Vec3 corner = corners[a - base].position;
        const Vec3 across = glm::cross(corners[b - base].position - corner, corners[c - base].position - corner);
        const Vec3 towardsEye = eye - corner;
        // The world is left-handed and a face is seen from the side from which its corners run clockwise.
        const float facing = glm::dot(across, towardsEye);
        const bool turnedAway = facing < 0 && facing * facing > kPastEdgeOn * kPastEdgeOn * glm::dot(across, across) *
                                                                    glm::dot(towardsEye, towardsEye);
        if (turnedAway) continue;
        indices[kept] = a, indices[kept + 1] = b, indices[kept + 2] = c;
        kept += 3;
    }
    indices.resize(kept);
}

}  // namespace

void MeshBatch::Add(const Model& model, const MeshPart& part) {
    const Mat4 matrix = model.PartMatrix(part);
    const float volume = glm::determinant(glm::mat3(matrix));
    if (!std::isnormal(volume)) return;

    const Material* material = model.FindMaterial(part.slot);
    const Color tint = model.Tint();
    const auto paint = [&](std::span<MeshVertex> painted) {
        // Each vertex is moved and painted in one pass over the part.
        const Mover mover(matrix);
        const bool tinted = tint != kWhite;
        for (MeshVertex& vertex : painted) {
            mover.Move(vertex);
            if (material) Repaint(vertex, *material);
            if (tinted) Multiply(vertex, tint);
        }
    };
    const auto base = static_cast<uint32_t>(vertices.size());
    if (!remembers) {
        AddUnchanged(part);
        paint(std::span(vertices).last(part.vertices.size()));
        const size_t first = indices.size() - part.indices.size();
        if (volume < 0) std::ranges::reverse(std::span(indices).subspan(first));
        if (eye) LeaveOutTurnedFaces(indices, first, std::span(vertices).subspan(base), base, *eye);
        facesLeftOut += (first + part.indices.size() - indices.size()) / 3;
    } else {
        Moved& kept = moved[{&model, &part}];
        kept.used = true;
        const std::optional<Material> looks = material ? std::optional(*material) : std::nullopt;
        const bool sameLooks = kept.mesh == model.GetMesh() && kept.tint == tint && kept.material == looks &&
                               kept.vertices.size() == part.vertices.size();
        if (!sameLooks) {
            // The kept vertices' room is used again, as most moving parts move again in the next frame.
            kept.mesh = model.GetMesh();
            kept.matrix = matrix;
            kept.material = looks;
            kept.tint = tint;
            kept.vertices.assign(part.vertices.begin(), part.vertices.end());
            paint(kept.vertices);
            kept.facesKnown = false;
        } else if (kept.matrix != matrix) {
            // Only moved: the colours, patterns and glow painted before stay as they are.
            kept.matrix = matrix;
            const Mover mover(matrix);
            for (size_t i = 0; i < part.vertices.size(); ++i) {
                MeshVertex& vertex = kept.vertices[i];
                vertex.position = part.vertices[i].position;
                vertex.normal = part.vertices[i].normal;
                mover.Move(vertex);
            }
            kept.facesKnown = false;
        }
        if (!kept.facesKnown || kept.facesSeenFrom != eye) {
            kept.faces.assign(part.indices.begin(), part.indices.end());
            if (volume < 0) std::ranges::reverse(kept.faces);
            if (eye) LeaveOutTurnedFaces(kept.faces, 0, kept.vertices, 0, *eye);
            kept.facesSeenFrom = eye;
            kept.facesKnown = true;
        }
        vertices.insert(vertices.end(), kept.vertices.begin(), kept.vertices.end());
        const size_t first = indices.size();
        indices.insert(indices.end(), kept.faces.begin(), kept.faces.end());
        for (uint32_t& index : std::span(indices).subspan(first)) index += base;
        facesLeftOut += (part.indices.size() - kept.faces.size()) / 3;
        patterned |= part.patterned;
    }
    if (material) patterned |= material->pattern.has_value();
}

void MeshBatch::AddUnchanged(const MeshPart& part) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    indices.insert(indices.end(), part.indices.begin(), part.indices.end());
    for (uint32_t& index : std::span(indices).last(part.indices.size())) index += base;
    patterned |= part.patterned;
}

void MeshBatch::LeaveOutFacesTurnedFrom(Vec3 from) {
    eye = from;
}

void MeshBatch::ForgetUnused() {
    std::erase_if(moved, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, kept] : moved) kept.used = false;
}

void MeshBatch::Clear() {
    vertices.clear();
    indices.clear();
    patterned = false;
    facesLeftOut = 0;
    eye.reset();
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
