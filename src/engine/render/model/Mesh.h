#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/model/Shape.h"

namespace pundo {

struct MeshVertex {
    Vec3 position;
    glm::i8vec4 normal;
    Rgba8 color;
    Vec2 uv;
    uint8_t pattern;
    uint8_t glow;
    uint8_t nightGlow;
    uint8_t shade;  // brightness against its slot's first colour, 128 being equal; a new colour keeps it
};

// Shapes are graded by size, and the finer grades are left out from further away.
constexpr int kDetailGrades = 4;

// A mesh is also made coarser, for when it looks small: at coarseness c, a metre at its distance fills less than
// kCoarseBelow[c - 1] of the picture's height, and round shapes lose sides while no outline moves by more than
// kOutlineError of that height.
constexpr int kCoarsenesses = 3;
constexpr float kCoarseBelow[kCoarsenesses - 1] = {0.2f, 0.07f};
constexpr float kOutlineError = 1.0f / 600;
// A picture drawn with fewer rows than that may let an outline stray by one of its rows, up to kLoosestOutline.
constexpr float kLoosestOutline = 1.0f / 240;

// The part of the picture's height by which an outline may stray, for a picture drawn with that many rows.
constexpr float OutlineAllowance(float rows) {
    return rows * kOutlineError >= 1 ? kOutlineError : rows * kLoosestOutline <= 1 ? kLoosestOutline : 1 / rows;
}

// Metres by which a round outline may stray at that coarseness.
constexpr float CoarseTolerance(int coarseness) {
    return coarseness <= 0 ? 0 : kOutlineError / kCoarseBelow[coarseness - 1];
}

// The triangles of a mesh that are always drawn together.
struct MeshPart {
    int slot = 0;
    int bone = -1;   // into the mesh's bones; -1 is the model's own object
    int detail = 0;  // 0 is the coarsest
    bool translucent = false;
    bool solid = true;
    bool patterned = false;
    Bounds bounds;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// What a list of shapes turns into.
struct MeshGeometry {
    struct Slot {
        std::string name;
        std::optional<Vec3> color;  // of its first shape
    };

    std::vector<MeshPart> parts;  // coarsest first
    std::vector<Slot> slots{1};
    std::vector<std::string> bones;
    Bounds bounds;  // as if every bone lay at the origin
    size_t vertexCount = 0;
};

// A list of shapes, shared by every model that has the same lines. Its triangles are made when first asked for.
class Mesh {
public:
    explicit Mesh(std::vector<Shape> shapes) : shapes(std::move(shapes)) {}

    const std::vector<Shape>& Shapes() const { return shapes; }
    // As written, or coarser. Every coarseness has the same slots, bones and grades.
    const MeshGeometry& Geometry(int coarseness = 0) const;
    // The least coarseness that has the same triangles as this one.
    int SameAs(int coarseness) const;
    // Those of Geometry, without making it: a garment binds its bones long before it is first drawn.
    const std::vector<std::string>& BoneNames() const;
    // Three corners for each triangle, without shapes marked `nocollide` or bound to a bone.
    std::vector<Vec3> SolidTriangles() const;

private:
    std::vector<Shape> shapes;
    mutable std::array<std::shared_ptr<const MeshGeometry>, kCoarsenesses> geometry;
    mutable std::array<int, kCoarsenesses> sameAs{};
    mutable std::optional<std::vector<std::string>> boneNames;
};

}  // namespace pundo
