/*
 * Turns a list of shapes into indexed triangles, made when first asked for and then kept for each
 * coarseness. Shapes are walked depth first: placements, colours, slots and bones pass down from
 * groups to members, then each remaining solid is shaded and copied once per placement into a part
 * that matches its slot, bone, grade and flags. Numbered slots must be laid out before that walk,
 * and a slot's first colour must be set before its vertices are painted. A running shape count
 * seeds scatter and colour variation, so every coarseness has to count the shapes alike.
 */
#include "engine/render/model/Mesh.h"

#include <algorithm>
#include <charconv>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "engine/render/model/Solid.h"

namespace pundo {

namespace {

constexpr Vec3 kUnpainted{0.85f, 0.82f, 0.76f};
constexpr float kSmoothCrease = 0.45f;  // cosine: faces that meet more sharply keep their edge
constexpr int kMostSlots = 64;

// Adding a half rounds to the nearest byte, so 0.5 becomes 128; values outside 0 to 1 are clamped
// first.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);
}

float Brightness(Vec3 color) {
    return glm::dot(color, Vec3(0.3f, 0.55f, 0.15f));
}

// A zero vector, as from a face without area, yields up instead of a division by zero.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : kUp;
}

// Needs at least one point, since the first one starts the box.
Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds{points.front(), points.front()};
    for (Vec3 point : points) bounds.Include(point);
    return bounds;
}

// Takes the geometric mean of the two longest sides, so thickness does not count: a board of 2 by
// 0.5 by 0.02 m counts as 1 m and gets grade 1. Sorting works on the by-value copy and relies on
// x, y and z lying side by side.
int DetailGrade(Vec3 size) {
    std::sort(&size.x, &size.x + 3);
    const float seen = std::sqrt(size.y * size.z);  // metres
    return seen < 0.06f ? 3 : seen < 0.25f ? 2 : seen < 1.1f ? 1 : 0;
}

// How much the most stretched of the placements enlarges a shape along any of its axes.
float LargestScale(const std::vector<Mat4>& placements) {
    float largest = 0;
    for (const Mat4& placement : placements) {
        for (int axis = 0; axis < 3; ++axis) largest = std::max(largest, glm::length(Vec3(placement[axis])));
    }
    // The floor keeps the result usable as a divisor. An outline tolerance in metres is divided by
    // it to get the shape's own units: 0.0083 m at a scale of 2 leaves about 0.0042.
    return std::max(largest, 1e-6f);
}

// Each change is multiplied on the left, so it acts in the space around the shape, whatever the
// shape's own turn and scale. Copy 0 stays where it was, except under Scatter, which moves it too.
Mat4 CopyMatrix(const ShapeCopies& copies, int index, const Mat4& original, int seed) {
    const auto step = static_cast<float>(index);
    switch (copies.kind) {
        case ShapeCopies::Kind::Mirror: return index == 0 ? original : glm::scale(Mat4(1), copies.amount) * original;
        case ShapeCopies::Kind::Repeat: return glm::translate(Mat4(1), copies.amount * step) * original;
        case ShapeCopies::Kind::Ring: {
            // A full circle has as many gaps as copies, or the last would land on the first: four
            // over 360 degrees stand at 0, 90, 180 and 270. An arc reaches its end: three over 180
            // stand at 0, 90 and 180. A single copy still gets one gap, to avoid dividing by zero.
            const int gaps = copies.amount.x >= 360 ? copies.count : std::max(copies.count - 1, 1);
            return glm::rotate(Mat4(1), Radians(copies.amount.x) * step / static_cast<float>(gaps), kUp) * original;
        }
        case ShapeCopies::Kind::Scatter: break;
    }
    // These steps fill a box evenly, without the clumps of plain chance.
    const Vec3 start(Scramble(seed, 1), Scramble(seed, 2), Scramble(seed, 3));
    // Each coordinate falls between -0.5 and 0.5, so the amount is the full size of a box centred
    // on the original's place.
    const Vec3 spot = glm::fract(start + step * Vec3(0.7549f, 0.4302f, 0.5698f)) - 0.5f;
    // Moving the original's origin to zero first makes the copy turn and scale about itself
    // instead of swinging round the centre of the space.
    const Vec3 pivot(original[3]);
    const Mat4 moved = glm::translate(Mat4(1), pivot + spot * copies.amount);
    const Mat4 turned = glm::rotate(moved, 2 * kPi * Scramble(seed, index, 4), kUp);
    return glm::translate(glm::scale(turned, Vec3(0.8f + 0.4f * Scramble(seed, index, 5))), -pivot) * original;
}

// Read from the right, a point is lifted, scaled, turned and then moved. The lift comes before the
// scale because `bottom` is in unscaled units, so a standing shape keeps its base at its place at
// any scale.
std::vector<Mat4> Placements(const Shape& shape, float bottom, int seed) {
    Mat4 first = glm::translate(Mat4(1), shape.place) * glm::mat4_cast(FromEuler(shape.turn));
    first = glm::translate(glm::scale(first, shape.scale), Vec3(0, shape.standing ? -bottom : 0, 0));
    std::vector<Mat4> placements = {first};
    for (const ShapeCopies& copies : shape.copies) {
        std::vector<Mat4> multiplied;
        // Each entry multiplies what the earlier ones gave: three repeats followed by a mirror of
        // two make six placements, the unmirrored three first. A count of zero leaves none, and
        // the shape is then dropped.
        for (int i = 0; i < copies.count; ++i) {
            for (const Mat4& placement : placements) multiplied.push_back(CopyMatrix(copies, i, placement, seed));
        }
        placements = std::move(multiplied);
    }
    return placements;
}

// Lays a pattern level along walls and slopes, so that it runs on from one shape into the next.
Vec2 SurfacePoint(Vec3 position, Vec3 normal) {
    // Near level, the cross product with up shrinks towards zero and gives no steady direction, so
    // x and z are used directly.
    if (std::abs(normal.y) > 0.995f) return {position.x, position.z};
    const Vec3 along = glm::normalize(glm::cross(normal, kUp));
    return {glm::dot(position, along), glm::dot(position, glm::cross(along, normal))};
}

// Stretches a picture over a side of the shape's box, so that it reads the right way round from outside.
Vec2 FittedPoint(Vec3 corner, Vec3 normal, const Bounds& box) {
    // The lower limit on the size keeps a flat box from dividing by zero.
    const Vec3 within = (corner - box.min) / glm::max(box.Size(), 1e-6f);
    const Vec3 facing = glm::abs(normal);
    if (facing.y > facing.x && facing.y > facing.z) return {within.x, within.z};
    // Opposite sides run in opposite directions: a quarter of the way along z gives 0.25 on the
    // positive x side and 0.75 on the negative one.
    if (facing.x > facing.z) return {normal.x > 0 ? within.z : 1 - within.z, within.y};
    return {normal.z > 0 ? 1 - within.x : within.x, within.y};
}

// A solid with the normal of each face, and of each face at each of its corners.
struct ShadedSolid {
    // The box is measured on the member `solid`, not on the emptied argument, so `solid` must stay
    // declared before `box`.
    ShadedSolid(Solid bare, bool smooth) : solid(std::move(bare)), box(BoundsOf(solid.corners)) {
        std::vector<std::vector<size_t>> facesAt(solid.corners.size());
        std::vector<float> weights;
        for (const Solid::Face& face : solid.faces) {
            // The size before the push is the index of the face being read.
            for (int corner : face) facesAt[corner].push_back(faceNormals.size());
            const Vec3 area = solid.AreaNormal(face);
            faceNormals.push_back(Direction(area));
            weights.push_back(glm::length(area));
        }
        for (size_t face = 0; face < solid.faces.size(); ++face) {
            std::vector<Vec3>& normals = cornerNormals.emplace_back(solid.faces[face].size(), faceNormals[face]);
            for (size_t i = 0; smooth && i < normals.size(); ++i) {
                Vec3 sum(0);
                for (size_t other : facesAt[solid.faces[face][i]]) {
                    // With the limit of 0.45, about 63 degrees, neighbours on an eight-sided
                    // column (dot 0.71) blend, while box sides (dot 0) stay sharp. Larger faces
                    // weigh more in the sum.
                    if (glm::dot(faceNormals[face], faceNormals[other]) < kSmoothCrease) continue;
                    sum += faceNormals[other] * weights[other];
                }
                normals[i] = Direction(sum);
            }
        }
    }

    Solid solid;
    Bounds box;
    std::vector<Vec3> faceNormals;
    std::vector<std::vector<Vec3>> cornerNormals;
};

// What a shape takes from the `use` lines above it.
struct Inherited {
    // One identity lets a top-level shape keep its own placements unchanged; Combine starts from
    // an empty list instead.
    std::vector<Mat4> placements = {Mat4(1)};
    std::optional<Vec3> color, secondColor;
    float vary = 0;
    std::string slot, bone;
    bool solid = true;
};

// Good for a single run: both public calls need an rvalue and move the result out.
class MeshBuilder {
public:
    explicit MeshBuilder(float tolerance) : tolerance(tolerance) {}

    // The bones that Build would list, in its order, without making a side.
    std::vector<std::string> BoneNames(const std::vector<Shape>& shapes) && {
        bonesOnly = true;
        for (const Shape& shape : shapes) Add(shape, {});
        return std::move(mesh.bones);
    }

    MeshGeometry Build(const std::vector<Shape>& shapes) && {
        NumberSlots(shapes);
        for (const Shape& shape : shapes) Add(shape, {});
        // Keeps the order of first appearance within a grade. Sorting moves the parts, so it has
        // to wait until no more shapes are added.
        std::ranges::stable_sort(mesh.parts, {}, &MeshPart::detail);
        // Starts from a real part, so that the default box does not widen the result.
        if (!mesh.parts.empty()) mesh.bounds = mesh.parts.front().bounds;
        for (const MeshPart& part : mesh.parts) {
            mesh.bounds.Include(part.bounds);
            mesh.vertexCount += part.vertices.size();
        }
        return std::move(mesh);
    }

private:
    // Numbered slots take their places first; named ones follow in the order they appear.
    void NumberSlots(const std::vector<Shape>& shapes) {
        for (const Shape& shape : shapes) {
            NumberSlots(shape.members);
            int number = 0;
            std::from_chars(shape.slot.data(), shape.slot.data() + shape.slot.size(), number);
            // Slot "5" makes room for indices 0 to 5, and unused numbers among them become slots
            // without a colour. Names that do not start with a number give 0 here, and 64 or more
            // is treated like any other name later.
            if (number > 0 && number < kMostSlots) mesh.slots.resize(std::max<size_t>(mesh.slots.size(), number + 1));
        }
        for (size_t i = 0; i < mesh.slots.size(); ++i) mesh.slots[i].name = std::to_string(i);
    }

    int SlotIndex(const std::string& name) {
        if (name.empty()) return 0;
        const size_t index = std::ranges::find(mesh.slots, name, &MeshGeometry::Slot::name) - mesh.slots.begin();
        if (index == mesh.slots.size()) mesh.slots.push_back({name});
        return static_cast<int>(index);
    }

    int BoneIndex(const std::string& name) {
        if (name.empty()) return -1;
        const size_t index = std::ranges::find(mesh.bones, name) - mesh.bones.begin();
        if (index == mesh.bones.size()) mesh.bones.push_back(name);
        return static_cast<int>(index);
    }

    // Searches by the five fields of the key; `patterned` is left out, so patterned and plain
    // shapes may share a part. The returned reference lasts until another part is added.
    MeshPart& PartLike(MeshPart wanted) {
        auto key = [](const MeshPart& p) { return std::tie(p.slot, p.bone, p.detail, p.translucent, p.solid); };
        const auto found = std::ranges::find(mesh.parts, key(wanted), key);
        return found != mesh.parts.end() ? *found : mesh.parts.emplace_back(std::move(wanted));
    }

    Inherited Combine(const Shape& shape, const Inherited& outer, float bottom) {
        // A shape with its own first colour does not take the outer second one, so without a
        // second of its own its copies all use the first. Variation adds up through the groups,
        // and one `nocollide` on the way down is enough to clear `solid`.
        Inherited own = {{},
                         shape.color ? shape.color : outer.color,
                         shape.color || shape.secondColor ? shape.secondColor : outer.secondColor,
                         shape.vary + outer.vary,
                         shape.slot.empty() ? outer.slot : shape.slot,
                         shape.bone.empty() ? outer.bone : shape.bone,
                         shape.solid && outer.solid};
        // The count rises once per shape that gets here, coarse or fine, so scattered copies land
        // in the same places at every coarseness.
        for (const Mat4& inner : Placements(shape, bottom, ++shapeCount)) {
            // Every own placement is repeated within each outer one: three inside a group placed
            // four times make twelve.
            for (const Mat4& around : outer.placements) own.placements.push_back(around * inner);
        }
        return own;
    }

    void Add(const Shape& shape, const Inherited& outer) {
        if (shape.kind == ShapeKind::Use) {
            // A group has no solid to measure, so its bottom is taken as 0 and standing does not
            // lift it.
            const Inherited own = Combine(shape, outer, 0);
            for (const Shape& member : shape.members) Add(member, own);
            return;
        }
        Solid solid = MakeSolid(shape);
        // Must come before the bounds, which need a corner to start from.
        if (solid.faces.empty()) return;
        // Placed and graded as written, so that every coarseness has the same parts.
        const Bounds written = BoundsOf(solid.corners);
        const Inherited own = Combine(shape, outer, written.min.y);
        if (own.placements.empty()) return;
        // Placed after the checks for empty solids and placements, so that shapes Build skips add
        // no bone here either.
        if (bonesOnly) {
            BoneIndex(own.bone);
            return;
        }

        const bool shines = shape.glow + shape.nightGlow > 0.5f;  // a lamp shows from afar, however small
        // One scale, the length of the first placement's x axis, stands for all axes and copies.
        const Vec3 size = written.Size() * glm::length(Vec3(own.placements[0][0]));
        // Many small things together make a large one, so they stay for longer.
        const float crowd = std::min(std::sqrt(static_cast<float>(own.placements.size())), 3.0f);
        // Four copies of a 0.2 m cube count as 0.4 m and move from grade 2 to grade 1; from nine
        // copies on, the factor stays at 3.
        const int bone = BoneIndex(own.bone), grade = DetailGrade(size * crowd);
        // A figure's limbs go together with its trunk.
        const bool isLimb = bone >= 0 && grade < kDetailGrades - 1;
        // A face lies barely out of its head, so the least of what moves with a bone keeps its sides.
        if (tolerance > 0 && (bone < 0 || isLimb)) solid = MakeSolid(shape, tolerance / LargestScale(own.placements));
        // Built after any coarsening, so that normals and box belong to the sides that are really
        // drawn. `solid` is emptied here.
        const ShadedSolid shaded(std::move(solid), shape.smooth || (shape.kind == ShapeKind::Box && shape.bevel > 0));
        // Limbs and lamps go no finer than grade 1: a 0.2 m cube on a bone would be grade 2 and is
        // put in 1. A bone's grade 3 shape keeps its grade unless it shines.
        MeshPart& part = PartLike({.slot = SlotIndex(own.slot),
                                   .bone = bone,
                                   .detail = shines || isLimb ? std::min(grade, 1) : grade,
                                   .translucent = shape.alpha < 1,
                                   .solid = own.solid});
        part.patterned |= shape.pattern != Pattern::None;
        const Vec3 color = own.color.value_or(kUnpainted);
        // Painted reads this colour without checking it, so it has to be set before the first
        // copy. It is stored without variation or top colour.
        if (!mesh.slots[part.slot].color) mesh.slots[part.slot].color = color;
        for (int i = 0; i < static_cast<int>(own.placements.size()); ++i) {
            // `shapeCount` still holds this shape's number from Combine, so each copy gets the
            // same shade at every coarseness.
            const float shade = 1 + own.vary * (2 * Scramble(shapeCount, i) - 1);
            AddCopy(part, shape, shaded, own.placements[i], (i % 2 ? own.secondColor.value_or(color) : color) * shade);
        }
    }

    MeshVertex Painted(const Shape& shape, int slot, Vec3 color, float height) const {
        if (shape.topColor) color = glm::mix(color, *shape.topColor, height);
        MeshVertex vertex{};
        vertex.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(shape.alpha)};
        vertex.pattern = static_cast<uint8_t>(shape.pattern);
        vertex.glow = ToByte(shape.glow);
        vertex.nightGlow = ToByte(shape.nightGlow);
        // Equal brightness gives 0.5, stored as 128, and about double or more saturates at 255.
        // Against a slot of 0.4, a colour of 0.19 gives 0.5 * 0.21 / 0.42 = 0.25, stored as 64.
        // The added 0.02 keeps a black slot from dividing by zero.
        vertex.shade = ToByte(0.5f * (Brightness(color) + 0.02f) / (Brightness(*mesh.slots[slot].color) + 0.02f));
        return vertex;
    }

    void AddCopy(MeshPart& part, const Shape& shape, const ShadedSolid& shaded, const Mat4& matrix, Vec3 color) const {
        // The inverse transpose keeps normals at right angles to their faces under uneven scaling;
        // Direction restores their length.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
        const bool mapped = shape.pattern != Pattern::None || shape.fit;
        const Solid& solid = shaded.solid;
        // Remembers the latest vertex made for each corner within this copy, so separate copies
        // share no vertices.
        std::vector<int> lastVertexAt(solid.corners.size(), -1);
        std::vector<uint32_t> ring;

        for (size_t face = 0; face < solid.faces.size(); ++face) {
            const Vec3 faceNormal = Direction(turn * shaded.faceNormals[face]);
            ring.clear();
            for (size_t i = 0; i < solid.faces[face].size(); ++i) {
                const int corner = solid.faces[face][i];
                const Vec3 local = solid.corners[corner];
                // Measured before placement, so a top colour follows the shape's own height even
                // when it is turned over.
                const float height = InverseLerp(shaded.box.min.y, shaded.box.max.y, local.y);
                MeshVertex vertex = Painted(shape, part.slot, color, height);
                // Has to be set before the pattern coordinates, which are taken from the placed
                // position. A fitted picture uses the unplaced corner instead and so moves with
                // the shape.
                vertex.position = matrix * Vec4(local, 1);
                vertex.normal = glm::i8vec4(Direction(turn * shaded.cornerNormals[face][i]) * 127.0f, 0);
                vertex.uv = shape.fit ? FittedPoint(local, shaded.faceNormals[face], shaded.box)
                                      : SurfacePoint(vertex.position, faceNormal) / (kPatternSpan * shape.patternScale);
                if (shape.across) vertex.uv = {vertex.uv.y, vertex.uv.x};

                int& index = lastVertexAt[corner];
                if (index < 0 || !CanShare(part.vertices[index], vertex, mapped)) index = Append(part, vertex);
                ring.push_back(index);
            }
            // Mirroring flips the winding, and reversing the ring turns the triangles outward
            // again. Two mirrorings cancel out, which the determinant's sign already covers.
            if (mirrored) std::ranges::reverse(ring);
            // Fans out from the first corner: a ring 0, 1, 2, 3 becomes 0, 1, 2 and 0, 2, 3. This
            // relies on convex faces.
            for (size_t i = 2; i < ring.size(); ++i) {
                part.indices.insert(part.indices.end(), {ring[0], ring[i - 1], ring[i]});
            }
        }
    }

    // Both vertices come from the same corner of the same copy, so position and colour already
    // agree. A distance of 12 on normals of length 127 is about five degrees. Coordinates matter
    // just when a pattern or picture shows them.
    static bool CanShare(const MeshVertex& a, const MeshVertex& b, bool mapped) {
        return glm::distance(Vec4(a.normal), Vec4(b.normal)) < 12 && (!mapped || a.uv == b.uv);
    }

    static int Append(MeshPart& part, const MeshVertex& vertex) {
        if (part.vertices.empty()) part.bounds = {vertex.position, vertex.position};
        part.bounds.Include(vertex.position);
        part.vertices.push_back(vertex);
        return static_cast<int>(part.vertices.size()) - 1;
    }

    MeshGeometry mesh;
    float tolerance;
    int shapeCount = 0;
    bool bonesOnly = false;
};

}  // namespace

// The reference stays good for the life of the mesh, since a filled entry is not replaced.
const MeshGeometry& Mesh::Geometry(int coarseness) const {
    return *geometry[SameAs(coarseness)];
}

// A coarser mesh that lost no sides is the finer one again, and is kept once.
int Mesh::SameAs(int coarseness) const {
    coarseness = std::clamp(coarseness, 0, kCoarsenesses - 1);
    // Finer ones are made first because each is compared with the one before: asking for 2 also
    // makes 0 and 1.
    for (int c = 0; c <= coarseness; ++c) {
        if (geometry[c]) continue;
        auto made = std::make_shared<const MeshGeometry>(MeshBuilder(CoarseTolerance(c)).Build(shapes));
        sameAs[c] = c;
        // An equal vertex count is taken to mean that no side was lost. Copying the previous
        // entry's answer follows the chain, so if 1 matches 0 and 2 matches 1, both report 0.
        if (c > 0 && made->vertexCount == geometry[c - 1]->vertexCount) {
            sameAs[c] = sameAs[c - 1];
            made = geometry[c - 1];
        }
        geometry[c] = std::move(made);
    }
    return sameAs[coarseness];
}

const std::vector<std::string>& Mesh::BoneNames() const {
    if (geometry[0]) return geometry[0]->bones;
    // Kept apart from the geometry and not cleared when that is made, so references handed out
    // earlier stay valid.
    if (!boneNames) boneNames = MeshBuilder(CoarseTolerance(0)).BoneNames(shapes);
    return *boneNames;
}

std::vector<Vec3> Mesh::SolidTriangles() const {
    std::vector<Vec3> corners;
    // Uses the finest geometry, making it if needed, and writes out each index as a position, so
    // shared corners are repeated.
    for (const MeshPart& part : Geometry().parts) {
        if (!part.solid || part.bone >= 0) continue;
        for (uint32_t index : part.indices) corners.push_back(part.vertices[index].position);
    }
    return corners;
}

}  // namespace pundo
